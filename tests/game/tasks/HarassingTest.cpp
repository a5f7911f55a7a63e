#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"

namespace {

using Kids = TarrowbyAndroid_CS_TaskHarassing;
using Data = TarrowbyAndroid_Data;

// The board's host with the random source replaced by a fixed sequence of draws.
class ScriptedHost : public TaskHostGame {
  public:
    using TaskHostGame::TaskHostGame;
    double random() override {
        ++drawn;
        if (draws.empty()) return 0;
        const double d = draws.front();
        draws.pop_front();
        return d;
    }
    std::deque<double> draws;
    int drawn = 0;
};

class PopUpKids : public TaskWorld {
  protected:
    std::unique_ptr<Kids> make() {
        return std::make_unique<Kids>(scripted, TarrowbyAndroid_CS_Tables::harassing);
    }
    static std::vector<int> frames(const Kids& t) {
        std::vector<int> out;
        for (const auto& k : t.characters) out.push_back(k->currentFrame());
        return out;
    }
    static void pressKid(Kids& t, int kid) {
        const plat::Rect b = t.characters[static_cast<size_t>(kid)]->getBounds();
        t.mouseDown(static_cast<int>(b.x + b.width / 2), static_cast<int>(b.y + b.height / 2));
    }
    static void updates(Kids& t, int n) {
        for (int i = 0; i < n; ++i) t.update();
    }
    ScriptedHost scripted{&area, [this] { onDone(); }, parts};
};

TEST_F(PopUpKids, SpellsComeFromTheSeededDrawsInTheirOrder) {
    std::unique_ptr<Kids> t = make();
    // Entry: the kid (0.5 of three: kid 1), then its spell (1000 ms).
    scripted.draws = {0.5, 0.0};
    t->onEnter();
    EXPECT_EQ(frames(*t), std::vector<int>({2, 1, 2}));
    EXPECT_EQ(t->characters_timer, 1000);
    EXPECT_EQ(t->pointer->x, 540);
    EXPECT_EQ(t->pointer->y, 800);
    // The open spell ends in its 25th update; the closed spell is drawn then (1999 ms).
    scripted.draws = {0.9999};
    updates(*t, 24);
    EXPECT_EQ(t->characters_state, 1);
    t->update();
    EXPECT_EQ(t->characters_state, 0);
    EXPECT_EQ(t->characters_currentIndex, -1);
    EXPECT_EQ(t->characters_timer, 1999);
    EXPECT_EQ(frames(*t), std::vector<int>({2, 2, 2}));
    // Out of a closed spell the spell is drawn before the kid (0.0: kid 0), after 50 updates.
    scripted.draws = {0.25, 0.0};
    updates(*t, 49);
    EXPECT_EQ(t->characters_state, 0);
    t->update();
    EXPECT_EQ(t->characters_state, 1);
    EXPECT_EQ(t->characters_timer, 1250);
    EXPECT_EQ(frames(*t), std::vector<int>({1, 2, 2}));
}

TEST_F(PopUpKids, AMissBlocksPressesUntilThePointerHasPlayedWhileTheSpellsRunOn) {
    std::unique_ptr<Kids> t = make();
    scripted.draws = {0.0, 0.0};  // kid 0, 1000 ms
    t->onEnter();
    updates(*t, 20);
    pressKid(*t, 2);  // a hidden kid: a miss
    EXPECT_EQ(t->ingamestate, 1);
    EXPECT_EQ(t->pointer->currentFrame(), 2);
    EXPECT_TRUE(t->pointer->visible);
    EXPECT_EQ(started("sfx_blow"), 1);
    pressKid(*t, 0);  // the open kid, but the miss still plays: ignored, silent
    EXPECT_EQ(t->characters_state, 1);
    EXPECT_EQ(started("sfx_blow"), 0);
    updates(*t, 5);
    EXPECT_EQ(t->characters_state, 0);  // the open kid closes on time even so
    const int missUpdates = t->pointer->totalFrames() - 2;
    updates(*t, missUpdates - 6);
    EXPECT_EQ(t->ingamestate, 1);
    t->update();
    EXPECT_EQ(t->ingamestate, 0);
    EXPECT_EQ(t->pointer->currentFrame(), 1);
    EXPECT_EQ(t->pointer->x, 540);
    EXPECT_EQ(t->pointer->y, 800);
    pressKid(*t, 0);  // a closed spell: every press misses
    EXPECT_EQ(t->ingamestate, 1);
    EXPECT_EQ(Data::achievement_counter[0], 0);
}

TEST_F(PopUpKids, EachHitPopsAndEscapesOnItsFramesAndTheNextKidShowsAtOnce) {
    int calls = 0;
    onDone = [&] { ++calls; };
    std::unique_ptr<Kids> t = make();
    scripted.draws = {0.5, 0.0};
    t->onEnter();
    ASSERT_GE(t->characters[0]->totalFrames(), 26);
    for (int hit = 0; hit < 3; ++hit) {
        const int kid =
            t->characters_exsistedIndex[static_cast<size_t>(t->characters_currentIndex)];
        pressKid(*t, kid);
        EXPECT_EQ(t->characters_state, 2);
        EXPECT_EQ(t->characters[static_cast<size_t>(kid)]->currentFrame(), 3);
        EXPECT_FALSE(t->pointer->visible);
        EXPECT_EQ(Data::achievement_counter[0], hit + 1);
        EXPECT_EQ(rt.dump()["stores"]["Achievements"]["counter"][0], hit + 1);
        sounds();
        updates(*t, 12);
        EXPECT_EQ(started("sfx_pop"), 0);
        t->update();  // frame 16, 520 ms after the press
        EXPECT_EQ(started("sfx_pop"), 1);
        EXPECT_TRUE(t->pointer->visible);
        updates(*t, 9);
        EXPECT_EQ(started("sfx_escape"), 0);
        t->update();  // frame 26
        EXPECT_EQ(started("sfx_escape"), 1);
        // While a hit kid plays no kid is open: a press misses.
        const int left = static_cast<int>(t->characters_exsistedIndex.size());
        scripted.draws = {0.0, 0.0};
        const int before = scripted.drawn;
        while (t->characters_state == 4 && !t->task_isDone) t->update();
        EXPECT_EQ(static_cast<int>(t->characters_exsistedIndex.size()), left - 1);
        EXPECT_EQ(t->characters[static_cast<size_t>(kid)]->currentFrame(),
                  t->characters[static_cast<size_t>(kid)]->totalFrames());
        if (hit < 2) {
            // The next kid shows in the same update, without a closed spell.
            EXPECT_EQ(t->characters_state, 1);
            EXPECT_EQ(scripted.drawn - before, 2);
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t->task_isDone);
    EXPECT_FALSE(t->pointer->visible);
    EXPECT_EQ(t->characters_labeledTotal, 3);
    t->mouseDown(0, 0);
    EXPECT_EQ(started("sfx_blow"), 0);
}

TEST_F(PopUpKids, TheNinthKidFedEarnsTheCountedAwardOnceAndClosingKeepsTheCount) {
    TarrowbyAndroid_StateAchievementNotification& notice = *Main::game->state_achievementNotif;
    notice.icons_waitingID.clear();
    Data::achievement_counter[0] = 7;
    std::unique_ptr<Kids> t = make();
    t->onEnter();
    pressKid(*t, t->characters_exsistedIndex[static_cast<size_t>(t->characters_currentIndex)]);
    t->onExit();  // closed mid-sequence: the hit stays counted
    EXPECT_EQ(rt.dump()["stores"]["Achievements"]["counter"][0], 8);
    EXPECT_TRUE(notice.icons_waitingID.empty());
    t->onEnter();
    EXPECT_EQ(frames(*t).size(), 3u);
    for (int i = 0; i < 2; ++i) {
        pressKid(*t, t->characters_exsistedIndex[static_cast<size_t>(t->characters_currentIndex)]);
        while (t->characters_state != 1 && !t->task_isDone) t->update();
    }
    const nlohmann::json stores = rt.dump()["stores"]["Achievements"];
    EXPECT_EQ(stores["counter"][0], 9);
    EXPECT_EQ(stores["value"][0], 1);
    EXPECT_EQ(notice.icons_waitingID, std::deque<int>({0}));
}

}  // namespace
