// The road through the front end: introduction, map, office result screens and ending, played
// through the headless harness.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "../GameSteps.h"
#include "app/Runtime.h"
#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateEnding.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateIntroduction.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "game/office/TarrowbyAndroid_OfficeResult.h"
#include "platform/display/TextField.h"

namespace {

using gamesteps::kToMenu;
using gamesteps::tapAt;
using gamesteps::toMap;

using Data = TarrowbyAndroid_Data;
using Result = TarrowbyAndroid_OfficeResult;

// The order is that of the lock and star lists: the icon at index 3 belongs to
// achievement_map_lock[3] and achievement_map_stars[3].
const char* const kIcons[5] = {"map_game_candystore", "map_game_valentineday2015",
                               "map_game_iceskating", "map_game_valentineday2014",
                               "map_game_cinema2"};

// Lets every reveal on the map play out.
void settleMap(app::Runtime& rt) {
    // A reveal takes nine updates, so twelve leave a few to spare.
    rt.ticks(12);
}

// Starts map slot k by tapping its icon, then ends the game as the in-game state does, with
// that many tasks done.
Result& finish(app::Runtime& rt, int slot, int tasksDone, bool won) {
    // Writing 2 makes the icon answer at once, whatever the slot held before. A test that compares
    // the whole lock list has to allow for this write.
    Data::achievement_map_lock[static_cast<std::size_t>(slot)] = 2;
    Main::game->state_map->onExit();
    Main::game->state_map->onEnter();
    tapAt(rt, kIcons[slot]);
    MiniGameBase* m = Main::game->state_ingame;
    // The title is left by hand before a result screen is entered, so that the two are not active
    // together.
    m->state_mainmenu->onExit();
    Data::ingame_score = 1234;
    Data::ingame_taskdonetotal = tasksDone;
    // Won and lost games end on different screens of the same class, which is why one helper can
    // return either.
    StateBase* screen = won ? m->state_congratulations : m->state_gameover;
    screen->onEnter();
    return dynamic_cast<Result&>(*screen);
}

nlohmann::json storedAchievements(app::Runtime& rt) {
    // The dump shows what went into the store, so a test can tell a saved value from one that
    // changed only in memory.
    return rt.dump()["stores"]["Achievements"];
}

TEST(ResultStars, TasksDoneTurnIntoStarsShownAndRecorded) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    // tasks done -> stars shown (frame - 1)
    const int expected[8] = {0, 0, 1, 1, 1, 2, 2, 3};
    // The steps are at 2, 5 and 7 tasks: 4 tasks still give one star and frame 2, while 5 give two
    // stars and frame 3.
    for (int t = 0; t <= 7; ++t) {
        // The record only ever goes up, so it is zeroed to make each pass prove its own write
        // instead of finding the last one.
        Data::achievement_map_stars[3] = 0;
        Result& r = finish(rt, 3, t, false);
        EXPECT_EQ(r.stars->currentFrame(), expected[t] + 1) << t;
        EXPECT_EQ(Data::achievement_map_stars[3], expected[t]) << t;
        EXPECT_EQ(r.bg->childText("textyourscoreis")->text(), "1234");
        EXPECT_EQ(storedAchievements(rt)["map_stars"][3], expected[t]) << t;
        // Both the result screen and the mini-game are closed by hand, since no button is tapped
        // here and the next pass starts another game from the map.
        r.onExit();
        Main::game->state_ingame->onExit();
    }
}

TEST(ResultStars, BestStarsAreNeverLowered) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    struct Case {
        int stored, tasks, kept;
    };
    // Two tasks are worth one star, so a stored 3 stays. Five are worth two, so a stored 1 rises
    // to 2, and seven lift a stored 2 to 3.
    for (const Case c : {Case{3, 2, 3}, Case{1, 5, 2}, Case{2, 0, 2}, Case{2, 7, 3}}) {
        Data::achievement_map_stars[2] = c.stored;
        // Only the case with all seven tasks ends on the won screen, so the rule is checked on
        // both screens.
        Result& r = finish(rt, 2, c.tasks, c.tasks == 7);
        EXPECT_EQ(Data::achievement_map_stars[2], c.kept) << c.stored << " " << c.tasks;
        r.onExit();
        Main::game->state_ingame->onExit();
    }
}

