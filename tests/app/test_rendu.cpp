// What Panel1 paints and how Qt's mouse and fingers reach the game: the idle look, a game
// started, a river lit and answered, clipping and transparency, the repainted region, a double
// pixel ratio, a new screen.
#include <QFontInfo>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <tuple>

#include "app/fenetre_principale.h"
#include "app/mesure_texte_qt.h"
#include "game/catalogue.h"
#include "images_factices.h"

using namespace hydrelle;
using essai::LigneRiviere;

namespace {

const QColor Blanc(255, 255, 255);
const QColor CouleurRiviere(128, 160, 192);
const QColor Bleu(0, 0, 255);
const QColor Vert(0, 255, 0);
const QColor Jaune(255, 255, 0);
const QColor Rouge(255, 0, 0);

bool contient(const QImage& image, const QRect& zone, const std::function<bool(QColor)>& test) {
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (test(image.pixelColor(x, y))) return true;
    return false;
}

bool sombre(QColor c) { return c.lightness() < 100; }

QRect versQRect(const Rect& r) { return {r.left, r.top, r.width, r.height}; }

// Records the region of every paint event a widget receives.
class EspionPeinture : public QObject {
public:
    QRegion peint;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) peint += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

}  // namespace

class TestRendu : public QObject {
    Q_OBJECT

private:
    std::time_t graine = 0;
    std::unique_ptr<FenetrePrincipale> fenetre;
    QWidget* panneau = nullptr;
    QPushButton* commencer = nullptr;

    Plateau& plateau() { return fenetre->plateau(); }
    const EtatJeu& etat() { return plateau().quiz().etat(); }
    QImage image() { return panneau->grab().toImage(); }
    QColor pixel(int x, int y) { return image().pixelColor(x, y); }
    Rect rect(std::string_view controle) { return plateau().scene().layer(plateau().controle(controle)).rect; }

    // Qt drops a move to where the pointer already is, so each move starts from a corner.
    void deplacer(QPoint p) {
        QTest::mouseMove(panneau, {2, 600});
        QTest::mouseMove(panneau, p);
    }
    void cliquer(QPoint p, Qt::MouseButton bouton = Qt::LeftButton) { QTest::mouseClick(panneau, bouton, {}, p); }

    // Starts a game whose first question is the Seine, or is not, by trying clock values.
    void demarrer(bool questionSeine) {
        for (graine = 1; graine < 1000; ++graine) {
            commencer->click();
            if ((etat().RiviereCourante == essai::IndexSeine) == questionSeine) return;
            commencer->click();
        }
        QFAIL("no clock value gives that first question");
    }

private slots:
    void init() {
        fenetre = std::make_unique<FenetrePrincipale>(essai::imagesFactices(), [this] { return graine; });
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
        panneau = fenetre->findChild<QWidget*>(QStringLiteral("Panel1"));
        commencer = fenetre->findChild<QPushButton*>(QStringLiteral("Commencer"));
        QVERIFY(panneau && commencer);
    }

    void cleanup() { fenetre.reset(); }

    void idleLookShowsNamesOnly() {
        const QImage im = image();
        QVERIFY(contient(im, versQRect(rect("Seine1")), sombre));
        QVERIFY(contient(im, versQRect(rect("Dordogne")), sombre));
        QCOMPARE(im.pixelColor(260, LigneRiviere), CouleurRiviere);
        QCOMPARE(im.pixelColor(24, 72), Blanc);
        QVERIFY(!contient(im, {24, 80, 220, 16}, [](QColor c) { return c == Rouge; }));
    }

    void startingShowsQuestionAndScoreAndHidesNames() {
        commencer->click();
        const QImage im = image();
        QCOMPARE(im.pixelColor(24, 72), Jaune);
        QVERIFY(contient(im, {24, 80, 220, 16}, [](QColor c) { return c == Rouge; }));
        QVERIFY(!contient(im, versQRect(rect("Seine1")), sombre));
    }

    void hoverLightsTheStrokeClippedToItsLayer() {
        commencer->click();
        deplacer({260, LigneRiviere});
        QTRY_COMPARE(pixel(260, LigneRiviere), Bleu);
        const QImage im = image();
        QCOMPARE(im.pixelColor(essai::FinRiviere, LigneRiviere), Bleu);
        QCOMPARE(im.pixelColor(essai::BordDroitSeine - 1, LigneRiviere), Bleu);
        // Transparent pixels show the map; the picture's columns beyond the layer never show.
        QCOMPARE(im.pixelColor(260, LigneRiviere + 1), Blanc);
        QCOMPARE(im.pixelColor(essai::BordDroitSeine, LigneRiviere), Blanc);
        QCOMPARE(im.pixelColor(essai::BordDroitSeine + 2, LigneRiviere), Blanc);

        deplacer({260, LigneRiviere + 6});
        QTRY_COMPARE(pixel(260, LigneRiviere), CouleurRiviere);
    }

