/*
 * Runs one office game from its entry to a result screen. Each frame, update moves the heroine's
 * animation, the open task, the watcher and then the countdown, while taps go to the board, the
 * side game or the open task according to ingame_state. A task or the watcher can end the game in
 * the middle of a step, so hasLeft is asked before more work is done. The three endings, all tasks
 * done, time up and caught, first copy score and task count to Data through handOver and then
 * change screen.
 */
#include "game/office/TarrowbyAndroid_OfficeIngame.h"

#include <algorithm>
#include <cctype>

#include "game/Config.h"
#include "game/Main.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "platform/Random.h"
#include "platform/library/Library.h"

namespace {

using Screens::minigame;
using Screens::ui;

using Data = TarrowbyAndroid_Data;
using Watcher = TarrowbyAndroid_OfficeWatcher;

// The countdown and the splash timer are whole milliseconds, so a fraction in the update time is
// dropped here.
constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
constexpr int kSplashMs = 5000;
// Frames of the heroine's watched pose (Valentine's Day 2015) on which she blows a kiss.
constexpr int kKissFrames[] = {22, 36, 53, 68, 87, 103, 118};

// orla_resetAnimation scales this to a frame number and relies on a value from 0 up to, but not
// including, 1.
double draw() {
    return Main::platform().random->next();
}

}  // namespace

// Members are built in the order the header declares them: bg needs table_, and the lookups for
// orla_mc and the watcher need bg. Moving a declaration there would have them read a member that
// is not built yet.
TarrowbyAndroid_OfficeIngame::TarrowbyAndroid_OfficeIngame(plat::Container* parent,
                                                           const Table& table)
    : IngameStateBase(parent),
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
    // Later children draw over earlier ones, so the backdrop and the open task cover the board's
    // buttons, while sound and pause, added below, stay on top.
    displayContainer.addChild(board.tasks_taskbg.get());
    displayContainer.addChild(&board.tasks_container);

    // Both buttons move up by the extra height: with hp at 40 they stand at y 70 and 28.
    button_sound = ScreenClip::make("ingame_main_buttonsound", "button_sound", 500, 110 - hp);
    button_pause = ScreenClip::make("ingame_main_buttonpause", "button_pause", 550, 68 - hp);
    displayContainer.addChild(button_sound.get());
    displayContainer.addChild(button_pause.get());

    // In games without a side game the pointer stays null, so shared code tests it before use.
    if (table_.sideGame) {
        sidegame = std::make_unique<TarrowbyAndroid_OfficeSideGame>(*this);
        displayContainer.addChild(sidegame->sidegame_workprogressbar_mc.get());
        displayContainer.addChild(sidegame->sidegame_pointer.get());
    }
}

TarrowbyAndroid_OfficeIngame::~TarrowbyAndroid_OfficeIngame() = default;

// ---- entering and leaving -------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::onEnter() {
    // Entering again during play must not reset the running game.
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    Data::goolgeAnalytics_track(table_.viewName);
    // With -1 as the current pose the chooser always takes frame 1, so each game starts on the
    // same pose.
    orla_currentAnimation = -1;
    orla_resetAnimation();
    board.reset();
    ingame_timecounter = table_.timeStart;
    ingame_score = 0;
    // Data's copies are otherwise written only by handOver, so a game left through Back would keep
    // the figures of the one before.
    Data::ingame_score = 0;
    Data::ingame_taskdonetotal = 0;
    if (TarrowbyAndroid_StateUI* o = ui()) {
        o->onEnter();
        // A start time of 180000 shows as 03:00:00 before the first frame has counted anything
        // off.
        o->update_timer(ingame_timerProcess(ingame_timecounter));
    }
    watcher.watcherStart();
    button_sound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    ingame_isActive = Activity::Playing;
    ingame_state = Mode::Board;
    if (sidegame) sidegame->sidegameEnter();
    // Comes after board.reset, because tasks still marked as banked would be skipped.
    warmAhead();
}

// What play can lead to is rasterised while the board shows, so opening a task or ending the
// game never waits on its art: the frame every task opens in first, then the tasks still to do.
void TarrowbyAndroid_OfficeIngame::warmAhead() {
    const plat::Platform& p = Main::platform();
    // The hook is optional; without it nothing is prepared ahead and play goes on the same.
    if (!p.warmTree) return;
    p.warmTree(*board.tasks_taskbg);
    p.warmTree(*board.tasks_buttonClose);
    // Task list and state list share the slot number, so they must stay equally long.
    for (std::size_t i = 0; i < board.tasks_taskList.size(); ++i)
        if (board.tasks_state[i] != TarrowbyAndroid_OfficeBoard::TaskState::Banked)
            p.warmTree(board.tasks_taskList[i]->displayContainer);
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
    // These lines run even when the state was never entered. With Left set, a later update returns
    // at once.
    watcher.leave();
    ingame_isActive = Activity::Left;
    // Last, because the test above still needs the state as it was during play.
    StateBase::onExit();
}