TEST(ResultProgress, LostGameWithOneStarOpensTheNextEntryWhichRevealsOnTheMap) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    settleMap(rt);
    // The next entry has to start locked, or the change to 1 below would show nothing.
    ASSERT_EQ(Data::achievement_map_lock[1], 0);
    ASSERT_TRUE(rt.locate("buttonUnlock"));

    // One task done opens nothing; two earn a star, and even a lost game opens the next entry.
    Result& none = finish(rt, 0, 1, false);
    EXPECT_EQ(Data::achievement_map_lock[1], 0);
    none.onExit();
    Result& lost = finish(rt, 0, 2, false);
    // The result screen only sets the lock to 1. The step to 2 belongs to the map, which plays the
    // reveal first.
    EXPECT_EQ(Data::achievement_map_lock[1], 1);
    EXPECT_EQ(storedAchievements(rt)["map_lock"][1], 1);

    tapAt(rt, "buttonHome");
    EXPECT_EQ(lost.state, StateBase::STATE_IDLE);
    EXPECT_EQ(Main::game->state_ingame->state, StateBase::STATE_IDLE);
    TarrowbyAndroid_StateMap& map = *Main::game->state_map;
    ASSERT_EQ(map.state, StateBase::STATE_ACTIVE);
    // Just one entry stands at 1, so there is one reveal. Entry 0 is already at 2 and plays none.
    EXPECT_EQ(map.effects_mc.size(), 1u);
    EXPECT_EQ(map.minigame_mapPoints[1]->currentFrame(), 1);
    // The reveal takes nine updates; the tap's tick was the first of them.
    rt.ticks(7);
    // The tap's update and these seven make eight, one short of the end, and the store must still
    // hold 1 as well.
    EXPECT_EQ(Data::achievement_map_lock[1], 1);
    EXPECT_EQ(storedAchievements(rt)["map_lock"][1], 1);
    rt.tick();
    EXPECT_EQ(Data::achievement_map_lock[1], 2);
    EXPECT_EQ(storedAchievements(rt)["map_lock"][1], 2);
    EXPECT_EQ(map.entryIcon(1)->currentFrame(), 10);
    EXPECT_EQ(map.minigame_mapPoints[1]->currentFrame(), 10);
    EXPECT_TRUE(map.entryStars(1)->visible);
    // Two tasks earned entry 0 one star, which is frame 2.
    EXPECT_EQ(map.entryStars(0)->currentFrame(), 2);
}

TEST(ResultProgress, ValentinesDay2015RaisesTheRatingPromptAndTheMapClearsIt) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    // Two tasks are the least that earn a star, so this lost game opens slot 2, and opening that
    // entry is what sets the rating flag.
    Result& r = finish(rt, 1, 2, false);
    EXPECT_EQ(Data::achievement_map_lock[2], 1);
    EXPECT_TRUE(Data::rating_open);
    tapAt(rt, "buttonHome");
    EXPECT_FALSE(Data::rating_open);
    // Entering the map uses the flag up: it opens the rating window and clears the flag, so the
    // prompt comes once.
    EXPECT_EQ(Main::game->state_map->ingamestate, TarrowbyAndroid_StateMap::WINDOW_RATING);
    (void)r;
    // An entry already open is left alone, and so is the flag.
    Data::achievement_map_lock[2] = 2;
    finish(rt, 1, 7, true);
    EXPECT_EQ(Data::achievement_map_lock[2], 2);
    EXPECT_FALSE(Data::rating_open);
}

