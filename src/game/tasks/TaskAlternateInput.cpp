/*
 * Sorts releases on two buttons into counted and repeated ones by keeping the last counted side in
 * last, until update runs the hold-off out and forgets it.
 */
#include "game/tasks/TaskAlternateInput.h"

#include "game/Config.h"
#include "platform/library/Library.h"

TaskAlternateInput::TaskAlternateInput(const plat::Library& library, const std::string& leftSymbol,
                                       const std::string& rightSymbol)
    : buttonLeft(library.create(leftSymbol)), buttonRight(library.create(rightSymbol)) {
    buttonLeft->name = "input_buttonLeft";
    buttonRight->name = "input_buttonRight";
    buttonLeft->gotoAndStop(1);
    buttonRight->gotoAndStop(1);
}

TaskAlternateInput::~TaskAlternateInput() = default;

void TaskAlternateInput::reset() {
    // counter may keep an old count: it can only clear last, which is already 0, and the next hit
    // starts it afresh.
    last = 0;
    buttonLeft->gotoAndStop(1);
    buttonRight->gotoAndStop(1);
    setVisible(true);
}

void TaskAlternateInput::setVisible(bool shown) {
    buttonLeft->visible = shown;
    buttonRight->visible = shown;
}

TaskAlternateInput::Release TaskAlternateInput::release(int x, int y) {
    if (buttonLeft->hitTestPoint(x, y)) {
        hovered = buttonLeft.get();
        key = KEY_LEFT;
    } else if (buttonRight->hitTestPoint(x, y)) {
        hovered = buttonRight.get();
        key = KEY_RIGHT;
    } else {
        hovered = nullptr;
        return Release::Missed;
    }
    // Restarted by repeats too: left, left, right in quick succession gives Counted, Repeated,
    // Counted, and fast taps on one side count once until a pause.
    counter = HOLD_OFF_MS;
    if (static_cast<int>(key) == last) return Release::Repeated;
    last = static_cast<int>(key);
    return Release::Counted;
}

void TaskAlternateInput::update() {
    if (counter <= 0) return;
    counter -= static_cast<int>(Config::TIME_UPDATE);
    if (counter <= 0) {
        counter = 0;
        // 0 matches neither key code, so either side counts next.
        last = 0;
    }
}
