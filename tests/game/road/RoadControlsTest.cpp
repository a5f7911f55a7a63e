// Front-end edge cases of the map, the story pages and the office result screens that the road
// tests leave out, played through the headless harness.
#include <gtest/gtest.h>

#include <algorithm>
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

namespace {

using gamesteps::countOf;
using gamesteps::tapAt;
using gamesteps::toMap;

using Data = TarrowbyAndroid_Data;
using Result = TarrowbyAndroid_OfficeResult;

// The map reads the lock values when it is entered, so a test that writes them while the map is up
// has to leave it and enter again before they show.
void reenterMap() {
    Main::game->state_map->onExit();
    Main::game->state_map->onEnter();
}

// A lock value of 1 means opened but not yet revealed, and 2 means revealed. The map moves 1 to 2
// itself at the end of the reveal, so the test writes 1 to two entries and waits for both to
// change.
TEST(MapControls, TwoEntriesRevealTogetherWithOneSoundAndSaveOnTheSameUpdate) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    rt.ticks(100);  // the first reveal's sound has ended
    Data::achievement_map_lock[5] = 1;
    Data::achievement_map_lock[6] = 1;
    // A dump hands over the sounds since the dump before it, so this one clears the list and the
    // count below covers only the reveal.
    rt.dump();
    reenterMap();
    TarrowbyAndroid_StateMap& map = *Main::game->state_map;
    EXPECT_EQ(map.effects_mc.size(), 2u);
    EXPECT_FALSE(map.buttonUnlock_isShown);
    // The reveal takes nine updates: after eight the lock still reads 1, and the ninth turns both
    // entries to 2.
    rt.ticks(8);
    EXPECT_EQ(Data::achievement_map_lock[5], 1);
    rt.tick();
    EXPECT_EQ(Data::achievement_map_lock[5], 2);
    EXPECT_EQ(Data::achievement_map_lock[6], 2);
    EXPECT_EQ(map.entryIcon(5)->currentFrame(), 10);
    // Entry 5 shows no stars even when it is open, unlike the mini-game entries.
    EXPECT_FALSE(map.entryStars(5)->visible);
    const nlohmann::json d = rt.dump();
    EXPECT_EQ(countOf(d["sounds"], "sfx_honking"), 1) << d["sounds"].dump();
    // The dump was taken right after the ninth update, so a 2 here shows that the save did not
    // wait for a later one.
    EXPECT_EQ(d["stores"]["Achievements"]["map_lock"][6], 2);
}

TEST(MapControls, SoundButtonTogglesTheMainMusicWithoutAClickAndBackLeavesWithOne) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    rt.dump();
    tapAt(rt, "buttonSound");
    EXPECT_FALSE(Data::sound_isPlaying);
    EXPECT_FALSE(Data::sound_bgm->isPlaying);
    // Frame 2 is the button's picture for sound off.
    EXPECT_EQ(Main::game->state_map->buttonSound->currentFrame(), 2);
    tapAt(rt, "buttonSound");
    EXPECT_TRUE(Data::sound_bgm->isPlaying);
    // Reading the count also empties the list, so the count at the end of the test covers the back
    // key alone.
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 0);

    // Under a showing house advert the back key is not the map's.
    Data::houseadverts_interstatial_isActive = true;
    // The key acts on the next update, so each press is followed by a tick before the state is
    // read.
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    Data::houseadverts_interstatial_isActive = false;
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_mainmenu->state, StateBase::STATE_ACTIVE);
    // Back was pressed twice but one click is heard: the press under the advert was silent as well
    // as without effect.
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 1);
}

TEST(MapControls, AwardsAndUnlockClickAsTheyAreTapped) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    // The order matters: the first tap opens the unlock window, the second closes it by its own
    // cancel button, and only then is the awards button tapped on the bare map.
    for (const char* button : {"buttonUnlock", "unlock_buttonCancel", "buttonAwards"}) {
        rt.ticks(50);  // the last click has ended, so a new one is heard
        rt.dump();
        tapAt(rt, button);
        EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 1) << button;
    }
}

