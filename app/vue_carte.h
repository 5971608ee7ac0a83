// The map widget Panel1: paints what the game's window lists, hands it Qt's mouse and fingers at
// the pixel the core reads, and carries the three native buttons where the list puts them.
#pragma once

#include <QEvent>
#include <QWidget>

#include <array>
#include <optional>

#include "app/cache_images.h"
#include "app/cache_renditions.h"
#include "app/polices.h"
#include "game/fenetre_jeu.h"

class QMouseEvent;
class QPushButton;
class QTouchEvent;

namespace hydrelle {

class VueCarte : public QWidget {
public:
    VueCarte(FenetreJeu& jeu, const Polices& polices, QWidget* parent = nullptr);

    QPushButton* bouton(BoutonFenetre b) const { return boutons_[static_cast<std::size_t>(b)]; }

    // Where the pictures' renditions come from; without one, the map-sized pictures are drawn
    // at every pixel ratio.
    void changerRenditions(FournisseurImages source) { renditions_.changerSource(std::move(source)); }

    // Asks Qt to repaint what the game marked, and places, captions, shows and hides the native
    // buttons as the list has them. Called once a handler has returned, so the screen never
    // shows a routine half done.
    void actualiser();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    // Every mouse event of the map and of its buttons, `recu` being the widget Qt gave it to.
    void souris(const QMouseEvent& event, const QWidget& recu);
    void doigts(QTouchEvent& event);
    void peindreImage(QPainter& p, const ElementAffichage& e, QPoint origine);
    // The native button for one of the window's buttons; none for none.
    QPushButton* natif(std::optional<BoutonFenetre> b) const;
    // Hands the native button that holds the pointer the event, at the core's pixel `p`.
    void transmettre(QEvent::Type type, Point p, Qt::MouseButton bouton, Qt::MouseButtons boutons,
                     Qt::KeyboardModifiers modificateurs);
    // The native button held by a press or a finger is released where the core says.
    void lacher(Point p, Qt::MouseButton bouton);

    FenetreJeu& jeu_;
    const Polices& polices_;
    CacheImages images_;
    CacheRenditions renditions_;
    std::array<QPushButton*, 3> boutons_{};  // by BoutonFenetre
    // The native button the game says holds the pointer (boutonTenu): it alone
    // gets the pointer until the last button is released or the finger lifts, as Qt's own grab
    // would give it, but from the pixel Qt does not round.
    QPushButton* tenu_ = nullptr;
    std::optional<int> doigt_;  // the finger that plays: the first of a contact
    bool envoi_ = false;        // an event of ours on its way to a native button
    bool peint_ = false;
};

}  // namespace hydrelle
