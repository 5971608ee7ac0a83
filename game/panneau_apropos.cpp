// Each credit is a red and a green picture at the same place: the higher shown one is seen.
// Moving onto the green one raises the red; moving on the bare panel puts every credit to rest.
#include "game/panneau_apropos.h"

#include <algorithm>
#include <string>

#include "game/liens.h"

namespace hydrelle {

namespace {

// Builds a label with a blue ground and aqua text, 16 pixels high until fitToCaption resizes it.
Layer etiquette(std::string_view nom, std::string_view texte, Point coin, int largeur) {
    Layer l;
    l.name = std::string(nom);
    l.kind = LayerKind::Label;
    l.rect = {coin.x, coin.y, largeur, 16};
    l.caption = std::string(texte);
    l.color = clBlue;
    l.transparent = false;
    l.font.height = -13;
    l.font.color = clAqua;
    return l;
}

}  // namespace

PanneauApropos::PanneauApropos(const FournisseurImages& images, OuvreurLiens ouvrir, const TextMeasure* mesure)
    : scene_(mesure), ouvrir_(std::move(ouvrir)) {
    // Only the map source's link is opened with the main window owning the request.
    elvarde_ = creer("Elvarde", AdresseFondCarte, {24, 80, 233, 17}, images, LienFondCarte, true);
    quivane_ = creer("Quivane", NomAuteur, {88, 16, 105, 17}, images, LienAuteur, false);
    torbanel_ = creer("Torbanel", NomIdee, {101, 120, 89, 17}, images, LienIdee, false);

    // Labels are sized to their text; the widths stand for the window's design font.
    for (const Layer& l : {etiquette("Auteur", "Auteur :", {8, 8}, 44),
                           etiquette("Real", "Réalisation sous Zephrane v4.0", {40, 32}, 190),
                           etiquette("LeFond", "Le fond de carte provient du site d'Elvarde", {5, 61}, 265),
                           etiquette("Dapres", "D'après une idée originale de:", {48, 102}, 180)}) {
        // Each label is resized to its text and its id kept, in this order, for enMots.
        const LayerId id = scene_.add(l);
        scene_.fitToCaption(id);
        etiquettes_.push_back(id);
    }
    retour_ = scene_.addWindowed({"Retour", {107, 144, 75, 25}, true});
    scene_.takeDirty();
}

// The red picture is added before the green, so at rest the green covers it; moving onto the green
// raises and shows the red, and a click on the red opens the link. Capturing this holds because
// the panel can be neither copied nor moved.
PanneauApropos::Credit PanneauApropos::creer(std::string_view nom, std::string_view texte, Rect rect,
                                             const FournisseurImages& images, std::string_view lien,
                                             bool avecFenetre) {
    Credit c{.rouge = -1, .vert = -1, .texte = texte, .lien = lien};
    for (const char* couleur : {"Rouge", "Vert"}) {
        Layer l;
        l.name = std::string(nom) + couleur;
        l.rect = rect;
        if (images) l.picture = images(l.name);
        (couleur[0] == 'R' ? c.rouge : c.vert) = scene_.add(std::move(l));
    }
    scene_.setOnClick(c.rouge, [this, lien, avecFenetre] { ouvrir_(lien, avecFenetre); });
    scene_.setOnMove(c.vert, [this, rouge = c.rouge](int, int) {
        scene_.raise(rouge);
        scene_.setVisible(rouge, true);
    });
    return c;
}

// Credits take the green picture's rect, which is also the red one's. The stable sort keeps
// creation order for pieces with the same top and left; the texts point into the labels' captions
// and the credit constants.
std::vector<MotsPanneau> PanneauApropos::enMots() const {
    std::vector<MotsPanneau> mots;
    for (LayerId id : etiquettes_) {
        const Layer& l = scene_.layer(id);
        mots.push_back({l.rect, l.caption, {}});
    }
    for (const Credit& c : {quivane_, elvarde_, torbanel_}) mots.push_back({scene_.layer(c.vert).rect, c.texte, c.lien});
    std::stable_sort(mots.begin(), mots.end(), [](const MotsPanneau& a, const MotsPanneau& b) {
        return a.rect.top != b.rect.top ? a.rect.top < b.rect.top : a.rect.left < b.rect.left;
    });
    return mots;
}

// Where a red picture is shown, the green is raised above it first; afterwards each credit shows
// only its green picture, on top.
void PanneauApropos::Panel2MouseMove() {
    for (const Credit& c : {quivane_, elvarde_, torbanel_}) {
        if (scene_.layer(c.rouge).visible) scene_.raise(c.vert);
        scene_.setVisible(c.vert, true);
        scene_.setVisible(c.rouge, false);
    }
}

bool PanneauApropos::surPanneau(Point p) const {
    return Rect{0, 0, RectPanneau.width, RectPanneau.height}.contient(p);
}

// While the panel holds the pointer the scene never sees the move, so no credit reacts; otherwise
// only a move that no child takes and that lies inside the panel puts the credits to rest.
void PanneauApropos::pointerMove(Point p) {
    if (panneauTient_) {
        Panel2MouseMove();
        return;
    }
    if (scene_.pointerMove(p).kind == Receiver::Kind::Nobody && surPanneau(p)) Panel2MouseMove();
}

void PanneauApropos::presser(Point p, Receiver recu) {
    if (recu.kind == Receiver::Kind::Nobody && surPanneau(p)) panneauTient_ = true;
}

// Presses while the panel holds the pointer are dropped.
void PanneauApropos::pointerPress(Point p) {
    if (!panneauTient_) presser(p, scene_.pointerPress(p));
}

void PanneauApropos::pointerDoubleClick(Point p) {
    if (!panneauTient_) presser(p, scene_.pointerDoubleClick(p));
}

// The release that ends the panel's hold is not passed to the scene, so no child receives it.
void PanneauApropos::pointerRelease(Point p) {
    if (panneauTient_) {
        panneauTient_ = false;
        return;
    }
    scene_.pointerRelease(p);
}

// Clears both the panel's own hold and any capture the scene's children hold.
void PanneauApropos::pointerCancel() {
    panneauTient_ = false;
    scene_.cancelCapture();
}

}  // namespace hydrelle
