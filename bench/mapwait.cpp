// Starts a command and prints how long it took until a top-level window whose title holds
// the given text was mapped, in milliseconds, followed by the command's process id. The
// command goes on running.
//
//   tiluk_mapwait TEXT TIMEOUT_MS COMMAND [ARGS...]

#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Interns the atom with only_if_exists set to 0, so the server creates it if it does not exist. A
// failed request yields XCB_ATOM_NONE. The reply is allocated by xcb with malloc and is released
// with free.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r != nullptr ? r->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

// The length argument is counted in 32-bit units, so at most 4096 bytes are read. A missing
// property, a wrong type or no reply all give an empty string.
std::string Title(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 1024), nullptr);
    std::string title;
    if (r != nullptr) {
        title.assign(static_cast<const char*>(xcb_get_property_value(r)),
                     static_cast<std::size_t>(xcb_get_property_value_length(r)));
    }
    std::free(r);
    return title;
}

}  // namespace

// Exit codes: 2 for bad usage or no display, 1 on timeout, 0 when a match is found.
int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s TEXT TIMEOUT_MS COMMAND [ARGS...]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    // A non-numeric timeout reads as 0, which times out after about the first millisecond.
    const long timeoutMs = std::strtol(argv[2], nullptr, 10);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // Substructure notifications on the root report the mapping of every top-level window. The
    // mask is set and flushed before the fork, so no map by the child can slip past.
    xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t netName = Atom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    xcb_flush(c);

    using Clock = std::chrono::steady_clock;
    // Taken before the fork, so the figure includes the fork and the exec.
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        // A command that cannot be started exits with 127. The parent then waits out the full
        // timeout.
        _exit(127);
    }
    const int fd = xcb_get_file_descriptor(c);
    while (true) {
        const auto waited =
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        if (waited.count() > timeoutMs) {
            std::fprintf(stderr, "no window titled \"%s\" within %ld ms\n", wanted.c_str(),
                         timeoutMs);
            // The child's pid is printed even on failure, so the caller can still stop it.
            std::printf("-1 %d\n", static_cast<int>(child));
            return 1;
        }
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            // Masking with 0x7F clears the bit that marks events delivered through SendEvent.
            if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(e);
                // Both title forms are fetched and joined, so a match in either one counts. An
                // empty TEXT matches the first mapped window.
                const std::string title = Title(c, map->window, netName, utf8) +
                                          Title(c, map->window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING);
                if (title.find(wanted) != std::string::npos) {
                    const double ms =
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    std::printf("%.1f %d\n", ms, static_cast<int>(child));
                    std::free(e);
                    xcb_disconnect(c);
                    return 0;
                }
            }
            std::free(e);
        }
        fd_set set;
        FD_ZERO(&set);
        FD_SET(fd, &set);
        timeval tick{0, 20000};
        // Sleeps up to 20 ms on the connection's socket and wakes early when events arrive. This
        // is also why the timeout is checked only about every 20 ms.
        select(fd + 1, &set, nullptr, nullptr, &tick);
    }
}
