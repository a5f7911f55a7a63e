// Stage play and its watchers, driven through the harness under a fixed random sequence: the
// twin source below replays the draws the stage takes, in the order the stage takes them.
#include "KissingWorld.h"
#include "game/Assets.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/library/SoundLibrary.h"

namespace {

using namespace kissing;
namespace Tables = TarrowbyAndroid_Kissing_Tables;

// The first announcement's draws: the watcher's place in the list, then its announce time.
int firstAnnounceMs(const Tables::Watcher& w) {
    plat::Random twin(kSeed);
    twin.next();
    return w.warning_min + static_cast<int>(twin.next() * w.warning_random);
}

TEST(KissingStage, CountdownPopsFourTimesThenPlayBeginsWithTheFirstAnnouncement) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 2, 2, 2, 2});
    startStage(rt, 2);
    sounds(rt);
    Ingame& p = play();
    EXPECT_EQ(p.stage_timer, 70000);
    EXPECT_EQ(Assets::childText(*p.ui_health_mc, "texttime").text(), "01:10:00");
    const int frames = p.ui_countdown->totalFrames();
    ASSERT_GT(frames, 74);
    EXPECT_EQ(1 + toPlay(rt), frames - 1);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_pop"), 4);
    EXPECT_FALSE(p.ui_countdown->visible);
    EXPECT_TRUE(p.instruction_isAdded);
    EXPECT_EQ(p.instruction_mc->currentFrame(), 3);
    EXPECT_EQ(p.watcher.stage_supervisorState, Watcher::Machine::Announced);
    EXPECT_TRUE(p.ui_warning->visible);
    EXPECT_TRUE(p.watcher.sound_sfx_alert->isPlaying);
}

// Holding from the first play update: each update counts a step until the first watcher's
// entering ends, which catches Orla in that very update; both of its sounds play.
TEST(KissingStage, HoldingThroughAnEnteringIsCaughtInTheUpdateItEnds) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 2, 2, 2, 2});
    startStage(rt, 0);
    toPlay(rt);
    Ingame& p = play();
    const Tables::Watcher& w = Tables::stages[0].watchers[0];
    const int announced = updatesFor(firstAnnounceMs(w));
    const int entering = w.enteringStop - w.enteringStart;
    rt.down(320, 600);
    sounds(rt);
    for (int n = 1; n < announced + entering; ++n) {
        rt.tick();
        ASSERT_EQ(p.ingame_state, Ingame::Phase::Play) << n;
    }
    EXPECT_EQ(p.stage_step, announced + entering - 1);
    rt.tick();
    EXPECT_EQ(p.ingame_state, Ingame::Phase::Caught);
    EXPECT_EQ(p.stage_step, announced + entering);
    EXPECT_EQ(p.ui_health, 2);
    EXPECT_EQ(p.stage_dataCurrent->orla->currentFrame(), 3);
    EXPECT_EQ(p.stage_dataCurrent->supervisor_data[0].mc->currentFrame(), w.caughtStart);
    EXPECT_FALSE(p.ui_warning->visible);
    const auto s = sounds(rt);
    EXPECT_EQ(countOf(s, "sfx_shutter"), 1);
    EXPECT_EQ(countOf(s, "sfx_warning"), 1);
    EXPECT_FALSE(p.sound_sfx_kiss->isPlaying);
    EXPECT_TRUE(p.sound_sfx_warning->isPlaying);

    // The caught pause: 51 updates, the lives clip walking to frame 9 meanwhile.
    rt.up(320, 600);
    rt.ticks(50);
    EXPECT_EQ(p.ingame_state, Ingame::Phase::Caught);
    EXPECT_EQ(p.ui_health_mc->currentFrame(), 9);
    rt.tick();
    EXPECT_EQ(p.ingame_state, Ingame::Phase::Play);
    EXPECT_FALSE(p.sound_sfx_warning->isPlaying);
    EXPECT_EQ(p.watcher.stage_supervisorState, Watcher::Machine::Idle);
    EXPECT_EQ(p.stage_dataCurrent->supervisor_data[0].state,
              Ingame::Data_Supervisor::State::Exiting);
}

