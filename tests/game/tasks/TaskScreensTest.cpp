#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../office/OfficeWorld.h"
#include "game/office/TarrowbyAndroid_OfficeIngame.h"

namespace {

// Not part of the suite: writes the tap-to-eat and texting tasks of every board to /tmp/r5 for
// a look at the art.
TEST(TaskScreens, DISABLED_Screenshots) {
    const struct {
        int slot;
        const char* name;
        int eat;   // board index of the tap-to-eat task, -1 for none
        int text;  // board index of the texting task
    } boards[] = {{0, "cs", 0, 6}, {2, "ice", -1, 6}, {3, "vday2014", 4, 6}, {4, "cinema2", -1, 0}};
    std::filesystem::create_directories("/tmp/r5");
    for (const auto& b : boards) {
        app::Runtime rt{office::config()};
        office::toMenuAndLeave(rt);
        TarrowbyAndroid_MiniGameFactory::start(b.slot);
        rt.ticks(10);
        office::tapAt(rt, "buttonStart");
        rt.ticks(5);
        auto* play =
            dynamic_cast<TarrowbyAndroid_OfficeIngame*>(Main::game->state_ingame->state_ingame);
        const std::string base = std::string("/tmp/r5/") + b.name;
        if (b.eat >= 0) {
            office::tapAt(rt, play->board.tasks_buttons[static_cast<size_t>(b.eat)]->name);
            rt.ticks(3);
            rt.screenshot(base + "_eat.png");
            office::tapAt(rt, "tasks_buttonClose");
        }
        office::tapAt(rt, play->board.tasks_buttons[static_cast<size_t>(b.text)]->name);
        rt.ticks(3);
        rt.screenshot(base + "_text0.png");
        for (int i = 0; i < 40 && !rt.locate("buttonSend"); ++i) {
            rt.tap(320, 700);
            rt.tick();
        }
        rt.screenshot(base + "_typed.png");
        office::tapAt(rt, "buttonSend");
        rt.ticks(60);
        rt.screenshot(base + "_sent.png");
    }
}

}  // namespace
