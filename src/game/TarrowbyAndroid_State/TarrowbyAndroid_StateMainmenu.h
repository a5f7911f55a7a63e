#pragma once

#include "StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateMainmenu : public StateBase {
public:
    explicit TarrowbyAndroid_StateMainmenu(plat::Container* parent) : StateBase(parent) { displayContainer.name = "TarrowbyAndroid_StateMainmenu"; }
    const char* className() const override { return "TarrowbyAndroid_StateMainmenu"; }
};
