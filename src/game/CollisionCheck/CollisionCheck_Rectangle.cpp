/*
 * Tests a point against a rectangle, rejecting it at the first side it lies beyond.
 */
#include "game/CollisionCheck/CollisionCheck_Rectangle.h"

bool CollisionCheck_Rectangle::isCollide_point(const plat::Rect& rect, int x, int y) {
    if (y < rect.top()) return false;
    if (y > rect.bottom()) return false;
    if (x < rect.left()) return false;
    if (x > rect.right()) return false;
    return true;
}
