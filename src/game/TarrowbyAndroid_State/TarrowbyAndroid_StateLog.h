#pragma once

#include <string>
#include <vector>

#include "StateBase.h"

// Stands in the state list until its screen is built.
class TarrowbyAndroid_StateLog : public StateBase {
public:
    explicit TarrowbyAndroid_StateLog(plat::Container* parent) : StateBase(parent) { displayContainer.name = "TarrowbyAndroid_StateLog"; }
    const char* className() const override { return "TarrowbyAndroid_StateLog"; }
    std::vector<std::string> lines() const { return {}; }
};
