#include "game/office/TarrowbyAndroid_OfficeIngame.h"

#include <algorithm>
#include <cctype>

#include "game/Config.h"
#include "game/Main.h"
#include "game/MusicMaker.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "platform/Random.h"
#include "platform/library/Library.h"

namespace {

using Data = TarrowbyAndroid_Data;
using Watcher = TarrowbyAndroid_OfficeWatcher;

constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
constexpr int kSplashMs = 5000;
// Frames of the heroine's watched pose (Valentine's Day 2015) on which she blows a kiss.
constexpr int kKissFrames[] = {22, 36, 53, 68, 87, 103, 118};

double draw() {
    return Main::platform().random->next();
}

TarrowbyAndroid_StateUI* ui() {
    return Main::game ? Main::game->state_ui : nullptr;
}

MiniGameBase* minigame() {
    return Main::game ? Main::game->state_ingame : nullptr;
}

}  // namespace

TarrowbyAndroid_OfficeIngame::TarrowbyAndroid_OfficeIngame(plat::Container* parent,
                                                           const Table& table)
    : StateBase(parent),
      table_(table),
      bg(ScreenClip::make(table_.prefix + "_ingame_main_bg", "bg", 0, 0)),
      // Cinema 2's scene has no watcher child: Lev shows only through the overlay and Orla.
      orla_mc(bg->childClip("orla")),
      board(*this),
      watcher(*this, bg->childClip("supervisor")) {
    displayContainer.name = table_.className;
    const int hp = Data::SCREEN_HEIGHTPLUS;
    displayContainer.addChild(bg.get());
    displayContainer.addChild(&board.tasks_button_container);
    displayContainer.addChild(board.tasks_taskbg.get());
    displayContainer.addChild(&board.tasks_container);

    button_sound = ScreenClip::make("ingame_main_buttonsound", "button_sound", 500, 110 - hp);
    button_pause = ScreenClip::make("ingame_main_buttonpause", "button_pause", 550, 68 - hp);
    displayContainer.addChild(button_sound.get());
    displayContainer.addChild(button_pause.get());

    if (table_.sideGame) {
        sidegame = std::make_unique<TarrowbyAndroid_OfficeSideGame>(*this);
        displayContainer.addChild(sidegame->sidegame_workprogressbar_mc.get());
        displayContainer.addChild(sidegame->sidegame_pointer.get());
    }
}

TarrowbyAndroid_OfficeIngame::~TarrowbyAndroid_OfficeIngame() = default;

bool TarrowbyAndroid_OfficeIngame::hasLeft() const {
    return ingame_isActive == 2 || state != STATE_ACTIVE;
}

Music* TarrowbyAndroid_OfficeIngame::minigameMusic() const {
    MiniGameBase* m = minigame();
    return m ? m->sound_bgm.get() : nullptr;
}

// ---- entering and leaving -------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::onEnter() {
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    Data::goolgeAnalytics_track(table_.viewName);
    orla_currentAnimation = -1;
    orla_resetAnimation();
    board.reset();
    ingame_timecounter = table_.timeStart;
    ingame_score = 0;
    Data::ingame_score = 0;
    Data::ingame_taskdonetotal = 0;
    if (TarrowbyAndroid_StateUI* o = ui()) {
        o->onEnter();
        o->update_timer(ingame_timerProcess(ingame_timecounter));
    }
    watcher.watcherStart();
    button_sound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    ingame_isActive = 0;
    ingame_state = 0;
    if (sidegame) sidegame->sidegameEnter();
    warmAhead();
}

// What play can lead to is rasterised while the board shows, so opening a task or ending the
// game never waits on its art: the frame every task opens in first, then the tasks still to do.
void TarrowbyAndroid_OfficeIngame::warmAhead() {
    const plat::Platform& p = Main::platform();
    if (!p.warmTree) return;
    p.warmTree(*board.tasks_taskbg);
    p.warmTree(*board.tasks_buttonClose);
    for (std::size_t i = 0; i < board.tasks_taskList.size(); ++i)
        if (board.tasks_state[i] != 1) p.warmTree(board.tasks_taskList[i]->displayContainer);
    if (MiniGameBase* m = minigame()) {
        if (m->state_gameover) m->state_gameover->warmArt();
        if (m->state_congratulations) m->state_congratulations->warmArt();
    }
}

