#pragma once

#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/library/Library.h"

// The two buttons that are tapped in turn: a release on the side other than the one counted
// last counts, and a side counts again on its own once 1000 ms have passed without a release on
// either button. A task holds one as `input` and puts the two clips in its display.
class TaskAlternateInput {
  public:
    static constexpr unsigned KEY_LEFT = 37;
    static constexpr unsigned KEY_RIGHT = 39;
    static constexpr int HOLD_OFF_MS = 1000;

    enum class Release { Missed, Repeated, Counted };

    // The buttons from their symbols, at the origin: their drawings give their place.
    TaskAlternateInput(const plat::Library& library, const std::string& leftSymbol,
                       const std::string& rightSymbol);
    ~TaskAlternateInput();

    // An opening: no side counted, both buttons on frame 1 and shown.
    void reset();
    // A release at (x, y): which button it hit, if any, and whether it counted. The left button
    // is tested first, so it takes a release where the two overlap.
    Release release(int x, int y);
    // One update of the hold-off.
    void update();
    void setVisible(bool shown);

    std::unique_ptr<plat::Clip> buttonLeft;
    std::unique_ptr<plat::Clip> buttonRight;
    unsigned key = 0;
    int last = 0;
    int counter = 0;
    plat::Clip* hovered = nullptr;
};
