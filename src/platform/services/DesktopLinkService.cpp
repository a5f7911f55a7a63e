#include "platform/services/DesktopLinkService.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "platform/OutsideText.h"

extern char** environ;

namespace plat {

DesktopLinkService::DesktopLinkService(CallLog& calls, Spawner spawner)
    : calls_(calls), spawner_(std::move(spawner)) {}

DesktopLinkService::~DesktopLinkService() {
    reapChildren();
}

bool DesktopLinkService::open(const std::string& url, const std::string& windowName) {
    calls_.record("link", "open", {url, windowName});
    reapChildren();
    if (!isOpenable(url)) {
        // The link came from outside: escaped, it stays one line of the log.
        std::fprintf(stderr, "[link] refused: %s\n", escapeControls(url).c_str());
        return false;
    }
    // The window name means nothing to a desktop browser launcher: every link opens the same way.
    std::vector<std::string> argv{"xdg-open", url};
    bool started = spawner_ ? spawner_(argv) : spawnDetached(argv);
    if (!started)
        std::fprintf(stderr, "[link] could not start xdg-open for %s\n",
                     escapeControls(url).c_str());
    return started;
}

bool DesktopLinkService::spawnDetached(const std::vector<std::string>& argv) {
    std::vector<std::string> args = argv;
    std::vector<char*> cargv;
    for (auto& a : args) cargv.push_back(a.data());
    cargv.push_back(nullptr);

    // The launcher's chatter must not mix into our standard output, where the automation
    // interface prints its JSON lines.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    // The child starts with no blocked signals and default handlers, whatever SDL set up here.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGCHLD}) sigaddset(&defaults, s);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    int rc = posix_spawnp(&pid, cargv[0], &actions, &attr, cargv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    children_.push_back(pid);
    return true;
}

void DesktopLinkService::reapChildren() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = waitpid(pid, &status, WNOHANG);
        return r == pid || r < 0;
    });
}

}  // namespace plat
