// The about panel in the window: shown and hidden by its buttons without touching the game, its
// look, credits that turn red under the real pointer, the links a click opens, the keyboard, and
// what a pointer on the edges of the panel and of the buttons reaches.
#include <QDesktopServices>
#include <QPushButton>
#include <QtTest>

#include <string>
#include <utility>
#include <vector>

#include "app/fenetre_principale.h"
#include "app/lien_bureau.h"
#include "game/liens.h"
#include "map/echelle.h"
#include "images_factices.h"

using namespace hydrelle;

namespace {

const QColor Bleu(0, 0, 255);
const QColor Vert(0, 255, 0);
const QColor Rouge(255, 0, 0);
const QColor Aqua(0, 255, 255);

// A stretch of river on the map under the panel (panel rows 224 to 400), in the Seine's
// layers (rows 109 to 232): the move that lights it can only come from the map.
constexpr QPoint SousPanneau(260, 228);
// Another one on the map's last row above the panel.
constexpr QPoint AuDessusPanneau(260, 223);
// Where the panel lies on the map.
constexpr QPoint CoinPanneau(136, 224);
const QRect RectPanneau(CoinPanneau, QSize(281, 177));

// Credit pictures as the real ones are made: blue ground, a bar of text and an underline in the
// credit's colour, a little smaller than their control.
std::shared_ptr<const Picture> credit(int largeur, int hauteur, Couleur couleur) {
    auto p = std::make_shared<Picture>();
    p->width = largeur;
    p->height = hauteur;
    p->palette = {clBlue, couleur};
    p->pixels.assign(static_cast<std::size_t>(largeur * hauteur), 0);
    for (int y : {4, 5, 6, 7, hauteur - 2})
        for (int x = 2; x < largeur - 2; ++x) p->pixels[static_cast<std::size_t>(y * largeur + x)] = 1;
    return p;
}

// Draws the river's rows at `SousPanneau` and `AuDessusPanneau` in the map and in the Seine's
// blue overlay.
std::shared_ptr<const Picture> avecRiviereSousPanneau(const Picture& base, Point origine, std::uint8_t indice) {
    auto p = std::make_shared<Picture>(base);
    for (const QPoint riviere : {SousPanneau, AuDessusPanneau}) {
        const int y = riviere.y() - origine.y;
        for (int x = riviere.x() - 10 - origine.x; x <= riviere.x() + 40 - origine.x; ++x)
            p->pixels[static_cast<std::size_t>(y * p->width + x)] = indice;
    }
    return p;
}

FournisseurImages images() {
    return [base = essai::imagesFactices()](std::string_view nom) -> std::shared_ptr<const Picture> {
        if (nom == "Fond") return avecRiviereSousPanneau(*base(nom), {0, 0}, 1);
        if (nom == "Seine_B") return avecRiviereSousPanneau(*base(nom), {220, 109}, 0);
        const std::pair<std::string_view, QSize> credits[] = {
            {"Quivane", {101, 16}}, {"Elvarde", {230, 15}}, {"Torbanel", {82, 14}}};
        for (const auto& [radical, taille] : credits) {
            if (nom.starts_with(radical)) {
                const bool rouge = nom.ends_with("Rouge");
                return credit(taille.width(), taille.height(), rouge ? rgb(255, 0, 0) : rgb(0, 255, 0));
            }
        }
        return base(nom);
    };
}

// Panel coordinates of the credits' controls, and points of the panel.
const QRect Quivane(88, 16, 105, 17);
const QRect Elvarde(24, 80, 233, 17);
const QRect Torbanel(101, 120, 89, 17);
constexpr QPoint SurQuivane(90, 20);
constexpr QPoint MargeQuivane(190, 20);  // in the control, right of the 101-pixel picture
constexpr QPoint SurElvarde(30, 85);
constexpr QPoint MargeElvarde(255, 95);  // in the control, right of and below the 230 x 15 picture
constexpr QPoint SurTorbanel(110, 125);
constexpr QPoint PanneauNu(10, 150);
constexpr QPoint SurAuteur(10, 10);    // the label "Auteur :"
constexpr QPoint SurRetour(140, 155);  // the button

// What the user sees of a credit: "rouge", "vert", or "" when it shows neither colour.
QString couleurCredit(const QImage& image, const QRect& zone) {
    bool vert = false;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        for (int x = zone.left(); x <= zone.right(); ++x) {
            if (image.pixelColor(x, y) == Rouge) return QStringLiteral("rouge");
            vert = vert || image.pixelColor(x, y) == Vert;
        }
    }
    return vert ? QStringLiteral("vert") : QString();
}

