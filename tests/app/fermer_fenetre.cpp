// Asks an X window to close, as a window manager's close button does (WM_DELETE_WINDOW).
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "../support/fermeture_x11.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fermer_fenetre WINDOW-ID\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    const Window w = std::strtoul(argv[1], nullptr, 0);
    demanderFermeture(d, w);
    XCloseDisplay(d);
    return 0;
}
