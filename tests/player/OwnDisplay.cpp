/*
 * Starts a private Xvfb when DISPLAY is unset, reads its display number from a pipe and points
 * DISPLAY at it. After construction xvfb_ is positive only if that worked, which is how the
 * destructor knows whether there is a server to stop and a variable to unset.
 */
#include "player/OwnDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace player {

OwnDisplay::OwnDisplay() {
    if (std::getenv("DISPLAY")) return;
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "no pipe for Xvfb";
        return;
    }
    std::vector<std::string> args = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          "1500x2600x24",
                                     "-nolisten", "tcp"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, which must stay unchanged until the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    // Its probing of display numbers already taken is reported as errors; they are not ours.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const bool spawned = posix_spawnp(&xvfb_, "Xvfb", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write end closed, read reports the end of the pipe if Xvfb exits, instead
    // of poll waiting out its time.
    close(fds[1]);
    std::string number;
    pollfd ready{fds[0], POLLIN, 0};
    // The number ends with a newline; nothing within ten seconds, or the pipe closed, is a
    // server that did not start.
    while (spawned && number.find('\n') == std::string::npos && poll(&ready, 1, 10000) > 0) {
        char buf[16];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<std::size_t>(n));
    }
    close(fds[0]);
    const std::size_t end = number.find('\n');
    if (!spawned || end == std::string::npos || end == 0) {
        why_ = "no display and no Xvfb";
        if (spawned) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
        // Keeps the destructor from signalling a process that is already reaped or never ran.
        xvfb_ = 0;
        return;
    }
    // A reply of "99" and a newline gives ":99".
    setenv("DISPLAY", (":" + number.substr(0, end)).c_str(), 1);
}

OwnDisplay::~OwnDisplay() {
    if (xvfb_ <= 0) return;
    kill(xvfb_, SIGTERM);
    waitpid(xvfb_, nullptr, 0);
    unsetenv("DISPLAY");
}

}  // namespace player
