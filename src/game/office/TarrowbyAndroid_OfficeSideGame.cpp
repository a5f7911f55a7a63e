/*
 * Runs the kiss side game on behalf of an in-game state that it refers to but does not own. The
 * watcher opens it on arrival, steps it while it is open and closes it on leaving. Presses and
 * releases set whether a kiss is held, and only held steps raise the bar's goal; the shown value
 * follows that goal and completes the side game at 100. Completion banks a task and keeps the side
 * game shut until sidegameEnter() runs again.
 */
#include "game/office/TarrowbyAndroid_OfficeSideGame.h"

#include <algorithm>

#include "game/Config.h"
#include "game/Main.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "game/office/TarrowbyAndroid_OfficeIngame.h"

namespace {

using Screens::ui;

constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
// Time between two kiss sounds while a kiss is held.
constexpr int kKissMs = 750;
constexpr int kKissingPose = 5;
constexpr int kPointerHomeX = 545;
constexpr int kPointerHomeY = 500;

}  // namespace

TarrowbyAndroid_OfficeSideGame::TarrowbyAndroid_OfficeSideGame(TarrowbyAndroid_OfficeIngame& game)
    : game_(game) {
    const int hp = TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS;
    sidegame_workprogressbar_mc = ScreenClip::make("cinema2_ingame_main_sidegame_progressbar",
                                                   "sidegame_workprogressbar_mc", 0, -0.5 * hp);
    sidegame_workprogressbar_mc->visible = false;
    sidegame_pointer = ScreenClip::make("cinema2_ingame_main_sidegame_pointer", "sidegame_pointer",
                                        kPointerHomeX, kPointerHomeY);
    sidegame_pointer->visible = false;
}

TarrowbyAndroid_OfficeSideGame::~TarrowbyAndroid_OfficeSideGame() = default;

void TarrowbyAndroid_OfficeSideGame::pointerHome() {
    sidegame_pointer->x = kPointerHomeX;
    sidegame_pointer->y = kPointerHomeY;
}

void TarrowbyAndroid_OfficeSideGame::sidegameEnter() {
    sidegame_workprogressbar_current = 0;
    sidegame_workprogressbar_end = 0;
    sidegame_workprogressbar_isDone = false;
    sidegame_workprogressbar_mc->gotoAndStop(1);
    sidegame_workprogressbar_mc->visible = false;
    sidegame_pointer->visible = false;
    pointerHome();
    sidegame_pointer->gotoAndStop(1);
    sidegame_state = Kiss::Apart;
    sidegame_counter = 0;
    game_.board.tasks_button_container.visible = true;
    sidegame_sfx_counter = kKissMs;
}

void TarrowbyAndroid_OfficeSideGame::watcherArrived() {
    if (!sidegame_workprogressbar_isDone) sidegameOpen();
}

void TarrowbyAndroid_OfficeSideGame::watcherLeft() {
    // Once the bar is full, sidegameComplete() has already put the board and Orla back, so there
    // is nothing to close.
    if (!sidegame_workprogressbar_isDone) sidegameClose();
}

void TarrowbyAndroid_OfficeSideGame::sidegameOpen() {
    // The counter and bar values are not reset here, so an unfinished bar goes on from where the
    // last visit left it.
    pointerHome();
    sidegame_pointer->visible = true;
    sidegame_workprogressbar_mc->visible = true;
    if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_remove();
    game_.board.tasks_button_container.visible = false;
}

void TarrowbyAndroid_OfficeSideGame::press(int x, int y) {
    if (game_.orla_mc && game_.orla_mc->hitTestPoint(x, y)) {
        sidegame_state = Kiss::Kissing;
        game_.sound_sfx_kiss_play();
        // The first sound plays at the press, so the interval starts afresh and the next one comes
        // a full interval later.
        sidegame_sfx_counter = kKissMs;
        game_.orla_resetAnimation(kKissingPose, false);
    }
}

void TarrowbyAndroid_OfficeSideGame::move(int x, int y) {
    sidegame_pointer->x = x;
    sidegame_pointer->y = y;
}

bool TarrowbyAndroid_OfficeSideGame::release() {
    // A release that ends no kiss must leave Orla's present pose alone.
    if (sidegame_state != Kiss::Kissing) return false;
    sidegame_state = Kiss::Apart;
    game_.orla_resetAnimation();
    return true;
}

void TarrowbyAndroid_OfficeSideGame::sidegameStep() {
    int& cur = sidegame_workprogressbar_current;
    // The shown value rises by at most 2 a step and stops at the goal: from 7 with a goal of 8 it
    // goes to 8, not 9.
    cur = cur + 2 < sidegame_workprogressbar_end ? cur + 2 : sidegame_workprogressbar_end;
    cur = std::min(cur, 100);
    sidegame_workprogressbar_mc->gotoAndStop(std::max(cur, 1));
    // Tested before the held state, so a bar whose goal has reached 100 still fills up after the
    // kiss is let go.
    if (cur == 100) {
        sidegameComplete();
        return;
    }
    if (sidegame_state != Kiss::Kissing) return;
    sidegame_counter = std::min(sidegame_counter + 1, SIDEGAME_MAX);
    sidegame_sfx_counter -= kTick;
    if (sidegame_sfx_counter <= 0) {
        sidegame_sfx_counter = kKissMs;
        game_.sound_sfx_kiss_play();
    }
    sidegame_pointer->nextFrame();
    if (sidegame_pointer->currentFrame() >= sidegame_pointer->totalFrames())
        sidegame_pointer->gotoAndStop(1);
    // Integer division: 3 held updates give 300 / 400 = 0, which is raised to 1, and 200 give 50.
    // The bar was moved earlier in this step, so it follows the new goal from the next one.
    sidegame_workprogressbar_end = std::clamp(sidegame_counter * 100 / SIDEGAME_MAX, 1, 100);
}

void TarrowbyAndroid_OfficeSideGame::sidegameComplete() {
    sidegame_workprogressbar_isDone = true;
    sidegame_workprogressbar_mc->visible = false;
    sidegame_pointer->visible = false;
    sidegame_pointer->gotoAndStop(1);
    pointerHome();
    game_.board.tasks_button_container.visible = true;
    // sidegameOpen() took the warning away; it returns because the board is back while the watcher
    // is still there.
    if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_add();
    game_.orla_resetAnimation(1, false);
    sidegame_state = Kiss::Apart;
    // This call can end the game, so the side game's own state is settled before it.
    game_.taskDone();
    // The kiss award follows even when that callback has just won the game.
    TarrowbyAndroid_Data::achievement_award(TarrowbyAndroid_Achievement::SUPER_SMOOCHER);
}

void TarrowbyAndroid_OfficeSideGame::sidegameClose() {
    // The bar is hidden but keeps its progress; a value of 0 still needs frame 1, the lowest
    // frame.
    sidegame_workprogressbar_mc->gotoAndStop(std::max(sidegame_workprogressbar_current, 1));
    sidegame_workprogressbar_mc->visible = false;
    sidegame_pointer->visible = false;
    pointerHome();
    sidegame_pointer->gotoAndStop(1);
    game_.board.tasks_button_container.visible = true;
    sidegame_state = Kiss::Apart;
    game_.orla_resetAnimation();
}
