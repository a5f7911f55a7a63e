#pragma once

#include "StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateUI : public StateBase {
public:
    explicit TarrowbyAndroid_StateUI(plat::Container* parent) : StateBase(parent) { displayContainer.name = "TarrowbyAndroid_StateUI"; }
    const char* className() const override { return "TarrowbyAndroid_StateUI"; }
};
