// The quiz engine: starts and resets games, draws the questions without repetition, judges
// the answers and keeps the score. It never draws; it acts on the scene through the table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "game/etat_jeu.h"
#include "game/generateur.h"
#include "map/scene.h"
#include "game/table_controles.h"

namespace hydrelle {

class MoteurQuiz {
public:
    // `legendeCommencer` sets the caption of the button that starts and resets games.
    MoteurQuiz(Scene& scene, const TableControles& table,
               std::function<void(std::string_view)> legendeCommencer, Horloge horloge = horlogeSysteme);

    void CommencerClick();
    void GererReponse(int index);
    void QuestionSuivante();
    void InitialiserTirage();
    std::int32_t Hasard(std::int32_t n);

    // The state reset the window performs when it is built, after the idle look is set.
    void EtatInitial();

    // The last answer of the game under way or just ended: right or wrong, and the river that
    // was asked. None before the first answer, and after a start or a reset.
    struct Reponse {
        bool juste = false;
        int demandee = 0;
    };
    const std::optional<Reponse>& derniereReponse() const { return derniereReponse_; }

    const EtatJeu& etat() const { return etat_; }
    const hydrelle::DejaPosee& dejaPosee() const { return dejaPosee_; }

private:
    void marquerManquee(int s);
    void legende(int s, std::string_view texte) { scene_.setCaption(table_[s], std::string(texte)); }

    Scene& scene_;
    const TableControles& table_;
    std::function<void(std::string_view)> legendeCommencer_;
    Horloge horloge_;
    Generateur generateur_;
    EtatJeu etat_;
    hydrelle::DejaPosee dejaPosee_{};
    std::optional<Reponse> derniereReponse_;
};

}  // namespace hydrelle
