// Await lines wait for what a script means (an object shown, a dump value) instead of a count of
// ticks: they go on as soon as it holds, fail with their own status and say what they waited
// for once their ticks run out, and keep what they saw happen for the next dump line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/Runtime.h"
#include "app/ScriptRunner.h"

namespace {

struct Outcome {
    int status;
    std::uint64_t ticks;
    std::string out, err;
};

Outcome play(const std::string& script) {
    app::Runtime rt{app::RuntimeConfig{}};
    app::ScriptRunner runner(rt, [&] { rt.tick(); });
    std::istringstream in(script);
    std::ostringstream out, err;
    const int status = runner.run(in, out, err);
    return {status, rt.tickCount(), out.str(), err.str()};
}

// The preloader hands over to the main menu on the 76th tick.
constexpr std::uint64_t kMenu = 76;

TEST(Await, GoesOnAsSoonAsItHoldsOrFailsWithItsStatusAndWhatItWaitedFor) {
    const struct {
        const char* script;
        int status;
        std::uint64_t ticks;
        const char* says;  // in standard error; empty: nothing there
    } cases[] = {
        // Found late: as soon as the menu's button is shown, whatever its limit.
        {"await @buttonStart", 0, kMenu, ""},
        {"await @mainmenu_start 500", 0, kMenu, ""},
        {"await /states/@TarrowbyAndroid_StateMainmenu/life 1", 0, kMenu, ""},
        // Found at once: no tick passes.
        {"frames 80\nawait @buttonStart\nawait /tick 80", 0, 80, ""},
        {"await /tick 0 0", 0, 0, ""},
        // A number equals its float form, as the dump prints either.
        {"frames 3\nawait /tick 3.0", 0, 3, ""},
        // Timed out: the limit's ticks ran, then status 4 with the line and what it waited for.
        {"frames 1\nawait @buttonStart 10", 4, 11,
         "line 2: await timed out after 10 ticks waiting "
         "for @buttonStart (nothing of that name)"},
        {"await /tick 500 20", 4, 20, "waiting for /tick to be 500 (it is 20)"},
        {"await /states/@NoSuchState/life 1 5", 4, 5, "(nothing there)"},
        {"await /data/sound_bgm/isPlaying \"yes\" 3", 4, 3, "to be \"yes\""},
        {"await /no/such/field [1, 2] 2", 4, 2, "to be [1,2] (nothing there)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Outcome r = play(c.script);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.ticks, c.ticks);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    // Malformed: status 2 before any tick, with the line and the form wanted.
    for (const char* bad :
         {"await", "await @buttonStart soon", "await @buttonStart 5 6", "await /tick",
          "await /tick 5 -1", "await tick 5", "await /a~2 1", "await /tick [1, 2"}) {
        SCOPED_TRACE(bad);
        const Outcome r = play(std::string("# a comment\n") + bad);
        EXPECT_EQ(r.status, app::ScriptRunner::kMalformed);
        EXPECT_EQ(r.ticks, 0u);
        EXPECT_NE(r.err.find("script line 2: "), std::string::npos) << r.err;
        const bool pointer =
            r.err.find("await wants a JSON pointer, got '/a~2'") != std::string::npos;
        EXPECT_TRUE(pointer || r.err.find("expected 'await @NAME [N]' or 'await /json/pointer "
                                          "VALUE [N]'") != std::string::npos)
            << r.err;
    }
}

TEST(Await, WhatHappensWhileWaitingShowsInTheNextDumpOnce) {
    // The main music starts with the menu, while the await looks at dumps every tick.
    const Outcome r = play("frames 1\ndump\nawait /data/sound_bgm/isPlaying true\ndump\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream lines(r.out);
    std::string first, second, third;
    std::getline(lines, first);
    std::getline(lines, second);
    std::getline(lines, third);
    EXPECT_EQ(nlohmann::json::parse(second)["tick"], kMenu);
    EXPECT_EQ(nlohmann::json::parse(second)["sounds"], nlohmann::json::array({"bgm"}));
    EXPECT_EQ(nlohmann::json::parse(third)["sounds"], nlohmann::json::array());
}

}  // namespace
