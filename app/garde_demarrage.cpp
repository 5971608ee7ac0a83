// A message handler of Qt's installed for the start-up only.
#include "app/garde_demarrage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace hydrelle {

namespace {

// A message held back, its context's file, function and category copied as owned strings (null
// kept as nothing) so that rendre can rebuild a context after the call has returned.
struct MessageRetenu {
    QtMsgType type;
    int ligne;
    std::optional<std::string> fichier, fonction, categorie;
    QString texte;
};

// Shared by the constructor, the handler and the destructor, each touching it only under its
// mutex.
struct Garde {
    std::mutex verrou;
    std::function<std::string()> message;
    QtMessageHandler precedent = nullptr;
    std::vector<MessageRetenu> retenus;
};

Garde& garde() {
    static Garde g;
    return g;
}

std::optional<std::string> copie(const char* texte) {
    return texte ? std::optional<std::string>(texte) : std::nullopt;
}

const char* texte(const std::optional<std::string>& copie) { return copie ? copie->c_str() : nullptr; }

// Hands the held messages to the previous handler in the order they came, then empties the list;
// callers hold the lock.
void rendre(Garde& g) {
    for (const MessageRetenu& m : g.retenus)
        g.precedent(m.type, QMessageLogContext(texte(m.fichier), m.ligne, texte(m.fonction), texte(m.categorie)),
                    m.texte);
    g.retenus.clear();
}

void retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    Garde& g = garde();
    const std::lock_guard verrou(g.verrou);
    if (type == QtFatalMsg && QCoreApplication::instance() && QGuiApplication::platformName().isEmpty()) {
        // The application exists and has no platform: every one Qt tried failed, and Qt
        // aborts the program once this returns.
        const std::string ligne = g.message() + "\n";
        std::fputs(ligne.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Any other fatal message: the held ones go out first so the order is kept, then this one.
    if (type == QtFatalMsg) {
        rendre(g);
        g.precedent(type, contexte, message);
        return;
    }
    g.retenus.push_back({type, contexte.line, copie(contexte.file), copie(contexte.function), copie(contexte.category),
                         message});
}

}  // namespace

GardeDemarrage::GardeDemarrage(std::function<std::string()> message) {
    Garde& g = garde();
    const std::lock_guard verrou(g.verrou);
    g.message = std::move(message);
    g.precedent = qInstallMessageHandler(retenir);
}

// The handler is put back before the replay, so nothing new is held while the list is emptied.
GardeDemarrage::~GardeDemarrage() {
    Garde& g = garde();
    const std::lock_guard verrou(g.verrou);
    qInstallMessageHandler(g.precedent);
    rendre(g);
}

}  // namespace hydrelle