void TarrowbyAndroid_OfficeIngame::onExit() {
    // A second exit (the wrapper exits every sub-state) must not take the overlay from another.
    if (state != STATE_IDLE) {
        if (TarrowbyAndroid_StateUI* o = ui()) {
            o->onExit();
            o->supervisorwarning_remove();
        }
    }
    watcher.leave();
    ingame_isActive = 2;
    StateBase::onExit();
}

// ---- the frame ------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::update() {
    if (ingame_isActive != 0) return;
    std::erase_if(oneShots_, [](const std::unique_ptr<Music>& m) { return !m->isPlaying; });

    if (table_.ambientSounds) ambientStep();

    if (orla_isKeepCounting && orla_mc) {
        plat::Clip* inside = orla_inside();
        if (inside && inside->currentFrame() >= inside->totalFrames()) orla_resetAnimation();
    }

    if (ingame_state == 1 && board.tasks_taskCurrent) {
        board.tasks_taskCurrent->update();
        if (hasLeft()) return;
    }

    watcher.step();
    if (hasLeft()) return;

    if (!watcher.isCaught()) {
        ingame_timecounter -= kTick;
        if (TarrowbyAndroid_StateUI* o = ui())
            o->update_timer(ingame_timerProcess(std::max(ingame_timecounter, 0)));
        if (ingame_timecounter <= 0) timeUp();
    }
}

void TarrowbyAndroid_OfficeIngame::ambientStep() {
    sound_sfx_effect_timer -= kTick;
    if (sound_sfx_effect_timer <= 0) {
        sound_sfx_effect_timer = kSplashMs;
        sound_sfx_effect_play();
    }
    if (orla_currentAnimation != 4 || !orla_mc) return;
    const plat::Clip* inside = orla_inside();
    if (!inside) return;
    const int f = inside->currentFrame();
    if (std::find(std::begin(kKissFrames), std::end(kKissFrames), f) != std::end(kKissFrames))
        sound_sfx_effect_kiss_play();
}

// After being caught the scene holds for a moment, then the game-over screen takes over.
void TarrowbyAndroid_OfficeIngame::caughtOver() {
    handOver();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_gameover));
}

// ---- input ----------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::mouseDown(int x, int y) {
    if (sidegame_isOpen() && ingame_isActive == 0 && ingame_state == 0) sidegame->press(x, y);
    if (ingame_state == 1 && board.tasks_taskCurrent) board.tasks_taskCurrent->mouseDown(x, y);
}

void TarrowbyAndroid_OfficeIngame::mouseMove(int x, int y) {
    if (ingame_isActive != 0) return;
    if (sidegame_isOpen()) sidegame->move(x, y);
    if (ingame_state == 1 && board.tasks_taskCurrent) board.tasks_taskCurrent->mouseMove(x, y);
}

