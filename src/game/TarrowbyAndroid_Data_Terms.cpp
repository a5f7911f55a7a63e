#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_TermsText.h"

// The terms texts and the cross-promotion settings of the front end.
const std::vector<std::pair<std::string, std::string>> TarrowbyAndroid_Data::TOS_text =
    TarrowbyAndroid_TermsText::table();

const std::string TarrowbyAndroid_Data::STORE_DETAILS_LINK =
    "https://play.google.com/store/apps/details?id=";
const std::string TarrowbyAndroid_Data::UNLOCK_APP_PACKAGE = "com.plumfield.smoochdash.android";
