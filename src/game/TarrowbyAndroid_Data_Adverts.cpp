#include "TarrowbyAndroid_Data.h"

bool TarrowbyAndroid_Data::admob_canShow = false;

// The advert networks are wired here.
void TarrowbyAndroid_Data::admob_init() {}
void TarrowbyAndroid_Data::admob_show() {}
void TarrowbyAndroid_Data::resetAdverts() { admob_canShow = false; }
void TarrowbyAndroid_Data::advertsJson(nlohmann::json& o) { o["admob_canShow"] = admob_canShow; }
