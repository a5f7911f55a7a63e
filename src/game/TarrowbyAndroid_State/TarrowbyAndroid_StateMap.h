#pragma once

#include <memory>
#include <vector>

#include "game/Music.h"
#include "game/StateBase.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

struct Map_MiniGame;

// The map of mini-games: seven entries on a winding path with their locks, path markers and
// best stars. A newly opened entry plays its ten-frame reveal and is saved as open when it ends;
// a tap on an open entry starts its mini-game. Home and Back lead to the main menu.
class TarrowbyAndroid_StateMap : public StateBase {
  public:
    // Window states: which of the map's small windows has the input.
    static constexpr int WINDOW_NONE = 0;
    static constexpr int WINDOW_RATING = 1;
    static constexpr int WINDOW_FEEDBACK = 2;
    static constexpr int WINDOW_UNLOCK = 3;
    static constexpr int REVEAL_FRAME_OPEN = 10;

    explicit TarrowbyAndroid_StateMap(plat::Container* parent);
    ~TarrowbyAndroid_StateMap() override;

    void onEnter() override;
    void onExit() override;
    void update() override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;
    const char* className() const override { return "TarrowbyAndroid_StateMap"; }

    void effect_add(int x, int y);
    void sound_sfx_honking_play();

    // Display, bottom to top.
    std::unique_ptr<plat::Clip> bg;
    std::vector<plat::Clip*> minigame_mapPoints;
    plat::Container minigame_container;
    std::vector<std::unique_ptr<Map_MiniGame>> minigame_data;
    plat::Container effects_container;
    std::vector<std::unique_ptr<plat::Clip>> effects_mc;
    std::unique_ptr<plat::Clip> front;
    std::unique_ptr<plat::Clip> buttonPlaymoregames;
    std::unique_ptr<plat::Clip> buttonSound;
    std::unique_ptr<plat::Clip> buttonAwards;
    std::unique_ptr<plat::Clip> buttonHome;
    std::unique_ptr<plat::Clip> buttonUnlock;
    bool buttonUnlock_isShown = false;

    std::unique_ptr<Music> sound_sfx_honking;
    int ingamestate = WINDOW_NONE;

    // The icon clip of map slot k (0..6).
    plat::Clip* entryIcon(int k) const;
    plat::Clip* entryStars(int k) const;

  private:
    // The windows' hooks; the rating, feedback and unlock windows are not built yet, so they
    // open nothing and the map keeps its input.
    void ratingwindow_open();
    void unlockwindow_open();
    void awards_open();
    void windows_close();
    void entry_start(int k);
};
