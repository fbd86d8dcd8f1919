// Names a window on the root window as the window manager's check window
// (_NET_SUPPORTING_WM_CHECK, of type WINDOW), as a window manager that has ended can leave it
// behind: the window it names may be gone. It then stays connected until it is ended: an X
// server with no client left resets, and the property would go with it.
//
// usage: set_wm_check <window id>   (prints "set" once the property is there)
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: set_wm_check <window id>\n");
        return 2;
    }
    const xcb_window_t named = xcb_window_t(std::stoul(argv[1], nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "set_wm_check: no X server\n");
        return 1;
    }
    const char* name = "_NET_SUPPORTING_WM_CHECK";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!atom || !screen) {
        std::fprintf(stderr, "set_wm_check: no atom or no screen\n");
        return 1;
    }
    xcb_void_cookie_t cookie =
        xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, screen->root, atom->atom,
                                    XCB_ATOM_WINDOW, 32, 1, &named);
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    std::free(atom);
    if (error) {
        std::free(error);
        std::fprintf(stderr, "set_wm_check: the property was not set\n");
        return 1;
    }
    std::printf("set\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection))
        std::free(event);
    xcb_disconnect(connection);
    return 0;
}
