// Builds the scene in the window's creation order, wires the map handlers from the catalogue
// in one loop, fills the control table and leaves the idle look.
#include "game/plateau.h"

#include <array>
#include <cassert>

#include "game/catalogue.h"
#include "game/panneau_apropos.h"
#include "map/carte.h"
#include "game/operations_scene.h"
#include "game/survol.h"

namespace hydrelle {

namespace {

// The name labels in the order the window creates them (not the slot order).
constexpr std::array<std::string_view, 41> OrdreCreationNoms{
    "Adour",   "Aisne",    "Allier",  "Ariege",   "Aude",    "Baise",   "Cher",     "Creuse",  "Dordogne",
    "Doubs",   "Durance",  "Eure",    "Garonne1", "GaveDePau", "Indre", "Isere",    "Loir",    "Loire1",
    "Loire2",  "Lot",      "Garonne2", "Maine",   "Marne",   "Mayenne", "Meurthe", "Meuse",   "Moselle",
    "Oise",    "Rhin",     "Rhone1",  "Rhone2",   "Saone",   "Sarthe",  "Seine1",   "Seine2",  "Somme",
    "Vienne",  "Tarn",     "Yonne",   "Vilaine",  "Isle"};

// A picture layer named nom, whose picture comes from the provider when one is set; the name is
// moved in only after the lookup has used it.
Layer image(std::string nom, Rect rect, const FournisseurImages& images) {
    Layer l;
    l.kind = LayerKind::Picture;
    l.rect = rect;
    if (images) l.picture = images(nom);
    l.name = std::move(nom);
    return l;
}

Layer etiquette(std::string_view nom, std::string_view legende, Rect rect, Couleur fond, bool transparent,
                Font police) {
    Layer l;
    l.name = std::string(nom);
    l.kind = LayerKind::Label;
    l.rect = rect;
    l.caption = std::string(legende);
    l.color = fond;
    l.transparent = transparent;
    l.font = std::move(police);
    return l;
}

Font police(int hauteur, bool gras, Couleur couleur = clWindowText) {
    Font f;
    f.height = hauteur;
    f.bold = gras;
    f.color = couleur;
    return f;
}

// The name label called `nom`, with its river.
std::pair<const Riviere*, const EtiquetteNom*> chercherNom(std::string_view nom) {
    // Scans the first nbEtiquettes labels of every river for the control name, returning a pair of
    // nulls when none matches.
    for (const Riviere& r : catalogue())
        for (int k = 0; k < r.nbEtiquettes; ++k)
            if (r.etiquettes[static_cast<std::size_t>(k)].controle == nom)
                return {&r, &r.etiquettes[static_cast<std::size_t>(k)]};
    return {nullptr, nullptr};
}

}  // namespace

// scene_, table_, legendeCommencer_ and observateurCommencer_ are declared before quiz_, so they
// exist when quiz_ is built and when its caption callback first runs.
Plateau::Plateau(OptionsPlateau options)
    : scene_(options.mesure),
      observateurCommencer_(std::move(options.legendeCommencer)),
      quiz_(scene_, table_,
            [this](std::string_view legende) {
                legendeCommencer_ = std::string(legende);
                if (observateurCommencer_) observateurCommencer_(legende);
            },
            std::move(options.horloge)) {
    // Layers come first, because remplirTable finds each one by its control name.
    creerCouches(options.images);
    remplirTable();
    // From here the idle look matches what the reset branch of CommencerClick leaves: blank score
    // captions, overlays lowered and hidden, names shown white and transparent, questions hidden.
    for (int s : {slot::BonneReponse, slot::TotalReponse, slot::LabelNbBonneReponse, slot::AfficheSeparateur})
        scene_.setCaption(table_[s], "");
    CacherRouges(scene_, table_);
    CacherVertes(scene_, table_);
    CacherBleues(scene_, table_);
    AfficherNoms(scene_, table_);
    CacherQuestions(scene_, table_);
    // Labels size themselves to their caption in the face actually drawn, so that no caption
    // is cut where a substitute face runs a pixel wider than the design font. Fitted once the
    // start's look is set: a label hidden at start is measured only when it is first shown or
    // read, so a face that only hidden labels use is not loaded before the window appears.
    for (LayerId id = 0; id < scene_.size(); ++id)
        if (scene_.kind(id) == LayerKind::Label) scene_.fitToCaption(id);
    // The engine resets after the look is set, and the about panel starts hidden.
    quiz_.EtatInitial();
    scene_.setWindowedVisible(panel2_, false);
}

void Plateau::creerCouches(const FournisseurImages& images) {
    // The background is added first and hovers with river index 0.
    const LayerId fond = scene_.add(image("Fond", RectCarte, images));
    scene_.setOnMove(fond, [this](int x, int y) { GererSurvol(scene_, table_, quiz_.etat(), 0, x, y); });

    for (const Riviere& r : catalogue()) {
        const std::string radical(r.radical);
        const int i = r.index;
        // Each river adds three pictures, red, blue then green, each hovering with the river's
        // index; only the blue one answers a click.
        for (auto [suffixe, rect] : {std::pair{"_R", r.rouge}, std::pair{"_B", r.bleue}, std::pair{"_V", r.verte}}) {
            const LayerId id = scene_.add(image(radical + suffixe, rect, images));
            scene_.setOnMove(id, [this, i](int x, int y) { GererSurvol(scene_, table_, quiz_.etat(), i, x, y); });
        }
        scene_.setOnClick(controle(radical + "_B"), [this, i] { quiz_.GererReponse(i); });
    }

    // Names follow the window's creation order; each label shows its river's name, so a river with
    // two labels shows that name twice, once at each label's rect.
    for (std::string_view nom : OrdreCreationNoms) {
        const auto [riviere, etiq] = chercherNom(nom);
        assert(riviere && etiq);
        scene_.add(etiquette(nom, riviere->nom, etiq->rect, clWhite, false, police(-11, etiq->gras)));
    }

    scene_.add(etiquette("Fin", "Le jeu est terminé", {24, 56, 126, 20}, clYellow, false, police(-16, false)));
    for (const Riviere& r : catalogue()) {
        // Each question starts at left 24 with its own width; rivers 1 and 2 sit at top 56 like
        // the end label, the others one pixel higher.
        const Rect rect{24, r.index <= 2 ? 56 : 55, r.largeurQuestion, 20};
        scene_.add(etiquette("Label" + std::to_string(r.index), r.question, rect, clYellow, false,
                             police(-16, false)));
    }

    const Font score = police(-13, true, clRed);
    // The four score labels share one bold red face.
    scene_.add(etiquette("LabelNbBonneReponse", "Bonnes réponses:", {24, 80, 113, 16}, clInfoBk, true, score));
    scene_.add(etiquette("BonneReponse", "0", {160, 80, 8, 16}, clBtnFace, true, score));
    scene_.add(etiquette("AfficheSeparateur", "/", {178, 80, 5, 16}, clBtnFace, true, score));
    scene_.add(etiquette("TotalReponse", "0", {185, 80, 8, 16}, clBtnFace, true, score));

    // Windowed controls come last, the panel first, so the two buttons lie above it.
    panel2_ = scene_.addWindowed({"Panel2", PanneauApropos::RectPanneau, true});
    commencer_ = scene_.addWindowed({"Commencer", {24, 16, 81, 25}, true});
    apropos_ = scene_.addWindowed({"Apropos", {133, 16, 81, 25}, true});
}

// The background fills both the Bleue slot of index 0 and FondSonde, so a blue-family lookup with
// river 0 reaches the background.
void Plateau::remplirTable() {
    const LayerId fond = controle("Fond");
    table_.remplir(slot::Bleue, fond);
    table_.remplir(slot::FondSonde, fond);
    for (const Riviere& r : catalogue()) {
        const std::string radical(r.radical);
        const int i = r.index;
        table_.remplir(i + slot::Rouge, controle(radical + "_R"));
        table_.remplir(i + slot::Verte, controle(radical + "_V"));
        table_.remplir(i + slot::Bleue, controle(radical + "_B"));
        // The first name label of each river takes its Nom slot; second labels are filled in a
        // separate pass over the catalogue.
        table_.remplir(i + slot::Nom, controle(r.etiquettes[0].controle));
        table_.remplir(i + slot::Question, controle("Label" + std::to_string(i)));
    }
    for (const Riviere& r : catalogue())
        if (r.nbEtiquettes == 2) table_.remplir(slotSecondNom(r.index), controle(r.etiquettes[1].controle));
    table_.remplir(slot::Fin, controle("Fin"));
    table_.remplir(slot::BonneReponse, controle("BonneReponse"));
    table_.remplir(slot::TotalReponse, controle("TotalReponse"));
    table_.remplir(slot::LabelNbBonneReponse, controle("LabelNbBonneReponse"));
    table_.remplir(slot::AfficheSeparateur, controle("AfficheSeparateur"));
}

// Looks the layer up by its name in the scene.
LayerId Plateau::controle(std::string_view nom) const {
    const auto id = scene_.find(nom);
    assert(id);
    return *id;
}

}  // namespace hydrelle
