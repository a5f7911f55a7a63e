/*
 * Checks ServiceEvents::inject(), which takes a scripted line as words, acts on the services and
 * returns an empty string or an error text. The tests cover the exact error wording, the effect of
 * events on the recording services, their refusal by desktop services, and the help text. Where an
 * event calls a handler, the test runs deliver() before checking; settings such as advert support
 * are read straight after the line.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/RecordingAlertService.h"
#include "platform/services/RecordingDeviceInfoService.h"
#include "platform/services/ServiceEvents.h"
#include "platform/services/Services.h"

namespace {

// Splits on runs of whitespace, so an empty line gives an empty vector, which inject() has to cope
// with. There is no quoting: a description of several words arrives as several entries.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

class ServiceEventsTest : public ::testing::Test {
  protected:
    std::string inject(const std::string& line) {
        return plat::ServiceEvents::inject(services, words(line));
    }
    // Order matters here: services is initialised from events and calls, so it must be declared
    // after them, and it is then also destroyed before them.
    plat::EventQueue events;
    plat::CallLog calls;
    plat::Services services = plat::Services::recording(events, calls);
};

TEST_F(ServiceEventsTest, LinesAreCheckedBeforeTheyAct) {
    struct Case {
        const char* line;
        const char* error;  // "" for success
    };
    // The rows run in order on one set of services, so some lean on others: com.example.a is
    // installed, removed, and then refused on the second removal. device-info and alert-answer
    // fail because no row starts a read or opens an alert. A leading "service" word is optional.
    // Descriptions may have many words, but app-installed takes at most four arguments, so its row
    // with "extra" gets the usage text.
    const Case cases[] = {
        {"advert-received interstitial", ""},
        {"advert-received banner a long description", ""},
        {"service advert-received banner", ""},
        {"advert-received",
         "advert-received: usage: service advert-received "
         "<interstitial|banner> [description]"},
        {"advert-received video", "advert-received: wants interstitial or banner, got 'video'"},
        {"advert-supported no", ""},
        {"advert-supported maybe", "advert-supported: wants yes or no, got 'maybe'"},
        {"advert-supported", "advert-supported: usage: service advert-supported <yes|no>"},
        {"second-cached", ""},
        {"second-cached with words", ""},
        {"device-info", "device-info: no device-information read is pending"},
        {"device-info now", "device-info: usage: service device-info"},
        {"device-info-auto sometimes", "device-info-auto: wants on or off, got 'sometimes'"},
        {"alert-answer yes", "alert-answer: no alert is open"},
        {"alert-answer", "alert-answer: usage: service alert-answer <yes|no>"},
        {"alert-available no", ""},
        {"app-installed com.example.a", ""},
        {"app-installed com.example.b Bee 12 1.2", ""},
        {"app-installed com.example.c Cee 12 1.2 extra",
         "app-installed: usage: service app-installed <package> [name] [versionCode] "
         "[versionName]"},
        {"app-removed com.example.a", ""},
        {"app-removed com.example.a", "app-removed: 'com.example.a' is not installed"},
        {"", "service: an event name is missing (see --help)"},
        {"service", "service: an event name is missing (see --help)"},
        {"advert-clicked", "service: unknown event 'advert-clicked' (see --help)"},
    };
    // Compares the whole message, so a change of wording has to be made in the table too. The line
    // is printed to show which row failed.
    for (const Case& c : cases) EXPECT_EQ(inject(c.line), c.error) << c.line;
}

TEST_F(ServiceEventsTest, EventsReachTheServices) {
    std::vector<std::string> heard;
    services.advert->onAdReceived(
        [&](bool i, const std::string& d) { heard.push_back((i ? "I " : "B ") + d); });
    services.secondAdvert->onInterstitialCached(
        [&](const std::string& d) { heard.push_back("C " + d); });
    ASSERT_EQ(inject("advert-received interstitial got one"), "");
    // Without a description the report carries a default text, "interstitial cached".
    ASSERT_EQ(inject("second-cached"), "");
    events.deliver();
    EXPECT_EQ(heard, (std::vector<std::string>{"I got one", "C interstitial cached"}));
    EXPECT_TRUE(services.advert->isInterstitialReady());

    ASSERT_EQ(inject("advert-supported no"), "");
    EXPECT_FALSE(services.advert->isSupported());

    // The words after the package fill name, version code and version name in that order, and the
    // version code stays text.
    ASSERT_EQ(inject("app-installed com.example.b Bee 12 1.2"), "");
    auto rec = services.appLookup->lookup("com.example.b");
    ASSERT_TRUE(rec);
    EXPECT_EQ(rec->applicationName, "Bee");
    EXPECT_EQ(rec->packageName, "com.example.b");
    EXPECT_EQ(rec->versionCode, "12");
    EXPECT_EQ(rec->versionName, "1.2");
    // With just a package given, the package also serves as the application name.
    ASSERT_EQ(inject("app-installed com.example.d"), "");
    EXPECT_EQ(services.appLookup->lookup("com.example.d")->applicationName, "com.example.d");
    ASSERT_EQ(inject("app-removed com.example.b"), "");
    EXPECT_FALSE(services.appLookup->lookup("com.example.b"));

    // Starts as false, so the check below passes only if a yes was delivered.
    bool answer = false;
    services.alert->show("t", "m", "Yes", "No", [&](bool yes) { answer = yes; });
    ASSERT_EQ(inject("alert-answer yes"), "");
    events.deliver();
    EXPECT_TRUE(answer);
    ASSERT_EQ(inject("alert-available no"), "");
    EXPECT_FALSE(services.alert->isAvailable());

    int reads = 0;
    services.deviceInfo->onPropertiesRead(
        [&](const plat::DeviceInfoService::Properties&) { ++reads; });
    // Must come before the read: otherwise the delivery would answer it, and the scripted
    // device-info line would find nothing pending.
    ASSERT_EQ(inject("device-info-auto off"), "");
    services.deviceInfo->readProperties();
    events.deliver();
    EXPECT_EQ(reads, 0);
    ASSERT_EQ(inject("device-info"), "");
    events.deliver();
    EXPECT_EQ(reads, 1);
}

TEST(ServiceEvents, DesktopServicesTakeNoScriptedEvents) {
    plat::EventQueue events;
    plat::CallLog calls;
    auto desktop = plat::Services::desktop(events, calls, nullptr);
    for (const char* line : {"advert-received banner", "second-cached", "device-info",
                             "alert-answer no", "app-installed x", "app-removed x"}) {
        // Looks for a phrase, not the full message, so the rest of the wording may differ from
        // event to event.
        std::string error = plat::ServiceEvents::inject(desktop, words(line));
        EXPECT_NE(error.find("recording services"), std::string::npos) << line << ": " << error;
    }
}

TEST(ServiceEvents, HelpNamesEveryEventWithItsArguments) {
    std::string help = plat::ServiceEvents::help();
    // The space after "device-info " matters: without it the entry for device-info-auto would
    // satisfy the search by itself.
    for (const char* s :
         {"advert-received <interstitial|banner> [description]", "advert-supported <yes|no>",
          "second-cached [description]", "device-info ", "device-info-auto <on|off>",
          "alert-answer <yes|no>", "alert-available <yes|no>",
          "app-installed <package> [name] [versionCode] [versionName]", "app-removed <package>"})
        EXPECT_NE(help.find(s), std::string::npos) << s;
}

}  // namespace
