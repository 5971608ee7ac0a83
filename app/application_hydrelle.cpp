// The application's name and its guard around event delivery.
#include "app/application_hydrelle.h"

#include <QMessageBox>
#include <QWidget>

#include <exception>

namespace hydrelle {

ApplicationHydrelle::ApplicationHydrelle(int& argc, char** argv) : QApplication(argc, argv) {
    // The name, not the display name: Qt would append a display name to every window caption.
    setApplicationName(QStringLiteral("Hydrelle"));
    // The menu entry's name: the desktop finds the window's entry, and the icon in its dock or
    // task bar, by it (the Wayland app id, and a window property on X11).
    setDesktopFileName(QStringLiteral(HYDRELLE_ID));
    // Qt's X11 platform turns on, as it starts, the dropping of every pointer move that has
    // another one queued behind it: a quick sweep across a river's one-pixel line would then
    // never light it. Turned off again, each move the window system reports reaches the hover.
    setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
}

bool ApplicationHydrelle::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        afficherException(messageException(std::current_exception()));
    }
    return false;
}

int ApplicationHydrelle::executer(const std::function<std::unique_ptr<QWidget>()>& creerFenetre) {
    try {
        const std::unique_ptr<QWidget> fenetre = creerFenetre();
        fenetre->show();
        exec();
        return 0;
    } catch (...) {
        afficherException(messageException(std::current_exception()));
        return 1;
    }
}

void ApplicationHydrelle::montrerException(const QString& message) {
    QMessageBox boite(QMessageBox::Critical, QStringLiteral("Hydrelle"), message, QMessageBox::Ok);
    boite.exec();
}

QString ApplicationHydrelle::messageException(std::exception_ptr exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Exception inconnue.");
    }
}

}  // namespace hydrelle
