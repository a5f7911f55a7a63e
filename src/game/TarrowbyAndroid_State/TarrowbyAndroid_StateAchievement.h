#pragma once

#include "game/StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateAchievement : public StateBase {
  public:
    explicit TarrowbyAndroid_StateAchievement(plat::Container* parent) : StateBase(parent) {
        displayContainer.name = "TarrowbyAndroid_StateAchievement";
    }
    const char* className() const override { return "TarrowbyAndroid_StateAchievement"; }
};
