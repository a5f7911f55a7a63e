/*
 * Renders office boards to PNG files for a look by eye and checks nothing itself. The banked,
 * caught, paused and kissing boards run on a fake mini-game built from a real table, so a task can
 * be finished by a direct call; the five plain boards start through the factory. Each group of
 * pictures has its own Runtime, which ends before the next begins.
 */
#include <gtest/gtest.h>

#include "OfficeWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"

namespace {

// Not part of the suite: writes banked, caught, paused and kissing boards to /tmp/r1.
TEST(OfficeBoardScreens, DISABLED_Screenshots) {
    {
        app::Runtime rt{office::config()};
        office::FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_CS_Tables::game().ingame);
        TarrowbyAndroid_OfficeIngame& play = *m->play;
        for (int i = 0; i < 3; ++i) {
            office::tapAt(rt, play.board.tasks_buttons[i]->name);
            m->tasks[i]->finish();
            office::tapAt(rt, "tasks_buttonClose");
        }
        rt.ticks(30);
        rt.screenshot("/tmp/r1/banked_cs.png");
        // This task is left open on purpose: an open task is what gets her caught when the
        // supervisor arrives.
        office::tapAt(rt, play.board.tasks_buttons[4]->name);
        while (play.watcher.supervisor_state != office::Phase::Caught) rt.tick();
        rt.ticks(5);
        rt.screenshot("/tmp/r1/caught_cs.png");
        office::tapAt(rt, "button_pause");
        rt.ticks(30);
        rt.screenshot("/tmp/r1/paused_cs.png");
    }
    {
        app::Runtime rt{office::config()};
        office::FakeMiniGame* m =
            office::startFake(rt, TarrowbyAndroid_Cinema2_Tables::game().ingame);
        TarrowbyAndroid_OfficeIngame& play = *m->play;
        while (play.watcher.supervisor_state != office::Phase::Watching) rt.tick();
        auto orla = rt.locate("orla");
        rt.down(orla->x, orla->y);
        // Sixty updates fit inside the 77 of one watch, so the press is still held under his eyes
        // in the picture.
        rt.ticks(60);
        rt.screenshot("/tmp/r1/kissing_cinema2.png");
    }
    // Indexed by the factory's slot number, so the order has to match the slots: slot 2 writes
    // board_ice.png.
    const char* names[] = {"cs", "vday2015", "ice", "vday2014", "cinema2"};
    for (int slot = 0; slot < 5; ++slot) {
        app::Runtime rt{office::config()};
        office::toMenuAndLeave(rt);
        TarrowbyAndroid_MiniGameFactory::start(slot);
        rt.tick();
        office::tapAt(rt, "buttonStart");
        rt.ticks(10);
        rt.screenshot(std::string("/tmp/r1/board_") + names[slot] + ".png");
    }
}

}  // namespace
