/*
 * Adds the field's own position to a character box measured from the field's origin.
 */
#include "game/tasks/TaskTextLayout.h"

void TaskTextLayout::placeOnCharacter(plat::DisplayObject& o, const plat::TextField& field,
                                      int index) {
    const plat::Rect box = field.getCharBoundaries(index);
    o.x = field.x + box.x;
    o.y = field.y + box.y;
}
