/*
 * Builds a table of named screens, each with a recipe that drives a runtime from its start to that
 * screen through ticks, taps and direct calls on the game's states. The steps build on one
 * another: a title leads to a board, a board to a task, a loss or a win, and a kissing stage to
 * its warning or its result. They reach the game through globals and count ticks from the start,
 * so each recipe needs a runtime that nothing has advanced yet. Waits for a condition stop quietly
 * at a limit, leaving the caller to notice a missing screen.
 */
#include "LayoutWorld.h"

#include <stdexcept>

#include "../GameSteps.h"
#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateIngame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievement.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateEnding.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"
#include "game/office/TarrowbyAndroid_OfficeIngame.h"
#include "game/office/TarrowbyAndroid_OfficeWatcher.h"

namespace layout {
namespace {

using Data = TarrowbyAndroid_Data;
using Kissing = TarrowbyAndroid_Kissing_StateIngame;
using gamesteps::tapAt;

// Taps the named object where it stands and lets a tick deliver it.
void tapNamed(app::Runtime& rt, const std::string& name) {
    // A name that cannot be located is skipped without a tick, so the recipe goes on from wherever
    // it stands.
    if (auto p = rt.locate(name)) {
        rt.tap(p->x, p->y);
        rt.tick();
    }
}

// Halfway through an award notice, where it covers the most.
void noticeHalfway(app::Runtime& rt) {
    // Recipes call this last, because further ticks would carry the notice past this point.
    Main::game->state_achievementNotif->addIcon(3);
    rt.ticks(12);
}

// The qualified call is needed: a bare toMap here would call this function again.
void toMap(app::Runtime& rt) {
    gamesteps::toMap(rt);
    rt.ticks(40);
}

// An office game's title screen, straight from the main menu as the map would open it.
void title(app::Runtime& rt, int slot) {
    // Slots 0 to 4 are the office games, in the order of the names in screens(); slot 5 is the
    // kissing game, which stage() starts. The menu is left by hand because no button press does
    // it.
    rt.ticks(gamesteps::kToMenu);
    Main::game->state_mainmenu->onExit();
    TarrowbyAndroid_MiniGameFactory::start(slot);
    rt.ticks(10);
}

// Looks the state up afresh on each call, so it must follow title(). If the running game is not an
// office game, the reference cast throws std::bad_cast.
TarrowbyAndroid_OfficeIngame& office() {
    return dynamic_cast<TarrowbyAndroid_OfficeIngame&>(*Main::game->state_ingame->state_ingame);
}

// An office game's board, play started.
void board(app::Runtime& rt, int slot) {
    title(rt, slot);
    tapNamed(rt, "buttonStart");
    rt.ticks(20);
}

// The last argument sets how far the task has run when the screen is looked at, which matters for
// tasks whose picture changes with time.
void task(app::Runtime& rt, int slot, int index, int ticks = 10) {
    board(rt, slot);
    // Cinema 2 opens its list once Lev has looked round and turned back.
    if (slot == 4) rt.ticks(130);
    tapNamed(rt, office().board.tasks_buttons[static_cast<size_t>(index)]->name);
    rt.ticks(ticks);
}

// Plays on until the watcher stands in the given phase (or a limit passes).
void untilWatcher(app::Runtime& rt, TarrowbyAndroid_OfficeWatcher::Phase phase) {
    // The phase is tested before each tick, so a watcher already in it costs none.
    for (int n = 0; n < 1500 && office().watcher.supervisor_state != phase; ++n) rt.tick();
}

void lostOnTime(app::Runtime& rt, int slot) {
    board(rt, slot);
    // Cuts the clock short so that the loss comes within the ticks below instead of after a whole
    // game.
    office().ingame_timecounter = 80;
    rt.ticks(30);
}

void lostCaught(app::Runtime& rt, int slot) {
    board(rt, slot);
    // The catch is triggered directly, but the game-over state becomes active only some ticks
    // later, hence the wait.
    office().caughtWhileWorking();
    for (int n = 0;
         n < 400 && Main::game->state_ingame->state_gameover->state != StateBase::STATE_ACTIVE; ++n)
        rt.tick();
    rt.ticks(5);
}

void won(app::Runtime& rt, int slot) {
    board(rt, slot);
    // The win is staged, not played: the result values are put in place first, then play is left
    // and the result state entered. Six digits give the score text a demanding width.
    Data::ingame_score = 123456;
    Data::ingame_taskdonetotal = 7;
    office().onExit();
    Main::game->state_ingame->state_congratulations->onEnter();
    rt.ticks(5);
}

Kissing& kissing() {
    return dynamic_cast<Kissing&>(*TarrowbyAndroid_Kissing_MiniGame::current()->state_ingame);
}

// A kissing stage in play, every stage open.
void stage(app::Runtime& rt, int k) {
    rt.ticks(gamesteps::kToMenu);
    Main::game->state_mainmenu->onExit();
    // Set before the game starts, and in memory only: this step does not save the codes.
    Data::trophy_value = {2, 2, 2, 2, 2};
    TarrowbyAndroid_MiniGameFactory::start(5);
    rt.tick();
    tapNamed(rt, "buttonStart");
    rt.ticks(5);
    tapNamed(rt, "hit" + std::to_string(k));
    for (int n = 0; n < 300 && kissing().ingame_state == Kissing::Phase::Countdown; ++n) rt.tick();
    rt.ticks(10);
}

// The stage with its watcher warning up.
void stageWarned(app::Runtime& rt, int k) {
    stage(rt, k);
    // The warning can already be up when stage() returns, and then this loop adds no tick.
    for (int n = 0; n < 2000 && !kissing().ui_warning->visible; ++n) rt.tick();
    rt.ticks(3);
}

void kissLost(app::Runtime& rt, bool onTime) {
    stage(rt, 2);
    if (onTime) {
        // The loss is found in the update after the one that brings the clock to zero, so the
        // ticks below must cover both.
        kissing().stage_timer = 40;
        rt.ticks(5);
        return;
    }
    for (int n = 0; n < 4000 && kissing().state == StateBase::STATE_ACTIVE; ++n) {
        // Pressing again in each tick of play gets Orla caught whenever a watcher comes. Each
        // catch takes one of three lives, and nothing is pressed during the pause that follows.
        if (kissing().ingame_state == Kissing::Phase::Play) rt.down(320, 600);
        rt.tick();
    }
    // Lets go, so that no finger stays down on the result screen.
    rt.up(320, 600);
    rt.ticks(5);
}

void kissWon(app::Runtime& rt) {
    stage(rt, 1);
    Data::ingame_score = 54321;
    Data::ingame_taskdonetotal = 3;
    kissing().onExit();
    TarrowbyAndroid_Kissing_MiniGame::current()->state_congratulations->onEnter();
    rt.ticks(5);
}

void ending(app::Runtime& rt) {
    toMap(rt);
    Main::game->state_map->onExit();
    Main::game->state_ending->onEnter();
    rt.ticks(20);
}

}  // namespace

// The list is built on the first call and kept for the whole program, so references into it stay
// valid. Building it runs no recipe.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = [] {
        std::vector<Screen> s;
        s.push_back({"splash", [](app::Runtime& rt) { rt.ticks(10); }});
        s.push_back({"map", toMap});
        s.push_back({"map_rating", [](app::Runtime& rt) {
                         toMap(rt);
                         // The map is already up when the flag is set, so it is left and entered
                         // again with the flag in place.
                         Data::rating_open = true;
                         Main::game->state_map->onExit();
                         Main::game->state_map->onEnter();
                         rt.ticks(20);
                         noticeHalfway(rt);
                     }});
        s.push_back({"map_unlock", [](app::Runtime& rt) {
                         toMap(rt);
                         tapNamed(rt, "buttonUnlock");
                         rt.ticks(20);
                         noticeHalfway(rt);
                     }});
        // The page is captured by value because the recipe runs long after this loop has ended.
        // Page 3, for example, taps the next button three times, with 30 ticks after each tap.
        for (int page = 0; page < 5; ++page)
            s.push_back({"awards_page" + std::to_string(page), [page](app::Runtime& rt) {
                             toMap(rt);
                             tapNamed(rt, "buttonAwards");
                             rt.ticks(30);
                             for (int p = 0; p < page; ++p) {
                                 tapNamed(rt, "book_buttonNext");
                                 rt.ticks(30);
                             }
                         }});
        // The position is the slot number: "ice" stands third, so its screens start slot 2, as the
        // ice tasks below do.
        const char* games[] = {"cs", "vday2015", "ice", "vday2014", "cinema2"};
        for (int k = 0; k < 5; ++k) {
            const std::string g = games[k];
            s.push_back({g + "_title", [k](app::Runtime& rt) { title(rt, k); }});
            s.push_back({g + "_warning", [k](app::Runtime& rt) {
                             board(rt, k);
                             untilWatcher(rt, TarrowbyAndroid_OfficeWatcher::Phase::Watching);
                             rt.ticks(8);
                         }});
            s.push_back({g + "_lost_time", [k](app::Runtime& rt) {
                             lostOnTime(rt, k);
                             noticeHalfway(rt);
                         }});
            s.push_back({g + "_lost_caught", [k](app::Runtime& rt) { lostCaught(rt, k); }});
            s.push_back({g + "_won", [k](app::Runtime& rt) { won(rt, k); }});
        }
        s.push_back({"vday2014_board", [](app::Runtime& rt) { board(rt, 3); }});
        s.push_back({"vday2015_matchaction", [](app::Runtime& rt) { task(rt, 1, 0); }});
        s.push_back({"cinema2_matchaction", [](app::Runtime& rt) { task(rt, 4, 2); }});
        s.push_back({"cinema2_clickhold", [](app::Runtime& rt) { task(rt, 4, 6, 40); }});
        s.push_back({"vday2014_clickrepeatbar", [](app::Runtime& rt) { task(rt, 3, 2); }});
        s.push_back({"ice_clickhold", [](app::Runtime& rt) { task(rt, 2, 4, 10); }});
        // Four looks at the same task, after 60, 85, 110 and 135 ticks.
        for (int turn = 0; turn < 4; ++turn)
            s.push_back({"ice_clickhold_turn" + std::to_string(turn),
                         [turn](app::Runtime& rt) { task(rt, 2, 4, 60 + 25 * turn); }});
        for (int k = 0; k < 5; ++k)
            s.push_back(
                {"kiss_stage" + std::to_string(k), [k](app::Runtime& rt) { stageWarned(rt, k); }});
        s.push_back({"kiss_lost_time", [](app::Runtime& rt) { kissLost(rt, true); }});
        s.push_back({"kiss_lost_caught", [](app::Runtime& rt) { kissLost(rt, false); }});
        s.push_back({"kiss_won", kissWon});
        s.push_back({"ending", [](app::Runtime& rt) {
                         ending(rt);
                         noticeHalfway(rt);
                     }});
        return s;
    }();
    return all;
}

// Throws for an unknown name, so a misspelt test row fails with that name in the message.
const Screen& screen(const std::string& name) {
    for (const Screen& s : screens())
        if (s.name == name) return s;
    throw std::out_of_range("no screen " + name);
}

}  // namespace layout
