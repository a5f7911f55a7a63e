#include "TarrowbyAndroid_Data.h"

// Progress stores and achievements are loaded here.
void TarrowbyAndroid_Data::achievement_init() {}
void TarrowbyAndroid_Data::trophy_init() {}
void TarrowbyAndroid_Data::resetProgress() {}
void TarrowbyAndroid_Data::progressJson(nlohmann::json&) {}
