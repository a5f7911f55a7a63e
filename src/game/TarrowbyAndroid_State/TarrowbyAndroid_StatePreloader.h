#pragma once

#include <memory>

#include "game/StateBase.h"
#include "platform/display/Clip.h"

// The splash shown once at launch: a full-screen picture for 3000 ms of game time, then the
// hand-over to the main menu, starting the banner, the reminders and the main music.
class TarrowbyAndroid_StatePreloader : public StateBase {
  public:
    explicit TarrowbyAndroid_StatePreloader(plat::Container* parent);
    ~TarrowbyAndroid_StatePreloader() override;

    void onEnter() override;
    void update() override;
    void keyboardDown(plat::KeyEvent& e) override;
    const char* className() const override { return "TarrowbyAndroid_StatePreloader"; }

    std::unique_ptr<plat::Clip> bg;
    int timercounter = 0;

  private:
    void warmNext();
    bool warmed_ = false;
};
