#pragma once

#include "platform/CallLog.h"
#include "platform/services/QuitService.h"

namespace plat {

// Quitting on the desktop ends the loop, which closes the window.
class DesktopQuitService : public QuitService {
  public:
    explicit DesktopQuitService(CallLog& calls) : calls_(calls) {}

    void quit() override {
        calls_.record("quit", "quit");
        requested_ = true;
    }
    bool requested() const override { return requested_; }

  private:
    CallLog& calls_;
    bool requested_ = false;
};

}  // namespace plat