// Holding whenever no watcher comes, letting go as one starts entering: the win falls in the
// update of the 300th step; the trophy plays 28 updates and the wait 25 more; the codes are
// written only when the wait is over.
TEST(KissingStage, AWinRecordsTheTrophyAtTheEndOfTheClosingWait) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 2, 2, 2, 2});
    Data::trophy_value = {2, 0, 0, 0, 0};
    Data::trophy_save();
    startStage(rt, 0);
    toPlay(rt);
    Ingame& p = play();
    EXPECT_EQ(holdToWin(rt), 299);
    ASSERT_EQ(p.ingame_state, Ingame::Phase::Trophy);
    EXPECT_EQ(p.stage_step, 300);
    EXPECT_EQ(p.ui_health, 3);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_honking"), 1);
    EXPECT_EQ(p.trophy->currentFrame(), 1);
    const int timeLeft = p.stage_timer;

    rt.ticks(27);
    EXPECT_EQ(p.trophy->currentFrame(), 28);
    EXPECT_EQ(p.ingame_state, Ingame::Phase::Trophy);
    rt.tick();
    EXPECT_EQ(p.ingame_state, Ingame::Phase::Closing);
    rt.ticks(24);
    EXPECT_EQ(p.state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(rt.dump()["stores"]["Trophy"]["value"], nlohmann::json({2, 0, 0, 0, 0}));
    rt.tick();
    EXPECT_EQ(game()->state_congratulations->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(Data::ingame_score, Ingame::score(300, timeLeft, 3));
    EXPECT_EQ(Data::ingame_taskdonetotal, 3);
    EXPECT_EQ(rt.dump()["stores"]["Trophy"]["value"], nlohmann::json({3, 1, 0, 0, 0}));
    auto& congrats =
        dynamic_cast<TarrowbyAndroid_Kissing_StateResult&>(*game()->state_congratulations);
    EXPECT_EQ(congrats.stars->currentFrame(), 4);
    EXPECT_EQ(congrats.bg->currentFrame(), 1);
    EXPECT_EQ(Assets::childText(*congrats.bg, "textyourscoreis").text(),
              std::to_string(Data::ingame_score));
}

// A first win of the last stage sets its own code only; a stage won again after its trophy was
// earned changes no code and saves nothing.
TEST(KissingStage, WinsOfTheLastStageAndOfAnEarnedTrophy) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {4, 4, 4, 4, 2});
    Data::trophy_save();
    startStage(rt, 4);
    toPlay(rt);
    ASSERT_EQ(holdToWin(rt), 699);
    rt.ticks(53);
    ASSERT_EQ(game()->state_congratulations->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(rt.dump()["stores"]["Trophy"]["value"], nlohmann::json({4, 4, 4, 4, 3}));

    Data::trophy_value = {4, 4, 4, 4, 4};
    tapAt(rt, "buttonReplay");
    toPlay(rt);
    ASSERT_EQ(holdToWin(rt), 699);
    rt.ticks(53);
    ASSERT_EQ(game()->state_congratulations->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(Data::trophy_value, (std::vector<int>{4, 4, 4, 4, 4}));
    // The store still holds what the first win saved: the second saved nothing.
    EXPECT_EQ(rt.dump()["stores"]["Trophy"]["value"], nlohmann::json({4, 4, 4, 4, 3}));
}

// The sound switch in play: off silences the alert and the kiss; on brings back each where it
// still holds.
TEST(KissingStage, SoundSwitchSilencesAndRestartsTheLoops) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 2, 2, 2, 2});
    startStage(rt, 3);
    toPlay(rt);
    Ingame& p = play();
    ASSERT_EQ(p.watcher.stage_supervisorState, Watcher::Machine::Announced);
    tapAt(rt, "button_sound");
    EXPECT_FALSE(Data::sound_isPlaying);
    EXPECT_EQ(p.button_sound->currentFrame(), 2);
    EXPECT_FALSE(p.watcher.sound_sfx_alert->isPlaying);
    EXPECT_FALSE(game()->sound_bgm->isPlaying);
    rt.down(320, 600);
    rt.tick();
    EXPECT_EQ(p.stage_state, Ingame::Kiss::Kissing);
    EXPECT_FALSE(p.sound_sfx_kiss->isPlaying);
    // Dragged onto the sound button and let go: the kiss goes on, its loop comes back.
    const auto b = p.button_sound->getBounds();
    rt.up(b.x + b.width / 2, b.y + b.height / 2);
    rt.tick();
    EXPECT_TRUE(Data::sound_isPlaying);
    EXPECT_TRUE(game()->sound_bgm->isPlaying);
    EXPECT_TRUE(p.sound_sfx_kiss->isPlaying);
    EXPECT_EQ(p.watcher.sound_sfx_alert->isPlaying,
              p.watcher.stage_supervisorState == Watcher::Machine::Announced ||
                  p.watcher.stage_supervisorState == Watcher::Machine::Entering);
}

