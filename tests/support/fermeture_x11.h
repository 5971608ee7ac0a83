// The real program's window and process as the tools that drive it see them: its window known by
// its title, asked to close as a window manager's close button does (WM_DELETE_WINDOW), and the
// program awaited as it must then end on its own.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <chrono>
#include <cstring>
#include <thread>

// Whether window `w` is titled `titre`.
inline bool titreEst(Display* d, Window w, const char* titre) {
    char* nom = nullptr;
    const bool egal = XFetchName(d, w, &nom) != 0 && nom != nullptr && std::strcmp(nom, titre) == 0;
    if (nom) XFree(nom);
    return egal;
}

// Waits up to `delai` for the child to end; its exit status (128 for a signal), or -1 if it is
// still running.
inline int attendreFin(pid_t pid, std::chrono::milliseconds delai) {
    const auto fin = std::chrono::steady_clock::now() + delai;
    for (;;) {
        int statut = 0;
        if (waitpid(pid, &statut, WNOHANG) == pid) return WIFEXITED(statut) ? WEXITSTATUS(statut) : 128;
        if (std::chrono::steady_clock::now() > fin) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

inline void demanderFermeture(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}
