#pragma once

namespace app {

class Runtime;

// SIGTERM and SIGINT in a headless run. A window gets them from SDL as its close event; a
// headless run has no SDL events, so they are caught here and handed to the game as that same
// event, and the run ends the way a closed window does: pending saves get the same bounded wait,
// or their loss is reported.
class StopSignals {
  public:
    // Catches both signals from now on; call it on the game thread.
    static void install();
    // When a signal came, hands the game the window's close event (once).
    static void forward(Runtime& runtime);
    // After an orderly end, ends the process by the signal that asked, so the caller sees why.
    static void endAsCaught();
};

}  // namespace app
