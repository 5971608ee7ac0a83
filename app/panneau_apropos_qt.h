// The about panel Panel2 on screen: a blue panel with a raised edge showing the credits' scene,
// whose bare surface hands the pointer moves to the panel's own handler.
#pragma once

#include "app/panneau_carte.h"
#include "game/panneau_apropos.h"

namespace hydrelle {

class PanneauAproposQt : public PanneauCarte {
public:
    // Placed in `parent` (the map panel) where the model puts it.
    PanneauAproposQt(PanneauApropos& modele, const Polices& polices, QWidget* parent);

protected:
    void deplacerPointeur(Point p) override;
    void presserPointeur(Point p, bool doubleClic) override;
    void relacherPointeur(Point p) override;
    void paintEvent(QPaintEvent* event) override;

private:
    PanneauApropos& modele_;
};

}  // namespace hydrelle
