// The application object's guard: an exception thrown by an event handler is shown in a
// message box titled "Hydrelle" with an error icon, and the event loop goes on.
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <stdexcept>

#include "app/application_hydrelle.h"

using namespace hydrelle;

namespace {

// Throws from its event handler whatever the test tells it to.
class Fragile : public QObject {
public:
    std::function<void()> lancer;
    // Incremented before `lancer` runs, so an event whose handler throws still counts as received.
    int recus = 0;
    bool event(QEvent* e) override {
        // Only user events reach the test's code; every other type goes to QObject's own handling.
        if (e->type() != QEvent::User) return QObject::event(e);
        ++recus;
        if (lancer) lancer();
        return true;
    }
};

}  // namespace

// Each test swaps `afficherException` for a recorder so that no modal box stops the run, then puts
// `montrerException` back for the tests after it.
class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void theApplicationIsNamedHydrelle() { QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Hydrelle")); }

    // Genre 0 throws a std::runtime_error, which is expected to show its what() text; genre 1
    // throws an int, which is expected to show the fixed unknown-exception text.
    void anExceptionInAHandlerIsShownAndTheLoopGoesOn_data() {
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("message");
        QTest::newRow("std::exception") << 0 << "panne de carte";
        QTest::newRow("anything else") << 1 << "Exception inconnue.";
    }

    void anExceptionInAHandlerIsShownAndTheLoopGoesOn() {
        QFETCH(int, genre);
        QFETCH(QString, message);
        // The cast holds because main builds an ApplicationHydrelle before running the tests.
        auto* app = static_cast<ApplicationHydrelle*>(QCoreApplication::instance());
        QStringList montres;
        app->afficherException = [&](const QString& m) { montres << m; };

        Fragile fragile;
        fragile.lancer = [genre] {
            if (genre == 0) throw std::runtime_error("panne de carte");
            throw 42;
        };
        // Two events: the second is delivered only if the loop survives the first throw, so two
        // received and two messages prove it goes on.
        QCoreApplication::postEvent(&fragile, new QEvent(QEvent::User));
        QCoreApplication::postEvent(&fragile, new QEvent(QEvent::User));
        // QTRY_COMPARE keeps processing events until both have been handled or it times out.
        QTRY_COMPARE(fragile.recus, 2);
        QCOMPARE(montres, QStringList({message, message}));
        app->afficherException = ApplicationHydrelle::montrerException;
    }

    // Closing the window ends the program with 0; a failure to start is shown and reported.
    void theProgramReportsHowItEnded_data() {
        QTest::addColumn<bool>("echoue");
        QTest::addColumn<int>("code");
        QTest::addColumn<QStringList>("montres");
        QTest::newRow("window closed") << false << 0 << QStringList{};
        QTest::newRow("start-up throws") << true << 1 << QStringList{QStringLiteral("pas de carte")};
    }

    void theProgramReportsHowItEnded() {
        QFETCH(bool, echoue);
        QFETCH(int, code);
        QFETCH(QStringList, montres);
        auto* app = static_cast<ApplicationHydrelle*>(QCoreApplication::instance());
        QStringList vus;
        app->afficherException = [&](const QString& m) { vus << m; };
        // The factory either throws during start-up, which should yield code 1 and one shown
        // message, or returns a window that closes itself.
        const int resultat = app->executer([echoue]() -> std::unique_ptr<QWidget> {
            if (echoue) throw std::runtime_error("pas de carte");
            auto fenetre = std::make_unique<QWidget>();
            // A zero-delay timer fires once the event loop runs, so closing the only window ends
            // the loop and `executer` returns 0.
            QTimer::singleShot(0, fenetre.get(), &QWidget::close);
            return fenetre;
        });
        app->afficherException = ApplicationHydrelle::montrerException;
        QCOMPARE(resultat, code);
        QCOMPARE(vus, montres);
    }

    void theMessageBoxIsTitledHydrelleWithAnErrorIcon() {
        QString titre, texte;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        QMessageBox::StandardButtons boutons;
        QTimer minuterie;
        // `montrerException` blocks in a modal box, so this timer reads the box's title, text,
        // icon and buttons and then accepts it, letting the call return.
        connect(&minuterie, &QTimer::timeout, [&] {
            if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                titre = boite->windowTitle();
                texte = boite->text();
                icone = boite->icon();
                boutons = boite->standardButtons();
                boite->accept();
            }
        });
        // The timer polls every 10 ms until the box appears.
        minuterie.start(10);
        ApplicationHydrelle::montrerException(QStringLiteral("panne de carte"));
        QCOMPARE(titre, QStringLiteral("Hydrelle"));
        QCOMPARE(texte, QStringLiteral("panne de carte"));
        QCOMPARE(icone, QMessageBox::Critical);
        QCOMPARE(boutons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
};

int main(int argc, char** argv) {
    ApplicationHydrelle app(argc, argv);
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_application.moc"