bool TarrowbyAndroid_OfficeIngame::mouseUp(int x, int y) {
    TarrowbyAndroid_StateUI* o = ui();
    if (ingame_isActive == 1) {
        if (!o) return false;
        if (ScreenClip::hits(o->buttonStart.get(), x, y)) {
            ingame_isActive = 0;
            Data::sound_sfx_click_play();
            o->pause_remove();
        } else if (ScreenClip::hits(o->buttonHome.get(), x, y)) {
            ingame_isActive = 0;
            Data::sound_sfx_click_play();
            o->pause_remove();
            onExit();
            if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
            if (Main::game && Main::game->state_map) Main::game->state_map->onEnter();
            if (MiniGameBase* m = minigame()) m->onExit();
        } else if (ScreenClip::hits(o->buttonReplay.get(), x, y)) {
            onExit();
            onEnter();
        }
        return false;
    }
    if (ingame_isActive != 0) return false;

    if (ingame_state == 0) {
        // Letting go of Orla ends the kiss; the hidden board takes no tap meanwhile.
        if (sidegame && sidegame->release()) {
        } else if (!sidegame_isOpen()) {
            const int i = board.buttonAt(x, y);
            if (i >= 0) {
                Data::sound_sfx_click_play();
                if (!watcher.isWatching())
                    board.openTask(i);
                else
                    caughtByTap();
            }
        }
    } else if (ingame_state == 1) {
        if (ScreenClip::hits(board.tasks_buttonClose.get(), x, y)) {
            board.bankOrCloseTask();
            if (!table_.sideGame && board.tasks_doneTotal >= TASK_TOTAL) allDone();
        } else if (board.tasks_taskCurrent) {
            board.tasks_taskCurrent->mouseUp(x, y);
        }
    }
    if (hasLeft()) return false;

    if (ScreenClip::hits(button_pause.get(), x, y)) {
        Data::sound_sfx_click_play();
        if (o) o->pause_add(true);
        ingame_isActive = 1;
        if (ingame_state == 1) board.closeTaskUnbanked();
    } else if (ScreenClip::hits(button_sound.get(), x, y)) {
        Data::sound_config(!Data::sound_isPlaying, false);
        if (Data::sound_isPlaying) {
            if (Music* m = minigameMusic()) m->resume();
            button_sound->gotoAndStop(1);
            if (board.tasks_taskCurrent) board.tasks_taskCurrent->sound_on();
            if (watcher.isApproaching()) watcher.sound_sfx_alert_play();
        } else {
            watcher.sound_sfx_alert_stop();
            if (Music* m = minigameMusic()) m->pause();
            button_sound->gotoAndStop(2);
            if (board.tasks_taskCurrent) board.tasks_taskCurrent->sound_off();
        }
    }
    return false;
}

void TarrowbyAndroid_OfficeIngame::keyboardDown(plat::KeyEvent& e) {
    if (!e.back) return;
    e.handled = true;
    if (ingame_isActive == 1) {
        ingame_isActive = 0;
        if (TarrowbyAndroid_StateUI* o = ui()) o->pause_remove();
    }
    if (ingame_state == 1) board.closeTaskUnbanked();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_mainmenu));
}

void TarrowbyAndroid_OfficeIngame::pause(const plat::AppEvent&) {
    if (ingame_isActive == 0) {
        if (TarrowbyAndroid_StateUI* o = ui()) o->pause_add(false);
        ingame_isActive = 1;
        if (ingame_state == 1) board.closeTaskUnbanked();
    }
    watcher.sound_sfx_alert_stop();
    if (Music* m = minigameMusic()) m->pause();
}

void TarrowbyAndroid_OfficeIngame::resume(const plat::AppEvent&) {
    if (!Data::sound_isPlaying) return;
    if (Music* m = minigameMusic()) m->resume();
    if (watcher.isApproaching()) watcher.sound_sfx_alert_play();
}

// ---- the board ------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::taskDone() {
    if (hasLeft()) return;
    if (table_.sideGame) {
        cinemaTaskDone();
        return;
    }
    if (table_.approachAchievement && watcher.isApproaching()) Data::achievement_award(3);
    if (board.tasks_doneTotal != TASK_TOTAL - 1) return;
    if (table_.completeAchievement >= 0) Data::achievement_award(table_.completeAchievement);
    board.bankOrCloseTask();
    if (board.tasks_doneTotal >= TASK_TOTAL) {
        watcher.sound_sfx_alert_stop();
        allDone();
    }
}

void TarrowbyAndroid_OfficeIngame::cinemaTaskDone() {
    const bool kissed = sidegame->sidegame_workprogressbar_isDone;
    if (board.tasks_doneTotal == TASK_TOTAL - 1 && board.tasks_taskCurrent && kissed)
        board.bankOrCloseTask();
    if (board.tasks_doneTotal >= TASK_TOTAL && kissed) {
        Data::achievement_award(18);
        watcher.sound_sfx_alert_stop();
        allDone();
    }
}

