/*
 * Plays the real mini-games from the factory's entries to check the joins between title, board,
 * tasks, watcher and game-over screen. Each case starts a fresh Runtime, leaves the menu, starts a
 * slot and goes on by taps and ticks, then reads the live board, the watcher, the static result
 * data and the dump. A dump lists the sounds since the one before it, so the place of each dump
 * decides what a sound check covers.
 */
#include <algorithm>

#include "OfficeWorld.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"

namespace {

using Ingame = TarrowbyAndroid_OfficeIngame;
using office::Activity;
using office::Phase;
using office::tapAt;

// The slot is the factory's entry and taskSlot the board button to open. The prefix builds the
// class names, so CS gives TarrowbyAndroid_CS_StateIngame. The two sounds are those expected on
// entry and at the catch.
struct Case {
    int slot;
    const char* prefix;
    const char* music;
    int taskSlot;
    const char* angry;
};

// Every office mini-game from its entry: the title, Start, a task opened and closed, a task
// left open when the watcher turns, the catch, and the hand-over to its game-over screen.
TEST(OfficeEndToEnd, EnterOpenCloseAndGetCaughtInEveryOfficeMiniGame) {
    const Case cases[] = {{0, "CS", "cs_bgm", 0, "sfx_angry"},
                          {1, "VDay2015", "vday_bgm", 0, "sfx_angry_male"},
                          {2, "ICE", "ice_bgm", 6, "sfx_angry_male"},
                          {3, "VDay2014", "vday_bgm", 4, "sfx_angry_male"},
                          {4, "Cinema2", "cinema_bgm", 0, "sfx_angry_male"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const std::string cls = std::string("TarrowbyAndroid_") + c.prefix;
        app::Runtime rt{office::config()};
        office::toMenuAndLeave(rt);
        // Empties the sound list, so the music looked for below was started by this entry.
        rt.dump();
        MiniGameBase* m = TarrowbyAndroid_MiniGameFactory::start(c.slot);
        ASSERT_TRUE(m);
        EXPECT_STREQ(m->className(), (cls + "_MiniGame").c_str());
        rt.tick();
        const nlohmann::json first = rt.dump()["sounds"];
        EXPECT_NE(std::find(first.begin(), first.end(), c.music), first.end());
        EXPECT_EQ(office::activeSub(rt), cls + "_StateMainMenu");
        tapAt(rt, "buttonStart");
        EXPECT_EQ(office::activeSub(rt), cls + "_StateIngame");
        auto& play = dynamic_cast<Ingame&>(*m->state_ingame);

        // Opened and closed again before the watcher turns: no catch, nothing banked.
        tapAt(rt, play.board.tasks_buttons[c.taskSlot]->name);
        ASSERT_EQ(play.board.tasks_taskCurrentIndex, c.taskSlot);
        // Kept across the close and the second opening, so the task object has to outlive both.
        TaskBase* task = play.board.tasks_taskCurrent;
        EXPECT_TRUE(task);
        EXPECT_TRUE(play.board.tasks_taskbg->visible);
        office::tapAt(rt, "tasks_buttonClose");
        EXPECT_EQ(play.board.tasks_taskCurrentIndex, -1);
        EXPECT_EQ(play.board.tasks_doneTotal, 0);

        // Left open when he turns to watch: caught while working.
        tapAt(rt, play.board.tasks_buttons[c.taskSlot]->name);
        // The cap of 400 updates turns a watcher who does not come into a failed assertion instead
        // of an endless loop.
        int n = 0;
        while (play.watcher.supervisor_state != Phase::Caught && n++ < 400) rt.tick();
        ASSERT_EQ(play.watcher.supervisor_state, Phase::Caught);
        EXPECT_FALSE(task->isOpen());
        const nlohmann::json d = rt.dump();
        // The list runs from the dump at entry, so a count of one also shows that the first open
        // and close angered nobody.
        int angry = 0;
        for (const auto& s : d["sounds"]) angry += s == c.angry;
        EXPECT_EQ(angry, 1);
        // The catch holds the board for 50 updates before the game-over screen takes over.
        rt.ticks(50);
        EXPECT_EQ(office::activeSub(rt), cls + "_StateGameOver");
        EXPECT_EQ(TarrowbyAndroid_Data::ingame_taskdonetotal, 0);
    }
}

TEST(OfficeEndToEnd, HomeLeavesForTheMapAndReplayStartsAFreshGame) {
    app::Runtime rt{office::config()};
    office::toMenuAndLeave(rt);
    MiniGameBase* m = TarrowbyAndroid_MiniGameFactory::start(0);
    tapAt(rt, "buttonStart");
    auto& play = dynamic_cast<Ingame&>(*m->state_ingame);
    rt.ticks(30);
    tapAt(rt, "button_pause");
    tapAt(rt, "buttonReplay");
    EXPECT_EQ(play.ingame_isActive, Activity::Playing);
    // The tap on Replay already runs one update of the fresh game: one 40 ms step off the three
    // minutes, and one 8-pixel step from the supervisor's start at -1400.
    EXPECT_EQ(play.ingame_timecounter, 180000 - 40);
    EXPECT_EQ(play.watcher.supervisor_mc->x, -1400 + 8);
    tapAt(rt, "button_pause");
    tapAt(rt, "buttonHome");
    EXPECT_EQ(m->state, StateBase::STATE_IDLE);
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
}

}  // namespace

namespace {

// Both slots open a kissing mini-game of six states; they differ in the sub-state it starts on.
TEST(KissingWrapper, OpensOnTheTrophyRoomFromTheTrophyEntryElseOnItsTitle) {
    for (int slot : {5, 6}) {
        app::Runtime rt{office::config()};
        office::toMenuAndLeave(rt);
        rt.dump();
        MiniGameBase* m = TarrowbyAndroid_MiniGameFactory::start(slot);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->state_list.size(), 6u);
        EXPECT_EQ(office::activeSub(rt), slot == 6 ? "TarrowbyAndroid_Kissing_StateTrophy"
                                                   : "TarrowbyAndroid_Kissing_StateMainMenu");
        EXPECT_FALSE(m->sound_bgm->soundTransform.has_value());  // full volume
        // Called directly with no tick after it, so the music has to stop within onExit itself.
        m->onExit();
        EXPECT_FALSE(m->sound_bgm->isPlaying);
    }
}

}  // namespace
