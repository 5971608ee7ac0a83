// The main window's wiring: caption and place, focus and keys, which control a click reaches,
// and the panel that keeps its size when the window is resized; all of it for a window filled
// in its constructor and for one filled once shown, as the program's own is.
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "app/fenetre_principale.h"
#include "images_factices.h"

using namespace hydrelle;

class TestFenetre : public QObject {
    Q_OBJECT

public:
    explicit TestFenetre(Remplissage r) : remplissage(r) {}

private:
    // The filling mode handed to every window init builds; it stays fixed for the life of this
    // suite instance.
    const Remplissage remplissage;
    std::unique_ptr<FenetrePrincipale> fenetre;
    // Found by object name in init and owned by the window, so they are valid only between init
    // and cleanup, when the next init looks them up again.
    QWidget* panneau = nullptr;
    QPushButton* commencer = nullptr;
    QPushButton* apropos = nullptr;

    // Reads the quiz state's PartieLancee flag as an int so data rows can compare it with 0 or 1.
    int partieLancee() { return fenetre->plateau().quiz().etat().PartieLancee; }

private slots:
    // Qt Test calls this before every test function, so each test gets a fresh window that is
    // shown and active; activation matters because the focus and key tests need the window to hold
    // keyboard focus.
    void init() {
        fenetre = std::make_unique<FenetrePrincipale>(essai::imagesFactices(), horlogeSysteme, ouvrirLienBureau,
                                                      remplissage);
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
        panneau = fenetre->findChild<QWidget*>(QStringLiteral("Panel1"));
        commencer = fenetre->findChild<QPushButton*>(QStringLiteral("Commencer"));
        apropos = fenetre->findChild<QPushButton*>(QStringLiteral("Apropos"));
        // Stops the test at once if any named control is missing, instead of failing later on a
        // null pointer.
        QVERIFY(panneau && commencer && apropos);
    }

    // Destroys the window after every test so no game state or focus carries into the next one.
    void cleanup() { fenetre.reset(); }

