#pragma once

#include <memory>
#include <vector>

#include "game/MiniGameBase.h"
#include "game/StateBase.h"
#include "game/TaskHostGame.h"
#include "platform/KeyEvent.h"
#include "platform/display/Container.h"

class Main;
class TarrowbyAndroid_StateEnding;
class TarrowbyAndroid_StateMainmenu;
class TarrowbyAndroid_StateMap;
class TarrowbyAndroid_StateIntroduction;
class TarrowbyAndroid_StateUI;
class TarrowbyAndroid_StateLog;
class TarrowbyAndroid_StatePreloader;
class TarrowbyAndroid_StateAchievement;
class TarrowbyAndroid_StateAdsFernwickInterstatial;
class TarrowbyAndroid_StateAchievementNotification;

// The one game object: starts the system in two phases, owns the four display layers and the
// shared screens, and walks the state list for every frame and input event.
class TarrowbyAndroid_Game {
  public:
    static constexpr int PHASE_BUILT = 0;
    static constexpr int PHASE_STARTED = 1;
    static constexpr int PHASE_RUNNING = 2;

    explicit TarrowbyAndroid_Game(Main* entry);
    ~TarrowbyAndroid_Game();
    TarrowbyAndroid_Game(const TarrowbyAndroid_Game&) = delete;
    TarrowbyAndroid_Game& operator=(const TarrowbyAndroid_Game&) = delete;

    static Main* mainClass;
    int state = PHASE_BUILT;

    plat::Container container_state;
    plat::Container container_achievementNotif;
    plat::Container container_ads;
    plat::Container container_log;

    std::vector<StateBase*> state_list;
    TarrowbyAndroid_StateEnding* state_ending = nullptr;
    TarrowbyAndroid_StateMainmenu* state_mainmenu = nullptr;
    TarrowbyAndroid_StateMap* state_map = nullptr;
    TarrowbyAndroid_StateIntroduction* state_introduction = nullptr;
    TarrowbyAndroid_StateUI* state_ui = nullptr;
    TarrowbyAndroid_StateLog* state_log = nullptr;
    TarrowbyAndroid_StatePreloader* state_preloader = nullptr;
    TarrowbyAndroid_StateAchievement* state_achievement = nullptr;
    TarrowbyAndroid_StateAdsFernwickInterstatial* state_adsFernwickInterstatial = nullptr;
    TarrowbyAndroid_StateAchievementNotification* state_achievementNotif = nullptr;
    MiniGameBase* state_ingame = nullptr;

    void start();
    void update();
    // Makes the mini-game current (after leaving and unlisting the previous one); the caller
    // enters it.
    void ingameRegister(std::unique_ptr<MiniGameBase> minigame);
    void ingameDeregister();
    // What this game lends the tasks of a board through their host: the overlay (so only once
    // the screens are registered), the library, the sounds and the random source.
    TaskHostGame::Parts taskHostParts();

    // Handlers attached by initEvent.
    void touchBegin(int x, int y);
    void touchEnd(int x, int y);
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);
    void mouseMove(int x, int y);
    void keyboardDown(plat::KeyEvent& e);
    void onPause(const plat::AppEvent& e);
    void onResume(const plat::AppEvent& e);

    // What the entry object hands over; they reach the handlers only once initEvent attached
    // them, and presses and releases reach the touch or the mouse pair by device mode.
    void dispatchMove(int x, int y);
    void dispatchPress(int x, int y);
    void dispatchRelease(int x, int y);
    void dispatchKey(plat::KeyEvent& e);
    void dispatchActivate();
    void dispatchDeactivate();

    // The state list as the automation dump shows it.
    nlohmann::json statesJson() const;

  private:
    void initTable();
    void readTableEmbed_Lang();
    void initData();
    void registerState();
    void initState();
    void initEvent();
    void pressPass(int x, int y);
    void releasePass(int x, int y);
    // A replaced mini-game may still be walked by the pass that replaced it; it is destroyed
    // when the next pass begins.
    void dropRetired();

    bool eventsAttached_ = false;
    std::vector<std::unique_ptr<StateBase>> screens_;
    std::unique_ptr<MiniGameBase> ingame_;
    std::vector<std::unique_ptr<MiniGameBase>> retired_;
};