QString texte(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool contient(const QImage& image, const QRect& zone, const QColor& couleur) {
    for (int y = zone.top(); y <= zone.bottom(); ++y)
        for (int x = zone.left(); x <= zone.right(); ++x)
            if (image.pixelColor(x, y) == couleur) return true;
    return false;
}

// Stands in for the desktop's handlers of the link schemes, so that nothing is launched.
class Bureau : public QObject {
    Q_OBJECT

public:
    QList<QUrl> ouverts;

    Bureau() {
        for (const char* schema : Schemas) QDesktopServices::setUrlHandler(QString::fromLatin1(schema), this, "ouvrir");
    }
    ~Bureau() override {
        for (const char* schema : Schemas) QDesktopServices::unsetUrlHandler(QString::fromLatin1(schema));
    }

public slots:
    void ouvrir(const QUrl& url) { ouverts << url; }

private:
    static constexpr const char* Schemas[] = {"mailto", "https", "http", "file"};
};

}  // namespace

class TestAproposFenetre : public QObject {
    Q_OBJECT

private:
    std::vector<std::pair<std::string, bool>> ouverts;
    std::unique_ptr<FenetrePrincipale> fenetre;
    QWidget* carte = nullptr;
    QPushButton* commencer = nullptr;
    QPushButton* apropos = nullptr;
    QPushButton* retour = nullptr;

    Plateau& plateau() { return fenetre->plateau(); }
    const EtatJeu& etat() { return plateau().quiz().etat(); }
    bool seineAllumee() { return plateau().scene().layer(plateau().controle("Seine_B")).visible; }
    bool marqueCarte() { return plateau().scene().windowed(plateau().Panel2()).visible; }
    // The panel as the game's window holds it and as its button Retour shows it.
    QString panneau() {
        const bool montre = fenetre->jeu().panneauVisible();
        if (retour->isVisible() != montre) return QStringLiteral("Retour disagrees");
        return montre ? QStringLiteral("shown") : QStringLiteral("hidden");
    }
    QImage vuPanneau() { return carte->grab(RectPanneau).toImage(); }
    // At any ratio: the credit's device pixels.
    QString couleur(const QRect& credit) {
        const QImage image = vuPanneau();
        const qreal r = image.devicePixelRatio();
        return couleurCredit(image, QTransform::fromScale(r, r).mapRect(QRectF(credit)).toAlignedRect());
    }

    // Qt drops a move to where the pointer already is, so each move starts from a corner of the
    // map, away from the panel and from every river. `p` is in the map's pixels.
    void deplacer(QPoint p) {
        QTest::mouseMove(carte, {2, 600});
        QTest::mouseMove(carte, p);
    }
    // The same, `p` in the panel's pixels.
    void deplacerPanneau(QPoint p) { deplacer(CoinPanneau + p); }

    // Everything the game shows and counts.
    std::vector<std::string> instantane() {
        std::vector<std::string> v;
        const Scene& s = plateau().scene();
        for (LayerId id : s.stacking()) {
            const Layer& l = s.layer(id);
            v.push_back(l.name + (l.visible ? " shown " : " hidden ") + l.caption + " " + std::to_string(l.color));
        }
        const EtatJeu& e = etat();
        for (int n : {e.PartieLancee, e.NbBonnesReponses, e.NbReponses, int(e.JeuEnCours), e.NbRestantes,
                      e.RiviereCourante})
            v.push_back(std::to_string(n));
        v.push_back(commencer->text().toStdString());
        return v;
    }

