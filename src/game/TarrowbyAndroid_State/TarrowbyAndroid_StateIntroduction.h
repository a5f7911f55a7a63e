#pragma once

#include "StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateIntroduction : public StateBase {
public:
    explicit TarrowbyAndroid_StateIntroduction(plat::Container* parent) : StateBase(parent) { displayContainer.name = "TarrowbyAndroid_StateIntroduction"; }
    const char* className() const override { return "TarrowbyAndroid_StateIntroduction"; }
};
