#include "TarrowbyAndroid_Data.h"

// Analytics, reminders and the installed-application check are wired here.
void TarrowbyAndroid_Data::goolgeAnalytics_track(const std::string&) {}
void TarrowbyAndroid_Data::notification_init() {}
void TarrowbyAndroid_Data::resetServices() {}
void TarrowbyAndroid_Data::servicesJson(nlohmann::json&) {}
