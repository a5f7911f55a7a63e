/*
 * Runs the game against small local servers and checks how the three house feeds are requested,
 * parsed and logged, and how the pictures they name are fetched. The tables give each row its own
 * path prefix on one shared server and a fresh game, so rows cannot affect each other's lists or
 * counts. A test ticks once to send the requests, drains until they are answered, and only then
 * reads the data, the recorded calls and the log. The hanging-server test leaves the drain out on
 * purpose.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AdvertsWorld.h"
#include "game/LoadedPicture.h"
#include "game/TarrowbyAndroid_Data.h"

using namespace adverts_test;
using Data = TarrowbyAndroid_Data;

namespace {

std::string record(const std::string& i, const std::string& u) {
    return nlohmann::json{{"i", i}, {"u", u}}.dump();
}

TEST(HouseFeeds, AreRequestedOnceEachInOrderInBothInputModes) {
    // One case with all its bodies empty adds no routes, so the three requests are answered with
    // 404 and only their order and number matter.
    FeedWorld world(std::vector<FeedWorld::Feeds>(1));
    ASSERT_TRUE(world.server->ok());
    for (bool deviceMode : {true, false}) {
        Game g(config(world.host(0), deviceMode));
        g.rt.ticks(1);
        g.drain();
        std::vector<std::string> urls;
        for (auto& c : g.callsOf("http", "get")) urls.push_back(c["args"][0]);
        EXPECT_EQ(urls,
                  (std::vector<std::string>{world.host(0) + kXmlPath, world.host(0) + kIconPath,
                                            world.host(0) + kFullPath}))
            << "device mode " << deviceMode;
        // Answers of 404 leave every feed without a value.
        nlohmann::json d = g.data();
        // Null means no list was ever made; an answer of [] would give an empty list instead, and
        // the two lead to different results for joining the rotation.
        EXPECT_TRUE(d["houseadverts_icon_image"].is_null());
        EXPECT_TRUE(d["houseadverts_interstatial_image"].is_null());
        EXPECT_FALSE(d["houseadverts_interstatial_isAdded"]);
    }
}

TEST(HouseFeeds, XmlStartsTheSecondNetworkOncePerEnablingElement) {
    struct Case {
        const char* xml;
        int starts;
        int found;
    };
    // The slot id matches in any letter case and also as part of a longer name. A match counts as
    // found whatever active says, but starts the network only when active reads as one: "01" does,
    // "0" and a missing attribute do not. Two matching elements start it twice, and XML with an
    // unclosed element yields nothing, not even the element read before the error.
    const Case cases[] = {
        {R"(<ads><ad slotid="ChartBoostEnabled" active="1"/></ads>)", 1, 1},
        {R"(<ads><ad slotid="x_cHaRtBoOsTeNaBlEd_2" active="01"/></ads>)", 1, 1},
        {R"(<ads><ad slotid="chartboostenabled" active="0"/></ads>)", 0, 1},
        {R"(<ads><ad slotid="CHARTBOOSTENABLED"/></ads>)", 0, 1},
        {R"(<ads><ad slotid="Other" active="1"/><ad active="1"/></ads>)", 0, 0},
        {R"(<ads><ad slotid="ChartBoostEnabled" active="1"/><ad slotid="ChartBoostEnabled" )"
         R"(active="1"/></ads>)",
         2, 2},
        {R"(<ads><ad slotid="ChartBoostEnabled" active="1"></ads>)", 0, 0},
    };
    std::vector<FeedWorld::Feeds> feeds;
    for (const Case& c : cases) feeds.push_back({c.xml, "", "", 0});
    FeedWorld world(feeds);
    ASSERT_TRUE(world.server->ok());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The signature is a secret of the environment; every other row runs without one.
        if (i == 0)
            setenv("TARROWBY_CHARTBOOST_SIGNATURE", "0123456789abcdef0123456789abcdef01234567", 1);
        // The signature has to be read while the game is being built: the variable is removed
        // right after, yet row 0 still expects it to have been passed on.
        Game g(config(world.host(i)));
        unsetenv("TARROWBY_CHARTBOOST_SIGNATURE");
        g.rt.ticks(1);
        g.drain();
        const auto log = g.log();
        EXPECT_EQ(g.count("secondAdvert", "start"), cases[i].starts) << cases[i].xml;
        EXPECT_EQ(countOf(log, "ChartBoostEnabled found"), cases[i].found) << cases[i].xml;
        EXPECT_EQ(countOf(log, "ChartBoostEnabled init"), cases[i].starts) << cases[i].xml;
        EXPECT_EQ(countOf(log, "ChartBoost: init"), cases[i].starts) << cases[i].xml;
        if (cases[i].starts > 0) {
            auto start = g.callsOf("secondAdvert", "start")[0];
            EXPECT_EQ(start["args"][0], Data::chartboost_appID);
            // The recorded call holds "(given)" in place of the signature itself, and an empty
            // string when there was none.
            EXPECT_EQ(start["args"][1], i == 0 ? "(given)" : "");
            EXPECT_EQ(g.callsOf("secondAdvert", "setOrientation")[0]["args"][0], "portrait");
            EXPECT_EQ(g.count("secondAdvert", "cacheInterstitial"), cases[i].starts);
        }
    }
}

TEST(HouseFeeds, JsonAnswersFillTheListsUpToTheFirstUnusableRecord) {
    const std::string web = "http://example.org/promo";
    const std::string store = "https://play.google.com/store/apps/details?id=";
    const std::string pic = "http://127.0.0.1:9/p.png";
    struct Case {
        std::string body;
        nlohmann::json images;  // count of pictures, or null for no list
        nlohmann::json links;
        bool joins;
    };
    // A record's picture is stored before its target is checked, and the first unusable record
    // ends the reading. So a good record followed by one with a javascript: target gives 2
    // pictures and 1 link, while an ftp picture fails first and gives 0 and 0. The feed joins the
    // rotation only when the whole array was read, which holds for [] as well. A lone object
    // leaves empty lists, a cut-off answer leaves null, and neither joins.
    const Case cases[] = {
        {"[" + record(pic, web) + "," + record(pic, "com.plumfield.smooch_dash") + "," +
             record(pic, "HTTPS://Example.org/x") + "]",
         3,
         {web, store + "com.plumfield.smooch_dash", "HTTPS://Example.org/x"},
         true},
        {"[]", 0, nlohmann::json::array(), true},
        {R"({"i": "x", "u": "y"})", 0, nlohmann::json::array(), false},
        {R"([{"i": "http://a/b.png", )", nullptr, nullptr, false},
        // A record without a target keeps its picture; the reading ends there.
        {"[" + record(pic, web) + R"(,{"i": ")" + pic + R"("},)" + record(pic, web) + "]",
         2,
         {web},
         false},
        {R"([{"u": "com.a.b"}])", 0, nlohmann::json::array(), false},
        // Only web pictures and web or package targets lead anywhere.
        {"[" + record("ftp://127.0.0.1/p.png", web) + "]", 0, nlohmann::json::array(), false},
        {"[" + record(pic, web) + "," + record(pic, "javascript:alert(1)") + "]", 2, {web}, false},
        {"[" + record(pic, "not a package") + "]", 1, nlohmann::json::array(), false},
        {"[" + record(pic, "ftp://http.example/x") + "]", 1, nlohmann::json::array(), false},
    };
    std::vector<FeedWorld::Feeds> feeds;
    // Both JSON feeds get the same body, so each row checks that they follow the same reading
    // rules; only the full-screen one can join.
    for (const Case& c : cases) feeds.push_back({"", c.body, c.body, 0});
    FeedWorld world(feeds);
    ASSERT_TRUE(world.server->ok());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Mouse mode: the house interstitial is then the only source that can join.
        Game g(config(world.host(i), false));
        g.rt.ticks(1);
        g.drain();
        nlohmann::json d = g.data();
        for (const char* feed : {"icon", "interstatial"}) {
            const std::string images = std::string("houseadverts_") + feed + "_image";
            const std::string links = std::string("houseadverts_") + feed + "_imageLinks";
            if (c.images.is_null()) {
                EXPECT_TRUE(d[images].is_null()) << c.body;
            } else {
                EXPECT_EQ(d[images].size(), c.images.get<std::size_t>()) << c.body << feed;
            }
            EXPECT_EQ(d[links], c.links) << c.body << feed;
        }
        EXPECT_EQ(d["houseadverts_interstatial_isAdded"], c.joins) << c.body;
        EXPECT_EQ(d["interstatialAds_candidates"].size(), c.joins ? 1u : 0u) << c.body;
    }
}

TEST(HouseFeeds, EachRecordIsLoggedBeforeItIsRead) {
    const std::string pic = "http://127.0.0.1:9/p.png";
    // The second record has no target and ends the reading, yet its line is expected in the log
    // with "undefined" in the target's place. Logging after the check would lose it.
    const std::string body = "[" + record(pic, "com.a.b") + R"(,{"i": ")" + pic + R"("}])";
    FeedWorld world(std::vector<FeedWorld::Feeds>{{"", body, "", 0}});
    Game g(config(world.host(0), false));
    g.rt.ticks(1);
    g.drain();
    const auto log = g.log();
    EXPECT_EQ(countOf(log, "Icon adverts " + pic + " com.a.b"), 1);
    EXPECT_EQ(countOf(log, "Icon adverts " + pic + " undefined"), 1);
}

TEST(LoadedPictureTest, RetriesTransportFailuresAndNothingElse) {
    PictureServer& pics = PictureServer::get();
    ASSERT_TRUE(pics.ok());
    const std::string dead = pics.url("/missing");
    // The order of the records is the order of the pictures, so images[0], [1] and [2] below are
    // the missing one, the unreadable one and the good one.
    const std::string body = "[" + record(dead, "com.a.b") + "," +
                             record(pics.url("/notpng"), "com.a.b") + "," +
                             record(pics.url("/icon.png"), "com.a.b") + "]";
    FeedWorld world(std::vector<FeedWorld::Feeds>{{"", "", body, 0}});
    Game g(config(world.host(0), false));
    g.rt.ticks(1);
    g.drain();
    nlohmann::json images = g.data()["houseadverts_interstatial_image"];
    ASSERT_EQ(images.size(), 3u);
    // A dead address: three attempts, three numbered lines, then settled with nothing drawn.
    EXPECT_EQ(images[0]["attempts"], 3);
    EXPECT_EQ(images[0]["isLoadedCompletely"], true);
    // Giving up also sets isLoadedCompletely, so the flag alone does not mean there is a picture
    // to show; the width of 0 tells the two apart.
    EXPECT_EQ(images[0]["width"], 0);
    // Bytes that are no picture: no retry, never settled.
    EXPECT_EQ(images[1]["attempts"], 0);
    EXPECT_EQ(images[1]["isLoadedCompletely"], false);
    // A real picture: its own size in units.
    EXPECT_EQ(images[2]["isLoadedCompletely"], true);
    EXPECT_EQ(images[2]["width"], 120);
    EXPECT_EQ(images[2]["height"], 120);

    int deadGets = 0;
    for (auto& c : g.callsOf("http", "get")) deadGets += c["args"][0] == dead;
    EXPECT_EQ(deadGets, 3);
    // Collects the error lines of all three pictures, so a line from the unreadable or the good
    // one would make the list too long and fail the comparison.
    std::vector<std::string> errors;
    for (const auto& line : g.log())
        if (line.rfind("loaded pic error", 0) == 0) errors.push_back(line);
    EXPECT_EQ(errors, (std::vector<std::string>{"loaded pic error attempt #1",
                                                "loaded pic error attempt #2",
                                                "loaded pic error attempt #3"}));
}

TEST(LoadedPictureTest, TheEmptyAddressCallsBackAtOnceAndNeverSettles) {
    int called = 0;
    LoadedPicture p("", [&] { ++called; });
    // The callback has already run when the constructor returns, though nothing was loaded, so
    // being called back is no proof that a picture has settled.
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(p.isLoadedCompletely);
    EXPECT_FALSE(p.isLoading());
    EXPECT_EQ(p.getBounds().width, 0);
}

TEST(HouseFeeds, AHangingServerNeverHoldsUpATick) {
    FeedWorld world(std::vector<FeedWorld::Feeds>{{"<ads/>", "[]", "[]", 60}});
    // There is no drain here, since it would wait for the answers. The game is declared after the
    // server and so is destroyed before it, with its requests still under way.
    Game g(config(world.host(0)));
    g.rt.ticks(50);
    EXPECT_EQ(g.rt.tickCount(), 50u);
    EXPECT_TRUE(g.rt.platform().http->busy());
    EXPECT_TRUE(g.data()["houseadverts_interstatial_image"].is_null());
}

}  // namespace
