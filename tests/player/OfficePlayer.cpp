/*
 * Plays an office game through a Driver by looking up named stage objects and tapping them. The
 * board must be on the stage first, which startFromMap sees to. bankTasks and bankSlot then
 * alternate waitUntilSafe, which lets the watcher pass, with visit, which opens one task and steps
 * its moves until it is cleared, play ends or a warning has lasted too long. Which tasks are
 * banked is read from the stage rather than stored, so a visit cut short can be tried again later.
 * The board leaving the stage is the sign that play is over.
 */
#include "OfficePlayer.h"

#include <cctype>
#include <stdexcept>

#include "Look.h"
#include "TaskMoves.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"
#include "game/office/TarrowbyAndroid_OfficeBoard.h"
#include "game/office/TarrowbyAndroid_OfficeTables.h"

namespace player {

namespace {

// The walking watcher arrives about 130 ticks after his warning shows, Lev about 60: a task
// still open this long after the warning is closed in good time.
constexpr int kWorkAfterWarning = 30;

}  // namespace

// Built once and kept for the whole run, so an OfficePlayer can hold a reference to one of these
// entries.
const std::vector<OfficeGame>& officeGames() {
    static const std::vector<OfficeGame> games = {
        {0, "map_game_candystore", &TarrowbyAndroid_CS_Tables::game},
        {1, "map_game_valentineday2015", &TarrowbyAndroid_VDay2015_Tables::game},
        {2, "map_game_iceskating", &TarrowbyAndroid_ICE_Tables::game},
        {3, "map_game_valentineday2014", &TarrowbyAndroid_VDay2014_Tables::game},
        {4, "map_game_cinema2", &TarrowbyAndroid_Cinema2_Tables::game},
    };
    return games;
}

std::string buttonSymbol(const std::string& prefix, const std::string& taskClass) {
    return TarrowbyAndroid_OfficeBoard::buttonSymbol(prefix, taskClass);
}

std::vector<std::string> missingTasks(const OfficeGame& game) {
    std::vector<std::string> out;
    for (const auto& slot : game.tables().ingame.board) {
        if (!movesFor(slot.taskClass)) out.push_back(std::string(slot.taskClass) + " (no moves)");
    }
    return out;
}

// The two lists are filled together, so index i means the same slot in classes_, buttons_ and the
// board.
OfficePlayer::OfficePlayer(Driver& d, const OfficeGame& game) : d_(d), game_(game) {
    const auto& t = game.tables().ingame;
    for (const auto& slot : t.board) {
        classes_.push_back(slot.taskClass);
        buttons_.push_back(buttonSymbol(t.prefix, slot.taskClass));
    }
}

void OfficePlayer::startFromMap() {
    if (!isShown(d_, game_.mapIcon))
        throw std::runtime_error("no map entry " + std::string(game_.mapIcon));
    d_.tapNamed(game_.mapIcon);
    d_.frames(2);
    if (!isShown(d_, "buttonStart")) throw std::runtime_error("no title Start");
    d_.tapNamed("buttonStart");
    awaitShown(d_, "tasks_button_container", 100);
}

bool OfficePlayer::onBoard() {
    return !look(d_, "tasks_button_container").empty();
}

bool OfficePlayer::warning() {
    return isShown(d_, "supervisorwarning");
}

// Frame 3 of the slot's button marks a banked task; a button that is not found counts as not
// banked.
bool OfficePlayer::banked(int i) {
    auto b = look(d_, buttons_[static_cast<std::size_t>(i)]);
    return !b.empty() && b.back().frame == 3;
}

void OfficePlayer::kiss() {
    // Holding a press on Orla fills the kiss bar while the side game shows.
    auto orla = look(d_, "orla");
    if (orla.empty()) throw std::runtime_error("no Orla to kiss");
    const Seen& o = orla.back();
    // Three tenths of the way down: with by 100 and bh 200 the press lands at y 160.
    const double x = o.cx(), y = o.by + o.bh * 0.3;
    d_.down(x, y);
    int n = 0;
    while (n++ < 200 && isShown(d_, "sidegame_workprogressbar_mc")) d_.frames(5);
    d_.up(x, y);
    d_.frames(1);
}

bool OfficePlayer::waitUntilSafe(int limit) {
    // A kiss can run many ticks but adds only 2 to n, so limit bounds the rounds rather than the
    // exact ticks.
    for (int n = 0; n < limit; n += 2) {
        if (!onBoard()) return false;
        if (isShown(d_, "sidegame_workprogressbar_mc")) {
            kiss();
            continue;
        }
        // Not empty here: onBoard was true above and no tick has passed since, so back() has an
        // element.
        auto board = look(d_, "tasks_button_container");
        if (!warning() && board.back().visible) return true;
        d_.frames(2);
    }
    throw std::runtime_error("the watcher never went away");
}

bool OfficePlayer::visit(int i) {
    const auto& cls = classes_[static_cast<std::size_t>(i)];
    auto moves = movesFor(cls);
    if (!moves) throw std::runtime_error("no moves for " + cls);
    d_.tapNamed(buttons_[static_cast<std::size_t>(i)]);
    awaitShown(d_, "tasks_buttonClose", 10);
    std::int64_t warned = -1;
    for (int steps = 0; steps < 5000; ++steps) {
        if (!onBoard()) return true;  // the last task banks itself and ends play
        // Looked at before the warning, so a task already cleared counts as done even while the
        // watcher approaches.
        if (isShown(d_, "cleared")) {
            if (isShown(d_, "tasks_buttonClose")) {
                d_.tapNamed("tasks_buttonClose");
                d_.frames(1);
            }
            return true;
        }
        if (warning()) {
            if (warned < 0) warned = d_.ticks();
            // A warning first seen at tick 500 closes the task at the first check from tick 530
            // on; a long step can make that later.
            if (d_.ticks() - warned >= kWorkAfterWarning) {
                d_.tapNamed("tasks_buttonClose");
                d_.frames(1);
                return false;
            }
        }
        moves->step(d_);
    }
    throw std::runtime_error(cls + " never finished");
}

int OfficePlayer::bankTasks(int count) {
    int done = 0;
    for (int round = 0; round < 20 && done < count; ++round) {
        for (int i = 0; i < static_cast<int>(buttons_.size()) && done < count; ++i) {
            // Repeated before each slot, since a visit cut short ends under a warning.
            if (!waitUntilSafe()) return done;
            if (banked(i) || !movesFor(classes_[static_cast<std::size_t>(i)])) continue;
            if (visit(i)) ++done;
            if (!onBoard()) return done;
        }
    }
    // Cinema 2 is won only once Lev's kiss bar is full too: the kisses go on while he watches.
    if (banked() >= static_cast<int>(buttons_.size()))
        for (int n = 0; n < 20000 && onBoard(); n += 5) {
            if (isShown(d_, "sidegame_workprogressbar_mc"))
                kiss();
            else
                d_.frames(5);
        }
    return done;
}

int OfficePlayer::banked() {
    int n = 0;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) n += banked(i);
    return n;
}

