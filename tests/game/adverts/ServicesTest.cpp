/*
 * Runs the game headlessly, tick by tick, and checks what it asks of the device services:
 * reminders, page views, package lookup and the first advert network. Where a test needs a
 * particular platform answer it scripts it through g.rt.service before the tick that uses it.
 * Results are read back from the recorded calls, which keep their order and carry service, op and
 * args, or from the log.
 */
#include <gtest/gtest.h>

#include "AdvertsWorld.h"
#include "app/Options.h"
#include "game/TarrowbyAndroid_Data.h"

using namespace adverts_test;
using Data = TarrowbyAndroid_Data;

namespace {

long long at(const char* localTime) {
    return *app::parseLocalTime(localTime);
}

TEST(Reminders, FirstOffsetFollowsTheWorkedClockValues) {
    struct Case {
        const char* now;
        long long seconds;
    };
    // From 14:30:15.250 to 17:00 is 8984.75 s and the fraction is dropped, giving 8984. At exactly
    // 17:00 the next day's is meant, 86400, while a millisecond earlier the result is 0. The last
    // two cases cross a month end and a year end.
    const Case cases[] = {{"2024-05-20T14:30:15.250", 8984},  {"2024-05-20T19:05:00.000", 78900},
                          {"2024-05-20T17:00:00.000", 86400}, {"2024-05-20T16:59:59.999", 0},
                          {"2024-01-31T18:00:00.000", 82800}, {"2024-12-31T23:59:59.500", 61200}};
    for (const Case& c : cases)
        EXPECT_EQ(Data::notification_secondsToNext17(at(c.now)), c.seconds) << c.now;
}

TEST(Reminders, SevenAreScheduledOnceTheDeviceHasAnswered) {
    app::RuntimeConfig cfg = config("http://127.0.0.1:9");
    const long long base = at("2024-05-20T14:30:15.250");
    cfg.localTimeMs = base;
    Game g(cfg);
    // The preloader ends and reads the device; its answer comes on a later tick.
    long answeredAt = 0;
    // Stops at the first tick that schedules anything, so the count of eight below also proves
    // that the cancel and all seven schedules happen by the end of that tick.
    for (long t = 1; t <= 120 && !answeredAt; ++t) {
        g.rt.tick();
        if (g.count("notification", "schedule") > 0) answeredAt = t;
    }
    ASSERT_GT(answeredAt, 0);
    EXPECT_EQ(g.count("deviceInfo", "readProperties"), 1);
    EXPECT_EQ(g.count("deviceInfo", "offPropertiesRead"), 1);
    // The first tick runs at base and each later one adds 40 ms. Were the answer to come on tick
    // 78, the clock would read 14:30:18.330 and the offset would be 8981, not 8984.
    const long long seconds = Data::notification_secondsToNext17(base + (answeredAt - 1) * 40);

    std::vector<std::string> order;
    for (auto& c : g.calls)
        if (c["service"] == "notification") order.push_back(c["op"]);
    ASSERT_EQ(order.size(), 8u);
    EXPECT_EQ(order[0], "cancelAll");
    auto schedules = g.callsOf("notification", "schedule");
    for (int i = 1; i <= 7; ++i) {
        const nlohmann::json& n = schedules[static_cast<std::size_t>(i - 1)]["args"][0];
        EXPECT_EQ(n["id"], i);
        // The first reminder falls a full day after the next 17:00, not on it: an offset of 8981
        // gives 95381 for id 1.
        EXPECT_EQ(n["delaySeconds"], static_cast<double>(seconds + i * 86400LL));
        EXPECT_EQ(n["title"], Data::APP_NAME);
        EXPECT_EQ(n["body"], "Smooch! Help Orla dally whilst dating with Lev!");
        EXPECT_EQ(n["iconType"], "flag");
        EXPECT_EQ(n["count"], 0);
        EXPECT_EQ(n["repeatInterval"], 4);
        EXPECT_EQ(n["vibrate"], true);
        EXPECT_EQ(n["sound"], true);
    }
}

TEST(Reminders, NoDeviceAnswerMeansNothingIsCancelledOrScheduled) {
    Game g(config("http://127.0.0.1:9"));
    // Without the automatic reply the read is still requested once, but the step that waits for
    // its result does not run.
    g.rt.service({"device-info-auto", "off"});
    g.rt.ticks(120);
    EXPECT_EQ(g.count("deviceInfo", "readProperties"), 1);
    EXPECT_TRUE(g.callsOf("notification").empty());
}

TEST(Views, TheTrackerIsMadeOnceAndEveryViewIsSent) {
    Game g(config("http://127.0.0.1:9"));
    g.rt.ticks(2);
    Data::goolgeAnalytics_track("Tarrowby_Map");
    Data::goolgeAnalytics_track("Tarrowby_Map");
    EXPECT_EQ(g.count("analytics", "tracker"), 1);
    EXPECT_EQ(g.callsOf("analytics", "tracker")[0]["args"][0], "UA-58203917-04");
    EXPECT_EQ(g.callsOf("analytics", "setDispatchInterval")[0]["args"][0], 5);
    EXPECT_EQ(g.callsOf("analytics", "setDebug")[0]["args"][0], true);
    EXPECT_EQ(g.count("analytics", "startVisit"), 1);
    std::vector<std::string> views;
    for (auto& c : g.callsOf("analytics", "sendView")) views.push_back(c["args"][1]);
    // The preloader's own view comes first, sent within the two ticks. The repeated map view shows
    // that views are not deduplicated although the tracker is reused.
    EXPECT_EQ(views,
              (std::vector<std::string>{"Tarrowby_Preloader", "Tarrowby_Map", "Tarrowby_Map"}));
}

TEST(Views, AreNeverSentInMouseMode) {
    Game g(config("http://127.0.0.1:9", false));
    g.rt.ticks(100);
    Data::goolgeAnalytics_track("Tarrowby_Map");
    EXPECT_TRUE(g.callsOf("analytics").empty());
    EXPECT_TRUE(g.data()["googleAnalytics_tracker"].is_null());
}

TEST(AppLookup, AnInstalledPackageIsLoggedAndAnAbsentOneIsNot) {
    Game g(config("http://127.0.0.1:9"));
    g.rt.ticks(1);
    g.rt.service({"app-installed", "com.plumfield.smooch", "Smooch", "42", "4.2"});
    const std::size_t before = g.log().size();
    EXPECT_FALSE(Data::checkAppExisted("com.plumfield.absent"));
    EXPECT_EQ(g.log().size(), before);
    EXPECT_TRUE(Data::checkAppExisted("com.plumfield.smooch"));
    const auto log = g.log();
    ASSERT_GE(log.size(), before + 5);
    // The size check above keeps log.end() - 5 inside the vector.
    EXPECT_EQ(std::vector<std::string>(log.end() - 5, log.end()),
              (std::vector<std::string>{"application finder:", "applicationName: Smooch",
                                        "packageName: com.plumfield.smooch", "versionCode:42",
                                        "versionName:4.2"}));
}

TEST(FirstNetwork, BannerAtTheBottomShownWhenThePreloaderEnds) {
    Game g(config("http://127.0.0.1:9"));
    g.rt.ticks(1);
    EXPECT_EQ(g.callsOf("advert", "start")[0]["args"][0], Data::admob_banner_id);
    EXPECT_EQ(g.callsOf("advert", "createBanner")[0]["args"],
              (nlohmann::json{"smart-banner", "center", "bottom"}));
    EXPECT_EQ(g.callsOf("advert", "requestInterstitial")[0]["args"][0],
              Data::admob_interstatial_id);
    // The banner exists after the first tick but stays unshown until the later ticks carry the
    // game past the preloader.
    EXPECT_EQ(g.count("advert", "setBannerVisible"), 0);
    g.rt.ticks(100);
    EXPECT_EQ(g.count("advert", "setBannerVisible"), 1);
}

TEST(FirstNetwork, UnsupportedLeavesNoBannerAndNoRotationEntry) {
    // The device is asked on the first frame; the script's answer has to be in before it.
    Game g(config("http://127.0.0.1:9"));
    g.rt.service({"advert-supported", "no"});
    g.rt.ticks(2);
    EXPECT_EQ(g.count("advert", "createBanner"), 0);
    EXPECT_TRUE(g.data()["interstatialAds_candidates"].empty());
    EXPECT_EQ(countOf(g.log(), "AdMob: Not supported"), 1);
}

}  // namespace