TEST(ResultProgress, Cinema2OpensNoEntryAndItsNextLeadsToTheEndingWhoseBackReachesTheMap) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    // This is a copy, so later writes to the list do not change what it is compared with.
    const std::vector<int> locks = Data::achievement_map_lock;
    // A lost run with full tasks comes first, so that the comparison below covers both endings of
    // the last game.
    finish(rt, 4, 7, false).onExit();
    Main::game->state_ingame->onExit();
    Result& won = finish(rt, 4, 7, true);
    EXPECT_EQ(Data::achievement_map_stars[4], 3);
    std::vector<int> expected = locks;
    expected[4] = 2;  // set by the helper to reach the entry
    // The whole list is compared, because index 5 comes right after this slot but is no mini-game
    // that a result may open.
    EXPECT_EQ(Data::achievement_map_lock, expected);

    tapAt(rt, "buttonHome");  // Next
    EXPECT_EQ(won.state, StateBase::STATE_IDLE);
    ASSERT_EQ(Main::game->state_ending->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_IDLE);

    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_ending->state, StateBase::STATE_IDLE);
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    // One press of Back goes one step. The map, which becomes active during that press, must not
    // take it as its own and go on to the main menu.
    EXPECT_EQ(Main::game->state_mainmenu->state, StateBase::STATE_IDLE);
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_mainmenu->state, StateBase::STATE_ACTIVE);
}

TEST(ResultIcons, PanelShowsTheNextThreeOfTheSharedRotationAndOpensTheirLinks) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    // No list yet: the panel stays empty and the rotation does not move.
    Result& empty = finish(rt, 0, 0, false);
    EXPECT_EQ(empty.ads_containerback.numChildren(), 0);
    EXPECT_EQ(Data::houseadverts_icon_lastIndex, 0);
    empty.onExit();

    // The two lists are read by the same index, so they are filled together and have the same
    // length.
    auto& pictures = Data::houseadverts_icon_image.emplace();
    auto& links = Data::houseadverts_icon_imageLinks.emplace();
    for (int i = 0; i < 10; ++i) {
        pictures.push_back(std::make_unique<LoadedPicture>());
        links.push_back("https://example.com/app" + std::to_string(i));
    }
    Data::houseadverts_icon_lastIndex = 8;
    Result& first = finish(rt, 0, 0, false);
    // Starting at 8 in a list of 10, the panel takes 8 and 9, wraps round to 0 and leaves 1 as the
    // next index.
    EXPECT_EQ(first.ads_indexList, (std::array<int, 3>{8, 9, 0}));
    EXPECT_EQ(Data::houseadverts_icon_lastIndex, 1);
    // Picture 9 is the second of the three, and the panel takes the shared picture itself as its
    // child.
    EXPECT_EQ(pictures[9]->parent(), &first.ads_containerback);
    EXPECT_EQ(pictures[9]->y, 385);

    rt.dump();
    // The icon names count from 0, so ads_mc1 is the middle one, which holds picture 9 and
    // therefore the link ending in app9.
    tapAt(rt, "ads_mc1");
    const nlohmann::json calls = rt.dump()["calls"];
    bool opened = false;
    for (const auto& c : calls)
        if (c["service"] == "link" && c["args"][0] == "https://example.com/app9" &&
            c["args"][1] == "_blank")
            opened = true;
    EXPECT_TRUE(opened) << calls.dump();
    // Opening a link leaves the result screen where it was.
    EXPECT_EQ(first.state, StateBase::STATE_ACTIVE);

    // The next result screen, of another mini-game, goes on from there and takes the pictures.
    tapAt(rt, "buttonHome");
    Result& second = finish(rt, 2, 0, false);
    EXPECT_EQ(second.ads_indexList, (std::array<int, 3>{1, 2, 3}));
    // A picture has one parent at a time, so the screen shown last holds it.
    EXPECT_EQ(pictures[2]->parent(), &second.ads_containerback);
    // The references pictures and links point into these two lists and must not be used after the
    // reset.
    Data::houseadverts_icon_image.reset();
    Data::houseadverts_icon_imageLinks.reset();
}

