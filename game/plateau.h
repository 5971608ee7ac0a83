// Everything the main window holds apart from the toolkit: the map scene built from the
// catalogue, its control table, the wiring of every map handler and the quiz engine.
// The window renders this and forwards its events; tests drive it headless.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "game/moteur_quiz.h"
#include "map/picture.h"
#include "map/scene.h"
#include "game/table_controles.h"
#include "map/text_measure.h"

namespace hydrelle {

struct OptionsPlateau {
    FournisseurImages images{};
    Horloge horloge = horlogeSysteme;
    const TextMeasure* mesure = nullptr;
    // Told each new caption of the button Commencer.
    std::function<void(std::string_view)> legendeCommencer{};
};

class Plateau {
public:
    explicit Plateau(OptionsPlateau options = {});
    Plateau(const Plateau&) = delete;
    Plateau& operator=(const Plateau&) = delete;

    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }
    const TableControles& table() const { return table_; }
    MoteurQuiz& quiz() { return quiz_; }
    const MoteurQuiz& quiz() const { return quiz_; }

    // A layer by its control name; the name must exist.
    LayerId controle(std::string_view nom) const;

    // The windowed controls over the map, in creation order (the last is on top).
    int Panel2() const { return panel2_; }
    int Commencer() const { return commencer_; }
    int Apropos() const { return apropos_; }
    const std::string& legendeCommencer() const { return legendeCommencer_; }

    void CommencerClick() { quiz_.CommencerClick(); }

private:
    void creerCouches(const FournisseurImages& images);
    void remplirTable();

    Scene scene_;
    TableControles table_;
    std::string legendeCommencer_ = "Commencer";
    std::function<void(std::string_view)> observateurCommencer_;
    MoteurQuiz quiz_;
    int panel2_ = -1;
    int commencer_ = -1;
    int apropos_ = -1;
};

}  // namespace hydrelle
