/*
 * Drives the interstitial rotation and the house advert screen through a running game. One running
 * count, taken modulo the number of sources that have joined, picks whose turn it is, so a source
 * that joins late shifts the turns of the others. The house screen keeps an index of its own,
 * which moves on one picture at each of its turns. The rotation tests check turns through the log;
 * the fixture tests leave the house advert as the sole source, so that each call reaches its
 * screen.
 */
#include <gtest/gtest.h>

#include "AdvertsWorld.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAdsFernwickInterstatial.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StatePreloader.h"

using namespace adverts_test;
using Data = TarrowbyAndroid_Data;

namespace {

const std::string kHouse = "TarrowbyAndroid_StateAdsFernwickInterstatial.onEnter";

// Starting from an explicit array makes an empty list of records come out as [] and not as null.
std::string fullFeed(const std::vector<std::pair<std::string, std::string>>& records) {
    nlohmann::json a = nlohmann::json::array();
    for (auto& [i, u] : records) a.push_back({{"i", i}, {"u", u}});
    return a.dump();
}

// Reaches through the global game, so it may be called only while a Game is alive.
TarrowbyAndroid_StateAdsFernwickInterstatial& screen() {
    return *Main::game->state_adsFernwickInterstatial;
}

std::vector<std::string> rotationLines(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const auto& l : log)
        if (l.rfind("Interstatial: ", 0) == 0) out.push_back(l);
    return out;
}

TEST(Rotation, SourcesTakeTurnsByCountModuloTheirNumberAsTheyJoin) {
    FeedWorld world(std::vector<FeedWorld::Feeds>{
        {R"(<ads><ad slotid="ChartBoostEnabled" active="1"/></ads>)", "", "[]", 0}});
    Game g(config(world.host(0)));
    g.rt.ticks(1);
    g.drain();
    // The second network has been started by the XML but has no entry yet; it joins only when it
    // reports a cached advert. The house source has joined although its list is empty.
    ASSERT_EQ(g.data()["interstatialAds_candidates"],
              (nlohmann::json{"admob_insterstatial_show", kHouse}));

    // No interstitial of the first network is ready: its turn shows nothing.
    Data::interstatialAds_call();
    EXPECT_EQ(g.count("advert", "isInterstitialReady"), 1);
    EXPECT_EQ(g.count("advert", "showInterstitial"), 0);
    Data::interstatialAds_call();
    EXPECT_EQ(screen().state, StateBase::STATE_IDLE);  // an empty list closes at once
    EXPECT_EQ(screen().adsIndex, 0);
    g.rt.service({"advert-received", "interstitial"});
    g.rt.tick();
    Data::interstatialAds_call();
    EXPECT_EQ(g.count("advert", "showInterstitial"), 1);
    EXPECT_EQ(g.callsOf("advert", "requestInterstitial").size(), 2u);
    Data::interstatialAds_call();

    // Three cached reports give the second network three entries, moving whose turn is next.
    for (int i = 0; i < 3; ++i) g.rt.service({"second-cached"});
    g.rt.tick();
    EXPECT_EQ(g.data()["interstatialAds_candidates"].size(), 5u);
    // Four calls have been made, so the count stands at 4 with five sources: 4 % 5 = 4 is the
    // second network, 5 % 5 = 0 the first, 6 % 5 = 1 the house, then 2 and 3 the second network
    // again. The count ends at 9 and is not wrapped.
    for (int i = 0; i < 5; ++i) Data::interstatialAds_call();
    EXPECT_EQ(g.data()["interstatiaAds_currentIdx"], 9);
    EXPECT_EQ(g.count("secondAdvert", "showInterstitial"), 3);
    EXPECT_EQ(rotationLines(g.log()),
              (std::vector<std::string>{
                  "Interstatial: 0 admob_insterstatial_show", "Interstatial: 1 " + kHouse,
                  "Interstatial: 0 admob_insterstatial_show", "Interstatial: 1 " + kHouse,
                  "Interstatial: 4 chartboost_showinterstatial",
                  "Interstatial: 0 admob_insterstatial_show", "Interstatial: 1 " + kHouse,
                  "Interstatial: 2 chartboost_showinterstatial",
                  "Interstatial: 3 chartboost_showinterstatial"}));
}

