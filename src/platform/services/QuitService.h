#pragma once

#include "platform/CallLog.h"

namespace plat {

// Ending the application: the call is recorded and the loop that runs the game (the desktop
// window or the headless driver) ends once a quit is requested. A port whose system ends the
// application itself overrides quit.
class QuitService {
  public:
    explicit QuitService(CallLog& calls) : calls_(calls) {}
    virtual ~QuitService() = default;

    virtual void quit() {
        calls_.record("quit", "quit");
        requested_ = true;
    }
    bool requested() const { return requested_; }

  private:
    CallLog& calls_;
    bool requested_ = false;
};

}  // namespace plat
