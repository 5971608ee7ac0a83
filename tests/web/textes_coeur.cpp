// For the page's faces: one oracle line (tests/support/ligne_oracle.h) per text the core can put
// before a player, a "texte" with the text as texte, each once, sorted. The window is driven
// through two whole games, one answered right throughout and one wrong throughout, so that every
// river is asked and missed once, with the about panel opened and closed between them; at each
// step every label of the board and of the panel (shown or not), every button's caption and the
// live region's sentences are read. The fonts' tool subsets the faces to the characters of these
// texts, and the coverage test checks the committed faces against them.
#include <ctime>
#include <set>
#include <string>

#include "game/fenetre_jeu.h"
#include "ligne_oracle.h"

using namespace hydrelle;

namespace {

void lireScene(const Scene& scene, std::set<std::string>& textes) {
    for (LayerId id = 0; id < scene.size(); ++id)
        if (scene.kind(id) == LayerKind::Label) textes.insert(scene.layer(id).caption);
}

void lire(const FenetreJeu& fenetre, std::set<std::string>& textes) {
    lireScene(fenetre.plateau().scene(), textes);
    lireScene(fenetre.apropos().scene(), textes);
    for (const ElementAffichage& e : fenetre.affichage()) {
        if (e.genre == ElementAffichage::Genre::Bouton) textes.insert(std::string(e.legende));
        if (e.genre == ElementAffichage::Genre::Etiquette && e.couche) textes.insert(e.couche->caption);
    }
    textes.insert(fenetre.annonce());
}

// Plays a whole game from the first question to the end, reading after each answer.
void jouer(FenetreJeu& fenetre, bool justes, std::set<std::string>& textes) {
    MoteurQuiz& quiz = fenetre.plateau().quiz();
    for (int n = 0; n < NbRivieresCatalogue && quiz.etat().JeuEnCours; ++n) {
        const int demandee = quiz.etat().RiviereCourante;
        quiz.GererReponse(justes ? demandee : demandee % NbRivieresCatalogue + 1);
        lire(fenetre, textes);
    }
}

}  // namespace

int main() {
    FenetreJeu fenetre(OptionsFenetre{.images = {}, .horloge = [] { return std::time_t{0}; }});
    std::set<std::string> textes;
    lire(fenetre, textes);
    fenetre.AproposClick();
    lire(fenetre, textes);
    fenetre.RetourClick();

    for (const bool justes : {true, false}) {
        fenetre.CommencerClick();  // starts a game
        lire(fenetre, textes);
        jouer(fenetre, justes, textes);
        fenetre.AproposClick();
        lire(fenetre, textes);
        fenetre.RetourClick();
        fenetre.CommencerClick();  // resets it
        lire(fenetre, textes);
    }

    textes.erase("");
    for (const std::string& t : textes) tests::LigneOracle("texte").champ("texte", t).ecrire();
    return 0;
}
