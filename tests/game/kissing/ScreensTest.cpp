// The stage map, the trophy room and the result screens, through the harness.
#include "KissingWorld.h"
#include "game/Assets.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

namespace {

using namespace kissing;
using Map = TarrowbyAndroid_Kissing_StateMap;

nlohmann::json storedCodes(app::Runtime& rt) {
    return rt.dump()["stores"]["Trophy"]["value"];
}

std::vector<int> badgeFrames() {
    std::vector<int> f;
    for (plat::Clip* c : game()->state_map->round_mc) f.push_back(c->currentFrame());
    return f;
}

// Stage 2 just won: its completion reveal (15 frames) plays and is saved, then stage 3's unlock
// (14 frames); taps wait for both.
TEST(KissingMap, RevealsPlayLowestFirstAndEachIsSavedAsItEnds) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {4, 4, 3, 1, 0});
    Data::trophy_save();
    sounds(rt);
    tapAt(rt, "buttonStart");
    Map& map = *game()->state_map;
    EXPECT_EQ(map.gamestate, 2);
    EXPECT_EQ(map.round_currentAnimationIndex, 2);
    EXPECT_EQ(badgeFrames(), (std::vector<int>{30, 30, 15, 1, 1}));
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_porcelain_open"), 1);
    EXPECT_EQ(map.effects_mc.size(), 1u);
    EXPECT_EQ(map.effects_mc[0]->x, 545);
    tapAt(rt, "hit0");  // taps wait for the reveals
    EXPECT_EQ(map.state, StateBase::STATE_ACTIVE);
    rt.ticks(13);
    EXPECT_EQ(storedCodes(rt), nlohmann::json({4, 4, 3, 1, 0}));
    rt.tick();
    const nlohmann::json d = rt.dump();
    EXPECT_EQ(d["stores"]["Trophy"]["value"], nlohmann::json({4, 4, 4, 1, 0}));
    EXPECT_EQ(countOf(d["sounds"], "sfx_done"), 1);
    EXPECT_EQ(map.gamestate, 1);
    EXPECT_EQ(map.round_currentAnimationIndex, 3);
    rt.ticks(13);
    EXPECT_EQ(map.gamestate, 1);
    rt.tick();
    EXPECT_EQ(map.gamestate, 0);
    EXPECT_EQ(storedCodes(rt), nlohmann::json({4, 4, 4, 2, 0}));
    EXPECT_EQ(badgeFrames(), (std::vector<int>{30, 30, 30, 15, 1}));
}

// A restart in the middle of a reveal keeps the code it had; the next visit plays it again. A
// restart after it shows the same badges at once.
TEST(KissingMap, RestartsKeepEveryFinishedRevealAndReplayTheRest) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kissing-map-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::RuntimeConfig cfg;
    cfg.dataDir = dir.string();
    {
        app::Runtime rt{cfg};
        open(rt, {4, 3, 1, 0, 0});
        Data::trophy_save();
        tapAt(rt, "buttonStart");
        rt.ticks(20);  // stage 1's completion done, stage 2's unlock under way
        EXPECT_EQ(storedCodes(rt), nlohmann::json({4, 4, 1, 0, 0}));
    }
    {
        app::Runtime rt{cfg};
        rt.ticks(gamesteps::kToMenu);
        EXPECT_EQ(Data::trophy_value, (std::vector<int>{4, 4, 1, 0, 0}));
        Main::game->state_mainmenu->onExit();
        TarrowbyAndroid_MiniGameFactory::start(5);
        rt.tick();
        tapAt(rt, "buttonStart");
        EXPECT_EQ(game()->state_map->round_currentAnimationIndex, 2);
        rt.ticks(20);
    }
    {
        app::Runtime rt{cfg};
        rt.ticks(gamesteps::kToMenu);
        Main::game->state_mainmenu->onExit();
        TarrowbyAndroid_MiniGameFactory::start(5);
        rt.tick();
        tapAt(rt, "buttonStart");
        EXPECT_EQ(game()->state_map->gamestate, 0);
        EXPECT_EQ(badgeFrames(), (std::vector<int>{30, 30, 15, 1, 1}));
    }
    std::filesystem::remove_all(dir);
}

// Areas are tried from the highest stage down and the first that holds the point decides: a
// locked stage there does nothing. A playable stage starts; Back leaves the kissing game.
TEST(KissingMap, TapsStartPlayableStagesAndBackLeavesTheGame) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 0, 0, 0, 0});
    tapAt(rt, "buttonStart");
    tapAt(rt, "hit1");
    EXPECT_EQ(game()->state_map->state, StateBase::STATE_ACTIVE);
    tapAt(rt, "hit0");
    EXPECT_EQ(play().state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(Data::trophy_stage, 0);
    rt.keyBack();
    rt.tick();
    Data::sound_config(false, false);
    tapAt(rt, "buttonBack");
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(game()->state, StateBase::STATE_IDLE);
    EXPECT_FALSE(game()->sound_bgm->isPlaying);
    EXPECT_FALSE(Data::sound_bgm->isPlaying);  // the switch is off: the main music stays paused
}