TEST(MapStart, TheTapThatStartsAMiniGameDoesNotActOnItsTitle) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    settleMap(rt);
    tapAt(rt, "map_game_candystore");
    MiniGameBase* m = Main::game->state_ingame;
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->className(), "TarrowbyAndroid_CS_MiniGame");
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_IDLE);
    // A few more updates give a leftover press or release the chance to reach the title, which
    // must still be up afterwards.
    rt.ticks(3);
    EXPECT_EQ(m->state_mainmenu->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(m->state_ingame->state, StateBase::STATE_IDLE);
    // Starting a mini-game from the map takes one turn of the interstitial adverts.
    EXPECT_EQ(Data::interstatiaAds_currentIdx, 1);

    // A locked entry does nothing; the trophy room entry opens the kissing game on its shelf
    // and takes no interstitial turn.
    rt.keyBack();  // the title's Back leads to the map
    rt.tick();
    ASSERT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    // Slot 1 is still locked in a fresh store, so the map stays active.
    tapAt(rt, "map_game_valentineday2015");
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    Data::achievement_map_lock[6] = 2;
    Main::game->state_map->onExit();
    Main::game->state_map->onEnter();
    // The count is read after the map has been entered again, so that the comparison measures the
    // tap alone.
    const int turns = Data::interstatiaAds_currentIdx;
    tapAt(rt, "map_game_award");
    EXPECT_STREQ(Main::game->state_ingame->className(), "TarrowbyAndroid_Kissing_MiniGame");
    EXPECT_TRUE(Data::trophy_isOpen);
    EXPECT_EQ(Data::interstatiaAds_currentIdx, turns);
}

TEST(MapRestart, ANewLaunchOnTheSameDataShowsTheSameMap) {
    // The process id keeps test runs at the same time out of each other's directory, and removing
    // it first clears what an earlier process with the same id may have left.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tarrowby_road_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    app::RuntimeConfig cfg;
    // The stores live in this directory, which is what carries the progress from the first runtime
    // to the second.
    cfg.dataDir = dir.string();
    {
        app::Runtime rt{cfg};
        toMap(rt);
        settleMap(rt);
        // Five tasks give slot 0 two stars and open slot 1, whose reveal has to finish on the map
        // before its lock is saved as 2.
        finish(rt, 0, 5, false);
        tapAt(rt, "buttonHome");
        settleMap(rt);
    }
    // The first runtime is gone by the end of the block above, so what is read from here on has
    // come from disk.
    app::Runtime rt{cfg};
    toMap(rt);
    EXPECT_EQ(Data::achievement_map_lock, (std::vector<int>{2, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Data::achievement_map_stars, (std::vector<int>{2, 0, 0, 0, 0, 0, 0}));
    TarrowbyAndroid_StateMap& map = *Main::game->state_map;
    // No entry was saved at 1, so the new launch plays no reveal again.
    EXPECT_TRUE(map.effects_mc.empty());
    EXPECT_EQ(map.entryIcon(0)->currentFrame(), 10);
    EXPECT_EQ(map.entryIcon(1)->currentFrame(), 10);
    EXPECT_EQ(map.entryIcon(2)->currentFrame(), 1);
    EXPECT_EQ(map.entryStars(0)->currentFrame(), 3);
    EXPECT_FALSE(map.entryStars(2)->visible);
    EXPECT_TRUE(rt.locate("buttonUnlock"));
    std::filesystem::remove_all(dir);
}

TEST(Introduction, BackReturnsToTheMainMenuWithoutAClick) {
    app::Runtime rt{app::RuntimeConfig{}};
    rt.ticks(kToMenu);
    tapAt(rt, "buttonStart");
    // This clears the sounds of the way here, so a click found below could only come from the back
    // key.
    rt.dump();
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_introduction->state, StateBase::STATE_IDLE);
    EXPECT_EQ(Main::game->state_mainmenu->state, StateBase::STATE_ACTIVE);
    const nlohmann::json d = rt.dump();
    for (const auto& s : d["sounds"]) EXPECT_NE(s, "sfx_click");
}

}  // namespace
