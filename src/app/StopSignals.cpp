#include "app/StopSignals.h"

#include <SDL.h>
#include <pthread.h>

#include <csignal>

#include "app/Runtime.h"

namespace app {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;
bool forwarded = false;
pthread_t mainThread;

void onSignal(int signal) {
    // Only the game thread's own wait (a script read from a pipe) is cut short by a signal, so
    // one that lands on a helper thread is passed on to it.
    if (!pthread_equal(pthread_self(), mainThread)) {
        pthread_kill(mainThread, signal);
        return;
    }
    caughtSignal = signal;
}

}  // namespace

void StopSignals::install() {
    mainThread = pthread_self();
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

int StopSignals::caught() {
    return caughtSignal;
}

void StopSignals::endAsCaught() {
    const int signal = caughtSignal;
    if (signal == 0) return;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace app