bool OfficePlayer::bankSlot(int i) {
    for (int visits = 0; visits < 20; ++visits) {
        if (!waitUntilSafe()) return false;
        if (banked(i)) return true;
        // A cleared visit is not enough: unless play ended, the button must show the task as
        // banked, or another visit follows.
        if (visit(i) && (!onBoard() || banked(i))) return true;
    }
    throw std::runtime_error(classes_[static_cast<std::size_t>(i)] + " was never banked");
}

bool OfficePlayer::waitForResult(int limit) {
    // Ticks run in blocks of 25, so a limit of 30 can run 50.
    for (int n = 0; n < limit; n += 25) {
        if (!onBoard()) return true;
        d_.frames(25);
    }
    return !onBoard();
}

void OfficePlayer::getCaught() {
    // Lets a warning already showing pass, so the one awaited below has only just begun when the
    // task is opened.
    waitUntilSafe();
    int slot = 0;
    while (slot < static_cast<int>(buttons_.size()) && banked(slot)) ++slot;
    if (slot == static_cast<int>(buttons_.size())) throw std::runtime_error("every task banked");
    while (!warning()) d_.frames(2);
    d_.tapNamed(buttons_[static_cast<std::size_t>(slot)]);
    d_.frames(1);
}

}  // namespace player
