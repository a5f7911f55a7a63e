/*
 * Checks the award notice and the log overlay on a launched game. Awards wait in a queue, and the
 * notice shows them one by one with a rest between; log lines go into a text field that sheds old
 * lines once it is too tall. Both belong to screens that are built on the first tick, so notice()
 * and gameLog() may be used only after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "platform/display/TextField.h"

namespace {

using Notice = TarrowbyAndroid_StateAchievementNotification;
using Log = TarrowbyAndroid_StateLog;

Notice& notice() {
    return *Main::game->state_achievementNotif;
}
Log& gameLog() {
    return *Main::game->state_log;
}

// The checked frames are twice the achievement's number plus 2: 0 shows frame 2, 7 shows 16 and 17
// shows 36.
int icoFrame() {
    return notice().icons_mc->childClip("objectInside")->childClip("ico")->currentFrame();
}
std::string noticeText() {
    return notice().icons_mc->childClip("objectInside")->childText("textinside")->text();
}

// Taking the dump also empties its list of sounds, so each call counts only what started since the
// last one, and a call with its result dropped is a reset.
int started(app::Runtime& rt, const std::string& sound) {
    int n = 0;
    const nlohmann::json d = rt.dump();
    for (const auto& s : d["sounds"]) n += s == sound;
    return n;
}

TEST(AwardNotice, QueuedAwardsShowOneAtATimeInOrderWithARestBetween) {
    app::Runtime rt{app::RuntimeConfig{}};
    rt.tick();
    const int frames = notice().icons_mc->totalFrames();
    ASSERT_GT(frames, 2);
    EXPECT_FALSE(notice().icons_mc->visible);  // the resting frame shows nothing
    started(rt, "sfx_awards");

    notice().addIcon(7);
    notice().addIcon(0);
    rt.tick();
    EXPECT_EQ(notice().gameState, Notice::GAMESTATE_PLAYING);
    EXPECT_EQ(icoFrame(), 16);
    EXPECT_EQ(noticeText(), "That\u2019s Amore");
    EXPECT_EQ(notice().icons_waitingID.size(), 1u);
    EXPECT_EQ(started(rt, "sfx_awards"), 1);

    rt.ticks(frames - 1);  // the clip has reached its last frame and is sent back
    EXPECT_EQ(notice().gameState, Notice::GAMESTATE_IDLE);
    EXPECT_EQ(notice().icons_mc->currentFrame(), 1);
    // The idle state lasts until this tick, which takes the second award from the queue.
    rt.tick();
    EXPECT_EQ(notice().gameState, Notice::GAMESTATE_PLAYING);
    EXPECT_EQ(icoFrame(), 2);
    EXPECT_EQ(noticeText(), "I Love Sour Candy");
    EXPECT_TRUE(notice().icons_waitingID.empty());
}

TEST(AwardNotice, WaitsWhileTheApplicationIsAwayAndShowsSilentlyWithSoundOff) {
    app::Runtime rt{app::RuntimeConfig{}};
    rt.tick();
    started(rt, "sfx_awards");
    TarrowbyAndroid_Data::sound_isPlaying = false;
    rt.deactivate();
    rt.tick();
    // The award is queued while the application is away, and the twenty ticks that follow must not
    // start its notice.
    TarrowbyAndroid_Data::achievement_award(17);
    rt.ticks(20);
    EXPECT_EQ(notice().gameState, Notice::GAMESTATE_IDLE);
    rt.activate();
    rt.tick();
    EXPECT_EQ(notice().gameState, Notice::GAMESTATE_PLAYING);
    EXPECT_EQ(icoFrame(), 36);
    // Covers everything since the reset at the top of the test: the notice was shown, yet no sound
    // started.
    EXPECT_EQ(started(rt, "sfx_awards"), 0);

    // Away mid-notice: it neither ends nor moves on until the player is back.
    rt.ticks(5);
    const int frame = notice().icons_mc->currentFrame();
    rt.deactivate();
    rt.ticks(200);
    EXPECT_EQ(notice().icons_mc->currentFrame(), frame);
    EXPECT_EQ(notice().gameState, Notice::GAMESTATE_PLAYING);
}

TEST(LogOverlay, LinesWrittenBeforeTheLogExistsAreWrittenFirst) {
    app::Runtime rt{app::RuntimeConfig{}};
    Log::writeLog("before the screens");  // the game object exists, its screens do not yet
    rt.tick();
    Log::writeLog("after");
    std::vector<std::string> lines = gameLog().lines();
    // Only the first and last lines are pinned, so the game may write lines of its own between
    // them.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "before the screens");
    EXPECT_EQ(lines.back(), "after");
}

TEST(LogOverlay, IsSeenOnlyWithTheDebugSwitch) {
    {
        // The block ends this runtime before the second one is launched with the switch on.
        app::Runtime rt{app::RuntimeConfig{}};
        rt.tick();
        // Passes when the clip cannot be found as well as when it exists off the stage.
        EXPECT_FALSE(rt.locate("debugLog").has_value() && gameLog().debugLog->onStage());
    }
    app::Runtime rt{app::RuntimeConfig{}};
    TarrowbyAndroid_Data::DEBUG_LOG = true;  // read when the log is built, on the first frame
    rt.tick();
    EXPECT_TRUE(gameLog().debugLog->onStage());
}

TEST(LogOverlay, DropsOneOldestLinePerWriteOnceTheTextIsTooTall) {
    app::Runtime rt{app::RuntimeConfig{}};  // DEBUG_LOG off: kept and trimmed all the same
    rt.tick();
    plat::TextField& field = *gameLog().debugLogText();
    int n = 0;
    auto line = [](int i) { return "line " + std::to_string(i); };
    // Fill until a write first drops a line; the field stood just under the limit before it.
    std::size_t before = 0;
    // Each write adds a line until one also drops a line, which leaves the count equal to before
    // and ends the loop. The cap of 500 ends it if nothing is ever dropped.
    do {
        before = gameLog().lines().size();
        gameLog().write(line(n++));
    } while (gameLog().lines().size() > before && n < 500);
    ASSERT_LT(n, 500);
    std::vector<std::string> lines = gameLog().lines();
    EXPECT_EQ(lines.size(), before);
    EXPECT_EQ(lines.back(), line(n - 1));
    EXPECT_LE(field.textHeight(), Log::LOG_HEIGHT_MAX);

    const std::string oldest = lines[0], next = lines[1];
    // Three lines in and one out make two more: 40 lines would become 42.
    gameLog().write("first\nsecond\nthird");  // one entry of three lines drops one line only
    lines = gameLog().lines();
    EXPECT_EQ(lines.size(), before + 2);
    EXPECT_EQ(lines.front(), next);
    EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
              std::vector<std::string>({"first", "second", "third"}));
    // Dropping a single line does not make room for three, so the field stays over the limit. The
    // next write again trades one line for one: the count holds, and the excess is not worked off.
    EXPECT_GT(field.textHeight(), Log::LOG_HEIGHT_MAX);
    gameLog().write("more");
    EXPECT_EQ(gameLog().lines().size(), before + 2);
}

}  // namespace
