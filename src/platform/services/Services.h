#pragma once

#include <memory>

#include "platform/services/AdvertService.h"
#include "platform/services/AlertService.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/AppLookupService.h"
#include "platform/services/DesktopServiceOptions.h"
#include "platform/services/DeviceInfoService.h"
#include "platform/services/LinkService.h"
#include "platform/services/NotificationService.h"
#include "platform/services/QuitService.h"
#include "platform/services/SecondAdvertService.h"

namespace plat {

class CallLog;
class Database;
class EventQueue;

// One of each platform service, for the whole run. Both kinds record their calls into the
// CallLog; their reports are queued on the EventQueue, which must outlive them.
struct Services {
    std::unique_ptr<AdvertService> advert;
    std::unique_ptr<SecondAdvertService> secondAdvert;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<DeviceInfoService> deviceInfo;
    std::unique_ptr<NotificationService> notifications;
    std::unique_ptr<AppLookupService> appLookup;
    std::unique_ptr<LinkService> links;
    std::unique_ptr<AlertService> alert;
    std::unique_ptr<QuitService> quit;

    // What a desktop offers. database may be null: views and reminders then go only to the log.
    static Services desktop(EventQueue& events, CallLog& calls, Database* database,
                            const DesktopServiceOptions& options = {});
    // The scriptable services of tests and the headless driver (see ServiceEvents).
    static Services recording(EventQueue& events, CallLog& calls);
};

}  // namespace plat