TEST(KissingStage, ScoreOfTheWorkedExample) {
    EXPECT_EQ(Ingame::score(300, 45000, 3), 14223);
    EXPECT_EQ(Ingame::score(10, 0, 2), 410 + 682);
    EXPECT_EQ(Ingame::score(10, 49, 0), 410);
}

// With no touch the stage runs out of time: 1500 running updates, the loss found in the next,
// the last time text all zeros; the score holds only the lives part.
TEST(KissingStage, NoTouchLosesOnTimeWithTheLivesPartOnly) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 2, 2, 2, 2});
    startStage(rt, 0);
    toPlay(rt);
    Ingame& p = play();
    const nlohmann::json stores = rt.dump()["stores"];
    rt.ticks(1500);
    EXPECT_EQ(p.state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(p.stage_timer, 0);
    EXPECT_EQ(Assets::childText(*p.ui_health_mc, "texttime").text(), "00:00:00");
    rt.tick();
    EXPECT_EQ(p.state, StateBase::STATE_IDLE);
    EXPECT_EQ(game()->state_gameover->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(Data::ingame_score, 3 * 341);
    EXPECT_EQ(Data::ingame_taskdonetotal, 0);
    auto& over = dynamic_cast<TarrowbyAndroid_Kissing_StateResult&>(*game()->state_gameover);
    EXPECT_EQ(over.stars->currentFrame(), 1);
    EXPECT_EQ(rt.dump()["stores"], stores);
}

// Three presses while a watcher stays: three catches; the third pause ends the stage with the
// stage number handed over and no lives part in the score.
TEST(KissingStage, ThreeCatchesLoseTheStageAfterTheLastPause) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 2, 2, 2, 2});
    startStage(rt, 1);
    toPlay(rt);
    Ingame& p = play();
    for (int catchNo = 1; catchNo <= 3; ++catchNo) {
        int n = 0;
        while (p.watcher.stage_supervisorState != Watcher::Machine::Staying && n++ < 3000)
            rt.tick();
        ASSERT_EQ(p.watcher.stage_supervisorState, Watcher::Machine::Staying);
        // The catch starts its pause at once: this tick's update is the pause's first.
        rt.down(320, 600);
        rt.tick();
        EXPECT_EQ(p.ingame_state, Ingame::Phase::Caught);
        EXPECT_EQ(p.ui_health, 3 - catchNo);
        EXPECT_EQ(p.ui_health_mc_endFrame, 8 * catchNo + 1);
        rt.up(320, 600);
        rt.ticks(49);
        EXPECT_EQ(p.ingame_state, Ingame::Phase::Caught);
        if (catchNo < 3) {
            rt.tick();
            EXPECT_EQ(p.ingame_state, Ingame::Phase::Play);
        }
    }
    const int time = p.stage_timer;
    EXPECT_EQ(p.state, StateBase::STATE_ACTIVE);
    rt.tick();
    EXPECT_EQ(game()->state_gameover->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(Data::ingame_taskdonetotal, 1);
    EXPECT_EQ(Data::ingame_score, time / 50);
    EXPECT_EQ(dynamic_cast<TarrowbyAndroid_Kissing_StateResult&>(*game()->state_gameover)
                  .bg->currentFrame(),
              2);
}

