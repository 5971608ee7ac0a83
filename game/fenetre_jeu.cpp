// Routing between the map and the about panel, and the pictures given in two steps.
#include "game/fenetre_jeu.h"

#include "game/catalogue.h"
#include "game/montrer_apropos.h"
#include "game/table_controles.h"

namespace hydrelle {

FenetreJeu::FenetreJeu(OptionsFenetre options)
    : images_(std::move(options.images)),
      apropos_({}, std::move(options.ouvrir), options.mesure),
      plateau_(OptionsPlateau{.images = {}, .horloge = std::move(options.horloge), .mesure = options.mesure}) {
    donnerImages(true);
}

void FenetreJeu::donnerImages(bool seulementVisibles) {
    if (!images_) return;
    for (Scene* scene : {&plateau_.scene(), &apropos_.scene()})
        for (LayerId id = 0; id < scene->size(); ++id) {
            if (scene->kind(id) != LayerKind::Picture || (seulementVisibles && !scene->shown(id))) continue;
            // The panel's credits are hidden with the panel, not as layers: they wait too.
            if (seulementVisibles && scene == &apropos_.scene()) continue;
            if (!scene->pictureLayer(id).picture) scene->setPicture(id, images_(scene->pictureLayer(id).name));
        }
}

void FenetreJeu::completer() {
    if (complete_) return;
    complete_ = true;
    donnerImages(false);
}

void FenetreJeu::CommencerClick() { plateau_.CommencerClick(); }

void FenetreJeu::AproposClick() {
    completer();
    montrerApropos(plateau_, apropos_, true);
}

// The window's grab on a hidden panel ends with the panel's own hold.
void FenetreJeu::RetourClick() {
    if (tenue_ == Surface::Panneau) {
        tenue_ = Surface::Aucune;
        touche_ = false;
    }
    montrerApropos(plateau_, apropos_, false);
}

bool FenetreJeu::panneauVisible() const { return plateau_.scene().windowed(plateau_.Panel2()).visible; }

FenetreJeu::Surface FenetreJeu::sous(Point p) const {
    if (tenue_ != Surface::Aucune) return tenue_;
    if (panneauVisible() && PanneauApropos::RectPanneau.contient(p)) return Surface::Panneau;
    return Surface::Carte;
}

Point FenetreJeu::dansPanneau(Point p) {
    return {p.x - PanneauApropos::RectPanneau.left, p.y - PanneauApropos::RectPanneau.top};
}

void FenetreJeu::pointerMove(Point p) {
    completer();
    if (sous(p) == Surface::Panneau)
        apropos_.pointerMove(dansPanneau(p));
    else
        plateau_.scene().pointerMove(p);
}

void FenetreJeu::pointerPress(Point p, bool doubleClic) {
    completer();
    const Surface s = sous(p);
    tenue_ = s;
    if (s == Surface::Panneau) {
        if (doubleClic)
            apropos_.pointerDoubleClick(dansPanneau(p));
        else
            apropos_.pointerPress(dansPanneau(p));
    } else if (doubleClic) {
        plateau_.scene().pointerDoubleClick(p);
    } else {
        plateau_.scene().pointerPress(p);
    }
}

void FenetreJeu::pointerRelease(Point p) {
    completer();
    const Surface s = sous(p);
    tenue_ = Surface::Aucune;
    if (s == Surface::Panneau)
        apropos_.pointerRelease(dansPanneau(p));
    else
        plateau_.scene().pointerRelease(p);
}

void FenetreJeu::toucher(Point p, double echelleCss) {
    completer();
    if (tenue_ != Surface::Aucune) return;
    portee_ = PorteeDoigtCss / (echelleCss > 0 ? echelleCss : 1.0);
    tenue_ = sous(p);
    touche_ = true;
    if (tenue_ == Surface::Panneau) {
        // A fingertip has not hovered the credit before: the move a mouse would have made first.
        apropos_.pointerMove(dansPanneau(p));
        apropos_.pointerPress(dansPanneau(p));
    } else {
        atteindre(p);
    }
}

void FenetreJeu::glisser(Point p) {
    if (!touche_) return;
    if (tenue_ == Surface::Panneau)
        apropos_.pointerMove(dansPanneau(p));
    else
        atteindre(p);
}

void FenetreJeu::lever(Point p) {
    if (!touche_) return;
    const Surface s = tenue_;
    tenue_ = Surface::Aucune;
    touche_ = false;
    if (s == Surface::Panneau) {
        apropos_.pointerRelease(dansPanneau(p));
        return;
    }
    // A click where the river lit: its blue overlay, raised as it lit, takes it and answers.
    if (const auto atteint = atteindre(p)) {
        plateau_.scene().pointerPress(atteint->point);
        plateau_.scene().pointerRelease(atteint->point);
    }
    eteindre();
}

void FenetreJeu::annuler() {
    if (!touche_) return;
    const Surface s = tenue_;
    tenue_ = Surface::Aucune;
    touche_ = false;
    // Released off every credit: the grab ends without a click.
    if (s == Surface::Panneau)
        apropos_.pointerRelease({-1, -1});
    else
        eteindre();
}

std::optional<PointAtteint> FenetreJeu::atteindre(Point p) {
    const auto atteint = pointAtteint(plateau_.scene(), plateau_.table(), plateau_.quiz().etat(), p, portee_);
    if (atteint)
        plateau_.scene().pointerMove(atteint->point);
    else
        eteindre();
    return atteint;
}

void FenetreJeu::eteindre() {
    for (int i = 1; i <= plateau_.quiz().etat().NbRivieres; ++i)
        plateau_.scene().setVisible(plateau_.table()[i + slot::Bleue], false);
}

std::vector<Rect> FenetreJeu::takeDirty() {
    std::vector<Rect> rects = plateau_.scene().takeDirty();
    std::vector<Rect> panneau = apropos_.scene().takeDirty();
    // Changes on a hidden panel reach the screen when it is shown, which marks it whole.
    if (panneauVisible())
        for (Rect r : panneau) {
            r.left += PanneauApropos::RectPanneau.left;
            r.top += PanneauApropos::RectPanneau.top;
            rects.push_back(r);
        }
    return rects;
}

std::string FenetreJeu::annonce() const {
    const Scene& scene = plateau_.scene();
    const TableControles& table = plateau_.table();
    std::string texte;
    // Each label shown, in reading order, one space apart.
    const auto ajouter = [&](int s) {
        const LayerId id = table[s];
        const std::string& partie = scene.layer(id).caption;
        if (!scene.shown(id) || partie.empty()) return;
        if (!texte.empty()) texte += ' ';
        texte += partie;
    };
    for (int i = 1; i <= NbRivieresCatalogue; ++i) ajouter(slot::Question + i);
    ajouter(slot::Fin);
    for (int s : {slot::LabelNbBonneReponse, slot::BonneReponse, slot::AfficheSeparateur, slot::TotalReponse}) ajouter(s);
    return texte;
}

}  // namespace hydrelle
