// Launches a program and times it until the X server maps its window, as the server itself
// reports it (MapNotify on a child of the root), then until the program first draws into that
// window (the first DAMAGE report inside it after the map), reads the program's peak memory
// and asks the window to close. Prints
//   "<ms to map> <peak RSS in kB> <CPU ms at map> <ms to first frame> <CPU ms at first frame>";
// anything else is a failure. The two instants differ: a Qt program maps its window at show()
// and paints it only on the exposure that follows, so whatever the paint needs (font
// configuration, faces, shaping) comes after the map; the first frame is when the player sees
// something. The CPU times are what the program's threads had run at each instant: on a busy
// machine, where waiting for a core swells the wall time, they still tell what the program
// itself costs.
// The tool maps the windows itself, as a window manager does, so as to watch their exposure:
// the server paints a window's own background as it maps it, before any exposure is sent, and
// that is no frame of the program's.
//
// usage: mesure_demarrage TITLE SETTLE_MS PROGRAM [ARGUMENTS...]
// SETTLE_MS: how long the program keeps running after its window is mapped before its peak
// memory is read; it is read after the first frame in any case.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "../tests/support/fermeture_x11.h"

namespace {

using Horloge = std::chrono::steady_clock;

// VmHWM from /proc/<pid>/status, in kB; -1 if it cannot be read.
long picMemoire(pid_t pid) {
    std::ifstream statut("/proc/" + std::to_string(pid) + "/status");
    std::string ligne;
    while (std::getline(statut, ligne))
        if (ligne.rfind("VmHWM:", 0) == 0) return std::strtol(ligne.c_str() + 6, nullptr, 10);
    return -1;
}

// Time on a CPU of every thread of the process so far, in ms, from the scheduler's own count
// (nanoseconds, unlike the clock ticks of /proc/<pid>/stat).
double tempsCpu(pid_t pid) {
    double ns = 0;
    std::error_code erreur;
    for (const auto& tache : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", erreur)) {
        std::ifstream compte(tache.path() / "schedstat");
        double surCpu = 0;
        if (compte >> surCpu) ns += surCpu;
    }
    return ns / 1e6;
}

// Whether a rectangle drawn on the screen falls, even partly, in the window's own.
bool recouvre(const XRectangle& zone, const XWindowAttributes& cadre) {
    const int largeur = cadre.width + 2 * cadre.border_width;
    const int hauteur = cadre.height + 2 * cadre.border_width;
    return zone.x < cadre.x + largeur && cadre.x < zone.x + zone.width && zone.y < cadre.y + hauteur &&
           cadre.y < zone.y + zone.height;
}

int echec(pid_t pid, const char* message) {
    std::fprintf(stderr, "mesure_demarrage: %s\n", message);
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: mesure_demarrage TITLE SETTLE_MS PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const char* titre = argv[1];
    const std::chrono::milliseconds repos(std::atoi(argv[2]));
    Display* d = XOpenDisplay(nullptr);
    if (!d) return echec(0, "no X display");
    fcntl(ConnectionNumber(d), F_SETFD, FD_CLOEXEC);
    int baseDommage = 0;
    int baseErreurDommage = 0;
    int majeure = 1;
    int mineure = 1;
    if (!XDamageQueryExtension(d, &baseDommage, &baseErreurDommage) || !XDamageQueryVersion(d, &majeure, &mineure))
        return echec(0, "the X server has no DAMAGE extension");
    // Listening before the launch: no map can happen before the server knows we want it. The
    // program's requests to map or move its windows come to this tool, which carries them out.
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask | SubstructureRedirectMask);
    // The program's first frame is its first drawing in its window after its exposure. One
    // damage object on the root, made before the launch, reports every drawing on the screen,
    // in any window, in the screen's coordinates, whereas one made on the program's window as
    // the server tells of its creation could come after the map (the program makes and maps
    // its window in one go): it would then report the whole window at once, paint or not, and
    // miss any drawing done before it. Mapping a window that has a background (the program
    // may give its window one) paints it: those reports come before the exposure, which this
    // tool, mapping the window itself, receives too.
    const Damage dommage = XDamageCreate(d, DefaultRootWindow(d), XDamageReportRawRectangles);
    XSync(d, False);
    // Its first report, the whole screen at its creation, is no drawing.
    for (XEvent e; XCheckTypedEvent(d, baseDommage + XDamageNotify, &e);) {
    }

    const auto debut = Horloge::now();
    const pid_t pid = fork();
    if (pid < 0) return echec(0, "fork failed");
    if (pid == 0) {
        execv(argv[3], argv + 3);
        std::_Exit(127);
    }

    Window fenetre = 0;
    XWindowAttributes cadre{};
    bool exposee = false;
    bool peinte = false;
    Horloge::time_point carte;
    Horloge::time_point image;
    double cpuCarte = 0;
    double cpuImage = 0;
    const auto limite = debut + std::chrono::seconds(20);
    while (!peinte) {
        if (Horloge::now() > limite)
            return echec(pid, fenetre ? "the window was mapped but not painted within 20 s"
                                      : "no window mapped within 20 s");
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return echec(0, fenetre ? "the program ended before painting its window"
                                    : "the program ended before mapping its window");
        pollfd attente{ConnectionNumber(d), POLLIN, 0};
        if (XPending(d) == 0) poll(&attente, 1, 50);
        while (!peinte && XPending(d) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            // The time is taken as the event is read, before any request about it.
            const auto instant = Horloge::now();
            if (e.type == MapRequest) {
                XSelectInput(d, e.xmaprequest.window, ExposureMask);
                XMapWindow(d, e.xmaprequest.window);
                XFlush(d);
            } else if (e.type == ConfigureRequest) {
                const XConfigureRequestEvent& r = e.xconfigurerequest;
                XWindowChanges changement{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
                XConfigureWindow(d, r.window, static_cast<unsigned>(r.value_mask), &changement);
                XFlush(d);
            } else if (e.type == MapNotify && !fenetre && titreEst(d, e.xmap.window, titre)) {
                fenetre = e.xmap.window;
                carte = instant;
                cpuCarte = tempsCpu(pid);
                if (!XGetWindowAttributes(d, fenetre, &cadre)) return echec(pid, "cannot read the window's place");
            } else if (e.type == Expose && e.xexpose.window == fenetre && e.xexpose.count == 0) {
                exposee = true;
            } else if (e.type == baseDommage + XDamageNotify && exposee &&
                       recouvre(reinterpret_cast<const XDamageNotifyEvent*>(&e)->area, cadre)) {
                peinte = true;
                image = instant;
                cpuImage = tempsCpu(pid);
            }
        }
    }
    // The first frame is all there was to know: no more reports of the program's drawing.
    XDamageDestroy(d, dommage);
    XFlush(d);

    std::this_thread::sleep_until(carte + repos);
    const long memoire = picMemoire(pid);
    if (memoire < 0) return echec(pid, "cannot read the program's peak memory");
    demanderFermeture(d, fenetre);
    const int sortie = attendreFin(pid, std::chrono::seconds(10));
    if (sortie < 0) return echec(pid, "the window did not close within 10 s");
    if (sortie != 0) return echec(0, "the program ended with a failure status");
    XCloseDisplay(d);

    const auto ms = [debut](Horloge::time_point instant) {
        return std::chrono::duration<double, std::milli>(instant - debut).count();
    };
    std::printf("%.1f %ld %.1f %.1f %.1f\n", ms(carte), memoire, cpuCarte, ms(image), cpuImage);
    return 0;
}
