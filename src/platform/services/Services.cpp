/*
 * Builds the two interchangeable sets of platform services, one for a desktop run and one answered
 * by a script, and hands each back as owning interface pointers. Both factories fill every member,
 * so callers need no null test; a service added to the struct has to be created in both.
 */
#include "platform/services/Services.h"

#include "platform/services/DesktopAdvertService.h"
#include "platform/services/DesktopAlertService.h"
#include "platform/services/DesktopAnalyticsService.h"
#include "platform/services/DesktopAppLookupService.h"
#include "platform/services/DesktopDeviceInfoService.h"
#include "platform/services/DesktopLinkService.h"
#include "platform/services/DesktopNotificationService.h"
#include "platform/services/DesktopSecondAdvertService.h"
#include "platform/services/RecordingAdvertService.h"
#include "platform/services/RecordingAlertService.h"
#include "platform/services/RecordingAnalyticsService.h"
#include "platform/services/RecordingAppLookupService.h"
#include "platform/services/RecordingDeviceInfoService.h"
#include "platform/services/RecordingLinkService.h"
#include "platform/services/RecordingNotificationService.h"
#include "platform/services/RecordingSecondAdvertService.h"

namespace plat {

// The default options are a temporary that ends with the caller's full expression, so a service
// must copy whatever it needs from them later.
Services Services::desktop(EventQueue& events, CallLog& calls, Database* database,
                           const DesktopServiceOptions& options) {
    Services s;
    // Neither advert service gets the event queue, unlike the recording ones, which queue the
    // script's reports.
    s.advert = std::make_unique<DesktopAdvertService>(calls);
    s.secondAdvert = std::make_unique<DesktopSecondAdvertService>(calls);
    s.analytics = std::make_unique<DesktopAnalyticsService>(calls, database, options.log);
    s.deviceInfo = std::make_unique<DesktopDeviceInfoService>(events, calls, options.log);
    s.notifications = std::make_unique<DesktopNotificationService>(calls, database, options.log);
    s.appLookup = std::make_unique<DesktopAppLookupService>(calls, options.installedApps);
    s.links = std::make_unique<DesktopLinkService>(calls, options.spawnLink);
    s.alert = std::make_unique<DesktopAlertService>(events, calls);
    // Quitting only sets a flag, which the running loop has to poll through requested().
    s.quit = std::make_unique<QuitService>(calls);
    return s;
}

// Takes no database or options: scheduled notifications, for example, stay in a map in memory.
Services Services::recording(EventQueue& events, CallLog& calls) {
    Services s;
    // The members are interface pointers, so script-side methods such as receive() are reachable
    // only by casting back to the class created here.
    s.advert = std::make_unique<RecordingAdvertService>(events, calls);
    s.secondAdvert = std::make_unique<RecordingSecondAdvertService>(events, calls);
    s.analytics = std::make_unique<RecordingAnalyticsService>(calls);
    s.deviceInfo = std::make_unique<RecordingDeviceInfoService>(events, calls);
    s.notifications = std::make_unique<RecordingNotificationService>(calls);
    s.appLookup = std::make_unique<RecordingAppLookupService>(calls);
    s.links = std::make_unique<RecordingLinkService>(calls);
    s.alert = std::make_unique<RecordingAlertService>(events, calls);
    s.quit = std::make_unique<QuitService>(calls);
    return s;
}

}  // namespace plat
