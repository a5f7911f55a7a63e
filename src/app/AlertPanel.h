#pragma once

#include <memory>
#include <string>

#include "platform/input/InputEvent.h"

namespace plat {
class Clip;
class DesktopAlertService;
class Stage;
}  // namespace plat

namespace app {

// The desktop alert drawn in the game's window: a dimmed screen with a card of the title, the
// message and the two buttons, on top of everything while an alert is open. It is modal: it
// takes every pointer and key pass until the player chooses, and the game keeps running below.
class AlertPanel {
  public:
    AlertPanel(plat::Stage& stage, plat::DesktopAlertService& service);
    ~AlertPanel();
    AlertPanel(const AlertPanel&) = delete;
    AlertPanel& operator=(const AlertPanel&) = delete;

    // Shows the newest open alert on top of the stage, or takes the panel away.
    void sync();
    // True when the pass is the panel's: pointer and key passes while an alert is open. A tap
    // (press and release on the same button) answers; the back key answers no, Return yes.
    bool handle(const plat::InputEvent& e);

  private:
    // "yes", "no" or "" for the point (design units).
    std::string buttonAt(double x, double y) const;

    plat::Stage& stage_;
    plat::DesktopAlertService& service_;
    std::unique_ptr<plat::Clip> panel_;
    std::string pressed_;
};

}  // namespace app
