/*
 * Advances a clip one frame, then checks where it stands.
 */
#include "game/tasks/TaskClipStepper.h"

bool TaskClipStepper::stepToLastFrame(plat::Clip& clip) {
    clip.gotoAndStop(clip.currentFrame() + 1);
    return clip.currentFrame() >= clip.totalFrames();
}
