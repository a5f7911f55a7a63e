#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/library/Library.h"

// Tap effects of a task: short clips on their own layer, each stepped once per update and taken
// off in the update in which it reaches its last frame. Any number live at once. A task holds
// one as `effects` and places `effects.container` in its display.
class TaskEffects {
  public:
    // Its clips are made from `library`.
    explicit TaskEffects(const plat::Library& library);
    ~TaskEffects();

    // A new effect with its origin at (x, y), on frame 1, on top of the layer.
    plat::Clip* add(const std::string& symbol, double x, double y);
    void update();
    // Drops every live effect (a task's opening).
    void reset();

    plat::Container container;
    std::vector<std::unique_ptr<plat::Clip>> mc;

  private:
    const plat::Library& library_;
};
