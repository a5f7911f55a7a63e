#pragma once

#include <memory>
#include <vector>

#include "game/StateBase.h"
#include "platform/display/Clip.h"

// The kissing game's trophy room: one trophy per stage, shown as earned once its stage's code
// says so, and a detail panel with the trophy's picture, title and description. Back returns the
// way the room was reached: to the world map when the map's trophy entry opened it, else to the
// stage map.
class TarrowbyAndroid_Kissing_StateTrophy : public StateBase {
  public:
    explicit TarrowbyAndroid_Kissing_StateTrophy(plat::Container* parent);
    ~TarrowbyAndroid_Kissing_StateTrophy() override;
    const char* className() const override { return "TarrowbyAndroid_Kissing_StateTrophy"; }

    void onEnter() override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;

    void icon_update();
    // The detail picture of a stage's trophy: earned for a stage won, revealed or not.
    static int detail_frame(int stage, int code);

    // Display, bottom to top.
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> buttonBack;
    std::unique_ptr<plat::Clip> buttonSound;
    std::unique_ptr<plat::Clip> detail;
    std::vector<plat::Clip*> icon_mc;
    int gamestate = 0;

  private:
    void detail_open(int stage);
    void detail_close();
    void leave();
};
