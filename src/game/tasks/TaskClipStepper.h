#pragma once

#include "platform/display/Clip.h"

// Stepping a clip that the program drives to its last frame, one frame per update.
class TaskClipStepper {
  public:
    // Shows the next frame; true when the clip now shows its last frame (a one-frame clip
    // finishes at its first step).
    static bool stepToLastFrame(plat::Clip& clip);
};
