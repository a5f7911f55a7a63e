#pragma once

#include "StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateEnding : public StateBase {
public:
    explicit TarrowbyAndroid_StateEnding(plat::Container* parent) : StateBase(parent) { displayContainer.name = "TarrowbyAndroid_StateEnding"; }
    const char* className() const override { return "TarrowbyAndroid_StateEnding"; }
};
