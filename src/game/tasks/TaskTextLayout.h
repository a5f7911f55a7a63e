#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/TextField.h"

// Placing things by the boxes a text field gives its characters: the typing tasks put their
// cursor on the next character this way.
class TaskTextLayout {
  public:
    // Puts o at the top-left corner of character `index`'s box in `field`, in the units of the
    // field's parent.
    static void placeOnCharacter(plat::DisplayObject& o, const plat::TextField& field, int index);
};
