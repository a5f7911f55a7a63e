/*
 * Plays office mini-games through a runtime, by taps and single ticks, and checks the supervisor's
 * phases, the sounds, the kissing side game, the win and the back key. Tests start a game from its
 * table as a FakeMiniGame, whose tasks can be finished by a call, except the last, which goes
 * through the real factory to the title screen. Sounds come from the dump, which lists those
 * started since the dump before it, so a dump with its result dropped clears the list.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../office/OfficeWorld.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateIngame.h"
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateIngame.h"
#include "TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateIngame.h"

namespace {

using office::FakeMiniGame;
using office::tapAt;
using Ingame = TarrowbyAndroid_OfficeIngame;
using Data = TarrowbyAndroid_Data;

int countOf(const nlohmann::json& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
}

// Ticks first and looks afterwards, so even a phase already in force costs one tick. Returns the
// ticks taken, from 1 to limit, or -1 if the phase never came.
int until(app::Runtime& rt, const Ingame& play, int phase, int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
        rt.tick();
        if (play.supervisor_state == phase) return n;
    }
    return -1;
}

TEST(Probe, DeactivateWhilePausedAndActivate) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_CS_StateIngame::TABLE());
    Ingame& play = *m->play;
    EXPECT_TRUE(play.sound_sfx_alert->isPlaying);
    // A pause leaves the alert playing; only leaving the application silences it, together with
    // the music.
    tapAt(rt, "button_pause");
    EXPECT_TRUE(play.sound_sfx_alert->isPlaying);
    rt.deactivate();
    rt.tick();
    EXPECT_FALSE(play.sound_sfx_alert->isPlaying);
    EXPECT_FALSE(m->sound_bgm->isPlaying);
    rt.activate();
    rt.tick();
    // Coming back restarts the alert but not the play: ingame_isActive is 1 until the tap on
    // buttonStart brings it to 0.
    EXPECT_EQ(play.ingame_isActive, 1);
    EXPECT_TRUE(play.sound_sfx_alert->isPlaying);
    tapAt(rt, "buttonStart");
    EXPECT_EQ(play.ingame_isActive, 0);
}

TEST(Probe, SoundToggleDuringApproachAndWatch) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_CS_StateIngame::TABLE());
    Ingame& play = *m->play;
    tapAt(rt, "button_sound");
    EXPECT_FALSE(play.sound_sfx_alert->isPlaying);
    tapAt(rt, "button_sound");
    EXPECT_TRUE(play.sound_sfx_alert->isPlaying);
    until(rt, play, 2);
    // Off and on again, as above, but in phase 2 the alert must stay silent, while during the
    // approach the second tap brought it back.
    tapAt(rt, "button_sound");
    tapAt(rt, "button_sound");
    EXPECT_FALSE(play.sound_sfx_alert->isPlaying);
}

TEST(Probe, KissSideGamePressReleaseAndPointer) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_Cinema2_StateIngame::TABLE());
    Ingame& play = *m->play;
    until(rt, play, 2);
    EXPECT_FALSE(Main::game->state_ui->supervisorwarning_isAdded);
    rt.move(100, 900);
    rt.tick();
    EXPECT_EQ(play.sidegame_pointer->x, 100);
    EXPECT_EQ(play.sidegame_pointer->y, 900);
    auto orla = rt.locate("orla");
    ASSERT_TRUE(orla);
    // Clears the sounds started so far, so the count below covers the press alone.
    rt.dump();
    rt.down(orla->x, orla->y);
    rt.tick();  // the press, then held update 1
    EXPECT_EQ(play.sidegame_state, 1);
    EXPECT_EQ(play.orla_currentAnimation, 5);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_kiss"), 1);
    // The kiss sound repeats while the press is held: update 1 starts it, updates 2 to 18 are
    // silent and update 19 starts it again, 18 updates apart.
    rt.ticks(17);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_kiss"), 0);
    rt.tick();
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_kiss"), 1);
    rt.up(orla->x, orla->y);
    rt.tick();
    EXPECT_EQ(play.sidegame_state, 0);
    EXPECT_NE(play.orla_currentAnimation, 5);
    // The return to phase 0 closes the side game: the pointer is hidden and back at x 545, and the
    // task buttons show again.
    until(rt, play, 0);
    EXPECT_EQ(play.sidegame_pointer->x, 545);
    EXPECT_TRUE(play.tasks_button_container.visible);
    EXPECT_FALSE(play.sidegame_pointer->visible);
}

TEST(Probe, CinemaBarFullBeforeSeventhWinsOnCompletion) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_Cinema2_StateIngame::TABLE());
    Ingame& play = *m->play;
    // Finishes and closes six of the seven tasks, which leaves the seventh as the only one open.
    for (int i = 0; i < 6; ++i) {
        tapAt(rt, play.tasks_buttons[i]->name);
        m->tasks[i]->finish();
        tapAt(rt, "tasks_buttonClose");
    }
    // Sets the flag directly instead of holding the kiss until the bar fills. With the bar done
    // first, finishing the seventh task has to bring up the win by itself.
    play.sidegame_workprogressbar_isDone = true;
    tapAt(rt, play.tasks_buttons[6]->name);
    m->tasks[6]->finish();
    EXPECT_EQ(office::activeSub(rt), "FakeCongratulations");
    EXPECT_EQ(Data::achievement_value[18], 1);
}

TEST(Probe, VDayWatchedPoseHeldAndWatcherFrames) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_VDay2015_StateIngame::TABLE());
    Ingame& play = *m->play;
    // Phase 2 puts the supervisor's clip on frame 2 and orla's on frame 4 and stops her counting;
    // phase 0 brings back frame 1 and animation 1.
    until(rt, play, 2);
    EXPECT_EQ(play.supervisor_mc->currentFrame(), 2);
    EXPECT_EQ(play.orla_mc->currentFrame(), 4);
    EXPECT_FALSE(play.orla_isKeepCounting);
    until(rt, play, 0);
    EXPECT_EQ(play.orla_currentAnimation, 1);
    EXPECT_EQ(play.supervisor_mc->currentFrame(), 1);
}

TEST(Probe, TitleBackKeyAndSound) {
    app::Runtime rt{office::config()};
    office::toMenuAndLeave(rt);
    MiniGameBase* m = TarrowbyAndroid_MiniGameFactory::start(0);
    rt.tick();
    tapAt(rt, "buttonSound");
    EXPECT_FALSE(Data::sound_isPlaying);
    EXPECT_FALSE(m->sound_bgm->isPlaying);
    // Clears the sounds of the tap, so a click found afterwards could only come from the back key,
    // which must make none with the sound off.
    rt.dump();
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_click"), 0);
    EXPECT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(m->state, StateBase::STATE_IDLE);
}

}  // namespace
