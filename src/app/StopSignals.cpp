#include "app/StopSignals.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "app/Runtime.h"

namespace app {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;
bool forwarded = false;
pthread_t mainThread;
int nullInput = -1;

void onSignal(int signal) {
    // Only the game thread's own wait (a script read from a pipe) is cut short by a signal, so
    // one that lands on a helper thread is passed on to it.
    if (!pthread_equal(pthread_self(), mainThread)) {
        pthread_kill(mainThread, signal);
        return;
    }
    caughtSignal = signal;
    const int savedErrno = errno;
    // A script read from a pipe that is not being read at this moment would block the next read:
    // from now on that read finds the end of the script at once.
    if (nullInput >= 0) dup2(nullInput, STDIN_FILENO);
    errno = savedErrno;
}

}  // namespace

void StopSignals::install() {
    mainThread = pthread_self();
    nullInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a script read from a pipe that stays open must not keep the run waiting.
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void StopSignals::forward(Runtime& runtime) {
    if (caughtSignal == 0 || forwarded) return;
    forwarded = true;
    SDL_Event close{};
    close.type = SDL_QUIT;
    runtime.sdlEvent(&close);
}

void StopSignals::endAsCaught() {
    const int signal = caughtSignal;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace app
