/*
 * Drives the recording advert, second advert, device-info and alert services through one event
 * queue and checks when their callbacks run. A test subscribes a handler, calls the service or
 * scripts a report, then calls deliver() and compares what the handler collected. The fixture
 * gives each test its own queue and call log, and each service is built on those two.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/RecordingAdvertService.h"
#include "platform/services/RecordingAlertService.h"
#include "platform/services/RecordingDeviceInfoService.h"
#include "platform/services/RecordingSecondAdvertService.h"

namespace {

class RecordingServices : public ::testing::Test {
  protected:
    // Fixture members outlive the test body, so the queue and log are still there when the
    // services built as locals are destroyed.
    plat::EventQueue events;
    plat::CallLog calls;
};

TEST_F(RecordingServices, InterstitialIsReadyFromItsDeliveredReportUntilShown) {
    plat::RecordingAdvertService ad(events, calls);
    std::vector<std::pair<bool, std::string>> heard;
    ad.onAdReceived([&](bool i, const std::string& d) { heard.emplace_back(i, d); });

    // These operations return an error text; the empty string means success.
    EXPECT_NE(ad.showInterstitial(), "");  // nothing held yet
    ad.receive(false, "banner 1");
    ad.receive(true, "interstitial 1");
    EXPECT_FALSE(ad.isInterstitialReady()) << "a report waits for the next delivery";
    events.deliver();
    EXPECT_EQ(heard, (std::vector<std::pair<bool, std::string>>{{false, "banner 1"},
                                                                {true, "interstitial 1"}}));
    EXPECT_TRUE(ad.isInterstitialReady());
    // Showing uses up the held interstitial, so readiness drops and the second show below fails
    // like the first one did.
    EXPECT_EQ(ad.showInterstitial(), "");
    EXPECT_FALSE(ad.isInterstitialReady());
    EXPECT_NE(ad.showInterstitial(), "");
}

TEST_F(RecordingServices, BannerVisibilityFailsUntilTheBannerExists) {
    plat::RecordingAdvertService ad(events, calls);
    // A refused call must also leave the flag alone, hence the check of bannerVisible() after the
    // error.
    EXPECT_NE(ad.setBannerVisible(true), "");
    EXPECT_FALSE(ad.bannerVisible());
    ad.createBanner("smart-banner", "center", "bottom");
    EXPECT_EQ(ad.setBannerVisible(true), "");
    EXPECT_TRUE(ad.bannerVisible());
}

TEST_F(RecordingServices, EverySubscriptionHearsEveryCachedReport) {
    plat::RecordingSecondAdvertService second(events, calls);
    std::vector<std::string> heard;
    second.onInterstitialCached([&](const std::string& d) { heard.push_back("a:" + d); });
    second.onInterstitialCached([&](const std::string& d) { heard.push_back("b:" + d); });
    second.cached("one");
    second.cached("two");
    events.deliver();
    // Reports go out in the order they were queued, and each report goes to its subscribers in
    // order of subscription, so both hear "one" before either hears "two".
    EXPECT_EQ(heard, (std::vector<std::string>{"a:one", "b:one", "a:two", "b:two"}));
}

TEST_F(RecordingServices, DeviceInfoAnswersOnceOnTheNextDelivery) {
    plat::RecordingDeviceInfoService info(events, calls);
    int answers = 0;
    // Declared ahead of the handler, which captures it by reference: the id is assigned when
    // onPropertiesRead() returns, before a delivery can make the handler read it.
    int sub = 0;
    // The game unsubscribes inside its handler; the walk must survive that.
    sub = info.onPropertiesRead([&](const plat::DeviceInfoService::Properties& p) {
        ++answers;
        EXPECT_EQ(p.at("platform"), "recording");
        info.offPropertiesRead(sub);
    });
    info.readProperties();
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(info.answer()) << "a script may answer the pending read before the tick";
    events.deliver();
    EXPECT_EQ(answers, 1) << "the automatic answer stands back after the script's";
    EXPECT_FALSE(info.pending());
    EXPECT_FALSE(info.answer());
    // The handler unsubscribed during the first delivery, so a second read must leave the count at
    // 1.
    info.readProperties();
    events.deliver();
    EXPECT_EQ(answers, 1) << "unsubscribed";
}

TEST_F(RecordingServices, HeldDeviceInfoReadWaitsForTheScript) {
    plat::RecordingDeviceInfoService info(events, calls);
    int answers = 0;
    info.onPropertiesRead([&](const plat::DeviceInfoService::Properties&) { ++answers; });
    // With automatic answers off, a delivery leaves the read pending until answer() is called.
    info.setAutoAnswer(false);
    info.readProperties();
    events.deliver();
    EXPECT_EQ(answers, 0);
    EXPECT_TRUE(info.pending());
    EXPECT_TRUE(info.answer());
    events.deliver();
    EXPECT_EQ(answers, 1);
}

TEST_F(RecordingServices, AlertAnswersNewestOpenOneAndUnavailableAnswersNoAtOnce) {
    plat::RecordingAlertService alert(events, calls);
    std::vector<std::string> answers;
    alert.show("first", "m", "Yes", "No",
               [&](bool y) { answers.push_back(y ? "first yes" : "first no"); });
    alert.show("second", "m", "Yes", "No",
               [&](bool y) { answers.push_back(y ? "second yes" : "second no"); });
    // Goes to "second", the newest open alert, which leaves "first" for the answer(false) further
    // down.
    EXPECT_TRUE(alert.answer(true));
    EXPECT_TRUE(answers.empty()) << "answers are queued events";
    events.deliver();
    EXPECT_TRUE(alert.answer(false));
    // Both alerts have been answered by now, so answer() finds none open and returns false.
    EXPECT_FALSE(alert.answer(true));
    // While unavailable, show() leaves no alert open, and its handler gets false without a call to
    // answer().
    alert.setAvailable(false);
    alert.show("third", "m", "Yes", "No",
               [&](bool y) { answers.push_back(y ? "third yes" : "third no"); });
    EXPECT_EQ(alert.openAlerts(), 0u);
    events.deliver();
    EXPECT_EQ(answers, (std::vector<std::string>{"second yes", "first no", "third no"}));
}

// The harness runs many launches in one process; a report queued for a service that is gone
// must be dropped, not delivered into freed memory.
TEST_F(RecordingServices, ReportsQueuedForADestroyedServiceAreDropped) {
    int heard = 0;
    {
        // The inner block destroys the services while their reports are still queued; the queue
        // lives on and is delivered afterwards.
        auto ad = std::make_unique<plat::RecordingAdvertService>(events, calls);
        ad->onAdReceived([&](bool, const std::string&) { ++heard; });
        ad->receive(true, "late");
        auto info = std::make_unique<plat::RecordingDeviceInfoService>(events, calls);
        info->onPropertiesRead([&](const plat::DeviceInfoService::Properties&) { ++heard; });
        info->readProperties();
        auto alert = std::make_unique<plat::RecordingAlertService>(events, calls);
        alert->show("t", "m", "Yes", "No", [&](bool) { ++heard; });
        alert->answer(true);
    }
    events.deliver();
    // Each of the three handlers would add one, so a count above zero means that some report
    // outlived its service.
    EXPECT_EQ(heard, 0);
}

}  // namespace
