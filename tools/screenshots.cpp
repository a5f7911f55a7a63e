// Writes headless screenshots of the office games into a folder, for a look at the art: each
// game's title, board, an opened task, the watcher's walk, the banked, caught, paused and kissing
// boards, and the tap-to-eat and texting tasks before, while and after typing.
//
//   build/tarrowby_screenshots OUTDIR
//
// It plays through the same in-process runtime and fake boards the office tests use.
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>

#include "../tests/game/layout/LayoutWorld.h"
#include "../tests/game/office/OfficeWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"

namespace fs = std::filesystem;

namespace {

const char* const kGames[] = {"cs", "vday2015", "ice", "vday2014", "cinema2"};

class Shots {
  public:
    explicit Shots(fs::path dir) : dir_(std::move(dir)) {}
    void take(app::Runtime& rt, const std::string& name) {
        const std::string path = (dir_ / (name + ".png")).string();
        if (!rt.screenshot(path)) throw std::runtime_error("could not write " + path);
        std::cout << path << "\n";
    }

  private:
    fs::path dir_;
};

void tap(app::Runtime& rt, const std::string& name) {
    auto p = rt.locate(name);
    if (!p) throw std::runtime_error("nothing named " + name + " to tap");
    rt.tap(p->x, p->y);
    rt.tick();
}

TarrowbyAndroid_OfficeIngame& play() {
    return *dynamic_cast<TarrowbyAndroid_OfficeIngame*>(Main::game->state_ingame->state_ingame);
}

// Enters office game slot from the main menu as the map would, then waits.
void enter(app::Runtime& rt, int slot, int ticks) {
    office::toMenuAndLeave(rt);
    TarrowbyAndroid_MiniGameFactory::start(slot);
    rt.ticks(ticks);
}

// Each game's title, board, an opened task, the watcher on his way and a task opened after.
void officeScreens(Shots& shots) {
    for (int slot = 0; slot < 5; ++slot) {
        const std::string game = kGames[slot];
        app::Runtime rt{office::config()};
        enter(rt, slot, 10);
        shots.take(rt, "title_" + game);
        tap(rt, "buttonStart");
        rt.ticks(20);
        shots.take(rt, "ingame_" + game);
        tap(rt, play().board.tasks_buttons[slot == 4 ? 2 : 1]->name);
        shots.take(rt, "open_" + game);
        tap(rt, "tasks_buttonClose");
        rt.ticks(slot == 0 ? 120 : slot == 2 ? 165 : slot == 3 ? 190 : 50);
        shots.take(rt, "watch_" + game);
        tap(rt, play().board.tasks_buttons[1]->name);
        shots.take(rt, "task_" + game);
    }
}

// Banked, caught and paused boards, Cinema 2's kissing side game, and each board at its start.
void boardScreens(Shots& shots) {
    {
        app::Runtime rt{office::config()};
        office::FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_CS_Tables::game().ingame);
        TarrowbyAndroid_OfficeIngame& board = *m->play;
        for (int i = 0; i < 3; ++i) {
            tap(rt, board.board.tasks_buttons[static_cast<std::size_t>(i)]->name);
            m->tasks[static_cast<std::size_t>(i)]->finish();
            tap(rt, "tasks_buttonClose");
        }
        rt.ticks(30);
        shots.take(rt, "banked_cs");
        tap(rt, board.board.tasks_buttons[4]->name);
        if (office::until(rt, board, office::Phase::Caught, 5000) < 0)
            throw std::runtime_error("no catch");
        rt.ticks(5);
        shots.take(rt, "caught_cs");
        tap(rt, "button_pause");
        rt.ticks(30);
        shots.take(rt, "paused_cs");
    }
    {
        app::Runtime rt{office::config()};
        office::FakeMiniGame* m =
            office::startFake(rt, TarrowbyAndroid_Cinema2_Tables::game().ingame);
        if (office::until(rt, *m->play, office::Phase::Watching, 5000) < 0)
            throw std::runtime_error("Lev never came");
        auto orla = rt.locate("orla");
        if (!orla) throw std::runtime_error("no Orla");
        rt.down(orla->x, orla->y);
        rt.ticks(60);
        shots.take(rt, "kissing_cinema2");
    }
    for (int slot = 0; slot < 5; ++slot) {
        app::Runtime rt{office::config()};
        enter(rt, slot, 1);
        tap(rt, "buttonStart");
        rt.ticks(10);
        shots.take(rt, std::string("board_") + kGames[slot]);
    }
}

// The tap-to-eat task and the texting task of the boards that have them.
void taskScreens(Shots& shots) {
    const struct {
        int slot;
        int eat;   // board index of the tap-to-eat task, -1 for none
        int text;  // board index of the texting task
    } boards[] = {{0, 0, 6}, {2, -1, 6}, {3, 4, 6}, {4, -1, 0}};
    for (const auto& b : boards) {
        const std::string game = kGames[b.slot];
        app::Runtime rt{office::config()};
        enter(rt, b.slot, 10);
        tap(rt, "buttonStart");
        rt.ticks(5);
        if (b.eat >= 0) {
            tap(rt, play().board.tasks_buttons[static_cast<std::size_t>(b.eat)]->name);
            rt.ticks(3);
            shots.take(rt, game + "_eat");
            tap(rt, "tasks_buttonClose");
        }
        tap(rt, play().board.tasks_buttons[static_cast<std::size_t>(b.text)]->name);
        rt.ticks(3);
        shots.take(rt, game + "_text0");
        for (int i = 0; i < 40 && !rt.locate("buttonSend"); ++i) {
            rt.tap(320, 700);
            rt.tick();
        }
        shots.take(rt, game + "_typed");
        tap(rt, "buttonSend");
        rt.ticks(60);
        shots.take(rt, game + "_sent");
    }
}

}  // namespace

// Every screen of the layout checks' table, at both supported aspects.
void layoutScreens(const fs::path& dir) {
    for (int width : {640, 540})
        for (const auto& screen : layout::screens()) {
            app::RuntimeConfig c;
            c.width = width;
            app::Runtime rt{c};
            screen.reach(rt);
            Shots(dir).take(rt, screen.name + "_" + std::to_string(width));
        }
}

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).empty() || argv[1][0] == '-') {
        std::cerr << "usage: tarrowby_screenshots OUTDIR\n";
        return 2;
    }
    try {
        const fs::path dir = argv[1];
        fs::create_directories(dir);
        Shots shots(dir);
        officeScreens(shots);
        boardScreens(shots);
        taskScreens(shots);
        layoutScreens(dir);
    } catch (const std::exception& e) {
        std::cerr << "tarrowby_screenshots: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