TEST(Rotation, InMouseModeOnlyTheHouseInterstitialEverJoins) {
    FeedWorld world(std::vector<FeedWorld::Feeds>{
        {R"(<ads><ad slotid="ChartBoostEnabled" active="1"/></ads>)", "", "[]", 0}});
    Game g(config(world.host(0), false));
    g.rt.ticks(1);
    // Before the list arrives a call only advances the count.
    Data::interstatialAds_call();
    // With no source there is nothing to take the modulo by, so the count moves from 0 to 1 and no
    // rotation line is written.
    EXPECT_EQ(Data::interstatiaAds_currentIdx, 1);
    g.drain();
    g.rt.service({"second-cached"});
    g.rt.tick();
    Data::interstatialAds_call();
    Data::interstatialAds_call();
    // The counts 1 and 2 both give 0 modulo the single source. The early call left no line, and
    // the cached report added no entry.
    EXPECT_EQ(rotationLines(g.log()),
              (std::vector<std::string>{"Interstatial: 0 " + kHouse, "Interstatial: 0 " + kHouse}));
    for (const char* service : {"advert", "secondAdvert", "analytics", "notification"})
        EXPECT_TRUE(g.callsOf(service).empty()) << service;
}

// Holds one server and one game at a time. The game uses the server's address, so it is built
// after the server and dropped before it, both in TearDown and by the order of the members.
class HouseInterstitial : public ::testing::Test {
  protected:
    void open(const std::string& full, int w = 640, int h = 960) {
        world = std::make_unique<FeedWorld>(std::vector<FeedWorld::Feeds>{{"", "", full, 0}});
        app::RuntimeConfig cfg = config(world->host(0), false);
        cfg.width = w;
        cfg.height = h;
        game = std::make_unique<Game>(cfg);
        game->rt.ticks(1);
        game->drain();
        // Nothing beneath: the screens under the advert are not what these tests are about.
        Main::game->state_preloader->onExit();
        // Takes out what start-up recorded, so that the sounds read by the next dump belong to the
        // test.
        game->dump();
    }
    void TearDown() override {
        game.reset();
        world.reset();
    }
    // Other objects may be listed under the same name, so the first of kind picture is taken; null
    // means no picture is showing.
    nlohmann::json pictureBounds() {
        nlohmann::json f = game->rt.find("houseadverts_interstatial_image");
        for (auto& o : f)
            if (o["kind"] == "picture") return o["bounds"];
        return nullptr;
    }
    std::unique_ptr<FeedWorld> world;
    std::unique_ptr<Game> game;
};

TEST_F(HouseInterstitial, CoversTheWidenedScreenAndSitsFiftyUnitsHigh) {
    PictureServer& pics = PictureServer::get();
    ASSERT_TRUE(pics.ok());
    struct Case {
        int w, h, wp, hp;
    };
    // wp and hp are the units added on each side. For 1080x1920 the picture starts at y = -50 - 75
    // = -125 and is 960 + 150 = 1110 high, so its middle lies at 430, still 50 above the 480 of
    // the plain stage. The close button keeps its place at every size.
    for (const Case& c : {Case{640, 960, 0, 0}, Case{1080, 1920, 0, 75}, Case{768, 1024, 36, 0}}) {
        open(fullFeed({{pics.url("/full.png"), "http://example.org/a"}}), c.w, c.h);
        Data::interstatialAds_call();
        EXPECT_TRUE(Data::houseadverts_interstatial_isActive);
        nlohmann::json b = pictureBounds();
        ASSERT_FALSE(b.is_null()) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(b["x"].get<double>(), -c.wp) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(b["y"].get<double>(), -50.0 - c.hp) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(b["width"].get<double>(), 640.0 + 2 * c.wp) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(b["height"].get<double>(), 960.0 + 2 * c.hp) << c.w << "x" << c.h;
        nlohmann::json close = game->rt.find("buttonclose");
        ASSERT_EQ(close.size(), 1u);
        EXPECT_EQ(close[0]["x"], 560);
        EXPECT_EQ(close[0]["y"], 20);
        EXPECT_EQ(countOf(game->log(), "ads interstatial is called http://example.org/a"), 1);
        // The next open() would otherwise replace the server under a live game and build a second
        // game beside the first. The framework's own call afterwards finds both pointers empty,
        // which reset() allows.
        TearDown();
    }
}

