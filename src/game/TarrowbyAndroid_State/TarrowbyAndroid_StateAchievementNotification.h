#pragma once

#include "StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateAchievementNotification : public StateBase {
public:
    explicit TarrowbyAndroid_StateAchievementNotification(plat::Container* parent) : StateBase(parent) { displayContainer.name = "TarrowbyAndroid_StateAchievementNotification"; }
    const char* className() const override { return "TarrowbyAndroid_StateAchievementNotification"; }
};
