// Routing between the map, the about panel and the buttons with the grab from the first press
// to the last release, the pictures given in two steps, and the draw list.
#include "game/fenetre_jeu.h"

#include "game/catalogue.h"
#include "game/montrer_apropos.h"
#include "game/table_controles.h"
#include "map/carte.h"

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

// A press held on the panel as it hides ends there with no click; the window keeps the
// pointer held until the release, and the panel shown again starts afresh.
void FenetreJeu::RetourClick() { montrerApropos(plateau_, apropos_, false); }

bool FenetreJeu::panneauVisible() const { return plateau_.scene().windowed(plateau_.Panel2()).visible; }

FenetreJeu::Surface FenetreJeu::sous(Point p, std::optional<BoutonFenetre>* bouton) const {
    if (!RectCarte.contient(p)) return Surface::Dehors;
    const bool panneau = panneauVisible() && PanneauApropos::RectPanneau.contient(p);
    const Receiver r = panneau ? apropos_.scene().receiverAt(dansPanneau(p)) : plateau_.scene().receiverAt(p);
    if (r.kind == Receiver::Kind::Windowed && (panneau || r.id != plateau_.Panel2())) {
        if (bouton)
            *bouton = panneau                          ? BoutonFenetre::Retour
                      : r.id == plateau_.Commencer() ? BoutonFenetre::Commencer
                                                     : BoutonFenetre::Apropos;
        return Surface::Bouton;
    }
    return panneau ? Surface::Panneau : Surface::Carte;
}

void FenetreJeu::prendre(Point p) {
    boutonTenu_.reset();
    tenue_ = sous(p, &boutonTenu_);
}

FenetreJeu::Surface FenetreJeu::destinataire(Point p) const {
    if (tenue_ == Surface::Aucune) return sous(p);
    // A hidden panel still holds the pointer it took, as a hidden widget keeps its grab's
    // buttons: what it would receive is lost until they are released.
    if (tenue_ == Surface::Panneau && !panneauVisible()) return Surface::Dehors;
    return tenue_;
}

Point FenetreJeu::dansPanneau(Point p) {
    return {p.x - PanneauApropos::RectPanneau.left, p.y - PanneauApropos::RectPanneau.top};
}

void FenetreJeu::pointerMove(Point p) {
    completer();
    if (tenue_ == Surface::Aucune) {
        // Nothing held: the panel's scene or the map's routes the move, over a button too (the
        // button takes it, to no effect). Asked at every move, so no surface is looked up first.
        if (panneauVisible() && PanneauApropos::RectPanneau.contient(p))
            apropos_.pointerMove(dansPanneau(p));
        else if (RectCarte.contient(p))
            plateau_.scene().pointerMove(p);
        return;
    }
    switch (destinataire(p)) {
        case Surface::Panneau: apropos_.pointerMove(dansPanneau(p)); break;
        case Surface::Carte: plateau_.scene().pointerMove(p); break;
        default: break;  // held by a button, the outside, or a panel hidden since
    }
}

void FenetreJeu::pointerPress(Point p, int bouton, bool doubleClic) {
    completer();
    if (boutons_ == 0 && !touche_) prendre(p);
    boutons_ |= bouton;
    if (bouton != BoutonGauche) return;
    switch (destinataire(p)) {
        case Surface::Panneau:
            if (doubleClic)
                apropos_.pointerDoubleClick(dansPanneau(p));
            else
                apropos_.pointerPress(dansPanneau(p));
            break;
        case Surface::Carte:
            if (doubleClic)
                plateau_.scene().pointerDoubleClick(p);
            else
                plateau_.scene().pointerPress(p);
            break;
        default: break;
    }
}

void FenetreJeu::pointerRelease(Point p, int bouton) {
    completer();
    if ((boutons_ & bouton) == 0) return;  // a button pressed before the window saw it
    const Surface s = destinataire(p);
    boutons_ &= ~bouton;
    if (boutons_ == 0 && !touche_) tenue_ = Surface::Aucune;
    if (bouton != BoutonGauche) return;
    if (s == Surface::Panneau)
        apropos_.pointerRelease(dansPanneau(p));
    else if (s == Surface::Carte)
        plateau_.scene().pointerRelease(p);
}