// Each stage's watchers as the table gives them, against the clips of its background.
TEST(KissingStage, EveryWatcherRangeLiesInItsClip) {
    app::Runtime rt{app::RuntimeConfig{}};
    for (std::size_t k = 0; k < Tables::stages.size(); ++k) {
        const Tables::Stage& s = Tables::stages[k];
        auto bg = plat::newClip(s.background);
        EXPECT_EQ(Assets::childClip(*bg, "orla").totalFrames(), 3) << k;
        EXPECT_EQ(s.stepMax, 300 + 100 * static_cast<int>(k));
        for (std::size_t i = 0; i < s.watchers.size(); ++i) {
            const Tables::Watcher& w = s.watchers[i];
            const plat::Clip& mc = Assets::childClip(*bg, "object" + std::to_string(i));
            EXPECT_GE(mc.totalFrames(), w.caughtStop) << k << "/" << i;
            // Ranges follow one another from frame 2: entering, stay, exiting, caught.
            EXPECT_EQ(w.enteringStart, 2);
            EXPECT_EQ(w.stayStart, w.enteringStop + 1) << k << "/" << i;
            EXPECT_EQ(w.exitingStart, w.stayStop + 1) << k << "/" << i;
            EXPECT_EQ(w.caughtStart, w.exitingStop + 1) << k << "/" << i;
            EXPECT_LE(w.caughtStart, w.caughtStop);
            for (const char* sound : {w.arrivalSound, w.caughtSound})
                if (*sound) {
                    EXPECT_TRUE(rt.platform().sounds->has(sound)) << sound;
                }
        }
        EXPECT_FALSE(bg->childClip("object" + std::to_string(s.watchers.size()))) << k;
    }
}

// Stage 4's first watcher may have an announce time of 0: it enters in the next update and
// enters for 77 updates with the alert looping; a press and release in between costs nothing.
TEST(KissingStage, AnnounceTimeZeroEntersInTheFirstUpdate) {
    app::Runtime rt{app::RuntimeConfig{}};
    // A seed whose first pick among four is watcher 0.
    std::uint64_t seed = 1;
    while (plat::Random(seed).next() >= 0.25) ++seed;
    open(rt, {2, 2, 2, 2, 2});
    startStage(rt, 4, seed);
    toPlay(rt);
    Ingame& p = play();
    ASSERT_EQ(p.watcher.stage_supervisorCurrentIdx, 0);
    rt.tick();
    EXPECT_EQ(p.watcher.stage_supervisorState, Watcher::Machine::Entering);
    rt.down(320, 600);
    rt.ticks(40);
    rt.up(320, 600);
    rt.ticks(36);
    EXPECT_EQ(p.watcher.stage_supervisorState, Watcher::Machine::Entering);
    EXPECT_TRUE(p.watcher.sound_sfx_alert->isPlaying);
    rt.tick();
    EXPECT_EQ(p.watcher.stage_supervisorState, Watcher::Machine::Staying);
    EXPECT_EQ(p.stage_step, 40);
    EXPECT_EQ(p.ui_health, 3);
    EXPECT_FALSE(p.watcher.sound_sfx_alert->isPlaying);
}

