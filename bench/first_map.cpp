// Times a program from its start to its first window appearing on the X
// display, as a user sees it: the server's MapNotify for a new top-level
// window, watched from outside the program. Then waits for the program to
// end (startup_bench ends after its first frame).
//   first_map PROGRAM [ARGUMENT...]
// prints "MAP_US EXIT_US": microseconds from just before the program is
// started to the window being mapped, and to the program's end.
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

long long Micros(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration_cast<std::chrono::microseconds>(to - from).count();
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "first_map: %s\n", what);
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) Fail("usage: first_map PROGRAM [ARGUMENT...]");
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) Fail("cannot open the X display");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the server watches the root before the program starts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) Fail("cannot fork");
    if (child == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }

    long long mapped = -1;
    int status = 0;
    bool ended = false;
    pollfd fd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (mapped < 0 && !ended) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
            if ((event->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
            if (map->event == root && !map->override_redirect && mapped < 0) mapped = Micros(start, Clock::now());
        }
        if (mapped >= 0) break;
        if (xcb_connection_has_error(x)) Fail("the X connection broke");
        // The program may end without a window; look every 10 ms.
        if (poll(&fd, 1, 10) < 0 && errno != EINTR) Fail("poll failed");
        if (waitpid(child, &status, WNOHANG) == child) ended = true;
    }
    if (!ended && waitpid(child, &status, 0) != child) Fail("lost the program");
    const long long exited = Micros(start, Clock::now());
    xcb_disconnect(x);
    if (mapped < 0) Fail("the program ended without mapping a window");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) Fail("the program failed");
    std::printf("%lld %lld\n", mapped, exited);
    return 0;
}
