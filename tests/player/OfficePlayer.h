#pragma once

// Plays an office mini-game as a player would: opens each task while the watcher is away,
// finishes it with its moves, banks it, and closes any task before he arrives.
#include <cstdint>
#include <string>
#include <vector>

#include "Driver.h"

struct TarrowbyAndroid_OfficeTables;

namespace player {

struct OfficeGame {
    int slot;             // its map entry
    const char* mapIcon;  // the entry's icon on the map
    const TarrowbyAndroid_OfficeTables& (*tables)();
};

// The five office games in map order.
const std::vector<OfficeGame>& officeGames();

// The board button of a task class, as the board names it.
std::string buttonSymbol(const std::string& prefix, const std::string& taskClass);

// The board's tasks whose moves the player does not know: empty when every slot can be played.
std::vector<std::string> missingTasks(const OfficeGame& game);

class OfficePlayer {
  public:
    OfficePlayer(Driver& d, const OfficeGame& game);

    // On the map: taps the game's entry, then its title's Start.
    void startFromMap();
    // Banks tasks until `count` are banked or play ends; returns how many this player banked.
    int bankTasks(int count);
    // Banks the task of board slot i (several visits if the watcher cuts one short); false when
    // play ended first.
    bool bankSlot(int i);
    // Waits for the board to hand over to a result screen (at most limit ticks); true when it did.
    bool waitForResult(int limit = 6000);
    // Opens a task just before the watcher arrives and leaves it open: a catch.
    void getCaught();

    // Whether the board is on the stage (play goes on).
    bool onBoard();
    // Lets the watcher go by: waits, kissing Lev in Cinema 2's side game when it opens, until
    // no warning shows and the board can be used. False when play ended meanwhile.
    bool waitUntilSafe(int limit = 3000);

  private:
    bool banked(int i);
    int banked();
    bool warning();
    // Plays slot i once the watcher is away; true when it was banked (or ended play by being
    // the last), false when the visit had to be cut short.
    bool visit(int i);
    void kiss();

    Driver& d_;
    const OfficeGame& game_;
    std::vector<std::string> classes_;
    std::vector<std::string> buttons_;
};

}  // namespace player
