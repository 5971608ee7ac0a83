// Rules of one game: a start, 37 answers, the end, and the reset.
#include "game/moteur_quiz.h"

#include <string>

#include "game/operations_scene.h"

namespace hydrelle {

MoteurQuiz::MoteurQuiz(Scene& scene, const TableControles& table,
                       std::function<void(std::string_view)> legendeCommencer, Horloge horloge)
    : scene_(scene), table_(table), legendeCommencer_(std::move(legendeCommencer)), horloge_(std::move(horloge)) {}

// Seeds the generator from the clock, cut to 32 bits, so games started in the same second draw the
// same sequence; then marks every river from 1 to NbRivieres as not yet asked.
void MoteurQuiz::InitialiserTirage() {
    generateur_.semer(static_cast<std::uint32_t>(horloge_()));
    etat_.NbRestantes = etat_.NbRivieres;
    for (int j = 1; j <= etat_.NbRivieres; ++j) dejaPosee_[static_cast<std::size_t>(j)] = false;
}

// Returns a value in 0..n-1, and 0 when n is zero or negative; the generator never yields a
// negative value, so the remainder is never negative.
std::int32_t MoteurQuiz::Hasard(std::int32_t n) {
    if (n <= 0) return 0;
    return generateur_.suivant() % n;
}

void MoteurQuiz::QuestionSuivante() {
    // The drawn river is the r-th one not yet asked, counted in index order.
    std::int32_t r = Hasard(etat_.NbRestantes) + 1;
    int tiree = 0;
    // Each asked river met before the target pushes r up by one, so r lands on the index of the
    // r-th unasked river. Example: five rivers with 2 and 3 asked, a draw of 1 gives r = 2; j = 2
    // and j = 3 raise it to 4, and river 4, the second of 1, 4, 5, is drawn. With none left,
    // nothing is drawn and tiree stays 0.
    for (int j = 1; j <= etat_.NbRivieres; ++j) {
        auto& posee = dejaPosee_[static_cast<std::size_t>(j)];
        if (posee) {
            ++r;
        } else if (j == r) {
            posee = true;
            tiree = j;
            break;
        }
    }
    scene_.setVisible(table_[etat_.RiviereCourante + slot::Question], false);
    // With no river left, the end label replaces the questions and GererReponse ignores answers
    // from then on.
    if (etat_.NbRestantes != 0) {
        etat_.RiviereCourante = tiree;
        scene_.setVisible(table_[tiree + slot::Question], true);
        --etat_.NbRestantes;
    } else {
        scene_.setVisible(table_[slot::Fin], true);
        etat_.JeuEnCours = false;
    }
}

void MoteurQuiz::marquerManquee(int s) {
    // Raised above the red overlay, the name shows on a yellow box.
    const LayerId nom = table_[s];
    scene_.raise(nom);
    scene_.setColor(nom, clYellow);
    scene_.setVisible(nom, true);
    scene_.setTransparent(nom, false);
}

void MoteurQuiz::GererReponse(int index) {
    if (!etat_.JeuEnCours) return;
    ++etat_.NbReponses;
    legende(slot::TotalReponse, std::to_string(etat_.NbReponses));
    derniereReponse_ = Reponse{index == etat_.RiviereCourante, etat_.RiviereCourante};
    if (index == etat_.RiviereCourante) {
        const LayerId verte = table_[index + slot::Verte];
        scene_.raise(verte);
        scene_.setVisible(verte, true);
        ++etat_.NbBonnesReponses;
        legende(slot::BonneReponse, std::to_string(etat_.NbBonnesReponses));
    } else {
        const int c = etat_.RiviereCourante;
        const LayerId rouge = table_[c + slot::Rouge];
        scene_.raise(rouge);
        scene_.setVisible(rouge, true);
        marquerManquee(c + slot::Nom);
        // Only a nonzero slot from slotSecondNom marks a second name label.
        if (const int second = slotSecondNom(c)) marquerManquee(second);
    }
    QuestionSuivante();
}

void MoteurQuiz::CommencerClick() {
    derniereReponse_.reset();
    // PartieLancee toggles the button between starting a game and resetting to the idle look; the
    // caption passed out names the button's next action.
    if (etat_.PartieLancee == 0) {
        etat_.PartieLancee = 1;
        legendeCommencer_("Réinitialisation");
        CacherRouges(scene_, table_);
        CacherVertes(scene_, table_);
        CacherBleues(scene_, table_);
        InitialiserTirage();
        QuestionSuivante();
        CacherNoms(scene_, table_);
        etat_.JeuEnCours = true;
        etat_.NbBonnesReponses = 0;
        etat_.NbReponses = 0;
        legende(slot::BonneReponse, "0");
        legende(slot::TotalReponse, "0");
        legende(slot::LabelNbBonneReponse, "Bonnes réponses:");
        legende(slot::AfficheSeparateur, "/");
    } else {
        etat_.PartieLancee = 0;
        legendeCommencer_("Recommencer");
        CacherRouges(scene_, table_);
        CacherVertes(scene_, table_);
        CacherBleues(scene_, table_);
        AfficherNoms(scene_, table_);
        CacherQuestions(scene_, table_);
        // Reseeding here leaves every river unasked while no game runs.
        InitialiserTirage();
        etat_.JeuEnCours = false;
        legende(slot::BonneReponse, "");
        legende(slot::TotalReponse, "");
        legende(slot::LabelNbBonneReponse, "");
        legende(slot::AfficheSeparateur, "");
        etat_.NbBonnesReponses = 0;
        etat_.NbReponses = 0;
    }
}

// Resets the engine's state and draw without touching the scene, whose look the caller sets.
void MoteurQuiz::EtatInitial() {
    derniereReponse_.reset();
    InitialiserTirage();
    etat_.JeuEnCours = false;
    etat_.PartieLancee = 0;
    etat_.NbBonnesReponses = 0;
    etat_.NbReponses = 0;
}

}  // namespace hydrelle
