// Times a program from exec until its window is mapped, and reads its resident memory then.
// usage: startup_probe <program> [arguments...]
// Prints "<milliseconds> <resident KiB>". The X server's window manager reparents the window
// into a frame, which is mapped on the root window: that map is the moment the window appears.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

long ResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// True once a window that is not override-redirect is mapped on the root window.
bool WindowMapped(xcb_connection_t* connection, xcb_window_t root) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        bool mapped = false;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            mapped = map->event == root && !map->override_redirect;
        }
        std::free(event);
        if (mapped)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <program> [arguments...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server watches the root for us before the program starts.
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    bool mapped = false;
    while (!mapped) {
        if (poll(&watch, 1, 20000) <= 0 || xcb_connection_has_error(connection))
            break;
        mapped = WindowMapped(connection, root);
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const long resident = ResidentKiB(child);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (!mapped) {
        std::fprintf(stderr, "no window was mapped\n");
        return 1;
    }
    std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(elapsed).count(), resident);
    return 0;
}
