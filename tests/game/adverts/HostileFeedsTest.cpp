/*
 * Serves a running game bodies that are deeply nested, far too long or full of control characters,
 * and checks what reaches its data, its calls and its log. Each test starts the server before the
 * game, because the game's config carries the server's address, then ticks once and drains so that
 * the requests are answered before anything is read. The games all run in mouse mode.
 */
#include <gtest/gtest.h>

#include <string>

#include "AdvertsWorld.h"
#include "game/TarrowbyAndroid_Data.h"

using namespace adverts_test;

namespace {

std::string deepArray(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

std::string records(int n, const std::string& picture) {
    std::string body = "[";
    for (int k = 0; k < n; ++k) {
        if (k) body += ",";
        body += nlohmann::json{{"i", picture + "?n=" + std::to_string(k)},
                               {"u", "com.plumfield.app" + std::to_string(k)}}
                    .dump();
    }
    return body + "]";
}

// Answers nested far deeper than any feed: the game runs on and the feeds stay as if unread.
TEST(HostileFeeds, DeeplyNestedAnswersAreIgnoredWithoutACrash) {
    const std::string deep = deepArray(100000);
    // The nested value sits in the picture field of an otherwise complete record, so the depth is
    // met inside a record and not just at the top of the answer, as with deep alone.
    const std::string deepRecord = R"([{"i": )" + deep + R"(, "u": "com.a.b"}])";
    std::string open, close;
    for (int k = 0; k < 50000; ++k) open += "<a>", close += "</a>";
    const std::string xml =
        "<ads><ad slotid=\"ChartBoostEnabled\" active=\"1\"/>" + open + close + "</ads>";
    // The two JSON bodies change places between the cases, so the icon feed and the full-screen
    // feed each meet both shapes. The empty xml of the second case gets no route and answers 404.
    FeedWorld world({{xml, deepRecord, deep, 0}, {"", deep, deepRecord, 0}});
    ASSERT_TRUE(world.server->ok());
    for (std::size_t i = 0; i < 2; ++i) {
        Game g(config(world.host(i), false));
        g.rt.ticks(1);
        g.drain();
        nlohmann::json d = g.data();
        EXPECT_TRUE(d["houseadverts_icon_image"].is_null()) << i;
        EXPECT_TRUE(d["houseadverts_interstatial_image"].is_null()) << i;
        EXPECT_FALSE(d["houseadverts_interstatial_isAdded"]) << i;
        EXPECT_FALSE(d["houseadverts_data"]) << i;
        EXPECT_EQ(g.count("secondAdvert", "start"), 0) << i;
        g.rt.ticks(25);
        // 1 tick, 2 from drain (one round and its closing tick) and 25 more make 28, so a drain
        // that needed a second round would fail here too.
        EXPECT_EQ(g.rt.tickCount(), 28u);
    }
}

// A server that sends thousands of records gets the number asked for: the rest are never read
// and never fetched.
TEST(HostileFeeds, AnAnswerKeepsOnlyTheRecordsTheRequestAskedFor) {
    const std::string pic = "http://127.0.0.1:9/p.png";
    FeedWorld world({{"", records(30000, pic), records(30000, pic), 0}});
    ASSERT_TRUE(world.server->ok());
    Game g(config(world.host(0), false));
    g.rt.ticks(1);
    g.drain();
    nlohmann::json d = g.data();
    EXPECT_EQ(d["houseadverts_icon_image"].size(), 10u);
    EXPECT_EQ(d["houseadverts_icon_imageLinks"].size(), 10u);
    EXPECT_EQ(d["houseadverts_icon_data"].size(), 10u);
    EXPECT_EQ(d["houseadverts_interstatial_image"].size(), 3u);
    EXPECT_EQ(d["houseadverts_interstatial_imageLinks"][2],
              "https://play.google.com/store/apps/details?id=com.plumfield.app2");
    EXPECT_TRUE(d["houseadverts_interstatial_isAdded"]);
    int pictureGets = 0;
    for (auto& c : g.callsOf("http", "get"))
        pictureGets += c["args"][0].get<std::string>().rfind(pic, 0) == 0;
    // Thirteen pictures, each tried three times against a dead port.
    EXPECT_EQ(pictureGets, 13 * 3);
}

// Feed fields reach the log with their control characters escaped: one record, one line.
TEST(HostileFeeds, ControlCharactersInFieldsAreEscapedInTheLog) {
    const std::string body = R"([{"i": "http://127.0.0.1:9/a\nForged line\u001b[2J.png",)"
                             R"( "u": "com.a.b\r\t"}])";
    FeedWorld world({{"", body, "", 0}});
    ASSERT_TRUE(world.server->ok());
    Game g(config(world.host(0), false));
    g.rt.ticks(1);
    g.drain();
    const auto log = g.log();
    EXPECT_EQ(countOf(log,
                      "Icon adverts http://127.0.0.1:9/a\\nForged line\\x1b[2J.png "
                      "com.a.b\\r\\t"),
              1);
    EXPECT_EQ(countOf(log, "Forged line"), 0);
}

}  // namespace
