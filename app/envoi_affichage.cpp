// Requests of our own on Qt's connection to the X server.
#include "app/envoi_affichage.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <bit>
#include <cstdint>

namespace hydrelle {

namespace {

xcb_connection_t* connexionX11() {
    // Other platforms may answer for the X11 interface too (the offscreen one does) without
    // any connection behind it.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// One 8-bit channel placed in a visual's mask for it.
std::uint32_t canal(int valeur, std::uint32_t masque) {
    if (masque == 0) return 0;
    const int decalage = std::countr_zero(masque);
    const std::uint32_t plein = masque >> decalage;
    return ((static_cast<std::uint32_t>(valeur) * plein + 127) / 255) << decalage;
}

// The screen's own visual, which Qt gives its windows unless they ask for transparency or
// OpenGL; read from what the server sent at connection, without a round trip.
const xcb_visualtype_t* visuelRacine(xcb_connection_t* connexion) {
    const xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(connexion)).data;
    if (!ecran) return nullptr;
    for (auto p = xcb_screen_allowed_depths_iterator(ecran); p.rem; xcb_depth_next(&p))
        for (auto v = xcb_depth_visuals_iterator(p.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == ecran->root_visual) return v.data;
    return nullptr;
}

}  // namespace

void envoyerRequetesAffichage() {
    if (xcb_connection_t* connexion = connexionX11()) xcb_flush(connexion);
}

void donnerFondFenetre(const QWidget& fenetre, const QColor& couleur) {
    xcb_connection_t* connexion = connexionX11();
    if (!connexion) return;
    const xcb_visualtype_t* visuel = visuelRacine(connexion);
    // A pixel is a colour by itself only in a visual of true colours.
    if (!visuel || visuel->_class != XCB_VISUAL_CLASS_TRUE_COLOR) return;
    const std::uint32_t pixel = canal(couleur.red(), visuel->red_mask) | canal(couleur.green(), visuel->green_mask) |
                                canal(couleur.blue(), visuel->blue_mask);
    xcb_change_window_attributes(connexion, static_cast<xcb_window_t>(fenetre.winId()), XCB_CW_BACK_PIXEL, &pixel);
}

}  // namespace hydrelle
