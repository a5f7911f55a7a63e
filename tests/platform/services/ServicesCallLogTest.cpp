/*
 * Makes a fixed run of service calls and compares the JSON of the call log with one expected list,
 * for recording and desktop services alike. callEverything() fills the log through plat::Services,
 * and kExpected holds one entry for each call, in the same order. A call added to the function
 * therefore needs its entry at the same position in the list. A second test covers the signature,
 * whose value is kept out of the log.
 */
#include <gtest/gtest.h>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/Services.h"

namespace {

using nlohmann::json;

// One call of every operation, in the order the game would make them.
void callEverything(plat::Services& s) {
    s.advert->isSupported();
    s.advert->start("ca-app-pub-0000000000000000/0000000001");
    s.advert->createBanner("smart-banner", "center", "bottom");
    // Handlers are not logged as arguments, so the expected entry has an empty list.
    s.advert->onAdReceived([](bool, const std::string&) {});
    s.advert->setBannerVisible(true);
    s.advert->requestInterstitial("ca-app-pub-0000000000000000/0000000002");
    s.advert->isInterstitialReady();
    s.advert->showInterstitial();
    // The second argument must appear in the log as "(given)", not as its own text.
    s.secondAdvert->start("7e21ac04d93f5b18c6a2e0f4", "3ca49361250c906adde44e4cd2ad3111a07cfec3");
    s.secondAdvert->setOrientation("portrait");
    s.secondAdvert->cacheInterstitial();
    s.secondAdvert->onInterstitialCached([](const std::string&) {});
    s.secondAdvert->showInterstitial();
    s.analytics->setDebug(true);
    s.analytics->setDispatchInterval(5);
    // The returned id is passed to the next two calls and logged there as 1, so both kinds of
    // services must number their first tracker 1.
    int t = s.analytics->tracker("UA-00000000-01");
    s.analytics->startVisit(t);
    s.analytics->sendView(t, "Tarrowby_Map");
    // The first subscription must be number 1 as well, since offPropertiesRead() logs it below.
    int sub = s.deviceInfo->onPropertiesRead([](const plat::DeviceInfoService::Properties&) {});
    s.deviceInfo->setDebug(false);
    s.deviceInfo->readProperties();
    s.deviceInfo->offPropertiesRead(sub);
    s.notifications->cancelAll();
    // Logged as a single object with named fields, not as a list of positional values.
    s.notifications->schedule({3, "Tarrowby", "Smooch!", 95384, 4, true, true, "flag", 0});
    s.appLookup->lookup("com.example.companion");
    s.links->open("https://example.com/game", "_blank");
    s.alert->isAvailable();
    s.alert->show("Title", "FREE for limited time!\nTry it now?", "Yes", "No", [](bool) {});
    // Just notes the request: the process goes on, and the test reads requested() afterwards.
    s.quit->quit();
}

// Compared as parsed JSON, so layout and the order of keys inside an object do not matter, while
// the order of the calls does. In the raw string, \n reaches the JSON parser as an escape and
// becomes the same newline that the C++ literal in callEverything() holds.
const json kExpected = json::parse(R"json([
  {"service":"advert","op":"isSupported","args":[]},
  {"service":"advert","op":"start","args":["ca-app-pub-0000000000000000/0000000001"]},
  {"service":"advert","op":"createBanner","args":["smart-banner","center","bottom"]},
  {"service":"advert","op":"onAdReceived","args":[]},
  {"service":"advert","op":"setBannerVisible","args":[true]},
  {"service":"advert","op":"requestInterstitial","args":["ca-app-pub-0000000000000000/0000000002"]},
  {"service":"advert","op":"isInterstitialReady","args":[]},
  {"service":"advert","op":"showInterstitial","args":[]},
  {"service":"secondAdvert","op":"start","args":["7e21ac04d93f5b18c6a2e0f4","(given)"]},
  {"service":"secondAdvert","op":"setOrientation","args":["portrait"]},
  {"service":"secondAdvert","op":"cacheInterstitial","args":[]},
  {"service":"secondAdvert","op":"onInterstitialCached","args":[]},
  {"service":"secondAdvert","op":"showInterstitial","args":[]},
  {"service":"analytics","op":"setDebug","args":[true]},
  {"service":"analytics","op":"setDispatchInterval","args":[5]},
  {"service":"analytics","op":"tracker","args":["UA-00000000-01"]},
  {"service":"analytics","op":"startVisit","args":[1]},
  {"service":"analytics","op":"sendView","args":[1,"Tarrowby_Map"]},
  {"service":"deviceInfo","op":"onPropertiesRead","args":[]},
  {"service":"deviceInfo","op":"setDebug","args":[false]},
  {"service":"deviceInfo","op":"readProperties","args":[]},
  {"service":"deviceInfo","op":"offPropertiesRead","args":[1]},
  {"service":"notification","op":"cancelAll","args":[]},
  {"service":"notification","op":"schedule","args":[{"id":3,"title":"Tarrowby","body":"Smooch!",
    "delaySeconds":95384.0,"repeatInterval":4,"vibrate":true,"sound":true,"iconType":"flag",
    "count":0}]},
  {"service":"appLookup","op":"lookup","args":["com.example.companion"]},
  {"service":"link","op":"open","args":["https://example.com/game","_blank"]},
  {"service":"alert","op":"isAvailable","args":[]},
  {"service":"alert","op":"show","args":["Title","FREE for limited time!\nTry it now?","Yes","No"]},
  {"service":"quit","op":"quit","args":[]}
])json");

// The dump shows the same calls whichever kind of services the run uses.
TEST(ServicesCallLog, BothKindsRecordEveryCallWithItsArgumentsInOrder) {
    for (bool desktop : {false, true}) {
        SCOPED_TRACE(desktop ? "desktop" : "recording");
        // A new queue, log and set of services for each pass, so the second log starts empty and
        // the ids begin at 1 again.
        plat::EventQueue events;
        plat::CallLog calls;
        plat::DesktopServiceOptions options;
        // Stands in for launching a link: it starts nothing and reports success.
        options.spawnLink = [](const std::vector<std::string>&) { return true; };
        auto s = desktop ? plat::Services::desktop(events, calls, nullptr, options)
                         : plat::Services::recording(events, calls);
        callEverything(s);
        EXPECT_EQ(plat::CallLog::toJson(calls.calls()), kExpected);
        EXPECT_TRUE(s.quit->requested());
        // Nothing is compared after this; it lets the queued events run while the services still
        // exist.
        events.deliver();
    }
}

TEST(ServicesCallLog, SignatureNeverReachesTheLogButItsAbsenceDoes) {
    plat::EventQueue events;
    plat::CallLog calls;
    auto s = plat::Services::recording(events, calls);
    s.secondAdvert->start("id", "");
    // back() is the entry of the start() call just made. Together with the "(given)" entry above,
    // this lets the log tell a missing signature from a present one without holding its value.
    EXPECT_EQ(calls.calls().back().args, json::array({"id", ""}));
}

}  // namespace