TEST_F(HouseInterstitial, CloseButtonPictureBackgroundAndBackKeyEachCloseIt) {
    PictureServer& pics = PictureServer::get();
    open(fullFeed({{pics.url("/full.png"), "http://example.org/a"},
                   {pics.url("/icon.png"), "com.plumfield.other"}}));
    const std::string linkA = "http://example.org/a";
    const std::string linkB = "https://play.google.com/store/apps/details?id=com.plumfield.other";
    // Game keeps the calls of every dump, so this list grows through the test: after the third
    // advert it holds both links in the order they were opened.
    auto opened = [&] {
        std::vector<std::string> out;
        for (auto& c : game->callsOf("link", "open")) {
            EXPECT_EQ(c["args"][1], "_blank");
            out.push_back(c["args"][0]);
        }
        return out;
    };
    // Counts only the clicks since the last dump. It has to be asked before opened() or log(),
    // because those dump as well and would take the sounds with them.
    auto clicks = [&] {
        int n = 0;
        const nlohmann::json sounds = game->dump()["sounds"];
        for (auto& s : sounds) n += s == "sfx_click";
        return n;
    };
    auto closed = [&] {
        EXPECT_EQ(screen().state, StateBase::STATE_IDLE);
        EXPECT_FALSE(Data::houseadverts_interstatial_isActive);
        EXPECT_TRUE(game->rt.find("buttonclose").empty());
        // The click plays one voice at a time: let it end before the next tap.
        game->rt.ticks(50);
    };

    Data::interstatialAds_call();  // A
    auto at = game->rt.locate("buttonclose");
    ASSERT_TRUE(at);
    game->rt.tap(at->x, at->y);
    game->rt.tick();
    closed();
    EXPECT_EQ(clicks(), 1);
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(screen().adsIndex, 1);

    Data::interstatialAds_call();  // B, a small picture: a tap beside it opens it all the same
    game->rt.tap(40, 800);
    game->rt.tick();
    closed();
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(opened(), (std::vector<std::string>{linkB}));
    EXPECT_EQ(screen().adsIndex, 0);

    Data::interstatialAds_call();  // A, tapped on the picture
    game->rt.tap(320, 400);
    game->rt.tick();
    closed();
    EXPECT_EQ(opened(), (std::vector<std::string>{linkB, linkA}));

    Data::interstatialAds_call();  // B, closed by the back key: no sound, no link
    // Empties the list of sounds, so the 0 expected below speaks for the back key alone.
    game->dump();
    game->rt.keyBack();
    game->rt.tick();
    closed();
    EXPECT_EQ(clicks(), 0);
    EXPECT_EQ(opened().size(), 2u);
    EXPECT_EQ(countOf(game->log(), "ads interstatial Exit is called"), 4);
}

TEST_F(HouseInterstitial, ConsumesTheReleaseAndTheKeyThatCloseIt) {
    PictureServer& pics = PictureServer::get();
    open(fullFeed({{pics.url("/full.png"), "http://example.org/a"}}));
    // The feed holds a single picture, so the index comes back to it and each later call in this
    // test opens the same advert again.
    Data::interstatialAds_call();
    screen().onMouseDown(320, 400);
    EXPECT_TRUE(screen().onMouseUp(320, 400));
    Data::interstatialAds_call();
    plat::KeyEvent back;
    back.back = true;
    screen().onKeyboardDown(back);
    EXPECT_TRUE(back.handled);
    EXPECT_EQ(screen().state, StateBase::STATE_IDLE);
    // Other keys are not its business.
    Data::interstatialAds_call();
    plat::KeyEvent other;
    screen().onKeyboardDown(other);
    EXPECT_FALSE(other.handled);
    EXPECT_EQ(screen().state, StateBase::STATE_ACTIVE);
}

TEST_F(HouseInterstitial, SkipsPicturesThatAreUnsettledOrGivenUp) {
    PictureServer& pics = PictureServer::get();
    open(fullFeed({{pics.url("/notpng"), "http://example.org/a"},
                   {pics.url("/missing"), "http://example.org/b"},
                   {pics.url("/full.png"), "http://example.org/c"}}));
    Data::interstatialAds_call();  // never settles
    EXPECT_EQ(screen().state, StateBase::STATE_IDLE);
    Data::interstatialAds_call();  // given up after three attempts: as empty as the first
    EXPECT_EQ(screen().state, StateBase::STATE_IDLE);
    EXPECT_FALSE(Data::houseadverts_interstatial_isActive);
    // A skipped picture still uses up its turn: the index went from 0 to 1 to 2. If it stayed put,
    // one broken picture would keep all those behind it from showing.
    EXPECT_EQ(screen().adsIndex, 2);
    Data::interstatialAds_call();
    EXPECT_EQ(screen().state, StateBase::STATE_ACTIVE);
    EXPECT_EQ(countOf(game->log(), "ads interstatial is called http://example.org/c"), 1);
    // The two skipped turns also went through the screen's exit; the third advert is still open
    // and has not added a line.
    EXPECT_EQ(countOf(game->log(), "ads interstatial Exit is called"), 2);
}

}  // namespace
