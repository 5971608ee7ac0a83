// A panel that shows a scene, Panel1 for the map: paints the scene's layers and turns Qt's mouse
// events into the scene's pointer events. Whatever a handler changes reaches the screen through
// the scene's marks.
#pragma once

#include <QWidget>

#include <functional>

#include "app/cache_images.h"
#include "app/polices.h"
#include "app/renditions.h"
#include "map/scene.h"

namespace hydrelle {

class PanneauCarte : public QWidget {
public:
    PanneauCarte(Scene& scene, const Polices& polices, QWidget* parent = nullptr);

    // Asks Qt to repaint the rectangles the scene marked since the last call. Called once a
    // handler has returned, so the screen never shows a routine half done.
    void repeindreMarques();

    // Where the pictures' renditions come from; without one, the panel-sized pictures are
    // drawn at every pixel ratio.
    void changerRenditions(FournisseurImages source) { renditions_.changerSource(std::move(source)); }

    // Work the panel's first paint does without but the pointer needs (decoding what is
    // hidden at start): it runs right after the first paint, in a call queued before any input
    // can be handled, or at the first pointer event or later paint if one comes first.
    void differer(std::function<void()> travail) { differe_ = std::move(travail); }

protected:
    // Where a pointer move goes: the scene's own routing, unless the panel itself has a
    // handler for the moves that none of its layers takes.
    virtual void deplacerPointeur(Point p);
    // Likewise for the left button: press (or the second press of a double click) and release.
    virtual void presserPointeur(Point p, bool doubleClic);
    virtual void relacherPointeur(Point p);

    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void peindre(QPainter& p, const Layer& couche);
    void faireDiffere();

    Scene& scene_;
    const Polices& polices_;
    CacheImages images_;
    Renditions renditions_;
    std::function<void()> differe_;
    bool peint_ = false;
};

}  // namespace hydrelle
