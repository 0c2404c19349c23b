// The self-pipe of the termination signals.
#include "platform/termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace {
// Written once before the handlers are installed, read only by them.
volatile sig_atomic_t pipe_write_end = -1;

// Async-signal-safe: write() only, and errno as the interrupted code left it.
extern "C" void on_termination_signal(int signal)
{
    const int saved_errno = errno;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a byte that ends the program: nothing is lost when this one is dropped.
    [[maybe_unused]] const ssize_t written = ::write(pipe_write_end, &byte, 1);
    errno = saved_errno;
}
}

int Install_termination_signals()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    pipe_write_end = ends[1];
    struct sigaction action {};
    action.sa_handler = on_termination_signal;
    sigemptyset(&action.sa_mask);
    // SA_RESETHAND: the handler serves once; SA_RESTART: the interrupted system call goes on.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    return ends[0];
}

bool Take_termination_signals(int read_end)
{
    bool arrived = false;
    unsigned char bytes[16];
    for (;;) {
        const ssize_t got = ::read(read_end, bytes, sizeof bytes);
        if (got > 0) {
            arrived = true;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        return arrived;
    }
}
