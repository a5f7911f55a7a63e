#pragma once

#include "platform/display/DisplayObject.h"

// Points the drag-task tests aim at: the centre of what a player sees.
namespace dragsteps {

struct At {
    int x;
    int y;
};

inline At centre(const plat::DisplayObject& o) {
    const plat::Rect b = o.getBounds();
    return {static_cast<int>(b.x + b.width / 2), static_cast<int>(b.y + b.height / 2)};
}

}  // namespace dragsteps