// Trophies show earned for code 4 only; the detail's picture is the earned one for 3 or 4; its
// texts are lower-cased. Back returns the way the room was reached.
TEST(KissingTrophy, FramesByCodeAndBackTheWayItCame) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {0, 1, 2, 3, 4}, 6);
    auto& room = *game()->state_trophy;
    ASSERT_EQ(room.state, StateBase::STATE_ACTIVE);
    std::vector<int> frames;
    for (plat::Clip* c : room.icon_mc) frames.push_back(c->currentFrame());
    EXPECT_EQ(frames, (std::vector<int>{1, 1, 1, 1, 2}));
    const std::vector<int> detail = {1, 3, 5, 8, 10};
    for (int k = 0; k < 5; ++k) {
        tapAt(rt, "object" + std::to_string(k));
        ASSERT_EQ(room.gamestate, 1);
        EXPECT_EQ(Assets::childClip(*room.detail, "ico").currentFrame(), detail[k]) << k;
        tapAt(rt, "detail");
        EXPECT_EQ(room.gamestate, 0);
    }
    tapAt(rt, "object4");
    EXPECT_EQ(Assets::childText(*room.detail, "textitle").text(), "be my forever");
    EXPECT_EQ(Assets::childText(*room.detail, "textinside").text(),
              "complete cinema in kissing mini-game");
    // Back acts at once with the detail open: opened from the world map, it leads there.
    tapAt(rt, "buttonBack");
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    EXPECT_FALSE(Data::trophy_isOpen);
    EXPECT_EQ(game()->state, StateBase::STATE_IDLE);

    // From the stage map, Back and the back key return to the stage map, which does not act on
    // that same press.
    Main::game->state_map->onExit();
    TarrowbyAndroid_MiniGameFactory::start(5);
    rt.tick();
    tapAt(rt, "buttonStart");
    rt.ticks(30);  // stage 1's unlock and stage 3's completion play first
    tapAt(rt, "buttonTrophy");
    EXPECT_EQ(game()->state_trophy->state, StateBase::STATE_ACTIVE);
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(game()->state_map->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(game()->state, StateBase::STATE_ACTIVE);
}

TEST(KissingResults, StarsByLivesLeft) {
    const std::pair<int, int> rows[] = {{3, 4}, {4, 4}, {2, 3}, {1, 3}, {0, 2}, {-1, 2}};
    for (auto [lives, frame] : rows)
        EXPECT_EQ(TarrowbyAndroid_Kissing_StateResult::stars_frameForLives(lives), frame) << lives;
}

// The result screens write nothing; Home, Next and Replay stay inside the kissing game, only the
// back key leaves it.
TEST(KissingResults, WriteNothingAndLeadBackIntoTheKissingGame) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {4, 2, 0, 0, 0});
    tapAt(rt, "buttonStart");
    const nlohmann::json before = rt.dump()["stores"];
    Data::trophy_stage = 3;
    Data::ingame_score = 1234;
    Data::ingame_taskdonetotal = 2;
    game()->state_map->onExit();
    game()->state_congratulations->onEnter();
    auto& r = dynamic_cast<TarrowbyAndroid_Kissing_StateResult&>(*game()->state_congratulations);
    EXPECT_EQ(r.bg->currentFrame(), 4);
    EXPECT_EQ(r.stars->currentFrame(), 3);
    EXPECT_EQ(Assets::childText(*r.bg, "textyourscoreis").text(), "1234");
    rt.tick();
    EXPECT_EQ(rt.dump()["stores"], before);

    tapAt(rt, "buttonHome");
    EXPECT_EQ(game()->state_map->state, StateBase::STATE_ACTIVE);
    EXPECT_TRUE(game()->sound_bgm->isPlaying);
    game()->state_map->onExit();
    game()->state_gameover->onEnter();
    tapAt(rt, "buttonReplay");
    EXPECT_EQ(play().state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(play().stage_current, 3);
    play().onExit();
    game()->state_gameover->onEnter();
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(game()->state, StateBase::STATE_IDLE);
    EXPECT_EQ(rt.dump()["stores"], before);
}

}  // namespace

namespace {

// The frames and children the kissing screens step through, as their art holds them.
TEST(KissingArt, ClipsHoldTheFramesTheScreensStep) {
    app::Runtime rt{app::RuntimeConfig{}};
    const std::pair<const char*, int> frames[] = {{"kiss_ingame_trophy", 140},
                                                  {"kiss_progressbar", 100},
                                                  {"kiss_ingame_instruction", 5},
                                                  {"kiss_gameover_bg", 5},
                                                  {"kiss_congratulations_bg", 5}};
    for (auto [symbol, n] : frames) EXPECT_EQ(plat::newClip(symbol)->totalFrames(), n) << symbol;
    EXPECT_GE(plat::newClip("kiss_health")->totalFrames(), 25);
    auto map = plat::newClip("kiss_map_bg");
    auto room = plat::newClip("trophy_bg");
    for (int k = 0; k < 5; ++k) {
        const std::string n = std::to_string(k);
        EXPECT_GE(Assets::childClip(*map, "object" + n).totalFrames(), 30);
        EXPECT_GE(Assets::childClip(*room, "object" + n).totalFrames(), 2);
    }
    EXPECT_EQ(Assets::childClip(*plat::newClip("trophy_detail"), "ico").totalFrames(), 10);
}

}  // namespace
