/*
 * Checks the rules the rest of the game rests on: screen margins, how input passes through a list
 * of states, the preloader's hand-over and the sound switch. The margin and pass tests call the
 * code directly, the latter with Probe states on a bare container. The others run a whole Runtime
 * tick by tick and read the state lives and data from its dump.
 */
#include <gtest/gtest.h>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/Music.h"
#include "game/StatePass.h"
#include "game/TarrowbyAndroid_Data.h"

namespace {

TEST(Margins, FollowTheWorkedValues) {
    struct Case {
        int w, h;
        bool top;
        int wp, hp;
    };
    // Margins depend on the aspect ratio, not the resolution: the three 9:16 sizes all give 75.
    // 640x960 is 2:3 and needs none. Narrower screens get a height margin, while the wider 3:4
    // ones get a width margin and are pinned to the top.
    const Case cases[] = {{640, 960, false, 0, 0},    {720, 1280, false, 0, 75},
                          {1080, 1920, false, 0, 75}, {1440, 2560, false, 0, 75},
                          {800, 1280, false, 0, 30},  {1200, 1920, false, 0, 30},
                          {480, 800, false, 0, 49},   {1080, 2400, false, 0, 156},
                          {768, 1024, true, 36, 0},   {1536, 2048, true, 36, 0}};
    for (const Case& c : cases) {
        Main::Margins m = Main::computeMargins(c.w, c.h);
        EXPECT_EQ(m.pinnedTop, c.top) << c.w << "x" << c.h;
        EXPECT_EQ(m.widthPlus, c.wp) << c.w << "x" << c.h;
        EXPECT_EQ(m.heightPlus, c.hp) << c.w << "x" << c.h;
    }
}

// A state that records what reached it and can act like a screen that moves on.
class Probe : public StateBase {
  public:
    using StateBase::StateBase;
    std::function<void()> onRelease;
    bool consumeKey = false;
    int releases = 0, keys = 0;
    bool mouseUp(int, int) override {
        ++releases;
        if (onRelease) onRelease();
        // Returning false leaves the release unhandled, so it is not this state that ends the
        // pass.
        return false;
    }
    void keyboardDown(plat::KeyEvent& e) override {
        ++keys;
        if (consumeKey) e.handled = true;
    }
    const char* className() const override { return "Probe"; }
};

TEST(PassRules, AStateEnteredDuringAReleaseDoesNotActOnIt) {
    plat::Container layer;
    Probe a(&layer), b(&layer);
    a.onRelease = [&] {
        a.onExit();
        b.onEnter();
    };
    std::vector<StateBase*> list{&a, &b};
    a.onEnter();
    // Only a is active here, so only a counts the press. When a's release then enters b, b has no
    // pending press and must ignore the release although it stands later in the same list.
    StatePass::each(list, [](StateBase& s) { s.onMouseDown(1, 1); });
    StatePass::release(list, 1, 1);
    EXPECT_EQ(a.releases, 1);
    EXPECT_EQ(b.releases, 0);
    EXPECT_EQ(b.state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(b.clickedNum, 0);
}

TEST(PassRules, AKeyPassEndsAtTheFirstStateThatHandlesIt) {
    plat::Container layer;
    Probe a(&layer), b(&layer), c(&layer);
    b.consumeKey = true;
    for (Probe* p : {&a, &b, &c}) p->onEnter();
    std::vector<StateBase*> list{&a, &b, &c};
    plat::KeyEvent e;
    e.back = true;
    StatePass::key(list, e);
    EXPECT_EQ(a.keys, 1);
    EXPECT_EQ(b.keys, 1);
    EXPECT_EQ(c.keys, 0);
    EXPECT_TRUE(e.handled);
}

TEST(PassRules, PendingPressesGateReleases) {
    plat::Container layer;
    Probe a(&layer);
    a.onMouseDown(0, 0);  // idle: not counted
    a.onEnter();
    EXPECT_FALSE(a.onMouseUp(0, 0));
    EXPECT_EQ(a.releases, 0);
    a.onMouseDown(0, 0);
    a.onMouseDown(0, 0);
    a.onMouseUp(0, 0);
    a.onMouseUp(0, 0);
    // A third release for two presses: it is dropped, and the pending count stops at 0 instead of
    // going negative.
    a.onMouseUp(0, 0);
    EXPECT_EQ(a.releases, 2);
    EXPECT_EQ(a.clickedNum, 0);
    a.onPause({});
    a.onMouseDown(0, 0);  // paused: dropped
    a.onResume({});
    a.onMouseUp(0, 0);
    EXPECT_EQ(a.releases, 2);
}

// Gives -1 for a class that is not in the dump, which matches none of the lives expected here: 1
// for a running state, 4 for one not entered or already left, 5 for one paused by deactivation.
int lifeOf(const nlohmann::json& d, const char* cls) {
    for (auto& s : d["states"])
        if (s["class"] == cls) return s["life"];
    return -1;
}

TEST(Preloader, HandsOverOnTheSeventySixthFrame) {
    app::Runtime rt(app::RuntimeConfig{});
    rt.ticks(75);
    auto d = rt.dump();
    EXPECT_EQ(lifeOf(d, "TarrowbyAndroid_StatePreloader"), 1);
    EXPECT_EQ(lifeOf(d, "TarrowbyAndroid_StateMainmenu"), 4);
    EXPECT_EQ(d["data"]["sound_bgm"]["isPlaying"], false);
    rt.tick();
    d = rt.dump();
    EXPECT_EQ(lifeOf(d, "TarrowbyAndroid_StatePreloader"), 4);
    EXPECT_EQ(lifeOf(d, "TarrowbyAndroid_StateMainmenu"), 1);
    EXPECT_EQ(d["data"]["admob_canShow"], true);
    EXPECT_EQ(d["data"]["sound_bgm"]["isLooping"], true);
    EXPECT_FALSE(rt.quitRequested());
}

TEST(Preloader, DeactivationFreezesTheCountdown) {
    app::Runtime rt(app::RuntimeConfig{});
    rt.ticks(10);
    rt.deactivate();
    rt.ticks(200);
    EXPECT_EQ(lifeOf(rt.dump(), "TarrowbyAndroid_StatePreloader"), 5);
    rt.activate();
    // 10 ticks before the pause and 65 after it make 75, the last frame of the preloader; the 200
    // in between do not count.
    rt.ticks(65);
    EXPECT_EQ(lifeOf(rt.dump(), "TarrowbyAndroid_StatePreloader"), 1);
    rt.tick();
    EXPECT_EQ(lifeOf(rt.dump(), "TarrowbyAndroid_StateMainmenu"), 1);
}

TEST(Preloader, BackQuitsWithoutTheMenuOrTheMusic) {
    app::Runtime rt(app::RuntimeConfig{});
    rt.ticks(10);
    rt.keyBack();
    rt.tick();
    EXPECT_TRUE(rt.quitRequested());
    auto d = rt.dump();
    EXPECT_EQ(lifeOf(d, "TarrowbyAndroid_StatePreloader"), 4);
    EXPECT_EQ(lifeOf(d, "TarrowbyAndroid_StateMainmenu"), 4);
    // Quitting takes a different way out than the countdown: the preloader is left, but the steps
    // of the hand-over, adverts allowed, menu entered and theme started, do not happen.
    EXPECT_EQ(d["data"]["admob_canShow"], false);
    EXPECT_EQ(d["data"]["sound_bgm"]["isPlaying"], false);
}

TEST(SoundSwitch, PausesAndResumesTheMainThemeOnlyWhenItChanges) {
    app::Runtime rt(app::RuntimeConfig{});
    rt.ticks(76);  // main theme started by the hand-over
    Music& bgm = *TarrowbyAndroid_Data::sound_bgm;
    ASSERT_TRUE(bgm.isPlaying);
    TarrowbyAndroid_Data::sound_config(true);  // already on: nothing
    EXPECT_TRUE(bgm.isPlaying);
    TarrowbyAndroid_Data::sound_config(false, false);  // switch only
    EXPECT_FALSE(TarrowbyAndroid_Data::sound_isPlaying);
    EXPECT_TRUE(bgm.isPlaying);
    // Puts the switch back on without touching the music. Otherwise the later switch-off would be
    // no change and would not pause the theme.
    TarrowbyAndroid_Data::sound_config(true, false);
    rt.ticks(5);
    TarrowbyAndroid_Data::sound_config(false);
    EXPECT_FALSE(bgm.isPlaying);
    // Paused is told from finished by isDonePlaying staying false, with the position kept for
    // resuming.
    EXPECT_FALSE(bgm.isDonePlaying);
    double kept = bgm.position;
    EXPECT_GT(kept, 0);
    TarrowbyAndroid_Data::sound_config(true);
    EXPECT_TRUE(bgm.isPlaying);
}

}  // namespace