    void creerFenetre(OuvreurLiens ouvrir) {
        fenetre = std::make_unique<FenetrePrincipale>(images(), horlogeSysteme, std::move(ouvrir));
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
        carte = fenetre->findChild<QWidget*>(QStringLiteral("Panel1"));
        commencer = fenetre->findChild<QPushButton*>(QStringLiteral("Commencer"));
        apropos = fenetre->findChild<QPushButton*>(QStringLiteral("Apropos"));
        retour = fenetre->findChild<QPushButton*>(QStringLiteral("Retour"));
        QVERIFY(carte && commencer && apropos && retour);
    }

private slots:
    void init() {
        ouverts.clear();
        creerFenetre([this](std::string_view lien, bool avecFenetre) { ouverts.emplace_back(lien, avecFenetre); });
    }

    void cleanup() { fenetre.reset(); }

    void hiddenAtStartShownByAproposHiddenByRetour() {
        QCOMPARE(retour->parentWidget(), carte);
        QCOMPARE(panneau(), QStringLiteral("hidden"));
        QVERIFY(!marqueCarte());
        QCOMPARE(carte->grab().toImage().pixelColor(300, 300), QColor(Qt::white));

        for (int fois = 0; fois < 2; ++fois) {  // shown again: any number of times
            QTest::mouseClick(apropos, Qt::LeftButton);
            QCOMPARE(panneau(), QStringLiteral("shown"));
            QCOMPARE(retour->geometry(), QRect(CoinPanneau + QPoint(107, 144), QSize(75, 25)));
            QCOMPARE(retour->text(), QStringLiteral("Retour"));
            QCOMPARE(retour->font(), commencer->font());
            QVERIFY(marqueCarte());
            QCOMPARE(carte->grab().toImage().pixelColor(300, 300), Bleu);
            QTest::mouseClick(apropos, Qt::LeftButton);  // already shown: nothing changes
            QCOMPARE(panneau(), QStringLiteral("shown"));

            QTest::mouseClick(retour, Qt::LeftButton);
            QCOMPARE(panneau(), QStringLiteral("hidden"));
            QVERIFY(!marqueCarte());
            QCOMPARE(carte->grab().toImage().pixelColor(300, 300), QColor(Qt::white));
        }
    }

    void showingAndHidingLeaveTheGameAndTheFocusAlone() {
        commencer->click();
        deplacer({260, essai::LigneRiviere});
        QVERIFY(seineAllumee());
        const auto avant = instantane();
        QTest::keyClick(fenetre.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), apropos);

