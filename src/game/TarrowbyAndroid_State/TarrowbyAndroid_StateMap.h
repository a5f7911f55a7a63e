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
// a tap on an open entry starts its mini-game. Home and Back lead to the main menu, Awards to the
// award book. Three small windows (rating, feedback, unlock) sit on top while open and take
// every tap meanwhile; each is built when it opens and released when it closes.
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

    // Sets the entries' frames from the stored progress; done on entry, and before the map's
    // art is warmed, so what is warmed is what will show.
    void showProgress();
    void warmArt() override;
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

    // The rating window.
    std::unique_ptr<plat::Clip> ratingwindow_bg;
    std::unique_ptr<plat::Clip> ratingwindow_icon;
    std::unique_ptr<plat::Clip> ratingwindow_close;
    std::unique_ptr<plat::Clip> ratingwindow_14star;
    std::unique_ptr<plat::Clip> ratingwindow_5star;
    // The feedback window.
    std::unique_ptr<plat::Clip> feedbackwindow_bg;
    std::unique_ptr<plat::Clip> feedbackwindow_close;
    std::unique_ptr<plat::Clip> feedbackwindow_emailus;
    std::unique_ptr<plat::Clip> feedbackwindow_notnow;
    // The unlock window; its Unlock is a second button, apart from the map's own.
    std::unique_ptr<plat::Clip> unlock_windowbg;
    std::unique_ptr<plat::Clip> unlock_buttonCancel;
    std::unique_ptr<plat::Clip> unlock_buttonUnlock;

    void ratingwindow_generate();
    void ratingwindow_clean();
    void feedback_generate();
    void feedback_clean();
    void unlock_generate();
    void unlock_clean();

    // The icon clip of map slot k (0..6).
    plat::Clip* entryIcon(int k) const;
    plat::Clip* entryStars(int k) const;

  private:
    // Drops whichever window the window state names, without acting on it.
    void windows_close();
    void entry_start(int k);
    void reveals_start();
    // Each window's buttons in their fixed order; a release beside them does nothing.
    void ratingwindow_mouseUp(int x, int y);
    void feedback_mouseUp(int x, int y);
    void unlock_mouseUp(int x, int y);
    // Opens map slots 5 and 6 for good and starts both reveals.
    void unlock_open();
    // Puts a window's clip on top of the map; windowDrop takes it off and releases it.
    std::unique_ptr<plat::Clip> windowAdd(std::unique_ptr<plat::Clip> clip);
    void windowDrop(std::unique_ptr<plat::Clip>& clip);
};
