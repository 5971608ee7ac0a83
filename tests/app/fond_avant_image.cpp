// What the program's window shows between the moment the X server maps it and the program's
// first frame, on a screen with no compositor: the screen is first painted magenta, then the
// program is launched, and the window's place on the screen is read back the moment the server
// reports the window mapped. Every pixel must be the button face (the palette's, as Qt gives it
// to every widget), none the magenta that lay beneath.
// A read that comes after the first frame (the map drawn already) tells nothing; the launch is
// then tried again, a few times.
//
// usage: fond_avant_image TITLE PROGRAM [ARGUMENTS...]
// Exits 0 when the window showed the button face alone, 1 otherwise.
#include <QApplication>
#include <QColor>
#include <QPalette>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "../support/fermeture_x11.h"

namespace {

using Horloge = std::chrono::steady_clock;

unsigned long pixelDe(Display* d, const QColor& c) {
    XColor x{};
    x.red = static_cast<unsigned short>(c.red() * 257);
    x.green = static_cast<unsigned short>(c.green() * 257);
    x.blue = static_cast<unsigned short>(c.blue() * 257);
    x.flags = DoRed | DoGreen | DoBlue;
    XAllocColor(d, DefaultColormap(d, DefaultScreen(d)), &x);
    return x.pixel;
}

// What the window showed: the face alone, some of what lay beneath, one other colour alone, or
// several colours (its first frame, drawn already).
enum class Vu { Face, Dessous, AutreCouleur, Image };

struct Lancement {
    Vu vu;
    long dessous = 0;        // pixels of the colour beneath
    unsigned long autre = 0;  // the one colour shown, when it is another
    int sortie = -1;         // the program's exit code once its window was closed
};

void tuer(pid_t pid) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

// One launch: the window read at its map, then closed. Exits the whole tool on a failure
// that no new launch would mend.
Lancement lancer(Display* d, const char* titre, char** programme, unsigned long face, unsigned long dessous) {
    const pid_t pid = fork();
    if (pid < 0) std::exit((std::fprintf(stderr, "FAIL: fork\n"), 1));
    if (pid == 0) {
        execv(programme[0], programme);
        std::_Exit(127);
    }
    const auto limite = Horloge::now() + std::chrono::seconds(20);
    Window fenetre = 0;
    while (!fenetre) {
        if (Horloge::now() > limite || waitpid(pid, nullptr, WNOHANG) == pid) {
            tuer(pid);
            std::exit((std::fprintf(stderr, "FAIL: no window captioned %s was mapped\n", titre), 1));
        }
        pollfd attente{ConnectionNumber(d), POLLIN, 0};
        if (XPending(d) == 0) poll(&attente, 1, 50);
        while (!fenetre && XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && titreEst(d, e.xmap.window, titre)) fenetre = e.xmap.window;
        }
    }
    // The window's place on the screen, and what the screen shows there, at once.
    XWindowAttributes cadre{};
    Window enfant = 0;
    int x = 0;
    int y = 0;
    XGetWindowAttributes(d, fenetre, &cadre);
    XTranslateCoordinates(d, fenetre, DefaultRootWindow(d), 0, 0, &x, &y, &enfant);
    XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, static_cast<unsigned>(cadre.width),
                              static_cast<unsigned>(cadre.height), AllPlanes, ZPixmap);
    if (!image) {
        tuer(pid);
        std::exit((std::fprintf(stderr, "FAIL: cannot read the screen\n"), 1));
    }
    Lancement l{Vu::Face};
    const unsigned long premier = XGetPixel(image, 0, 0);
    bool uni = true;
    for (int j = 0; j < cadre.height; ++j)
        for (int i = 0; i < cadre.width; ++i) {
            const unsigned long p = XGetPixel(image, i, j);
            l.dessous += p == dessous;
            uni = uni && p == premier;
        }
    XDestroyImage(image);
    if (l.dessous > 0) {
        l.vu = Vu::Dessous;
    } else if (!uni) {
        l.vu = Vu::Image;
    } else if (premier != face) {
        l.vu = Vu::AutreCouleur;
        l.autre = premier;
    }

    demanderFermeture(d, fenetre);
    l.sortie = attendreFin(pid, std::chrono::seconds(10));
    if (l.sortie >= 0) return l;
    tuer(pid);
    std::exit((std::fprintf(stderr, "FAIL: the window did not close within 10 s\n"), 1));
}

// Paints the screen magenta and launches the program until one read of its window tells.
int verifier(Display* d, const char* titre, char** programme, const QColor& faceQt) {
    const unsigned long face = pixelDe(d, faceQt);
    const unsigned long magenta = pixelDe(d, QColor(255, 0, 255));
    if (face == magenta) return (std::fprintf(stderr, "FAIL: the button face is magenta\n"), 1);
    XSetWindowBackground(d, DefaultRootWindow(d), magenta);
    XClearWindow(d, DefaultRootWindow(d));
    // Listening before the launch: no map can happen before the server knows we want it.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);

    for (int essai = 1; essai <= 5; ++essai) {
        const Lancement l = lancer(d, titre, programme, face, magenta);
        if (l.sortie != 0) return (std::fprintf(stderr, "FAIL: the program ended with %d\n", l.sortie), 1);
        if (l.vu == Vu::Dessous) {
            std::printf("FAIL: the mapped window shows what lay beneath it (%ld pixels) before its first frame\n",
                        l.dessous);
            return 1;
        }
        if (l.vu == Vu::AutreCouleur) {
            std::printf("FAIL: the mapped window shows pixel %#lx, not the button face %s (pixel %#lx)\n", l.autre,
                        qPrintable(faceQt.name()), face);
            return 1;
        }
        if (l.vu == Vu::Face) {
            std::printf("PASS: the window showed the button face %s alone until its first frame\n",
                        qPrintable(faceQt.name()));
            return 0;
        }
        std::printf("launch %d: the first frame came before the window was read; again\n", essai);
    }
    std::printf("FAIL: the window was never read before its first frame\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fond_avant_image TITLE PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    // The face every Qt widget gets from the application's palette on this display.
    int argcQt = 1;
    QApplication qt(argcQt, argv);
    const QColor faceQt = QApplication::palette().color(QPalette::Button);

    Display* d = XOpenDisplay(nullptr);
    if (!d) return (std::fprintf(stderr, "FAIL: no X display\n"), 1);
    fcntl(ConnectionNumber(d), F_SETFD, FD_CLOEXEC);
    const int resultat = verifier(d, argv[1], argv + 2, faceQt);
    XCloseDisplay(d);
    return resultat;
}