void FenetreJeu::toucher(Point p, double echelleCss) {
    completer();
    if (tenue_ != Surface::Aucune) return;
    portee_ = PorteeDoigtCss / (echelleCss > 0 ? echelleCss : 1.0);
    prendre(p);
    touche_ = true;
    if (tenue_ == Surface::Panneau) {
        // A fingertip has not hovered the credit before: the move a mouse would have made first.
        apropos_.pointerMove(dansPanneau(p));
        apropos_.pointerPress(dansPanneau(p));
    } else if (tenue_ == Surface::Carte) {
        atteindre(p);
    }
}

void FenetreJeu::glisser(Point p) {
    if (!touche_) return;
    const Surface s = destinataire(p);
    if (s == Surface::Panneau)
        apropos_.pointerMove(dansPanneau(p));
    else if (s == Surface::Carte)
        atteindre(p);
}

void FenetreJeu::lever(Point p) {
    if (!touche_) return;
    const Surface s = destinataire(p);
    tenue_ = Surface::Aucune;
    touche_ = false;
    if (s == Surface::Panneau) {
        apropos_.pointerRelease(dansPanneau(p));
        return;
    }
    if (s != Surface::Carte) return;
    // A click where the river lit: its blue overlay, raised as it lit, takes it and answers.
    if (const auto atteint = atteindre(p)) {
        plateau_.scene().pointerPress(atteint->point);
        plateau_.scene().pointerRelease(atteint->point);
    }
    eteindre();
}

void FenetreJeu::annuler() {
    if (!touche_) return;
    const Surface s = destinataire({-1, -1});
    tenue_ = Surface::Aucune;
    touche_ = false;
    // Released off every credit: the grab ends without a click.
    if (s == Surface::Panneau)
        apropos_.pointerRelease({-1, -1});
    else if (s == Surface::Carte)
        eteindre();
}