// ---- the frame ------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::update() {
    if (ingame_isActive != Activity::Playing) return;
    sweepOneShots();

    if (table_.ambientSounds) ambientStep();

    // When the inner animation reaches its last frame the next pose is chosen. A pose set with
    // isKeepCountingNew false is left alone here and stays until the next reset.
    if (orla_isKeepCounting && orla_mc) {
        plat::Clip* inside = orla_inside();
        if (inside && inside->currentFrame() >= inside->totalFrames()) orla_resetAnimation();
    }

    if (ingame_state == Mode::Task && board.tasks_taskCurrent) {
        // The task may finish in this call and, through taskDone, end the whole game; the watcher
        // and the clock must then not run on.
        board.tasks_taskCurrent->update();
        if (hasLeft()) return;
    }

    // The watcher can also end the game from here, by way of caughtOver.
    watcher.step();
    if (hasLeft()) return;

    // The clock stands still once Orla is caught. A counter that drops to -15 is shown as 00:00:00
    // and ends the game in the same frame.
    if (!watcher.isCaught()) {
        ingame_timecounter -= kTick;
        if (TarrowbyAndroid_StateUI* o = ui())
            o->update_timer(ingame_timerProcess(std::max(ingame_timecounter, 0)));
        if (ingame_timecounter <= 0) timeUp();
    }
}

// The splash timer starts at 0, so the first frame of a visit plays a splash and the next follows
// after 5000 ms of play. Kisses sound only in pose 4 and are matched against the frame of the
// inner animation, not that of orla_mc.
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
    // The side game takes presses only while the board is the current mode; with a task open the
    // press belongs to the task.
    if (sidegame_isOpen() && ingame_isActive == Activity::Playing && ingame_state == Mode::Board)
        sidegame->press(x, y);
    if (ingame_state == Mode::Task && board.tasks_taskCurrent)
        board.tasks_taskCurrent->mouseDown(x, y);
}

void TarrowbyAndroid_OfficeIngame::mouseMove(int x, int y) {
    if (ingame_isActive != Activity::Playing) return;
    if (sidegame_isOpen()) sidegame->move(x, y);
    if (ingame_state == Mode::Task && board.tasks_taskCurrent)
        board.tasks_taskCurrent->mouseMove(x, y);
}

bool TarrowbyAndroid_OfficeIngame::mouseUp(int x, int y) {
    // The overlay has first claim on a release, and one it takes goes no further.
    if (overlayMouseUp(x, y) || ingame_isActive != Activity::Playing) return false;

    if (ingame_state == Mode::Board) {
        // Letting go of Orla ends the kiss; the hidden board takes no tap meanwhile.
        if (sidegame && sidegame->release()) {
        } else if (!sidegame_isOpen()) {
            const int i = board.buttonAt(x, y);
            if (i >= 0) {
                // The click sounds whatever follows. Tapping a task while the watcher looks on is
                // itself a catch. In Cinema 2 that can happen only after the kiss bar is done,
                // since until then a watched board counts as the open side game.
                Data::sound_sfx_click_play();
                if (!watcher.isWatching())
                    board.openTask(i);
                else
                    caughtByTap();
            }
        }
    } else if (ingame_state == Mode::Task) {
        // The close button is tested first, so a release on it never reaches the task beneath. A
        // side game also needs the finished kiss, so its ending is left to cinemaTaskDone.
        if (ScreenClip::hits(board.tasks_buttonClose.get(), x, y)) {
            board.bankOrCloseTask();
            if (!table_.sideGame && board.tasks_doneTotal >= TASK_TOTAL) allDone();
        } else if (board.tasks_taskCurrent) {
            board.tasks_taskCurrent->mouseUp(x, y);
        }
    }
    // Banking the last task or a task's own mouseUp may have changed the screen, and the buttons
    // of a screen already left must not take this tap.
    if (hasLeft()) return false;
    buttonsMouseUp(x, y);
    return false;
}

// ---- pause, sound, back and focus -----------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::ingame_paused() {
    if (ingame_state == Mode::Task) board.closeTaskUnbanked();
    warmNext({Screens::map()});  // behind the overlay's Home
}

// The map is entered before the mini-game is left. Leaving goes last because the wrapper's exit
// runs through all its screens, this one included.
void TarrowbyAndroid_OfficeIngame::ingame_home() {
    if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
    if (Main::game && Main::game->state_map) Main::game->state_map->onEnter();
    if (MiniGameBase* m = minigame()) m->onExit();
}

// Back stays inside the mini-game and shows its title; nothing is handed over to Data.
void TarrowbyAndroid_OfficeIngame::ingame_back() {
    if (ingame_state == Mode::Task) board.closeTaskUnbanked();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_mainmenu));
}

void TarrowbyAndroid_OfficeIngame::ingame_sound(bool on) {
    if (on) {
        if (board.tasks_taskCurrent) board.tasks_taskCurrent->sound_on();
        // The alert returns only if he is on his way at this moment, not because it was sounding
        // when the sound went off.
        if (watcher.isApproaching()) watcher.sound_sfx_alert_play();
    } else {
        watcher.sound_sfx_alert_stop();
        if (board.tasks_taskCurrent) board.tasks_taskCurrent->sound_off();
    }
}

