#pragma once

#include "game/StateBase.h"

// A sub-state whose screen is not built yet: it keeps its class name in the state list and its
// place in the flow, and shows nothing.
class StatePlaceholder : public StateBase {
  public:
    StatePlaceholder(plat::Container* parent, const char* name) : StateBase(parent), name_(name) {
        displayContainer.name = name;
    }
    const char* className() const override { return name_; }

  private:
    const char* name_;
};
