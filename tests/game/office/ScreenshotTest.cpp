#include <cstdlib>

#include "OfficeWorld.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"

namespace {

// Not part of the suite: writes the office screens to /tmp for a look at the art.
TEST(OfficeScreens, DISABLED_Screenshots) {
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
        rt.ticks(slot == 0 ? 120 : slot == 2 ? 165 : slot == 3 ? 190 : 50);
        rt.screenshot(std::string("/tmp/h9/watch_") + names[slot] + ".png");
        office::tapAt(rt, play->board.tasks_buttons[1]->name);
        rt.screenshot(std::string("/tmp/h9/task_") + names[slot] + ".png");
    }
}

}  // namespace

namespace {

// The real Valentine's Day 2015 board (every slot unbuilt) on placeholder result screens.
class RealBoard : public TarrowbyAndroid_OfficeMiniGame {
  public:
    explicit RealBoard(plat::Container* parent)
        : TarrowbyAndroid_OfficeMiniGame(parent, "RealBoard", "vday_bgm") {
        auto ingame = std::make_unique<TarrowbyAndroid_OfficeIngame>(
            parent, TarrowbyAndroid_VDay2015_Tables::game().ingame);
        play = ingame.get();
        install(std::make_unique<StatePlaceholder>(parent, "T"),
                std::make_unique<StatePlaceholder>(parent, "G"),
                std::make_unique<StatePlaceholder>(parent, "C"), std::move(ingame));
    }
    TarrowbyAndroid_OfficeIngame* play = nullptr;
};

TEST(OfficeScreens, DISABLED_UnbuiltCard) {
    app::Runtime rt{office::config()};
    office::toMenuAndLeave(rt);
    auto m = std::make_unique<RealBoard>(&Main::game->container_state);
    RealBoard* raw = m.get();
    Main::game->ingameRegister(std::move(m));
    raw->onEnter();
    raw->state_mainmenu->onExit();
    raw->play->onEnter();
    rt.tick();
    office::tapAt(rt, raw->play->board.tasks_buttons[3]->name);
    rt.screenshot("/tmp/h9/open_unbuilt.png");
}

}  // namespace