    void onlyTheMarkedRectanglesAreRepainted() {
        commencer->click();
        QTest::qWait(50);
        EspionPeinture espion;
        panneau->installEventFilter(&espion);
        deplacer({260, LigneRiviere});
        QTRY_VERIFY(!espion.peint.isEmpty());
        QCOMPARE(espion.peint, QRegion(versQRect(rect("Seine_B"))));
    }

    void aRightAnswerTurnsTheRiverGreen() {
        demarrer(true);
        deplacer({260, LigneRiviere});
        cliquer({260, LigneRiviere});
        QCOMPARE(etat().NbBonnesReponses, 1);
        QTRY_COMPARE(pixel(270, LigneRiviere), Vert);
    }

    void aWrongAnswerShowsTheAskedNameOnYellow() {
        demarrer(false);
        const Riviere& demandee = riviere(etat().RiviereCourante);
        deplacer({260, LigneRiviere});
        cliquer({260, LigneRiviere});
        QCOMPARE(etat().NbReponses, 1);
        QCOMPARE(etat().NbBonnesReponses, 0);
        const QRect nom = versQRect(demandee.etiquettes[0].rect);
        QTRY_COMPARE(pixel(nom.right() - 1, nom.bottom() - 1), Jaune);
        QVERIFY(contient(image(), nom, sombre));
    }

    void mouseButtonsAndCapture_data() {
        QTest::addColumn<QString>("geste");
        QTest::addColumn<int>("reponses");
        QTest::newRow("click") << "click" << 1;
        QTest::newRow("double click counts once") << "double" << 1;
        QTest::newRow("right button") << "right" << 0;
        QTest::newRow("released outside the layer") << "out" << 0;
        QTest::newRow("dragged away and back") << "back" << 1;
    }

    void mouseButtonsAndCapture() {
        QFETCH(QString, geste);
        QFETCH(int, reponses);
        commencer->click();
        const QPoint riviere(260, LigneRiviere);
        const QPoint dehors(260, 300);  // below the Seine's layers
        deplacer(riviere);
        if (geste == "click") cliquer(riviere);
        if (geste == "double") QTest::mouseDClick(panneau, Qt::LeftButton, {}, riviere);
        if (geste == "right") cliquer(riviere, Qt::RightButton);
        if (geste == "out" || geste == "back") {
            QTest::mousePress(panneau, Qt::LeftButton, {}, riviere);
            deplacer(dehors);
            if (geste == "back") deplacer(riviere);
            QTest::mouseRelease(panneau, Qt::LeftButton, {}, geste == "back" ? riviere : dehors);
        }
        QCOMPARE(etat().NbReponses, reponses);
    }

