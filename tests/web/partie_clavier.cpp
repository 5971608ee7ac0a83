// For the browser tests: a whole game answered right with the keyboard alone, as the core plays
// it for a page whose clock stands at the second given as argument (the questions are drawn
// from it). Per question one oracle line (tests/support/ligne_oracle.h), a "question": the river
// asked as riviere, the keys to press as touches (the page's key names, one space apart: Escape
// first, then the fewest arrows from nothing lit, then Enter), and the live region's text after
// them as annonce. Exits 1 when the pictures are not carried or a river cannot be reached.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "assets/images_embarquees.h"
#include "graphe_fleches.h"
#include "ligne_oracle.h"

using namespace hydrelle;

namespace {

const char* nomTouche(Touche t) {
    switch (t) {
        case Touche::Gauche: return "ArrowLeft";
        case Touche::Droite: return "ArrowRight";
        case Touche::Haut: return "ArrowUp";
        case Touche::Bas: return "ArrowDown";
        case Touche::Valider: return "Enter";
        case Touche::Eteindre: return "Escape";
    }
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: partie_clavier SECONDE\n");
        return 2;
    }
    const auto seconde = static_cast<std::time_t>(std::strtoll(argv[1], nullptr, 10));
    FenetreJeu fenetre(OptionsFenetre{.images = imagesEmbarqueesPartagees(), .horloge = [seconde] { return seconde; }});
    fenetre.completer();
    fenetre.CommencerClick();
    const EtatJeu& etat = fenetre.plateau().quiz().etat();
    while (etat.JeuEnCours) {
        const int cible = etat.RiviereCourante;
        // Reading the arrows leaves the light out: the page starts from there too, with Escape.
        const tests::GrapheFleches graphe = tests::lireGraphe(fenetre);
        const std::vector<Touche> fleches = tests::chemin(graphe, 0, cible);
        if (!graphe.fautes.empty() || fleches.empty()) {
            std::fprintf(stderr, "partie_clavier: river %d cannot be reached\n", cible);
            return 1;
        }
        std::string touches = nomTouche(Touche::Eteindre);
        fenetre.touche(Touche::Eteindre);
        for (Touche t : fleches) {
            touches += std::string(" ") + nomTouche(t);
            fenetre.touche(t);
        }
        touches += std::string(" ") + nomTouche(Touche::Valider);
        fenetre.touche(Touche::Valider);
        tests::LigneOracle("question").champ("riviere", cible).champ("touches", touches).champ("annonce", fenetre.annonce()).ecrire();
    }
    return 0;
}
