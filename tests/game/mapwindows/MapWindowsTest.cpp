// The map's rating, feedback and unlock windows, played through the headless harness.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../GameSteps.h"
#include "app/Runtime.h"
#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"

namespace {

using gamesteps::countOf;
using gamesteps::tapAt;
using gamesteps::toMap;

using Data = TarrowbyAndroid_Data;
using Map = TarrowbyAndroid_StateMap;

Map& map() {
    return *Main::game->state_map;
}

// Calls the state's own exit and entry without a tick, so whatever the map reads on entering is
// read again at once.
void reenterMap() {
    map().onExit();
    map().onEnter();
}

// The links opened among a dump's calls, as [url, window].
std::vector<std::vector<std::string>> linksIn(const nlohmann::json& calls) {
    // Takes the calls array itself, not the whole dump, and keeps the order in which the links
    // were opened.
    std::vector<std::vector<std::string>> out;
    for (const auto& c : calls)
        if (c["service"] == "link" && c["op"] == "open")
            out.push_back({c["args"][0].get<std::string>(), c["args"][1].get<std::string>()});
    return out;
}

// Counts the calls to the lookup service whatever their operation, so a result of 0 means it was
// not asked at all.
int lookups(const nlohmann::json& calls) {
    int n = 0;
    for (const auto& c : calls)
        if (c["service"] == "appLookup") ++n;
    return n;
}

// On the map with the click's voice over, so every button tapped next is heard.
void quietMap(app::Runtime& rt) {
    toMap(rt);
    rt.ticks(60);
    rt.dump();
}

// Raises the rating request as the Valentine's Day 2015 results do, and comes back to the map.
void openRating(app::Runtime& rt) {
    // Must be set before the map is entered again, because the entry is what reads the request and
    // clears it.
    Data::rating_open = true;
    reenterMap();
    rt.tick();
}

// The process id keeps test processes running side by side apart, and remove_all clears anything
// left under the same name. The caller deletes the directory when done.
std::string tempDir(const char* tag) {
    const auto dir = std::filesystem::temp_directory_path() /
                     (std::string("tarrowby_") + tag + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

TEST(RatingWindow, TheRequestIsReadOnceOnEnteringTheMapAndNotKeptAcrossRestarts) {
    const std::string dir = tempDir("rating");
    app::RuntimeConfig cfg;
    // Both runtimes below share this directory, so the second one starts from whatever the first
    // has saved.
    cfg.dataDir = dir;
    {
        // The inner scope ends this runtime before the second opens the same data directory.
        app::Runtime rt{cfg};
        toMap(rt);
        EXPECT_EQ(map().ingamestate, Map::WINDOW_NONE);
        openRating(rt);
        EXPECT_FALSE(Data::rating_open);
        EXPECT_EQ(map().ingamestate, Map::WINDOW_RATING);
        EXPECT_TRUE(rt.locate("ratingwindow_5star"));
        // The back key leaves with the window dropped and its choice never taken.
        rt.dump();
        rt.keyBack();
        rt.tick();
        EXPECT_EQ(Main::game->state_mainmenu->state, StateBase::STATE_ACTIVE);
        EXPECT_FALSE(map().ratingwindow_bg);
        EXPECT_TRUE(linksIn(rt.dump()["calls"]).empty());
        // Shown once per request: the next visit has no window.
        reenterMap();
        EXPECT_EQ(map().ingamestate, Map::WINDOW_NONE);
        EXPECT_FALSE(rt.locate("ratingwindow_bg"));
        Data::rating_open = true;  // raised, then the game is left before the map reads it
    }
    app::Runtime rt{cfg};
    toMap(rt);
    // Data is static and outlives the first runtime, so the true set above was still there when
    // the second started. Together with WINDOW_NONE below, this shows that the request was dropped
    // and not shown.
    EXPECT_FALSE(Data::rating_open);
    EXPECT_EQ(map().ingamestate, Map::WINDOW_NONE);
    std::filesystem::remove_all(dir);
}

TEST(RatingWindow, EachChoiceClosesItWithOneClickAndOnlyFiveStarsOpensTheStore) {
    // For the tapped button, the window state that must follow and the exact list of links opened,
    // where an empty list means none.
    struct Case {
        const char* button;
        int state;
        std::vector<std::vector<std::string>> links;
    };
    const Case cases[] = {
        {"ratingwindow_close", Map::WINDOW_NONE, {}},
        {"ratingwindow_14star", Map::WINDOW_FEEDBACK, {}},
        {"ratingwindow_5star", Map::WINDOW_NONE, {{Data::rating_link, "_blank"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // A fresh launch per case, so no window or sound carries over from the previous choice.
        app::Runtime rt{app::RuntimeConfig{}};
        quietMap(rt);
        openRating(rt);
        rt.dump();
        tapAt(rt, c.button);
        EXPECT_EQ(map().ingamestate, c.state);
        EXPECT_FALSE(map().ratingwindow_bg);
        EXPECT_FALSE(rt.locate("ratingwindow_icon"));
        // The feedback window must be present for the one choice that leads to it and absent for
        // the others.
        EXPECT_EQ(static_cast<bool>(rt.locate("feedbackwindow_bg")),
                  c.state == Map::WINDOW_FEEDBACK);
        const nlohmann::json d = rt.dump();
        // Just the choice's own click, since the dump before the tap cleared earlier sounds.
        EXPECT_EQ(countOf(d["sounds"], "sfx_click"), 1);
        EXPECT_EQ(linksIn(d["calls"]), c.links);
    }
}

TEST(RatingWindow, TheMapUnderAnOpenWindowTakesNoTap) {
    app::Runtime rt{app::RuntimeConfig{}};
    quietMap(rt);
    openRating(rt);
    rt.dump();
    // Beside the buttons inside the window, then on the map's own controls around it.
    rt.tap(320, 250);
    rt.tick();
    for (const char* name : {"buttonHome", "buttonAwards", "buttonPlaymoregames", "buttonSound"})
        tapAt(rt, name);
    // Each control would leave a trace if it answered: a change of state, the sound switched off,
    // a link or a click. The checks from here on look for all of these.
    EXPECT_EQ(map().state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(map().ingamestate, Map::WINDOW_RATING);
    EXPECT_TRUE(Data::sound_isPlaying);
    const nlohmann::json d = rt.dump();
    EXPECT_EQ(countOf(d["sounds"], "sfx_click"), 0);
    for (const auto& c : d["calls"]) EXPECT_NE(c["service"], "link") << c.dump();
}

TEST(FeedbackWindow, NotNowAndCloseDropItAndEmailUsOpensTheFeedbackMail) {
    for (const char* button :
         {"feedbackwindow_notnow", "feedbackwindow_close", "feedbackwindow_emailus"}) {
        SCOPED_TRACE(button);
        app::Runtime rt{app::RuntimeConfig{}};
        quietMap(rt);
        openRating(rt);
        tapAt(rt, "ratingwindow_14star");
        // Lets the click of the previous button end, so that the click of the next one is heard
        // and counted.
        rt.ticks(20);
        rt.dump();
        tapAt(rt, button);
        EXPECT_EQ(map().ingamestate, Map::WINDOW_NONE);
        EXPECT_FALSE(map().feedbackwindow_bg);
        EXPECT_FALSE(rt.locate("feedbackwindow_emailus"));
        const nlohmann::json d = rt.dump();
        EXPECT_EQ(countOf(d["sounds"], "sfx_click"), 1);
        const auto links = linksIn(d["calls"]);
        if (std::string(button) == "feedbackwindow_emailus") {
            ASSERT_EQ(links.size(), 1u);
            EXPECT_EQ(links[0][0], Data::rating_mail);
            // rfind with position 0 can match only at the start, so this is a prefix test: the
            // mail goes to the feedback address and has a subject.
            EXPECT_EQ(links[0][0].rfind("mailto:" + Data::FEEDBACK_MAIL + "?subject=", 0), 0u);
            EXPECT_EQ(links[0][1], "_blank");
        } else {
            EXPECT_TRUE(links.empty());
        }
        // Back on the map, its own buttons answer again.
        tapAt(rt, "buttonAwards");
        // The awards button leads off the map, so an idle map proves that the tap got through.
        EXPECT_EQ(map().state, StateBase::STATE_IDLE);
    }
}

TEST(UnlockWindow, WithoutTheCompanionEveryUnlockOpensItsStorePageAndTheWindowStays) {
    app::Runtime rt{app::RuntimeConfig{}};
    quietMap(rt);
    // A copy taken before the window opens, to compare with after each press and after cancelling.
    const std::vector<int> locks = Data::achievement_map_lock;
    tapAt(rt, "buttonUnlock");
    ASSERT_EQ(map().ingamestate, Map::WINDOW_UNLOCK);
    ASSERT_TRUE(map().unlock_windowbg);
    const std::string store = Data::STORE_DETAILS_LINK + Data::UNLOCK_APP_PACKAGE;
    ASSERT_EQ(store.rfind("https://", 0), 0u);
    // The second press shows that a failed unlock leaves the window usable and that the lookup is
    // made again, not remembered.
    for (int press = 0; press < 2; ++press) {
        rt.ticks(20);
        rt.dump();
        tapAt(rt, "unlock_buttonUnlock");
        const nlohmann::json d = rt.dump();
        EXPECT_EQ(lookups(d["calls"]), 1) << press;
        EXPECT_EQ(linksIn(d["calls"]), (std::vector<std::vector<std::string>>{{store, ""}}))
            << press;
        EXPECT_EQ(countOf(d["sounds"], "sfx_click"), 1) << press;
        EXPECT_EQ(map().ingamestate, Map::WINDOW_UNLOCK);
        EXPECT_EQ(Data::achievement_map_lock, locks);
    }
    tapAt(rt, "unlock_buttonCancel");
    EXPECT_EQ(map().ingamestate, Map::WINDOW_NONE);
    EXPECT_FALSE(map().unlock_windowbg);
    EXPECT_EQ(Data::achievement_map_lock, locks);
    EXPECT_TRUE(map().buttonUnlock_isShown);
    // Dropped on closing, built again on the next opening.
    EXPECT_FALSE(rt.locate("unlock_buttonCancel"));
    tapAt(rt, "buttonUnlock");
    EXPECT_TRUE(rt.locate("unlock_buttonCancel"));
}

// After a successful unlock: locks 1 and saved at once, the map's Unlock gone, two reveals and
// one reveal sound, both open and saved on the ninth update.
void expectUnlocked(app::Runtime& rt) {
    // Call this straight after the unlock tap, with no tick between, because the frame checks
    // below count updates from that tap. Sounds must have been cleared before the tap too, or the
    // count of one may include older ones.
    EXPECT_EQ(map().ingamestate, Map::WINDOW_NONE);
    EXPECT_FALSE(map().unlock_windowbg);
    EXPECT_FALSE(map().buttonUnlock_isShown);
    EXPECT_FALSE(rt.locate("buttonUnlock"));
    EXPECT_EQ(Data::achievement_map_lock[5], 1);
    EXPECT_EQ(Data::achievement_map_lock[6], 1);
    // The stores already hold 1 here, so the unlock is saved before the reveal has finished.
    nlohmann::json d = rt.dump();
    EXPECT_EQ(d["stores"]["Achievements"]["map_lock"][5], 1);
    EXPECT_EQ(d["stores"]["Achievements"]["map_lock"][6], 1);
    EXPECT_EQ(countOf(d["sounds"], "sfx_honking"), 1) << d["sounds"].dump();
    ASSERT_EQ(map().effects_mc.size(), 2u);
    EXPECT_EQ(map().effects_mc[0]->x, 480);
    EXPECT_EQ(map().effects_mc[0]->y, 145);
    EXPECT_EQ(map().effects_mc[1]->x, 260);
    EXPECT_EQ(map().effects_mc[1]->y, 65);
    // The tap's own update was the first of the reveal's nine.
    EXPECT_EQ(map().entryIcon(5)->currentFrame(), 2);
    // The tap's update put the icon on frame 2; seven more make eight updates and frame 9, with
    // the lock still 1. The ninth update reaches frame 10 and turns both locks to 2.
    rt.ticks(7);
    EXPECT_EQ(Data::achievement_map_lock[5], 1);
    rt.tick();
    d = rt.dump();
    EXPECT_EQ(d["stores"]["Achievements"]["map_lock"][5], 2);
    EXPECT_EQ(d["stores"]["Achievements"]["map_lock"][6], 2);
    EXPECT_EQ(map().entryIcon(6)->currentFrame(), 10);
    // The button does not come back.
    reenterMap();
    EXPECT_FALSE(rt.locate("buttonUnlock"));
}

TEST(UnlockWindow, WithTheCompanionInstalledBothBonusEntriesOpen) {
    app::Runtime rt{app::RuntimeConfig{}};
    quietMap(rt);
    // Registers the companion as installed before the tap, because the lookup is made when the
    // window's unlock button is pressed.
    rt.service({"app-installed", Data::UNLOCK_APP_PACKAGE, "Smooch Dash"});
    tapAt(rt, "buttonUnlock");
    rt.dump();
    // effects_mc must hold only the two new reveals when expectUnlocked counts them, so an earlier
    // one has to be over.
    rt.ticks(100);  // the reveal of the first entry has ended
    tapAt(rt, "unlock_buttonUnlock");
    expectUnlocked(rt);
    // The lookup's record reached the log.
    bool logged = false;
    const nlohmann::json log = rt.dump()["log"];
    for (const auto& line : log)
        if (line.get<std::string>() == "packageName: " + Data::UNLOCK_APP_PACKAGE) logged = true;
    EXPECT_TRUE(logged);
}

TEST(UnlockWindow, OutOfDeviceModeUnlockOpensBothAtOnceWithoutALookup) {
    app::RuntimeConfig cfg;
    // Without device mode the unlock does not depend on an installed app, so none is registered
    // here.
    cfg.deviceMode = false;
    app::Runtime rt{cfg};
    quietMap(rt);
    tapAt(rt, "buttonUnlock");
    rt.ticks(100);
    rt.dump();
    tapAt(rt, "unlock_buttonUnlock");
    const nlohmann::json calls = rt.dump()["calls"];
    EXPECT_EQ(lookups(calls), 0);
    // The dump above took this tap's sounds, so check the rest from the state.
    EXPECT_FALSE(map().buttonUnlock_isShown);
    // Already 1 right after the tap: the entries open at once, while their two reveals are still
    // playing.
    EXPECT_EQ(Data::achievement_map_lock[5], 1);
    EXPECT_EQ(map().effects_mc.size(), 2u);
}

TEST(UnlockWindow, TheDesktopLookupReportsTheInstalledAppFromItsOption) {
    app::RuntimeConfig cfg;
    // Uses the desktop services in place of the recording ones, so the answer comes from
    // installedApps and not from a scripted reply.
    cfg.recordingServices = false;
    cfg.installedApps = {Data::UNLOCK_APP_PACKAGE};
    app::Runtime rt{cfg};
    quietMap(rt);
    tapAt(rt, "buttonUnlock");
    rt.ticks(100);
    rt.dump();
    tapAt(rt, "unlock_buttonUnlock");
    expectUnlocked(rt);
}

TEST(UnlockWindow, BackLeavesForTheMainMenuWithTheLocksUnchanged) {
    app::Runtime rt{app::RuntimeConfig{}};
    quietMap(rt);
    // The companion is present, so an unlock would succeed if one were tried; unchanged locks and
    // no lookup show that Back does not try.
    rt.service({"app-installed", Data::UNLOCK_APP_PACKAGE});
    tapAt(rt, "buttonUnlock");
    rt.keyBack();
    rt.tick();
    EXPECT_EQ(Main::game->state_mainmenu->state, StateBase::STATE_ACTIVE);
    EXPECT_FALSE(map().unlock_windowbg);
    EXPECT_EQ(Data::achievement_map_lock[5], 0);
    EXPECT_EQ(lookups(rt.dump()["calls"]), 0);
}

TEST(Links, OnlyWebPagesStorePagesOfPackageIdsAndTheFeedbackMailLeaveTheGame) {
    app::Runtime rt{app::RuntimeConfig{}};
    rt.tick();
    rt.dump();
    EXPECT_EQ(Data::store_detailsLink("com.plumfield.smoochdash.android"),
              Data::STORE_DETAILS_LINK + "com.plumfield.smoochdash.android");
    // Each id breaks the form in its own way: empty, a single part, an empty middle or last part,
    // or a character not allowed in a part. The answer is an empty string, not a partly built
    // link.
    for (const char* id : {"", "nodots", "com..x", "com.x.", "com.x&y=1", "com.x/../y", "a b.c"})
        EXPECT_EQ(Data::store_detailsLink(id), "") << id;
    // An address and whether link_open must accept it. The pairs show that the scheme may be in
    // capitals, a host is required, a line break is refused, and of the two mail addresses just
    // the game's own passes.
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.com/page", true},
        {"HTTP://example.com/", true},
        {Data::rating_mail, true},
        {"mailto:someone@else.example", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=com.x.y", false},
        {"https:///nohost", false},
        {"https://example.com/\nx", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Data::link_open(c.url, "_blank"), c.opens) << c.url;
        // Each dump holds only the calls of its own address, so the result is 1 or 0. This checks
        // that a refused address reaches no service, beyond what link_open returns.
        EXPECT_EQ(linksIn(rt.dump()["calls"]).size(), c.opens ? 1u : 0u) << c.url;
    }
}

}  // namespace
