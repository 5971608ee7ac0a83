// For the real-window game of right answers: prints the 37 rivers a game started at clock
// second SEED asks, in order, as the quiz engine draws them when every answer is right.
// usage: ordre_questions SEED
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "game/catalogue.h"
#include "game/plateau.h"

using namespace hydrelle;

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const auto graine = static_cast<std::time_t>(std::strtoll(argv[1], nullptr, 10));
    Plateau plateau(OptionsPlateau{.horloge = [graine] { return graine; }});
    plateau.CommencerClick();
    for (int i = 0; i < NbRivieresCatalogue && plateau.quiz().etat().JeuEnCours; ++i) {
        const int riviere = plateau.quiz().etat().RiviereCourante;
        std::printf("%d ", riviere);
        plateau.quiz().GererReponse(riviere);
    }
    std::printf("\n");
    return plateau.quiz().etat().NbBonnesReponses == NbRivieresCatalogue ? 0 : 1;
}
