#pragma once

#include "platform/Geometry.h"

// The point-in-rectangle test of the dragging tasks: the edges belong to the rectangle.
class CollisionCheck_Rectangle {
  public:
    CollisionCheck_Rectangle() = delete;

    static bool isCollide_point(const plat::Rect& rect, int x, int y);
};
