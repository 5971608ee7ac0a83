// Which panel pixel the pointer designates at any pixel ratio. The oracle is Qt's own painter:
// a picture whose every pixel has its own colour, drawn at the ratio as the panel draws the
// map, tells which logical pixel each device pixel shows; the pointer over that device pixel,
// wherever inside it, must designate that logical pixel.
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <vector>

#include "app/pixel_pointeur.h"

using namespace hydrelle;

namespace {

// Wide enough for the device pixels whose position over the ratio, times the ratio again,
// lands a hair below them: 29 at 1.1, 51 at 1.3, 61 at 1.75.
constexpr int Cote = 64;

// For each device pixel of a row and a column, the logical pixel it shows, the picture drawn
// `origine` logical pixels from the window's corner.
std::vector<int> pixelsMontres(qreal ratio, int origine, int cote = Cote) {
    QImage motif(cote, cote, QImage::Format_RGB32);
    for (int y = 0; y < cote; ++y)
        for (int x = 0; x < cote; ++x) motif.setPixel(x, y, qRgb(x, y, 0));
    const int taille = static_cast<int>(std::floor((cote + origine) * ratio));
    QImage ecran(taille, taille, QImage::Format_RGB32);
    ecran.setDevicePixelRatio(ratio);
    ecran.fill(qRgb(255, 255, 255));
    QPainter p(&ecran);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QPoint(origine, origine), motif);
    p.end();
    std::vector<int> montres;
    for (int d = 0; d < taille; ++d) {
        const QRgb c = ecran.pixel(d, d);
        // White: outside the picture. The diagonal reads a column and a row at once.
        montres.push_back(c == qRgb(255, 255, 255) || qRed(c) != qGreen(c) ? -1 : qRed(c));
    }
    return montres;
}

// Records the pixel a widget's moves read, as the map reads them.
class PanneauEspion : public QWidget {
public:
    explicit PanneauEspion(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }
    Point dernier{-1, -1};

protected:
    void mouseMoveEvent(QMouseEvent* event) override { dernier = pixelSousPointeur(*event, *this); }
};

}  // namespace

class TestPointeur : public QObject {
    Q_OBJECT

private slots:
    void devicePixelsActAsTheLogicalPixelTheyShow_data() {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<int>("origine");
        QTest::addColumn<bool>("bords");
        // At 1.1 and 1.3 the painter gives a device pixel whose centre falls exactly on the
        // border of two logical pixels to one or the other depending on where the picture
        // starts (its fixed-point steps), so no reading of the pointer can agree with every
        // layer there: those pixels alone are not compared.
        for (const qreal ratio : {1.0, 1.1, 1.25, 1.3, 1.4, 1.5, 1.75, 2.0, 3.0})
            for (const int origine : {0, 3})
                QTest::addRow("%g from %d", ratio, origine) << ratio << origine << (ratio != 1.1 && ratio != 1.3);
    }

    // Edges as well as centres: the window system reports the device pixel's corner, a
    // precise device may report any point inside it.
    void devicePixelsActAsTheLogicalPixelTheyShow() {
        QFETCH(qreal, ratio);
        QFETCH(int, origine);
        QFETCH(bool, bords);
        const std::vector<int> montres = pixelsMontres(ratio, origine);
        int vus = 0, sautes = 0;
        for (std::size_t d = 0; d < montres.size(); ++d) {
            if (montres[d] < 0) continue;
            const double centre = (static_cast<double>(d) + 0.5) / ratio;
            if (!bords && std::abs(centre - std::round(centre)) < 1e-9) {
                ++sautes;
                continue;
            }
            ++vus;
            for (const double dans : {0.0, 0.25, 0.5, 0.99}) {
                const double logique = (static_cast<double>(d) + dans) / ratio;
                const Point p = pixelSousPointeur(QPointF(logique, logique), ratio, QPoint(origine, origine));
                QVERIFY2(p.x == montres[d] && p.y == montres[d],
                         qPrintable(QStringLiteral("device %1 + %2 shows %3, the pointer reads %4, %5")
                                        .arg(d).arg(dans).arg(montres[d]).arg(p.x).arg(p.y)));
            }
        }
        QVERIFY(vus + sautes >= Cote && sautes < Cote / 8);
    }

    // Qt hands a widget its position rounded to whole logical pixels, and the unrounded one as
    // the scene position, the global one rounded; the panel finds it wherever it lies in its
    // window. (The other way, the scene position unset and the global one kept, comes of a move
    // from a child widget into its parent: the about panel's credits check it, the pointer
    // coming from their button.)
    void panelReadsTheUnroundedPosition() {
        QWidget fenetre;
        fenetre.resize(100, 100);
        auto* panneau = new PanneauEspion(&fenetre);
        panneau->setGeometry(3, 5, 60, 60);
        fenetre.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenetre));
        const qreal ratio = panneau->devicePixelRatioF();
        const std::vector<int> montres = pixelsMontres(ratio, 0, 64);
        for (int d = 20; d < 60; ++d) {
            const QPointF dansFenetre(d / ratio, d / ratio);
            const QPointF arrondi = (dansFenetre - QPointF(3, 5)).toPoint();
            const QPointF global = fenetre.windowHandle()->mapToGlobal(dansFenetre).toPoint();
            QMouseEvent mouvement(QEvent::MouseMove, arrondi, dansFenetre, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(panneau, &mouvement);
            const int attendu = montres[static_cast<std::size_t>(d)];
            QVERIFY2(panneau->dernier.x == attendu - 3 && panneau->dernier.y == attendu - 5,
                     qPrintable(QStringLiteral("device %1: read %2, %3 for %4, %5")
                                    .arg(d).arg(panneau->dernier.x).arg(panneau->dernier.y).arg(attendu - 3).arg(attendu - 5)));
        }
    }
};

QTEST_MAIN(TestPointeur)
#include "test_pointeur.moc"
