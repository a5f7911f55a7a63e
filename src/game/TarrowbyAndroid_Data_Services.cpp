/*
 * Connects the game to the device services for analytics, reminders and app lookup. Methods return
 * early when the service they need is absent, and exceptions from service calls are swallowed so
 * that play goes on. Reminders take two steps: notification_init subscribes and asks for the
 * device properties, then notification_parseDeviceInfo runs on their arrival, unsubscribes and
 * schedules. The tracker, the device info pointer and the subscription stay in statics until
 * resetServices.
 */
#include <ctime>

#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "platform/services/Services.h"

const std::string TarrowbyAndroid_Data::googleAnalytics_ID = "UA-58203917-04";
std::optional<int> TarrowbyAndroid_Data::googleAnalytics_tracker;
// Points at an object held by Services, so it must be cleared before that object is destroyed.
plat::DeviceInfoService* TarrowbyAndroid_Data::deviceInfo = nullptr;
int TarrowbyAndroid_Data::deviceInfo_subscription = 0;

namespace {

constexpr const char* kReminderBody = "Smooch! Help Orla dally whilst dating with Lev!";
constexpr int kReminders = 7;
constexpr long long kDaySeconds = 86400;
// The notification service's code for a daily repeat.
constexpr int kRepeatInterval = 4;

plat::Services* services() {
    if (!Main::hasPlatform()) return nullptr;
    return Main::platform().services;
}

// A failing device service must never keep a screen from being entered; what it meant is lost.
template <typename Fn>
void guarded(Fn fn) {
    try {
        fn();
    } catch (...) {
    }
}

}  // namespace

void TarrowbyAndroid_Data::goolgeAnalytics_track(const std::string& state) {
    if (!DEVICE_MODE) return;
    plat::Services* s = services();
    if (!s || !s->analytics) return;
    guarded([&] {
        plat::AnalyticsService& analytics = *s->analytics;
        // Setup runs at the first tracked view. The tracker is stored last, so an exception on the
        // way leaves it empty and the next view starts the setup again.
        if (!googleAnalytics_tracker) {
            analytics.setDebug(true);
            analytics.setDispatchInterval(5);
            const int tracker = analytics.tracker(googleAnalytics_ID);
            analytics.startVisit(tracker);
            googleAnalytics_tracker = tracker;
        }
        analytics.sendView(*googleAnalytics_tracker, state);
    });
}

void TarrowbyAndroid_Data::notification_init() {
    if (!DEVICE_MODE) return;
    plat::Services* s = services();
    if (!s || !s->deviceInfo) return;
    guarded([&] {
        deviceInfo = s->deviceInfo.get();
        // The handler and its subscription number must be in place before readProperties, since an
        // answer given during that call would need both.
        deviceInfo_subscription = deviceInfo->onPropertiesRead(
            [](const plat::DeviceInfoService::Properties&) { notification_parseDeviceInfo(); });
        deviceInfo->setDebug(false);
        deviceInfo->readProperties();
    });
}

long long TarrowbyAndroid_Data::notification_secondsToNext17(long long nowMs) {
    long long secs = nowMs / 1000;
    // Division rounds towards zero, so a negative time with a remainder is lowered to the second
    // before it: -1500 ms gives -1, then -2.
    if (nowMs % 1000 < 0) --secs;
    const std::time_t now = static_cast<std::time_t>(secs);
    std::tm next{};
    localtime_r(&now, &next);
    // Today's 17:00 while the hour is below 17, else tomorrow's; mktime carries the day over
    // month and year ends and finds the daylight-saving offset of that day.
    if (next.tm_hour >= 17) ++next.tm_mday;
    next.tm_hour = 17;
    next.tm_min = 0;
    next.tm_sec = 0;
    next.tm_isdst = -1;
    const long long nextMs = static_cast<long long>(std::mktime(&next)) * 1000;
    // At 16:30:00 local time the result is 1800. At exactly 17:00:00 the target is already
    // tomorrow's, which gives 86400 when no clock change lies between. A part of a second is
    // dropped.
    return (nextMs - nowMs) / 1000;
}

void TarrowbyAndroid_Data::notification_parseDeviceInfo() {
    plat::Services* s = services();
    if (!s || !deviceInfo) return;
    guarded([&] {
        // Unsubscribing first keeps a later property read from scheduling the reminders again.
        deviceInfo->offPropertiesRead(deviceInfo_subscription);
        // A platform without a clock function counts as time 0.
        const long long now = Main::platform().localTimeMs ? Main::platform().localTimeMs() : 0;
        const long long seconds = notification_secondsToNext17(now);
        if (!s->notifications) return;
        // Earlier reminders are cleared before the new ones take ids 1 to 7, so launches do not
        // pile them up.
        s->notifications->cancelAll();
        for (int i = 1; i <= kReminders; ++i) {
            plat::Notification n;
            n.id = i;
            n.title = APP_NAME;
            n.body = kReminderBody;
            n.iconType = "flag";
            n.count = 0;
            n.vibrate = true;
            n.sound = true;
            // The first reminder falls a day after the next 17:00, not on it: with 1800 seconds
            // left, reminder 1 waits 1800 + 86400 = 88200 seconds and reminder 7 waits 606600.
            n.delaySeconds = static_cast<double>(seconds + i * kDaySeconds);
            n.repeatInterval = kRepeatInterval;
            s->notifications->schedule(n);
        }
    });
}

// True means a record was found and its details were handed to the log. An exception from the
// lookup or from the log counts as not found.
bool TarrowbyAndroid_Data::checkAppExisted(const std::string& appName) {
    plat::Services* s = services();
    if (!s || !s->appLookup) return false;
    try {
        std::optional<plat::AppRecord> record = s->appLookup->lookup(appName);
        if (!record) return false;
        TarrowbyAndroid_StateLog::writeLog(
            "application finder:\napplicationName: " + record->applicationName +
            "\npackageName: " + record->packageName + "\nversionCode:" + record->versionCode +
            "\nversionName:" + record->versionName);
        return true;
    } catch (...) {
        return false;
    }
}

// Without a tracker the next view sets analytics up again, and with deviceInfo null a late
// property answer returns early in notification_parseDeviceInfo.
void TarrowbyAndroid_Data::resetServices() {
    googleAnalytics_tracker.reset();
    deviceInfo = nullptr;
    deviceInfo_subscription = 0;
}

void TarrowbyAndroid_Data::servicesJson(nlohmann::json& o) {
    o["googleAnalytics_ID"] = googleAnalytics_ID;
    o["googleAnalytics_tracker"] =
        googleAnalytics_tracker ? nlohmann::json(*googleAnalytics_tracker) : nlohmann::json();
    o["deviceInfo"] = deviceInfo != nullptr;
}
