#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/AlertService.h"

namespace plat {

// The two-button alert of the desktop, drawn by the window as a modal panel inside the game's
// own picture, so the frames keep coming while it waits. Alerts stack as on a device: the
// window shows the newest, and its answer goes to that one.
class DesktopAlertService : public AlertService {
  public:
    struct Alert {
        std::string title, message, yesLabel, noLabel;
        Answer answer;
    };

    DesktopAlertService(EventQueue& events, CallLog& calls) : events_(events), calls_(calls) {}

    // Without a window (headless) there is nothing to show a panel in.
    bool isAvailable() override;
    void show(const std::string& title, const std::string& message, const std::string& yesLabel,
              const std::string& noLabel, Answer answer) override;

    // The window side: whether it shows the panel, and the player's choice.
    void setWindowed(bool windowed) { windowed_ = windowed; }
    // The newest open alert, or nullptr.
    const Alert* current() const { return open_.empty() ? nullptr : &open_.back(); }
    // Closes the newest open alert and queues its answer; false when none is open.
    bool answer(bool yes);

  private:
    void post(Answer answer, bool yes);

    EventQueue& events_;
    CallLog& calls_;
    bool windowed_ = false;
    std::vector<Alert> open_;
    // Answers queued by a service that is gone by their delivery are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