TEST(StoryControls, StartClicksIntoTheMapAndSoundTogglesSilently) {
    app::Runtime rt{app::RuntimeConfig{}};
    // These updates reach the main menu. Its Start button opens the story, whose own button has
    // the same name, so the same tap means something else further down.
    rt.ticks(76);
    tapAt(rt, "buttonStart");
    rt.dump();
    tapAt(rt, "buttonSound");
    EXPECT_FALSE(Data::sound_bgm->isPlaying);
    EXPECT_EQ(Main::game->state_introduction->buttonSound->currentFrame(), 2);
    tapAt(rt, "buttonSound");
    EXPECT_TRUE(Data::sound_bgm->isPlaying);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 0);
    Data::houseadverts_interstatial_isActive = true;
    // Both ways out of the story, its Start button and the back key, are tried while the advert
    // flag is set.
    tapAt(rt, "buttonStart");
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_introduction->state, StateBase::STATE_ACTIVE);
    Data::houseadverts_interstatial_isActive = false;
    tapAt(rt, "buttonStart");
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    // One click for two taps on Start: the one under the advert made no sound.
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 1);
}

// Starts slot k from the map and ends its game on a result screen.
Result& finish(app::Runtime& rt, int slot, int tasksDone, bool won) {
    // The index is the slot in the lock and star lists, so slot has to lie between 0 and 4.
    static const char* const icons[5] = {"map_game_candystore", "map_game_valentineday2015",
                                         "map_game_iceskating", "map_game_valentineday2014",
                                         "map_game_cinema2"};
    // A locked icon ignores taps, so the slot is set straight to 2, which also spares waiting for
    // a reveal.
    Data::achievement_map_lock[static_cast<std::size_t>(slot)] = 2;
    reenterMap();
    tapAt(rt, icons[slot]);
    MiniGameBase* m = Main::game->state_ingame;
    // The mini-game opens on its title, which is left by hand here because no game is really
    // played before the result screen.
    m->state_mainmenu->onExit();
    // Score and tasks have to be set before onEnter, which turns them into what the screen shows
    // and records.
    Data::ingame_score = 10;
    Data::ingame_taskdonetotal = tasksDone;
    StateBase* screen = won ? m->state_congratulations : m->state_gameover;
    screen->onEnter();
    // A cast to a reference throws when the type does not match, so a screen of another class
    // fails the test at once.
    return dynamic_cast<Result&>(*screen);
}

TEST(ResultControls, SoundOffKeepsBothMusicsPausedThroughHome) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    Result& r = finish(rt, 0, 3, false);
    MiniGameBase* m = Main::game->state_ingame;
    // The music has to be playing first, or finding it paused after the tap would prove nothing.
    ASSERT_TRUE(m->sound_bgm->isPlaying);
    tapAt(rt, "buttonSound");
    EXPECT_FALSE(m->sound_bgm->isPlaying);
    EXPECT_FALSE(Data::sound_bgm->isPlaying);
    EXPECT_EQ(r.buttonSound->currentFrame(), 2);
    tapAt(rt, "buttonHome");
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    // Going back to the map must not start the main music while the sound is switched off.
    EXPECT_FALSE(Data::sound_bgm->isPlaying);
}

TEST(ResultControls, ReplayKeepsTheMiniGameMusicAndTheMainMusicPaused) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    Result& r = finish(rt, 2, 7, true);
    MiniGameBase* m = Main::game->state_ingame;
    // Replay leads to the same mini-game's title and not to the map, so its music goes on and the
    // main music stays paused.
    tapAt(rt, "buttonReplay");
    EXPECT_EQ(r.state, StateBase::STATE_IDLE);
    EXPECT_EQ(m->state_mainmenu->state, StateBase::STATE_ACTIVE);
    EXPECT_TRUE(m->sound_bgm->isPlaying);
    EXPECT_FALSE(Data::sound_bgm->isPlaying);
}

TEST(ResultControls, InputUnderTheHouseAdvertOrBeganBeforeEntryDoesNothing) {
    app::Runtime rt{app::RuntimeConfig{}};
    toMap(rt);
    Result& r = finish(rt, 3, 2, false);
    // The position is taken while the screen is up, because the raw press below comes when it has
    // been left.
    auto home = rt.locate("buttonHome");
    ASSERT_TRUE(home);
    // A finger already down when the screen was entered.
    r.onExit();
    // The press is delivered before the screen is entered again, so only the release reaches it. A
    // release over Home without its own press must not count as a tap.
    rt.down(home->x, home->y);
    rt.tick();
    r.onEnter();
    rt.up(home->x, home->y);
    rt.tick();
    EXPECT_EQ(r.state, StateBase::STATE_ACTIVE);

    Data::houseadverts_interstatial_isActive = true;
    tapAt(rt, "buttonHome");
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(r.state, StateBase::STATE_ACTIVE);
    Data::houseadverts_interstatial_isActive = false;
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(r.state, StateBase::STATE_IDLE);
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
}

}  // namespace
