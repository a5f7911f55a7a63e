// Each screen has what it leads to warmed as it opens, the likeliest first: the tests record the
// trees the game hands to the renderer's warming, by their names.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameSteps.h"
#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"
#include "platform/display/DisplayObject.h"

namespace {

// GoogleTest builds a new fixture for each test, so the runtime and the recorded names start
// afresh every time.
class WarmTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Names are appended in call order, repeats included, which is what lets the tests compare
        // positions.
        Main::platform().warmTree = [this](const plat::DisplayObject& tree) {
            warmed.push_back(tree.name);
        };
        gamesteps::toMap(rt);
    }
    // What the tap on name warmed, in order.
    std::vector<std::string> tap(const std::string& name) {
        // Drops what earlier steps recorded, so the result belongs to this tap alone.
        warmed.clear();
        gamesteps::tapAt(rt, name);
        return warmed;
    }
    // Whether `first` was warmed before `then` (both warmed).
    static bool before(const std::vector<std::string>& w, const std::string& first,
                       const std::string& then) {
        // Compares first occurrences: for {A, B, A}, A is before B but B is not before A. A name
        // that was not warmed gives false.
        auto a = std::find(w.begin(), w.end(), first), b = std::find(w.begin(), w.end(), then);
        return a != w.end() && b != w.end() && a < b;
    }

    app::Runtime rt{app::RuntimeConfig{}};
    std::vector<std::string> warmed;
};

const char* const kMap = "TarrowbyAndroid_StateMap";

TEST_F(WarmTest, OfficeRoadsWarmTheBoardThenTheMapAndThePauseWarmsTheMap) {
    auto title = tap("map_game_candystore");
    EXPECT_TRUE(before(title, "TarrowbyAndroid_CS_StateIngame", kMap))
        << ::testing::PrintToString(title);
    // Only moves on to the screen with the pause button; its own warming is not checked.
    tap("buttonStart");
    auto paused = tap("button_pause");
    EXPECT_NE(std::find(paused.begin(), paused.end(), kMap), paused.end());
}

TEST_F(WarmTest, TheAwardBookWarmsTheMapBehindBack) {
    auto book = tap("buttonAwards");
    EXPECT_NE(std::find(book.begin(), book.end(), kMap), book.end());
}

TEST_F(WarmTest, KissingScreensWarmWhereTheirButtonsLead) {
    // The minigame is started directly below instead of by a tap, so the map is left by hand.
    Main::game->state_map->onExit();
    TarrowbyAndroid_Data::trophy_value = {2, 0, 0, 0, 0};
    // No tap() here to clear the list, so names recorded so far are dropped by hand.
    warmed.clear();
    ASSERT_TRUE(TarrowbyAndroid_MiniGameFactory::start(5));
    rt.tick();
    // A copy, since the next tap() empties the list.
    const std::vector<std::string> title = warmed;
    EXPECT_TRUE(before(title, "TarrowbyAndroid_Kissing_StateMap", kMap))
        << ::testing::PrintToString(title);
    auto stageMap = tap("buttonStart");
    EXPECT_TRUE(before(stageMap, "TarrowbyAndroid_Kissing_StateIngame", kMap));
    // With the check above, this fixes the whole order: ingame, map, trophy.
    EXPECT_TRUE(before(stageMap, kMap, "TarrowbyAndroid_Kissing_StateTrophy"));
    auto trophy = tap("buttonTrophy");
    EXPECT_NE(std::find(trophy.begin(), trophy.end(), "TarrowbyAndroid_Kissing_StateMap"),
              trophy.end());
}

}  // namespace