// The pause overlay holds every loop where it stands; Start brings back only those whose reason
// still holds. Losing focus also ends the kiss, whose finger-up went with the focus.
TEST(KissingStage, PauseHoldsTheLoopsAndFocusLossEndsTheKiss) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 2, 2, 2, 2});
    startStage(rt, 1);
    toPlay(rt);
    Ingame& p = play();
    ASSERT_EQ(p.watcher.stage_supervisorState, Watcher::Machine::Announced);
    rt.down(320, 600);
    rt.tick();
    ASSERT_TRUE(p.sound_sfx_kiss->isPlaying);
    ASSERT_TRUE(p.watcher.sound_sfx_alert->isPlaying);

    // Dragged onto the pause button and let go there: the overlay shows, both loops pause.
    rt.up(p.button_pause->getBounds().x + 10, p.button_pause->getBounds().y + 10);
    rt.tick();
    ASSERT_EQ(p.ingame_isActive, Ingame::Activity::Paused);
    EXPECT_FALSE(p.sound_sfx_kiss->isPlaying);
    EXPECT_FALSE(p.sound_sfx_kiss->isDonePlaying);
    EXPECT_FALSE(p.watcher.sound_sfx_alert->isPlaying);
    const int step = p.stage_step, timer = p.stage_timer, clock = p.watcher.stage_supervisorTimer;
    rt.ticks(30);
    EXPECT_EQ(p.stage_step, step);
    EXPECT_EQ(p.stage_timer, timer);
    EXPECT_EQ(p.watcher.stage_supervisorTimer, clock);
    tapAt(rt, "buttonStart");
    EXPECT_EQ(p.ingame_isActive, Ingame::Activity::Playing);
    EXPECT_TRUE(p.sound_sfx_kiss->isPlaying);
    EXPECT_TRUE(p.watcher.sound_sfx_alert->isPlaying);

    // Focus lost while kissing: overlay at once, kiss over, loops held; activation keeps the
    // overlay; Start brings back the alert alone.
    rt.down(320, 600);
    rt.tick();
    ASSERT_EQ(p.stage_state, Ingame::Kiss::Kissing);
    rt.deactivate();
    rt.tick();
    EXPECT_EQ(p.ingame_isActive, Ingame::Activity::Paused);
    EXPECT_EQ(p.stage_state, Ingame::Kiss::Apart);
    EXPECT_EQ(p.stage_dataCurrent->orla->currentFrame(), 1);
    EXPECT_FALSE(p.sound_sfx_kiss->isPlaying);
    EXPECT_FALSE(p.watcher.sound_sfx_alert->isPlaying);
    rt.activate();
    rt.tick();
    EXPECT_EQ(p.ingame_isActive, Ingame::Activity::Paused);
    EXPECT_FALSE(p.watcher.sound_sfx_alert->isPlaying);
    tapAt(rt, "buttonStart");
    EXPECT_EQ(p.ingame_isActive, Ingame::Activity::Playing);
    EXPECT_FALSE(p.sound_sfx_kiss->isPlaying);
    EXPECT_EQ(p.watcher.sound_sfx_alert->isPlaying,
              p.watcher.stage_supervisorState == Watcher::Machine::Announced ||
                  p.watcher.stage_supervisorState == Watcher::Machine::Entering);
    const int steps = p.stage_step;
    rt.ticks(5);
    EXPECT_EQ(p.stage_step, steps);  // no kiss goes on with no finger down
}

// The buttons act only in play; the back key leaves for the stage map in every phase, and the
// map does not act on that same press.
TEST(KissingStage, ButtonsOnlyInPlayBackKeyAlwaysToTheStageMap) {
    app::Runtime rt{app::RuntimeConfig{}};
    open(rt, {2, 2, 2, 2, 2});
    startStage(rt, 0);
    Ingame& p = play();
    tapAt(rt, "button_pause");
    EXPECT_EQ(p.ingame_isActive, Ingame::Activity::Playing);
    tapAt(rt, "button_sound");
    EXPECT_TRUE(Data::sound_isPlaying);
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(game()->state_map->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(game()->state, StateBase::STATE_ACTIVE);
    EXPECT_FALSE(p.watcher.sound_sfx_alert->isPlaying);
    EXPECT_EQ(Main::game->state_ui->state, StateBase::STATE_IDLE);
}

}  // namespace
