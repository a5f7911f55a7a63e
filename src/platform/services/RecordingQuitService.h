#pragma once

#include "platform/CallLog.h"
#include "platform/services/QuitService.h"

namespace plat {

// Records the request; the headless driver ends its run when it sees it.
class RecordingQuitService : public QuitService {
  public:
    explicit RecordingQuitService(CallLog& calls) : calls_(calls) {}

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