        QTest::keyClick(apropos, Qt::Key_Space);
        QCOMPARE(panneau(), QStringLiteral("shown"));
        QCOMPARE(QApplication::focusWidget(), apropos);
        QVERIFY(instantane() == avant);
        retour->click();
        QCOMPARE(panneau(), QStringLiteral("hidden"));
        QCOMPARE(QApplication::focusWidget(), apropos);
        QVERIFY(instantane() == avant);
    }

    void pointerOverThePanelNeverReachesTheMap() {
        commencer->click();
        apropos->click();
        deplacer(SousPanneau);
        QVERIFY(!seineAllumee());
        retour->click();
        deplacer(SousPanneau);
        QVERIFY(seineAllumee());  // the same move lights the river beneath without the panel

        apropos->click();
        QTest::mouseClick(carte, Qt::LeftButton, {}, SousPanneau);
        QCOMPARE(etat().NbReponses, 0);  // the lit river beneath takes no click
        retour->click();
        QTest::mouseClick(carte, Qt::LeftButton, {}, SousPanneau);
        QCOMPARE(etat().NbReponses, 1);
    }

    void thePanelsLook() {
        apropos->click();
        const QImage im = vuPanneau();
        QCOMPARE(im.pixelColor(270, 100), Bleu);
        // A raised edge: light top and left, shadow right and bottom, neither of them blue.
        const QColor clair = im.pixelColor(0, 50);
        const QColor ombre = im.pixelColor(280, 50);
        QCOMPARE(im.pixelColor(140, 0), clair);
        QCOMPARE(im.pixelColor(140, 176), ombre);
        QVERIFY(clair.lightness() > ombre.lightness());
        QVERIFY(clair != Bleu && ombre != Bleu);
        QCOMPARE(im.pixelColor(1, 50), Bleu);
        QCOMPARE(im.pixelColor(279, 50), Bleu);
        // Aqua text on its own blue ground, sized to the text in the substitute face.
        const QRect auteur(8, 8, 44, 16);
        QVERIFY(contient(im, auteur, Aqua));
        QVERIFY(contient(im, auteur, Bleu));
        for (const QRect& c : {Quivane, Elvarde, Torbanel}) QCOMPARE(couleurCredit(im, c), QStringLiteral("vert"));
        QVERIFY(retour->isVisible());
    }

    void aCreditTurnsRedUnderThePointer_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QRect>("credit");
        QTest::newRow("author") << SurQuivane << Quivane;
        QTest::newRow("author, right of the picture") << MargeQuivane << Quivane;
        QTest::newRow("map source") << SurElvarde << Elvarde;
        QTest::newRow("map source, beyond the picture") << MargeElvarde << Elvarde;
        QTest::newRow("idea") << SurTorbanel << Torbanel;
    }

    void aCreditTurnsRedUnderThePointer() {
        QFETCH(QPoint, point);
        QFETCH(QRect, credit);
        apropos->click();
        deplacerPanneau(point);
        for (const QRect& c : {Quivane, Elvarde, Torbanel})
            QCOMPARE(couleur(c), c == credit ? QStringLiteral("rouge") : QStringLiteral("vert"));
        QTest::mouseMove(carte, CoinPanneau + PanneauNu);
        QCOMPARE(couleur(credit), QStringLiteral("vert"));
    }

    // The window system reports whole device pixels, which Qt hands on divided by the ratio. A
    // move from the button Retour into the panel reaches the panel with Qt's scene position
    // unset and the global one unrounded. From the button, the last device column of the author
    // credit's control turns it red, the next one leaves it green, whichever way the rounded
    // position would fall (beyond the credit at ratio 2, back into it at 1.5). Run at ratios
    // 1.5 and 2 as well.
    void fromRetourOntoTheEdgeOfACredit_data() {
        QTest::addColumn<int>("audela");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("last device column") << 0 << "rouge";
        QTest::newRow("next device column") << 1 << "vert";
    }

    void fromRetourOntoTheEdgeOfACredit() {
        QFETCH(int, audela);
        QFETCH(QString, attendue);
        apropos->click();
        QWindow* natif = fenetre->windowHandle();
        const qreal ratio = carte->devicePixelRatioF();
        const QPoint coin = carte->mapTo(fenetre.get(), CoinPanneau);
        // The last device column that shows the credit's last logical one, as the painter draws.
        const PixelsAppareil derniere = pixelsAppareil(coin.x() + Quivane.right(), ratio);
        const int colonne = derniere.premier + derniere.nombre - 1;
        const int ligne = qFloor((coin.y() + SurQuivane.y()) * ratio);
        const auto bouger = [natif, ratio](int x, int y) {
            const QPointF dansFenetre(x / ratio, y / ratio);
            qt_handleMouseEvent(natif, dansFenetre, natif->mapToGlobal(dansFenetre), Qt::NoButton, Qt::NoButton,
                                QEvent::MouseMove, Qt::NoModifier, 0);
        };
        const QPoint surRetour = retour->mapTo(fenetre.get(), retour->rect().center());
        bouger(qFloor(surRetour.x() * ratio), qFloor(surRetour.y() * ratio));
        bouger(colonne + audela, ligne);
        const QRect zone = QTransform::fromScale(ratio, ratio).mapRect(QRectF(Quivane)).toAlignedRect();
        QCOMPARE(couleurCredit(vuPanneau(), zone), attendue);
    }

    // Qt hands a mouse event to the widget its rounded position falls in: at ratio 2 the second
    // device pixel of a logical pixel rounds onto its right or lower neighbour, so the device
    // pixels along an edge would reach what lies beyond it (the panel read its pixel -1, a
    // button took the click on the map beside it). The pixel the device pixel shows takes the
    // move, the press and the release, on either side of the edges of the panel and of the
    // buttons. Run at ratios 1.5 and 2 as well.
    void edgesAnswerThePixelTheyShow_data() {
        QTest::addColumn<QPoint>("point");  // in the map's pixels
        QTest::addColumn<bool>("dernierX");  // the point's last device column rather than its first
        QTest::addColumn<bool>("dernierY");
        QTest::addColumn<QString>("recoit");
        const struct {
            const char* nom;
            QPoint point;
            bool dernierX, dernierY;
            const char* recoit;
        } cas[] = {
            {"left of Commencer", {23, 28}, true, false, "map"},
            {"Commencer, left column", {24, 28}, false, false, "Commencer"},
            {"Commencer, right column", {104, 28}, true, false, "Commencer"},
            {"right of Commencer", {105, 28}, false, false, "map"},
            {"above Commencer", {64, 15}, false, true, "map"},
            {"Commencer, top row", {64, 16}, false, false, "Commencer"},
            {"Commencer, bottom row", {64, 40}, false, true, "Commencer"},
            {"below Commencer", {64, 41}, false, false, "map"},
            {"left of Retour", {242, 380}, true, false, "panel"},
            {"Retour, left column", {243, 380}, false, false, "Retour"},
            {"Retour, right column", {317, 380}, true, false, "Retour"},
            {"right of Retour", {318, 380}, false, false, "panel"},
            {"above Retour", {280, 367}, false, true, "panel"},
            {"Retour, bottom row", {280, 392}, false, true, "Retour"},
            {"river above the panel", AuDessusPanneau, false, true, "river"},
            {"panel, top row", {260, 224}, false, false, "panel"},
            {"left of the panel", {135, 300}, true, false, "map"},
            {"panel, left column", {136, 300}, false, false, "panel"},
            {"panel, right column", {416, 300}, true, false, "panel"},
            {"right of the panel", {417, 300}, false, false, "map"},
            {"panel, bottom row", {300, 400}, false, true, "panel"},
            {"below the panel", {300, 401}, false, false, "map"},
        };
        for (const auto& c : cas)
            QTest::newRow(c.nom) << c.point << c.dernierX << c.dernierY << QString::fromLatin1(c.recoit);
    }

    void edgesAnswerThePixelTheyShow() {
        QFETCH(QPoint, point);
        QFETCH(bool, dernierX);
        QFETCH(bool, dernierY);
        QFETCH(QString, recoit);
        commencer->click();
        apropos->click();
        // The author's credit red: only the panel's own surface puts it back to rest.
        deplacerPanneau(SurQuivane);
        QCOMPARE(couleur(Quivane), QStringLiteral("rouge"));

        QWindow* natif = fenetre->windowHandle();
        const qreal ratio = carte->devicePixelRatioF();
        const QPoint dansFenetre = carte->mapTo(fenetre.get(), point);
        const auto appareil = [ratio](int logique, bool dernier) {
            const PixelsAppareil d = pixelsAppareil(logique, ratio);
            return dernier ? d.premier + d.nombre - 1 : d.premier;
        };
        // Where the window system puts the pointer on that device pixel: its corner, over the ratio.
        const QPointF position(appareil(dansFenetre.x(), dernierX) / ratio, appareil(dansFenetre.y(), dernierY) / ratio);
        const QPointF global = natif->mapToGlobal(position);
        // On Qt Test's clock, far enough apart that no two presses make a double click.
        const auto envoyer = [&](Qt::MouseButtons etat, Qt::MouseButton bouton, QEvent::Type type) {
            QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval + 1;
            qt_handleMouseEvent(natif, position, global, etat, bouton, type, Qt::NoModifier, QTest::lastMouseTimestamp);
        };
        envoyer(Qt::NoButton, Qt::NoButton, QEvent::MouseMove);
        envoyer(Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
        envoyer(Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);

        const bool surPanneau = recoit == "panel";
        QCOMPARE(couleur(Quivane), recoit == "Retour" ? QString() : surPanneau ? "vert" : "rouge");
        QCOMPARE(etat().NbReponses, recoit == "river" ? 1 : 0);
        QCOMPARE(etat().PartieLancee, recoit == "Commencer" ? 0 : 1);
        QCOMPARE(panneau(), recoit == "Retour" ? QStringLiteral("hidden") : QStringLiteral("shown"));
    }

    // The panel keeps the pointer from a press on its bare surface to the release: dragged
    // over a credit, the credit stays green.
    void aPressOnTheBarePanelKeepsThePointer() {
        apropos->click();
        deplacerPanneau(PanneauNu);
        QTest::mousePress(carte, Qt::LeftButton, {}, CoinPanneau + PanneauNu);
        QTest::mouseMove(carte, CoinPanneau + SurQuivane);
        QCOMPARE(couleur(Quivane), QStringLiteral("vert"));
        QTest::mouseRelease(carte, Qt::LeftButton, {}, CoinPanneau + SurQuivane);
        QVERIFY(ouverts.empty());
        deplacerPanneau(SurQuivane);
        QCOMPARE(couleur(Quivane), QStringLiteral("rouge"));
    }

    // Retour pressed from the keyboard while the mouse button is held on the panel: the panel
    // hides under the pointer and the release lands on the map. Shown again, the panel answers
    // the pointer and the first click at once, and the old press has clicked nothing.
    void hidingThePanelEndsAHoldOnIt_data() {
        QTest::addColumn<QPoint>("tenu");
        QTest::newRow("bare panel") << PanneauNu;
        QTest::newRow("label") << SurAuteur;
        QTest::newRow("red credit") << SurQuivane;
    }

    void hidingThePanelEndsAHoldOnIt() {
        QFETCH(QPoint, tenu);
        apropos->click();
        for (int fois = 0; fois < 2; ++fois) QTest::keyClick(fenetre.get(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), retour);
        deplacerPanneau(tenu);
        QTest::mousePress(carte, Qt::LeftButton, {}, CoinPanneau + tenu);
        QTest::keyClick(retour, Qt::Key_Space);
        QCOMPARE(panneau(), QStringLiteral("hidden"));
        QTest::mouseRelease(carte, Qt::LeftButton, {}, CoinPanneau + tenu);
        QVERIFY(ouverts.empty());
        QCOMPARE(etat().NbReponses, 0);

        apropos->click();
        deplacerPanneau(SurTorbanel);
        QCOMPARE(couleur(Torbanel), QStringLiteral("rouge"));
        QTest::mouseClick(carte, Qt::LeftButton, {}, CoinPanneau + SurTorbanel);
        QCOMPARE(ouverts.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(ouverts[0].first), texte(LienIdee));
    }

    // Only a move that reaches the panel's own surface puts a red credit back to rest.
    void aRedCreditAfterThePointerLeaves_data() {
        QTest::addColumn<QPoint>("vers");
        QTest::addColumn<QString>("attendue");
        QTest::newRow("bare panel") << PanneauNu << "vert";
        QTest::newRow("edge of the panel") << QPoint(0, 50) << "vert";
        QTest::newRow("label") << SurAuteur << "rouge";
        QTest::newRow("button Retour") << SurRetour << "rouge";
        QTest::newRow("map outside the panel") << QPoint(-20, 20) << "rouge";
        QTest::newRow("another credit") << SurTorbanel << "rouge";
    }

    void aRedCreditAfterThePointerLeaves() {
        QFETCH(QPoint, vers);
        QFETCH(QString, attendue);
        apropos->click();
        deplacerPanneau(SurQuivane);
        QTest::mouseMove(carte, CoinPanneau + vers);
        QCOMPARE(couleur(Quivane), attendue);
    }

    void clicksOnTheCredits_data() {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QString>("geste");
        QTest::addColumn<QString>("lien");
        QTest::addColumn<bool>("avecFenetre");
        QTest::newRow("author, red") << SurQuivane << "click" << texte(LienAuteur) << false;
        QTest::newRow("map source, red") << SurElvarde << "click" << texte(LienFondCarte) << true;
        QTest::newRow("idea, red") << SurTorbanel << "click" << texte(LienIdee) << false;
        QTest::newRow("double click opens once") << SurTorbanel << "double" << texte(LienIdee) << false;
        // The panel appears under a pointer that does not move: the credit stays green.
        QTest::newRow("green") << SurElvarde << "green" << QString() << false;
        QTest::newRow("released on the bare panel") << SurQuivane << "away" << QString() << false;
    }

    void clicksOnTheCredits() {
        QFETCH(QPoint, point);
        QFETCH(QString, geste);
        QFETCH(QString, lien);
        QFETCH(bool, avecFenetre);
        if (geste == "green") {
            deplacerPanneau(point);
            apropos->click();
            QCOMPARE(couleur(Elvarde), QStringLiteral("vert"));
        } else {
            apropos->click();
            deplacerPanneau(point);
        }
        if (geste == "double") {
            QTest::mouseDClick(carte, Qt::LeftButton, {}, CoinPanneau + point);
        } else if (geste == "away") {
            QTest::mousePress(carte, Qt::LeftButton, {}, CoinPanneau + point);
            QTest::mouseMove(carte, CoinPanneau + PanneauNu);
            QTest::mouseRelease(carte, Qt::LeftButton, {}, CoinPanneau + PanneauNu);
        } else {
            QTest::mouseClick(carte, Qt::LeftButton, {}, CoinPanneau + point);
        }
        if (lien.isEmpty()) {
            QVERIFY(ouverts.empty());
        } else {
            QCOMPARE(ouverts.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(ouverts[0].first), lien);
            QCOMPARE(ouverts[0].second, avecFenetre);
        }
        QCOMPARE(panneau(), QStringLiteral("shown"));
        QCOMPARE(etat().PartieLancee, 0);
    }

    // The window's own opener hands the desktop a mail or web link and nothing else.
    void theDesktopIsAskedForMailAndWebLinksOnly_data() {
        QTest::addColumn<QString>("lien");
        QTest::addColumn<bool>("ouvert");
        QTest::newRow("author") << texte(LienAuteur) << true;
        QTest::newRow("map source") << texte(LienFondCarte) << true;
        QTest::newRow("idea") << texte(LienIdee) << true;
        QTest::newRow("a local program") << "file:///usr/bin/xterm" << false;
        QTest::newRow("no scheme") << "Quivane" << false;
    }

    void theDesktopIsAskedForMailAndWebLinksOnly() {
        QFETCH(QString, lien);
        QFETCH(bool, ouvert);
        Bureau bureau;
        ouvrirLienBureau(lien.toStdString(), false);
        QCOMPARE(bureau.ouverts, ouvert ? QList<QUrl>{QUrl(lien)} : QList<QUrl>{});
    }

    void theWindowOpensThroughTheDesktopByDefault() {
        Bureau bureau;
        fenetre.reset();
        fenetre = std::make_unique<FenetrePrincipale>(images());
        fenetre->show();
        QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
        carte = fenetre->findChild<QWidget*>(QStringLiteral("Panel1"));
        fenetre->findChild<QPushButton*>(QStringLiteral("Apropos"))->click();
        deplacerPanneau(SurElvarde);
        QTest::mouseClick(carte, Qt::LeftButton, {}, CoinPanneau + SurElvarde);
        QCOMPARE(bureau.ouverts, QList<QUrl>{QUrl(texte(LienFondCarte))});
    }

    void tabReachesRetourOnlyWhileShown() {
        apropos->click();
        QCOMPARE(QApplication::focusWidget(), commencer);
        for (QPushButton* suivant : {apropos, retour, commencer}) {
            QTest::keyClick(fenetre.get(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), suivant);
        }
        QTest::keyClick(fenetre.get(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), retour);

        QTest::keyClick(retour, Qt::Key_Space);
        QCOMPARE(panneau(), QStringLiteral("hidden"));
        QCOMPARE(QApplication::focusWidget(), commencer);  // the next in tab order
        for (QPushButton* suivant : {apropos, commencer}) {
            QTest::keyClick(fenetre.get(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), suivant);
        }
    }

    void keysPressTheFocusedRetour_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("montre");
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("Return") << int(Qt::Key_Return) << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << false;
        QTest::newRow("a letter") << int(Qt::Key_R) << true;
    }

    void keysPressTheFocusedRetour() {
        QFETCH(int, touche);
        QFETCH(bool, montre);
        apropos->click();
        retour->setFocus();
        QTest::keyClick(retour, static_cast<Qt::Key>(touche));
        QCOMPARE(panneau(), montre ? QStringLiteral("shown") : QStringLiteral("hidden"));
        QCOMPARE(etat().PartieLancee, 0);
    }
};

QTEST_MAIN(TestAproposFenetre)
#include "test_apropos_fenetre.moc"