    void captionPlaceAndSize() {
        QCOMPARE(fenetre->windowTitle(), QStringLiteral("RIVALINE"));
        QCOMPARE(fenetre->frameGeometry().topLeft(), QPoint(258, 126));
        QCOMPARE(fenetre->size(), QSize(582, 604));
        // The panel's top-left coincides with the window's client origin.
        QCOMPARE(panneau->mapTo(fenetre.get(), QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(commencer->text(), QStringLiteral("Commencer"));
        QCOMPARE(apropos->text(), QStringLiteral("A propos..."));
    }

    // Right after showing, before any key is pressed, the focus sits on Commencer.
    void commencerHasTheFocusAtStart() { QCOMPARE(QApplication::focusWidget(), commencer); }

    // Pixel for pixel what a window filled before it was shown draws, minimum size included.
    // Neither shows a focused button: the reference is never shown, so never active.
    void looksLikeAWindowFilledFirst() {
        FenetrePrincipale reference(essai::imagesFactices());
        commencer->clearFocus();
        QCOMPARE(fenetre->minimumSize(), reference.minimumSize());
        QCOMPARE(fenetre->grab().toImage(), reference.grab().toImage());
    }

    void tabMovesBetweenTheButtons() {
        // The tab order cycles over just the two buttons: two Tabs come back to Commencer, and
        // Backtab goes the other way.
        QTest::keyClick(fenetre.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), apropos);
        QTest::keyClick(fenetre.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), commencer);
        QTest::keyClick(fenetre.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), apropos);
    }

    void keysActivateTheFocusedButton_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("tabulations");
        QTest::addColumn<int>("lancee");
        // Columns are the key sent, the Tabs pressed first to move the focus, and the expected
        // PartieLancee; only Commencer starts a game, and a letter key starts nothing.
        QTest::newRow("Space on Commencer") << int(Qt::Key_Space) << 0 << 1;
        QTest::newRow("Return on Commencer") << int(Qt::Key_Return) << 0 << 1;
        QTest::newRow("keypad Enter on Commencer") << int(Qt::Key_Enter) << 0 << 1;
        QTest::newRow("Return on Apropos") << int(Qt::Key_Return) << 1 << 0;
        QTest::newRow("Space on Apropos") << int(Qt::Key_Space) << 1 << 0;
        QTest::newRow("a letter") << int(Qt::Key_C) << 0 << 0;
    }

    void keysActivateTheFocusedButton() {
        QFETCH(int, touche);
        QFETCH(int, tabulations);
        QFETCH(int, lancee);
        for (int i = 0; i < tabulations; ++i) QTest::keyClick(fenetre.get(), Qt::Key_Tab);
        // The key goes to whichever widget holds the focus after the Tabs, as a real keyboard's
        // would.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(touche));
        QCOMPARE(partieLancee(), lancee);
        // A started game renames Commencer; otherwise the caption is unchanged.
        QCOMPARE(commencer->text(), lancee ? QStringLiteral("Réinitialisation") : QStringLiteral("Commencer"));
    }

    void clicksReachTheControlUnderThePointer_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("lancee");
        // Points are in panel coordinates; two rows hit Commencer's corner pixels and two sit one
        // pixel outside them, so the button's bounds are checked exactly.
        QTest::newRow("Commencer, middle") << QPoint(64, 28) << 1;
        QTest::newRow("Commencer, top-left pixel") << QPoint(24, 16) << 1;
        QTest::newRow("Commencer, bottom-right pixel") << QPoint(104, 40) << 1;
        QTest::newRow("map left of Commencer") << QPoint(23, 28) << 0;
        QTest::newRow("map below Commencer") << QPoint(64, 41) << 0;
        QTest::newRow("Apropos") << QPoint(170, 28) << 0;
    }

    void clicksReachTheControlUnderThePointer() {
        QFETCH(QPoint, point);
        QFETCH(int, lancee);
        // Clicking through the window handle lets Qt choose the receiving widget from the
        // position, rather than sending the event to a chosen widget.
        QTest::mouseClick(fenetre->windowHandle(), Qt::LeftButton, {}, panneau->mapTo(fenetre.get(), point));
        QCOMPARE(partieLancee(), lancee);
    }

    void commencerStartsThenResets() {
        // The second click resets the game, and the caption then reads Recommencer rather than
        // Commencer.
        commencer->click();
        QCOMPARE(partieLancee(), 1);
        QCOMPARE(commencer->text(), QStringLiteral("Réinitialisation"));
        commencer->click();
        QCOMPARE(partieLancee(), 0);
        QCOMPARE(commencer->text(), QStringLiteral("Recommencer"));
    }

    void thePanelKeepsItsSizeAndPlace() {
        auto* zone = fenetre->findChild<QScrollArea*>();
        QVERIFY(zone);
        // Enlarged beyond the panel, the window keeps the panel's size and place, shows no scroll
        // bar, and paints the uncovered strips to the right and below in the palette's button
        // colour.
        fenetre->resize(700, 720);
        // The window system may apply a resize later, so QTRY_ waits until the new size takes
        // effect.
        QTRY_COMPARE(fenetre->size(), QSize(700, 720));
        QCOMPARE(panneau->size(), QSize(582, 604));
        QCOMPARE(panneau->mapTo(fenetre.get(), QPoint(0, 0)), QPoint(0, 0));
        QVERIFY(!zone->horizontalScrollBar()->isVisible());
        const QImage image = fenetre->grab().toImage();
        const QColor face = fenetre->palette().color(QPalette::Button);
        QCOMPARE(image.pixelColor(650, 300), face);
        QCOMPARE(image.pixelColor(300, 700), face);

        // Shrunk below the panel's size, both scroll bars appear while the panel keeps its size.
        fenetre->resize(400, 300);
        QTRY_VERIFY(zone->horizontalScrollBar()->isVisible());
        QVERIFY(zone->verticalScrollBar()->isVisible());
        QCOMPARE(panneau->size(), QSize(582, 604));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int echecs = 0;
    // Each filling mode gets its own test object and run, and the failure counts are added, so the
    // exit code is nonzero if either run fails.
    for (Remplissage r : {Remplissage::Immediat, Remplissage::ApresAffichage}) {
        TestFenetre essai(r);
        echecs += QTest::qExec(&essai, argc, argv);
    }
    return echecs;
}

#include "test_fenetre.moc"
