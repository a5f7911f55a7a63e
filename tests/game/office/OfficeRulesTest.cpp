#include <gtest/gtest.h>

#include <algorithm>

#include "OfficeWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"

namespace {

using office::Activity;
using office::countOf;
using office::FakeMiniGame;
using office::Phase;
using office::tapAt;
using office::until;
using Ingame = TarrowbyAndroid_OfficeIngame;
using Data = TarrowbyAndroid_Data;

// The seven buttons stand at fixed places; every board's buttons must sit on its backing, with
// a margin, not stick out past its edge.
TEST(OfficeBoardArt, EveryButtonSitsInsideTheBoardBacking) {
    for (int slot = 0; slot < 5; ++slot) {
        app::Runtime rt{office::config()};
        office::toMenuAndLeave(rt);
        MiniGameBase* m = TarrowbyAndroid_MiniGameFactory::start(slot);
        auto& play = dynamic_cast<Ingame&>(*m->state_ingame);
        const plat::Rect board = play.board.tasks_bg->getBounds(&play.displayContainer);
        for (const auto& b : play.board.tasks_buttons) {
            const plat::Rect r = b->getBounds(&play.displayContainer);
            EXPECT_GE(r.left(), board.left() + 10) << b->name;
            EXPECT_LE(r.right(), board.right() - 10) << b->name;
            EXPECT_LE(r.bottom(), board.bottom() - 10) << b->name;
            EXPECT_GT(r.width, 90) << b->name;  // still a thumb-sized target
        }
    }
}

// A task still open on the warning's last update is caught; closed just before it, it is not.
TEST(OfficeRules, TheWarningsLastUpdateDecidesTheCatch) {
    for (bool closeFirst : {true, false}) {
        app::Runtime rt{office::config()};
        FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_VDay2015_Tables::game().ingame);
        Ingame& play = *m->play;                       // warning update 1 has run
        tapAt(rt, play.board.tasks_buttons[1]->name);  // opened, then update 2
        rt.ticks(57);                                  // updates 3 to 59
        if (closeFirst)
            rt.tap(play.board.tasks_buttonClose->x + 20, play.board.tasks_buttonClose->y + 20);
        rt.tick();  // update 60, the last of the warning
        EXPECT_EQ(play.watcher.supervisor_state, closeFirst ? Phase::Watching : Phase::Caught)
            << closeFirst;
    }
}

// Replay keeps the splash count; a pause holds the caught wait, which then runs out after Start.
TEST(OfficeRules, SplashCountSurvivesReplayAndPauseHoldsTheCaughtWait) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_VDay2015_Tables::game().ingame);
    Ingame& play = *m->play;
    rt.ticks(99);  // 100 updates: the next splash is due on update 126
    tapAt(rt, "button_pause");
    tapAt(rt, "buttonReplay");  // update 101, in a fresh game
    rt.dump();
    rt.ticks(24);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_water_splash2"), 0);
    rt.tick();
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_water_splash2"), 1);

    until(rt, play, Phase::Watching);
    tapAt(rt, play.board.tasks_buttons[0]->name);  // caught by a tap, then caught update 1
    ASSERT_EQ(play.watcher.supervisor_state, Phase::Caught);
    rt.ticks(20);
    tapAt(rt, "button_pause");
    rt.ticks(100);
    EXPECT_EQ(office::activeSub(rt), "TarrowbyAndroid_VDay2015_StateIngame");
    tapAt(rt, "buttonStart");  // caught update 22
    rt.ticks(27);
    EXPECT_EQ(office::activeSub(rt), "TarrowbyAndroid_VDay2015_StateIngame");
    rt.tick();
    EXPECT_EQ(office::activeSub(rt), "FakeGameOver");
}

// Deactivating under the pause overlay keeps play paused; activating brings the music and the
// approach alert back while the overlay still shows.
TEST(OfficeRules, ActivateUnderThePauseOverlayResumesSoundButNotPlay) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_CS_Tables::game().ingame);
    Ingame& play = *m->play;
    tapAt(rt, "button_pause");
    EXPECT_TRUE(play.watcher.sound_sfx_alert->isPlaying);  // the pause leaves the alert on
    rt.deactivate();
    rt.tick();
    EXPECT_FALSE(play.watcher.sound_sfx_alert->isPlaying);
    rt.activate();
    rt.ticks(5);
    EXPECT_EQ(play.ingame_isActive, Activity::Paused);
    EXPECT_TRUE(play.watcher.sound_sfx_alert->isPlaying);
    const int frozen = play.ingame_timecounter;
    tapAt(rt, "buttonStart");
    EXPECT_EQ(play.ingame_timecounter, frozen - 40);
}

// A kiss at the press, the next on the 19th held update; letting go leaves the kissing pose,
// and the watch's end puts the pointer home and the board back.
TEST(OfficeRules, KissHoldSoundsPoseAndPointer) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_Cinema2_Tables::game().ingame);
    Ingame& play = *m->play;
    until(rt, play, Phase::Watching);
    rt.move(100, 900);
    rt.tick();
    EXPECT_EQ(play.sidegame->sidegame_pointer->x, 100);
    EXPECT_EQ(play.sidegame->sidegame_pointer->y, 900);
    auto orla = rt.locate("orla");
    ASSERT_TRUE(orla);
    rt.dump();
    rt.down(orla->x, orla->y);
    rt.tick();  // the press, then held update 1
    EXPECT_EQ(play.orla_currentAnimation, 5);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_kiss"), 1);
    rt.ticks(17);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_kiss"), 0);
    rt.tick();
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_kiss"), 1);
    rt.up(orla->x, orla->y);
    rt.tick();
    EXPECT_EQ(play.sidegame->sidegame_state, TarrowbyAndroid_OfficeSideGame::Kiss::Apart);
    EXPECT_NE(play.orla_currentAnimation, 5);
    until(rt, play, Phase::Away);
    EXPECT_EQ(play.sidegame->sidegame_pointer->x, 545);
    EXPECT_EQ(play.sidegame->sidegame_pointer->y, 500);
    EXPECT_FALSE(play.sidegame->sidegame_pointer->visible);
    EXPECT_TRUE(play.board.tasks_button_container.visible);
    EXPECT_EQ(play.sidegame->sidegame_counter, 19);  // kept for the next watch
}

}  // namespace
