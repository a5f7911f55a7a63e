#pragma once

#include "StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateMap : public StateBase {
public:
    explicit TarrowbyAndroid_StateMap(plat::Container* parent) : StateBase(parent) { displayContainer.name = "TarrowbyAndroid_StateMap"; }
    const char* className() const override { return "TarrowbyAndroid_StateMap"; }
};