void TarrowbyAndroid_OfficeIngame::handOver() {
    Data::ingame_score = ingame_score;
    Data::ingame_taskdonetotal = board.tasks_doneTotal;
}

void TarrowbyAndroid_OfficeIngame::allDone() {
    bonus_score = 7 * (ingame_timecounter / 100);
    ingame_score += bonus_score;
    handOver();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_congratulations));
}

void TarrowbyAndroid_OfficeIngame::timeUp() {
    ingame_timecounter = 0;
    handOver();
    if (ingame_state == 1) board.closeTaskUnbanked();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_gameover));
}

// ---- being caught ---------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::achievement_gettingCaught() {
    if (table_.caughtRecord >= 0)
        Data::achievement_record(table_.caughtRecord, board.tasks_taskCurrentIndex);
}

void TarrowbyAndroid_OfficeIngame::caughtByTap() {
    achievement_gettingCaught();
    ingame_state = 2;
    watcher.caught();
}

void TarrowbyAndroid_OfficeIngame::caughtWhileWorking() {
    achievement_gettingCaught();
    ingame_state = 2;
    board.dropTaskCaught();
    watcher.caught();
}

// ---- the heroine ----------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::orla_resetAnimation(int newAnim, bool isKeepCountingNew) {
    if (newAnim == -1) {
        if (orla_currentAnimation == 1) {
            const int n = orla_mc ? orla_mc->totalFrames() : 3;
            orla_currentAnimation = static_cast<int>(draw() * (n - table_.randomSpan)) + 2;
        } else {
            orla_currentAnimation = 1;
        }
    } else {
        orla_currentAnimation = newAnim;
    }
    if (orla_mc) orla_mc->gotoAndStop(orla_currentAnimation);
    orla_isKeepCounting = isKeepCountingNew;
}

plat::Clip* TarrowbyAndroid_OfficeIngame::orla_inside() const {
    if (!orla_mc) return nullptr;
    if (plat::Clip* inside = orla_mc->childClip("objectInside")) return inside;
    // The library keeps child names unique per symbol, so each frame's animation carries the
    // frame number after the shared name.
    return orla_mc->childClip("objectInside" + std::to_string(orla_mc->currentFrame()));
}

// ---- timer text -----------------------------------------------------------------------------

std::string TarrowbyAndroid_OfficeIngame::ingame_timerProcess(int time) {
    const int cc = (time / 10) % 100;
    const int ss = (time / 1000) % 60;
    const int mm = time / 60000;
    return addZeroToLeft(std::to_string(mm), 2) + ":" + addZeroToLeft(std::to_string(ss), 2) + ":" +
           addZeroToLeft(std::to_string(cc), 2);
}

std::string TarrowbyAndroid_OfficeIngame::addZeroToLeft(const std::string& input, int width) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (input.size() >= w) return input.substr(0, w);
    return std::string(w - input.size(), '0') + input;
}

// ---- sounds ---------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::playFresh(const char* sound) {
    if (!Data::sound_isPlaying) return;
    auto m = MusicMaker::running().make(sound);
    m->play(false);
    if (m->isPlaying) oneShots_.push_back(std::move(m));
}

void TarrowbyAndroid_OfficeIngame::sound_sfx_effect_play() {
    playFresh("sfx_water_splash2");
}
void TarrowbyAndroid_OfficeIngame::sound_sfx_effect_kiss_play() {
    playFresh("sfx_kiss");
}
void TarrowbyAndroid_OfficeIngame::sound_sfx_kiss_play() {
    playFresh("sfx_kiss");
}

// ---- the Cinema 2 kiss side game ------------------------------------------------------------

bool TarrowbyAndroid_OfficeIngame::sidegame_isOpen() const {
    return sidegame && watcher.isWatching() && !sidegame->sidegame_workprogressbar_isDone;
}