    // A finger lights the river within its reach and answers it as it lifts, once: a mouse click
    // the window system or Qt makes of the same contact, as they do for programs that take no
    // touch, plays no part. A tap on a button presses it.
    void aTouchAnswersOnce_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("reponses");
        QTest::addColumn<int>("lancee");
        QTest::newRow("on the river's line") << QPoint(260, LigneRiviere) << 1 << 1;
        // Where the mouse lights nothing: only the finger's reach answers there.
        QTest::newRow("beside the line, within reach") << QPoint(260, LigneRiviere + 6) << 1 << 1;
        QTest::newRow("on Commencer") << QPoint(64, 28) << 0 << 0;
    }

    void aTouchAnswersOnce() {
        QFETCH(QPoint, point);
        QFETCH(int, reponses);
        QFETCH(int, lancee);
        static QPointingDevice* const ecran = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        commencer->click();
        QTest::touchEvent(panneau, ecran).press(0, point, panneau);
        QTest::touchEvent(panneau, ecran).release(0, point, panneau);
        QCOMPARE(etat().NbReponses, reponses);
        QCOMPARE(etat().PartieLancee, lancee);
        if (lancee == 0) return;
        // The same contact as a mouse of the touch screen, as a platform makes it for a
        // program that takes no touch.
        const QPointF local(point);
        for (const auto& [type, bouton, boutons] :
             {std::tuple{QEvent::MouseMove, Qt::NoButton, Qt::MouseButtons()},
              std::tuple{QEvent::MouseButtonPress, Qt::LeftButton, Qt::MouseButtons(Qt::LeftButton)},
              std::tuple{QEvent::MouseButtonRelease, Qt::LeftButton, Qt::MouseButtons()}}) {
            QMouseEvent copie(type, local, local, panneau->mapToGlobal(local), bouton, boutons, Qt::NoModifier, ecran);
            QApplication::sendEvent(panneau, &copie);
        }
        QCOMPARE(etat().NbReponses, reponses);
    }

    // A new screen, or a new pixel ratio: the whole map is drawn again for it.
    void aNewScreenRepaintsTheWholeMap() {
        QTest::qWait(50);
        EspionPeinture espion;
        panneau->installEventFilter(&espion);
        QEvent changement(QEvent::ScreenChangeInternal);
        QApplication::sendEvent(fenetre.get(), &changement);
        QTRY_COMPARE(espion.peint, QRegion(panneau->rect()));
    }

    // With a device pixel ratio of 2 the pointer can sit between logical pixels; it still
    // designates the pixel it is drawn over.
    void fractionalPointerPositionIsTheUnderlyingPixel() {
        commencer->click();
        QMouseEvent mouvement(QEvent::MouseMove, QPointF(260.6, LigneRiviere + 0.6), panneau->mapToGlobal(QPointF(260.6, 150.6)),
                              Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panneau, &mouvement);
        QVERIFY(plateau().scene().layer(plateau().controle("Seine_B")).visible);
    }

    void doublePixelRatioKeepsOverlaysOnTheMap() {
        commencer->click();
        deplacer({260, LigneRiviere});
        QImage im(582 * 2, 604 * 2, QImage::Format_ARGB32_Premultiplied);
        im.setDevicePixelRatio(2);
        im.fill(Qt::black);
        panneau->render(&im);
        const int y = 2 * LigneRiviere;
        for (int dy : {0, 1}) {
            QCOMPARE(im.pixelColor(2 * 260, y + dy), Bleu);
            QCOMPARE(im.pixelColor(2 * 260 + 1, y + dy), Bleu);
            QCOMPARE(im.pixelColor(2 * 260, y + 2 + dy), Blanc);
            QCOMPARE(im.pixelColor(2 * 260, y - 1 - dy), Blanc);
            QCOMPARE(im.pixelColor(2 * essai::BordDroitSeine - 1, y + dy), Bleu);
            QCOMPARE(im.pixelColor(2 * essai::BordDroitSeine, y + dy), Blanc);
        }
        commencer->click();  // resets: the bare map line, no overlay
        im.fill(Qt::black);
        panneau->render(&im);
        QCOMPARE(im.pixelColor(2 * essai::DebutRiviere, y), CouleurRiviere);
        QCOMPARE(im.pixelColor(2 * essai::DebutRiviere - 1, y), Blanc);
    }

    // Above ratio 1 the map is drawn from its rendition at twice the resolution, at other ratios
    // than 2 redrawn for the device; at 1 from the panel-sized picture. Run at every ratio
    // a desktop sets, a rendition of one colour tells which picture is on screen.
    void mapIsDrawnFromItsRenditionAboveRatioOne() {
        const QColor teinte(40, 160, 90);
        fenetre->changerRenditions([teinte](std::string_view nom) -> std::shared_ptr<const Picture> {
            if (nom != "Fond") return nullptr;
            auto p = std::make_shared<Picture>();
            p->width = 2 * 582;
            p->height = 2 * 604;
            p->palette = {rgb(static_cast<std::uint8_t>(teinte.red()), static_cast<std::uint8_t>(teinte.green()),
                              static_cast<std::uint8_t>(teinte.blue()))};
            p->pixels.assign(static_cast<std::size_t>(p->width * p->height), 0);
            return p;
        });
        const qreal ratio = panneau->devicePixelRatioF();
        const QImage im = image();
        QCOMPARE(im.devicePixelRatio(), ratio);
        const QPoint loin(300, 300);  // away from every label and river
        QCOMPARE(im.pixelColor((QPointF(loin) * ratio).toPoint()), ratio > 1 ? teinte : Blanc);
    }

    // The embedded face is the one measured, and its widths stay near the design font's.
    void labelsAreMeasuredInTheEmbeddedFace() {
        const Polices polices;
        // Set only from the face registered out of the program's own bytes.
        QCOMPARE(polices.famille(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(polices.policeFenetre()).family(), polices.famille());
        const MesureTexteQt mesure(polices);
        for (const Riviere& r : catalogue()) {
            Font nom;
            nom.bold = r.etiquettes[0].gras;
            QVERIFY2(std::abs(mesure.measure(nom, r.nom).width - r.etiquettes[0].rect.width) <= 4, r.nom.data());
            Font question;
            question.height = -16;
            QVERIFY2(std::abs(mesure.measure(question, r.question).width - r.largeurQuestion) <= 4,
                     r.question.data());
        }
        // Labels follow their caption: the score line after a start, the names from the start.
        commencer->click();
        const Font score{.height = -13, .bold = true};
        QCOMPARE(rect("BonneReponse").width, mesure.measure(score, "0").width);
        QCOMPARE(rect("LabelNbBonneReponse").width, mesure.measure(score, "Bonnes réponses:").width);
        QCOMPARE(rect("Dordogne").width, mesure.measure(Font{.bold = true}, "Dordogne").width);
    }
};

QTEST_MAIN(TestRendu)
#include "test_rendu.moc"
