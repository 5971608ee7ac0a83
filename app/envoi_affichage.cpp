// Flushes Qt's own connection to the X server.
#include "app/envoi_affichage.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace hydrelle {

void envoyerRequetesAffichage() {
    // Other platforms may answer for the X11 interface too (the offscreen one does) without
    // any connection behind it.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connexion = x11 ? x11->connection() : nullptr) xcb_flush(connexion);
}

}  // namespace hydrelle
