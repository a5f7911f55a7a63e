/*
 * Drives the game's life cycle and passes frames and input on to its screens. After start(), the
 * next update() makes the shared sounds, builds the screens, enters three of them and opens the
 * input gate; the walk over the screens begins one update() later. state_list holds plain pointers
 * for the passes, while screens_, ingame_ and retired_ own the objects, so a pointer must leave
 * the list before its owner lets go. A replaced mini-game waits in retired_ until the next pass
 * begins.
 */
#include "game/TarrowbyAndroid_Game.h"

#include <nlohmann/json.hpp>

#include "game/Main.h"
#include "game/MusicMaker.h"
#include "game/StatePass.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievement.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAdsFernwickInterstatial.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateEnding.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateIntroduction.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StatePreloader.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "platform/display/Stage.h"

Main* TarrowbyAndroid_Game::mainClass = nullptr;

TarrowbyAndroid_Game::TarrowbyAndroid_Game(Main* entry) {
    mainClass = entry;
    container_state.name = "container_state";
    container_achievementNotif.name = "container_achievementNotif";
    container_ads.name = "container_ads";
    container_log.name = "container_log";
}

TarrowbyAndroid_Game::~TarrowbyAndroid_Game() {
    // Screens detach from the layers as they go; the layers leave the stage last.
    retired_.clear();
    ingame_.reset();
    screens_.clear();
}

void TarrowbyAndroid_Game::start() {
    initTable();
    state = PHASE_STARTED;
}

void TarrowbyAndroid_Game::initTable() {
    readTableEmbed_Lang();
}

// The language-table hook; the game ships one language, so it loads nothing.
void TarrowbyAndroid_Game::readTableEmbed_Lang() {}

void TarrowbyAndroid_Game::update() {
    dropRetired();
    if (state == PHASE_STARTED) {
        // The order matters: initState goes through screen pointers that are null until
        // registerState has filled them, and initEvent comes last so that no input is passed on
        // while the list is half built.
        initData();
        registerState();
        initState();
        initEvent();
        state = PHASE_RUNNING;
        return;
    }
    // Before start() the state is still PHASE_BUILT, so a frame arriving that early does nothing
    // here.
    if (state != PHASE_RUNNING) return;
    StatePass::each(state_list, [](StateBase& s) { s.onUpdate(); });
}

TaskHostGame::Parts TarrowbyAndroid_Game::taskHostParts() {
    const plat::Platform& p = Main::platform();
    return {*state_ui, *p.library, MusicMaker(p.audio), *p.random};
}

void TarrowbyAndroid_Game::initData() {
    TarrowbyAndroid_Data::sound_bgm = MusicMaker::running().make("bgm");
    TarrowbyAndroid_Data::sound_sfx_click = MusicMaker::running().make("sfx_click");
    TarrowbyAndroid_Data::houseadverts_getData();
    TarrowbyAndroid_Data::houseadverts_icon_getData();
    TarrowbyAndroid_Data::houseadverts_interstatial_getData();
    TarrowbyAndroid_Data::admob_init();
}

void TarrowbyAndroid_Game::registerState() {
    state_list.clear();
    plat::Stage& stage = *Main::platform().stage;
    stage.addChild(&container_state);
    stage.addChild(&container_achievementNotif);
    stage.addChild(&container_ads);
    stage.addChild(&container_log);

    // Takes a new screen into both lists and returns its concrete pointer type for the named
    // field. The raw pointer must be read before the move, which leaves the unique_ptr empty.
    auto add = [this](auto screen) {
        auto* raw = screen.get();
        state_list.push_back(raw);
        screens_.push_back(std::move(screen));
        return raw;
    };
    state_ending = add(std::make_unique<TarrowbyAndroid_StateEnding>(&container_state));
    state_mainmenu = add(std::make_unique<TarrowbyAndroid_StateMainmenu>(&container_state));
    state_map = add(std::make_unique<TarrowbyAndroid_StateMap>(&container_state));
    state_introduction = add(std::make_unique<TarrowbyAndroid_StateIntroduction>(&container_state));
    state_ui = add(std::make_unique<TarrowbyAndroid_StateUI>(&container_state));
    state_log = add(std::make_unique<TarrowbyAndroid_StateLog>(&container_log));
    state_preloader = add(std::make_unique<TarrowbyAndroid_StatePreloader>(&container_state));
    state_achievement = add(std::make_unique<TarrowbyAndroid_StateAchievement>(&container_state));
    state_adsFernwickInterstatial =
        add(std::make_unique<TarrowbyAndroid_StateAdsFernwickInterstatial>(&container_ads));
    state_achievementNotif = add(std::make_unique<TarrowbyAndroid_StateAchievementNotification>(
        &container_achievementNotif));
}

