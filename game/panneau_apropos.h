// The about panel: credits as link pictures that turn red under the pointer and open their
// link on a click. Its own small scene, in the panel's coordinates; it changes nothing in the game.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/plateau.h"
#include "map/scene.h"

namespace hydrelle {

// Asks the desktop to open a link; `avecFenetre` tells whether the main window owns the request.
using OuvreurLiens = std::function<void(std::string_view lien, bool avecFenetre)>;

// A piece of the panel as words: a label's text, or a credit's text and the link it opens. A
// page gives these to its readers and its keyboard in place of the pictures.
struct MotsPanneau {
    Rect rect;              // where the label or the credit's picture lies, in the panel's coordinates
    std::string_view texte;
    std::string_view lien;  // empty for a label
};

class PanneauApropos {
public:
    static constexpr Rect RectPanneau{136, 224, 281, 177};
    // Its look: a blue ground with a raised edge one pixel wide, light on the top and left,
    // shadow on the right and bottom, as the desktop's standard style draws a raised panel.
    static constexpr Couleur Fond = clBlue;
    static constexpr Couleur BordClair = clWhite;
    static constexpr Couleur BordOmbre = rgb(0x9F, 0x9F, 0x9F);

    PanneauApropos(const FournisseurImages& images, OuvreurLiens ouvrir, const TextMeasure* mesure = nullptr);
    PanneauApropos(const PanneauApropos&) = delete;
    PanneauApropos& operator=(const PanneauApropos&) = delete;

    Scene& scene() { return scene_; }
    const Scene& scene() const { return scene_; }
    int Retour() const { return retour_; }

    // Every label and credit in reading order: top to bottom, then left to right. The texts
    // are the ones the labels show and the credits' pictures were drawn from. Valid until the
    // next change of a label.
    std::vector<MotsPanneau> enMots() const;

    // A pointer move on the panel's bare surface: every credit comes to rest.
    void Panel2MouseMove();

    // Pointer events in panel coordinates; an event that no child takes reaches the panel
    // itself. A press there makes the panel keep the pointer until the release, as any control
    // that receives a press does: every move meanwhile is the panel's, even over a credit.
    void pointerMove(Point p);
    void pointerPress(Point p);
    void pointerDoubleClick(Point p);
    void pointerRelease(Point p);
    // The panel is hidden: a press held on it, on its bare surface or on a control, ends
    // there with no click, and the next press starts afresh when it shows again.
    void pointerCancel();

private:
    struct Credit {
        LayerId rouge;
        LayerId vert;
        std::string_view texte;
        std::string_view lien;
    };
    Credit creer(std::string_view nom, std::string_view texte, Rect rect, const FournisseurImages& images,
                 std::string_view lien, bool avecFenetre);
    bool surPanneau(Point p) const;
    void presser(Point p, Receiver recu);

    Scene scene_;
    OuvreurLiens ouvrir_;
    Credit quivane_{}, elvarde_{}, torbanel_{};
    std::vector<LayerId> etiquettes_;
    int retour_ = -1;
    bool panneauTient_ = false;  // a press on the bare panel holds the pointer
};

}  // namespace hydrelle
