#include "TarrowbyAndroid_Data.h"

// The house-advert feeds are requested here.
void TarrowbyAndroid_Data::houseadverts_getData() {}
void TarrowbyAndroid_Data::houseadverts_icon_getData() {}
void TarrowbyAndroid_Data::houseadverts_interstatial_getData() {}
void TarrowbyAndroid_Data::resetHouseAdverts() {}
void TarrowbyAndroid_Data::houseAdvertsJson(nlohmann::json&) {}
