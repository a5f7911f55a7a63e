#pragma once

#include "game/StateBase.h"

// A sub-state that shows nothing and only keeps its class name in the state list and its place in
// a mini-game's flow. No screen of the game uses it: tests stand it in for a mini-game's title and
// results, so its in-game state can be driven alone.
class StatePlaceholder : public StateBase {
  public:
    StatePlaceholder(plat::Container* parent, const char* name) : StateBase(parent), name_(name) {
        displayContainer.name = name;
    }
    const char* className() const override { return name_; }

  private:
    const char* name_;
};
