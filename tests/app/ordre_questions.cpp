// For the real-window game of right answers: the 37 rivers a game started at clock second SEED
// asks, as the quiz engine draws them when every answer is right, one oracle line
// (tests/support/ligne_oracle.h) a "question": its rang from 1, its riviere.
// usage: ordre_questions SEED
#include <cstdlib>
#include <ctime>

#include "game/catalogue.h"
#include "game/plateau.h"
#include "ligne_oracle.h"

using namespace hydrelle;
using hydrelle::tests::LigneOracle;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const auto graine = static_cast<std::time_t>(std::strtoll(argv[1], nullptr, 10));
    Plateau plateau(OptionsPlateau{.horloge = [graine] { return graine; }});
    plateau.CommencerClick();
    for (int i = 0; i < NbRivieresCatalogue && plateau.quiz().etat().JeuEnCours; ++i) {
        const int riviere = plateau.quiz().etat().RiviereCourante;
        LigneOracle("question").champ("rang", i + 1).champ("riviere", riviere).ecrire();
        plateau.quiz().GererReponse(riviere);
    }
    return plateau.quiz().etat().NbBonnesReponses == NbRivieresCatalogue ? 0 : 1;
}
