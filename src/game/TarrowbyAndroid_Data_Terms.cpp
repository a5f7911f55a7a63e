#include "game/TarrowbyAndroid_Data.h"

// The cross-promotion settings of the front end.
const std::string TarrowbyAndroid_Data::STORE_DETAILS_LINK =
    "https://play.google.com/store/apps/details?id=";
const std::string TarrowbyAndroid_Data::UNLOCK_APP_PACKAGE = "com.plumfield.smoochdash.android";