void TarrowbyAndroid_Game::initState() {
    // Achievement and trophy data are set up before the first screens are entered. Of the ten
    // registered screens only the log, the achievement notice and the preloader are entered here.
    TarrowbyAndroid_Data::achievement_init();
    TarrowbyAndroid_Data::trophy_init();
    state_log->onEnter();
    state_achievementNotif->onEnter();
    state_preloader->onEnter();
}

void TarrowbyAndroid_Game::initEvent() {
    eventsAttached_ = true;
}

// Takes ownership and puts the mini-game at the end of state_list. Deregistering first keeps at
// most one mini-game current, and state_ingame takes the raw pointer before the move empties the
// argument.
void TarrowbyAndroid_Game::ingameRegister(std::unique_ptr<MiniGameBase> minigame) {
    ingameDeregister();
    state_ingame = minigame.get();
    ingame_ = std::move(minigame);
    state_list.push_back(state_ingame);
}

void TarrowbyAndroid_Game::ingameDeregister() {
    // With no current mini-game this is a no-op, so ingameRegister can call it without asking
    // first.
    if (!state_ingame) return;
    state_ingame->onExit();
    // The cast gives the StateBase pointer that the list stores. The entry goes while the object
    // is still alive, so the list is never left with a dangling pointer.
    std::erase(state_list, static_cast<StateBase*>(state_ingame));
    state_ingame = nullptr;
    // Ownership is parked rather than ended, because this call may come from inside one of the
    // mini-game's own methods, which still has to return into a living object.
    retired_.push_back(std::move(ingame_));
}

void TarrowbyAndroid_Game::dropRetired() {
    retired_.clear();
}

void TarrowbyAndroid_Game::pressPass(int x, int y) {
    // Called first in each pass, when the walk that replaced the mini-game is over. Clearing in
    // the middle of a walk could destroy the object being called.
    dropRetired();
    StatePass::each(state_list, [&](StateBase& s) { s.onMouseDown(x, y); });
}

void TarrowbyAndroid_Game::releasePass(int x, int y) {
    dropRetired();
    StatePass::release(state_list, x, y);
}

void TarrowbyAndroid_Game::touchBegin(int x, int y) {
    pressPass(x, y);
}
void TarrowbyAndroid_Game::touchEnd(int x, int y) {
    releasePass(x, y);
}
void TarrowbyAndroid_Game::mouseDown(int x, int y) {
    pressPass(x, y);
}
void TarrowbyAndroid_Game::mouseUp(int x, int y) {
    releasePass(x, y);
}

void TarrowbyAndroid_Game::mouseMove(int x, int y) {
    dropRetired();
    StatePass::each(state_list, [&](StateBase& s) { s.onMouseMove(x, y); });
}

void TarrowbyAndroid_Game::keyboardDown(plat::KeyEvent& e) {
    dropRetired();
    StatePass::key(state_list, e);
}

void TarrowbyAndroid_Game::onPause(const plat::AppEvent& e) {
    dropRetired();
    StatePass::each(state_list, [&](StateBase& s) { s.onPause(e); });
}

void TarrowbyAndroid_Game::onResume(const plat::AppEvent& e) {
    dropRetired();
    StatePass::each(state_list, [&](StateBase& s) { s.onResume(e); });
}

void TarrowbyAndroid_Game::dispatchMove(int x, int y) {
    if (eventsAttached_) mouseMove(x, y);
}

void TarrowbyAndroid_Game::dispatchPress(int x, int y) {
    // Input that arrives before the first update() has finished its set-up is dropped, not queued.
    if (!eventsAttached_) return;
    if (TarrowbyAndroid_Data::DEVICE_MODE)
        touchBegin(x, y);
    else
        mouseDown(x, y);
}

void TarrowbyAndroid_Game::dispatchRelease(int x, int y) {
    if (!eventsAttached_) return;
    if (TarrowbyAndroid_Data::DEVICE_MODE)
        touchEnd(x, y);
    else
        mouseUp(x, y);
}

void TarrowbyAndroid_Game::dispatchKey(plat::KeyEvent& e) {
    if (eventsAttached_) keyboardDown(e);
}

void TarrowbyAndroid_Game::dispatchActivate() {
    if (eventsAttached_) onResume(plat::AppEvent{});
}

void TarrowbyAndroid_Game::dispatchDeactivate() {
    if (eventsAttached_) onPause(plat::AppEvent{});
}

nlohmann::json TarrowbyAndroid_Game::statesJson() const {
    // Starts as an explicit array so that an empty state_list gives [] and not null.
    nlohmann::json a = nlohmann::json::array();
    for (const StateBase* s : state_list)
        a.push_back({{"class", s->className()}, {"life", s->state}, {"sub", s->subStates()}});
    return a;
}