void TarrowbyAndroid_OfficeIngame::ingame_focusLost() {
    watcher.sound_sfx_alert_stop();
}

void TarrowbyAndroid_OfficeIngame::ingame_focusBack() {
    if (watcher.isApproaching()) watcher.sound_sfx_alert_play();
}

// ---- the board ------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::taskDone() {
    // The first six tasks stay open when finished and wait for the close button. With six already
    // banked, the finished one is the seventh: it is banked here at once and the game ends without
    // a tap.
    if (hasLeft()) return;
    if (table_.sideGame) {
        cinemaTaskDone();
        return;
    }
    // Tested before the count, so any of the seven tasks can earn it.
    if (table_.approachAchievement && watcher.isApproaching())
        Data::achievement_award(TarrowbyAndroid_Achievement::WATCH_OUT);
    if (board.tasks_doneTotal != TASK_TOTAL - 1) return;
    if (table_.completeAchievement >= 0) Data::achievement_award(table_.completeAchievement);
    board.bankOrCloseTask();
    // Counted again, since bankOrCloseTask can also close a task without banking it.
    if (board.tasks_doneTotal >= TASK_TOTAL) {
        watcher.sound_sfx_alert_stop();
        allDone();
    }
}

// Ends Cinema 2 only when seven tasks are banked and the kiss bar is done, whichever comes first.
// With six banked and the bar unfinished, neither test passes and play goes on. It is reached only
// with table_.sideGame set, so sidegame is not null.
void TarrowbyAndroid_OfficeIngame::cinemaTaskDone() {
    const bool kissed = sidegame->sidegame_workprogressbar_isDone;
    if (board.tasks_doneTotal == TASK_TOTAL - 1 && board.tasks_taskCurrent && kissed)
        board.bankOrCloseTask();
    if (board.tasks_doneTotal >= TASK_TOTAL && kissed) {
        Data::achievement_award(TarrowbyAndroid_Achievement::CINEMA_DALLYING_2);
        watcher.sound_sfx_alert_stop();
        allDone();
    }
}

void TarrowbyAndroid_OfficeIngame::handOver() {
    Data::ingame_score = ingame_score;
    Data::ingame_taskdonetotal = board.tasks_doneTotal;
}

void TarrowbyAndroid_OfficeIngame::allDone() {
    // The division comes first and drops the remainder: 45678 ms left gives 456, so the bonus is
    // 3192. It must be added before handOver, or the result would miss it.
    bonus_score = 7 * (ingame_timecounter / 100);
    ingame_score += bonus_score;
    handOver();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_congratulations));
}

// An open task counts for nothing here, even a finished one: it is closed unbanked, so the figures
// handed over just before still hold.
void TarrowbyAndroid_OfficeIngame::timeUp() {
    ingame_timecounter = 0;
    handOver();
    if (ingame_state == Mode::Task) board.closeTaskUnbanked();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_gameover));
}

// ---- being caught ---------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::achievement_gettingCaught() {
    // Reads the slot of the open task, so caughtWhileWorking calls this before it drops that task.
    if (table_.caughtAchievement >= 0)
        Data::achievement_record(table_.caughtAchievement, board.tasks_taskCurrentIndex);
}

void TarrowbyAndroid_OfficeIngame::caughtByTap() {
    achievement_gettingCaught();
    // In this mode mouseUp serves neither board nor task.
    ingame_state = Mode::Caught;
    watcher.caught();
}

void TarrowbyAndroid_OfficeIngame::caughtWhileWorking() {
    achievement_gettingCaught();
    ingame_state = Mode::Caught;
    board.dropTaskCaught();
    watcher.caught();
}

// ---- the heroine ----------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::orla_resetAnimation(int newAnim, bool isKeepCountingNew) {
    // Poses alternate between frame 1 and a random one. With 6 frames, a randomSpan of 2 and a
    // draw of 0.6, int(0.6 x 4) + 2 gives frame 4; the range is 2 to 5, so the last frame is never
    // drawn.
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
    // For 83456 the parts are 45, 23 and 1, giving 01:23:45. Minutes do not wrap, and callers pass
    // no negative time.
    const int cc = (time / 10) % 100;
    const int ss = (time / 1000) % 60;
    const int mm = time / 60000;
    return addZeroToLeft(std::to_string(mm), 2) + ":" + addZeroToLeft(std::to_string(ss), 2) + ":" +
           addZeroToLeft(std::to_string(cc), 2);
}

// Pads or cuts to exactly the width: 7 becomes 07, while 123 at width 2 keeps its first two
// characters, 12. A negative width counts as 0 and gives an empty string.
std::string TarrowbyAndroid_OfficeIngame::addZeroToLeft(const std::string& input, int width) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (input.size() >= w) return input.substr(0, w);
    return std::string(w - input.size(), '0') + input;
}

// ---- sounds ---------------------------------------------------------------------------------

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
    // Once the bar is done this stays false even while he watches, and board taps count again.
    return sidegame && watcher.isWatching() && !sidegame->sidegame_workprogressbar_isDone;
}
