/*
 * Plays five mini-games in turn, each in a fresh runtime, from the title screen through play to an
 * opened task, and saves a PNG at five points along the way. GoogleTest skips a test with the
 * DISABLED_ prefix unless disabled tests are asked for.
 */
#include <cstdlib>

#include "OfficeWorld.h"

namespace {

// Not part of the suite: writes the office screens to /tmp for a look at the art.
TEST(OfficeScreens, DISABLED_Screenshots) {
    // Indexed by the factory's slot number; the names only label the output files.
    const char* names[] = {"cs", "vday2015", "ice", "vday2014", "cinema2"};
    for (int slot = 0; slot < 5; ++slot) {
        app::Runtime rt{office::config()};
        office::toMenuAndLeave(rt);
        TarrowbyAndroid_MiniGameFactory::start(slot);
        rt.ticks(10);
        rt.screenshot(std::string("/tmp/h9/title_") + names[slot] + ".png");
        office::tapAt(rt, "buttonStart");
        rt.ticks(20);
        rt.screenshot(std::string("/tmp/h9/ingame_") + names[slot] + ".png");
        auto* play =
            dynamic_cast<TarrowbyAndroid_OfficeIngame*>(Main::game->state_ingame->state_ingame);
        office::tapAt(rt, play->board.tasks_buttons[slot == 4 ? 2 : 1]->name);
        rt.screenshot(std::string("/tmp/h9/open_") + names[slot] + ".png");
        office::tapAt(rt, "tasks_buttonClose");
        // The chain picks a wait per slot: 120, 165 and 190 ticks for slots 0, 2 and 3, and 50 for
        // slots 1 and 4.
        rt.ticks(slot == 0 ? 120 : slot == 2 ? 165 : slot == 3 ? 190 : 50);
        rt.screenshot(std::string("/tmp/h9/watch_") + names[slot] + ".png");
        office::tapAt(rt, play->board.tasks_buttons[1]->name);
        rt.screenshot(std::string("/tmp/h9/task_") + names[slot] + ".png");
    }
}

}  // namespace
