#pragma once

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/AlertService.h"

struct SDL_Window;

namespace plat {

// SDL's native message box with the two buttons. The box is modal: show returns once the player
// has chosen, and the answer is queued for the next delivery of platform events.
class DesktopAlertService : public AlertService {
  public:
    DesktopAlertService(EventQueue& events, CallLog& calls) : events_(events), calls_(calls) {}

    // Without SDL's video subsystem (headless) there is nothing to show a box on.
    bool isAvailable() override;
    void show(const std::string& title, const std::string& message, const std::string& yesLabel,
              const std::string& noLabel, Answer answer) override;

    // The box is modal to this window once the game has one.
    void setParentWindow(SDL_Window* window) { parent_ = window; }

  private:
    EventQueue& events_;
    CallLog& calls_;
    SDL_Window* parent_ = nullptr;
};

}  // namespace plat
