// SPDX-FileCopyrightText: 2026 The Vexel developers
// SPDX-License-Identifier: MIT

// Start-up as a user waits for it: from the moment the program is started to the
// moment the X server maps its first top-level window, on the display in DISPLAY.
//   map_clock PROGRAM [ARGUMENT...]
// Prints the milliseconds, the window's id and the CPU milliseconds the program used
// in all (to the map, and the little it does before it ends), then ends the
// program; the CPU time varies less than the wait on a busy machine. Exits 1 when
// no window of the program is mapped within 20 s or it cannot be started.
//
// The clock starts just before fork, after the root window's substructure events
// are selected and the server has confirmed it (a round trip), so no map can be
// missed and no set-up of ours is counted. A map counts only when the window's
// _NET_WM_PID is the program's, so a window of another client cannot end the clock.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace
{

struct free_deleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T> using reply_ptr = std::unique_ptr<T, free_deleter>;

struct connection_closer {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const reply_ptr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<pid_t> window_pid(xcb_connection_t* connection, xcb_window_t window,
                                xcb_atom_t pid_atom)
{
    const reply_ptr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pid_atom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    return static_cast<pid_t>(*static_cast<const uint32_t*>(xcb_get_property_value(reply.get())));
}

// Ends the child and gives the CPU time it used, user and system, in milliseconds.
double child_end(pid_t child)
{
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_clock PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const std::unique_ptr<xcb_connection_t, connection_closer> owned(xcb_connect(nullptr, nullptr));
    xcb_connection_t* const connection = owned.get();
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_clock: no X display\n");
        return 1;
    }
    const xcb_screen_t* const screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pid_atom = atom(connection, "_NET_WM_PID"); // a round trip

    using clock = std::chrono::steady_clock;
    const clock::time_point start = clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 1;
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }

    const clock::time_point deadline = start + std::chrono::seconds(20);
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (clock::now() < deadline) {
        while (const reply_ptr<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY)
                continue;
            const clock::time_point mapped = clock::now();
            const auto* const map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
            if (map->override_redirect || window_pid(connection, map->window, pid_atom) != child)
                continue;
            const std::chrono::duration<double, std::milli> waited = mapped - start;
            const double cpu = child_end(child);
            std::printf("%.2f 0x%x %.1f\n", waited.count(), map->window, cpu);
            return 0;
        }
        if (xcb_connection_has_error(connection))
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "map_clock: %s ended before mapping a window\n", argv[1]);
            return 1;
        }
        poll(&watched, 1, 50);
    }
    std::fprintf(stderr, "map_clock: no window of %s mapped\n", argv[1]);
    child_end(child);
    return 1;
}