bool FenetreJeu::touche(Touche t) {
    completer();
    if (tenue_ != Surface::Aucune) return false;
    if (!voisinage_) voisinage_.emplace(plateau_.scene(), plateau_.table(), plateau_.quiz().etat());
    Scene& carte = plateau_.scene();
    const auto fleche = [&](Direction d) {
        if (const auto v = voisinage_->voisine(d)) carte.pointerMove(v->point);
    };
    switch (t) {
        case Touche::Gauche: fleche(Direction::Gauche); break;
        case Touche::Droite: fleche(Direction::Droite); break;
        case Touche::Haut: fleche(Direction::Haut); break;
        case Touche::Bas: fleche(Direction::Bas); break;
        case Touche::Valider:
            if (const int i = voisinage_->allumee())
                if (const auto p = voisinage_->point(i)) {
                    // A mouse clicks where it has come: the move raises the lit overlay, which
                    // then takes the click whatever was raised over it since.
                    carte.pointerMove(*p);
                    carte.pointerPress(*p);
                    carte.pointerRelease(*p);
                }
            break;
        case Touche::Eteindre: eteindre(); break;
    }
    return true;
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

namespace {

ElementAffichage aplat(Rect r, Couleur c, Rect cadre) {
    ElementAffichage e;
    e.genre = ElementAffichage::Genre::Aplat;
    e.rect = r;
    e.cadre = cadre;
    e.couleur = c;
    return e;
}

// The shown layers of a scene whose top-left lies at `origine` in the map.
void ajouterCouches(ListeAffichage& liste, const Scene& scene, SceneFenetre quelle, Point origine, Rect cadre) {
    for (LayerId id : scene.stacking()) {
        // A hidden label is not asked its rectangle, which would size it to its caption now.
        if (!scene.shown(id)) continue;
        const Layer& c = scene.layer(id);
        ElementAffichage e;
        e.genre = c.kind == LayerKind::Picture ? ElementAffichage::Genre::Image : ElementAffichage::Genre::Etiquette;
        e.rect = {c.rect.left + origine.x, c.rect.top + origine.y, c.rect.width, c.rect.height};
        e.cadre = cadre;
        e.couleur = c.color;
        e.scene = quelle;
        e.id = id;
        e.couche = &c;
        liste.push_back(e);
    }
}

void ajouterBouton(ListeAffichage& liste, BoutonFenetre b, const Windowed& w, Point origine, std::string_view legende) {
    if (!w.visible) return;
    ElementAffichage e;
    e.genre = ElementAffichage::Genre::Bouton;
    e.rect = {w.rect.left + origine.x, w.rect.top + origine.y, w.rect.width, w.rect.height};
    e.cadre = e.rect;
    e.bouton = b;
    e.legende = legende;
    liste.push_back(e);
}

}  // namespace

ListeAffichage FenetreJeu::affichage() const {
    ListeAffichage liste;
    const Scene& carte = plateau_.scene();
    ajouterCouches(liste, carte, SceneFenetre::Carte, {0, 0}, RectCarte);
    // The windowed controls cover every layer, in the order they were made: the panel, then
    // the two buttons.
    if (panneauVisible()) {
        const Rect& r = PanneauApropos::RectPanneau;
        liste.push_back(aplat(r, PanneauApropos::Fond, r));
        ajouterCouches(liste, apropos_.scene(), SceneFenetre::Panneau, {r.left, r.top}, r);
        // The light takes the top and left sides; the shadow the right and bottom ones, with
        // the top-right and bottom-left corners.
        liste.push_back(aplat({r.left, r.top, r.width - 1, 1}, PanneauApropos::BordClair, r));
        liste.push_back(aplat({r.left, r.top, 1, r.height - 1}, PanneauApropos::BordClair, r));
        liste.push_back(aplat({r.left + r.width - 1, r.top, 1, r.height}, PanneauApropos::BordOmbre, r));
        liste.push_back(aplat({r.left, r.top + r.height - 1, r.width, 1}, PanneauApropos::BordOmbre, r));
        ajouterBouton(liste, BoutonFenetre::Retour, apropos_.scene().windowed(apropos_.Retour()), {r.left, r.top},
                      LegendeRetour);
    }
    ajouterBouton(liste, BoutonFenetre::Commencer, carte.windowed(plateau_.Commencer()), {0, 0},
                  plateau_.legendeCommencer());
    ajouterBouton(liste, BoutonFenetre::Apropos, carte.windowed(plateau_.Apropos()), {0, 0}, LegendeApropos);
    return liste;
}

std::vector<MotsPanneau> FenetreJeu::motsPanneau() const {
    if (!panneauVisible()) return {};
    std::vector<MotsPanneau> mots = apropos_.enMots();
    for (MotsPanneau& m : mots) {
        m.rect.left += PanneauApropos::RectPanneau.left;
        m.rect.top += PanneauApropos::RectPanneau.top;
    }
    return mots;
}

namespace {

// Appends a sentence, one space after the last; a label that reads without its punctuation
// (the end, the score) is given a full stop.
void ajouterPhrase(std::string& texte, std::string phrase) {
    if (phrase.empty()) return;
    if (const char fin = phrase.back(); fin != '.' && fin != '?' && fin != '!') phrase += '.';
    if (!texte.empty()) texte += ' ';
    texte += phrase;
}

}  // namespace

std::string FenetreJeu::annonce() const {
    const Scene& scene = plateau_.scene();
    const TableControles& table = plateau_.table();
    // What a label says while it shows.
    const auto montre = [&](int s) {
        const LayerId id = table[s];
        return scene.shown(id) ? scene.layer(id).caption : std::string();
    };
    std::string texte;
    // The map shows the verdict in colour only; a player who does not see it is told.
    if (const auto& reponse = plateau_.quiz().derniereReponse()) {
        if (reponse->juste) {
            ajouterPhrase(texte, "Bonne réponse !");
        } else {
            ajouterPhrase(texte, "Mauvaise réponse.");
            ajouterPhrase(texte, "La rivière demandée, " + std::string(nomAvecArticle(riviere(reponse->demandee))) +
                                     ", est montrée en rouge.");
        }
    }
    for (int i = 1; i <= NbRivieresCatalogue; ++i) ajouterPhrase(texte, montre(slot::Question + i));
    ajouterPhrase(texte, montre(slot::Fin));
    // The score's labels, in reading order, make one sentence.
    std::string score;
    for (int s : {slot::LabelNbBonneReponse, slot::BonneReponse, slot::AfficheSeparateur, slot::TotalReponse}) {
        const std::string partie = montre(s);
        if (partie.empty()) continue;
        if (!score.empty()) score += ' ';
        score += partie;
    }
    ajouterPhrase(texte, score);
    return texte;
}

}  // namespace hydrelle
