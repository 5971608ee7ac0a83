/* A pointer for a Wayland compositor that has none: creates one virtual pointer on the
 * compositor of WAYLAND_DISPLAY and keeps it alive until the compositor goes or the process
 * is ended. A headless compositor's seat has no pointer until a device exists, so nothing
 * moves the cursor nor sends pointer events to windows; with this one, the compositor's own
 * commands (sway's `seat seat0 cursor set X Y`) drive it.
 * Prints one line, "ready", once the compositor has the pointer; exits 1 when it cannot make
 * one (no compositor, or one without the virtual pointer manager).
 * usage: pointeur_virtuel */
#include <stdio.h>
#include <string.h>

#include <wayland-client.h>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

struct globals {
    struct wl_seat* seat;
    struct zwlr_virtual_pointer_manager_v1* manager;
};

static void global(void* data, struct wl_registry* registry, uint32_t name, const char* interface,
                   uint32_t version) {
    struct globals* g = data;
    (void)version;
    if (strcmp(interface, wl_seat_interface.name) == 0 && !g->seat)
        g->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g->manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
}

static void global_remove(void* data, struct wl_registry* registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) {
        fprintf(stderr, "pointeur_virtuel: no Wayland compositor to connect to\n");
        return 1;
    }
    struct globals g = {NULL, NULL};
    struct wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, &g);
    if (wl_display_roundtrip(display) < 0 || !g.manager) {
        fprintf(stderr, "pointeur_virtuel: the compositor offers no %s\n",
                zwlr_virtual_pointer_manager_v1_interface.name);
        return 1;
    }
    struct zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.manager, g.seat);
    if (!pointer || wl_display_roundtrip(display) < 0) {
        fprintf(stderr, "pointeur_virtuel: the compositor refused the pointer\n");
        return 1;
    }
    printf("ready\n");
    fflush(stdout);
    /* The pointer lasts as long as this connection: nothing is asked of it from here. */
    while (wl_display_dispatch(display) >= 0) {
    }
    wl_display_disconnect(display);
    return 0;
}
