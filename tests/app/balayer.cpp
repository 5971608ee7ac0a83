// Moves the X pointer through the given points of the screen in one burst, as a quick sweep of
// a real mouse does: the moves are queued first and sent to the server together, which reports
// each one as it comes (XTest's input is handled as it arrives, where a warp of the pointer
// would wait in the server's own queue and be folded into the next one), so that they reach
// the program all at once rather than one by one.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: balayer X Y [X Y ...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    int evenement = 0, erreur = 0, majeure = 0, mineure = 0;
    if (!XTestQueryExtension(d, &evenement, &erreur, &majeure, &mineure)) {
        std::fprintf(stderr, "balayer: the X server has no XTest extension\n");
        return 1;
    }
    for (int a = 1; a + 1 < argc; a += 2)
        XTestFakeMotionEvent(d, DefaultScreen(d), std::atoi(argv[a]), std::atoi(argv[a + 1]), CurrentTime);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
