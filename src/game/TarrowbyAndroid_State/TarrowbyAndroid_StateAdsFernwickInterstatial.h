#pragma once

#include "StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateAdsFernwickInterstatial : public StateBase {
public:
    explicit TarrowbyAndroid_StateAdsFernwickInterstatial(plat::Container* parent) : StateBase(parent) { displayContainer.name = "TarrowbyAndroid_StateAdsFernwickInterstatial"; }
    const char* className() const override { return "TarrowbyAndroid_StateAdsFernwickInterstatial"; }
};
