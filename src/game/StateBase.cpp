/*
 * Checks the life-cycle state, then hands the event to a virtual hook that does nothing unless a
 * screen overrides it. Input and frames pass only while active, so a paused or idle screen ignores
 * them. Enter, pause and resume each accept one starting state, while exit works from any.
 */
#include "game/StateBase.h"

#include <nlohmann/json.hpp>

#include "game/Main.h"

StateBase::StateBase(plat::Container* parent) : parent_(parent) {}

StateBase::~StateBase() = default;

void StateBase::onEnter() {
    if (state != STATE_IDLE) return;
    if (parent_) parent_->addChild(&displayContainer);
    state = STATE_ACTIVE;
    clickedNum = 0;
}

void StateBase::warmArt() {
    if (!Main::hasPlatform()) return;
    if (const plat::Platform& p = Main::platform(); p.warmTree) p.warmTree(displayContainer);
}

void StateBase::warmNext(std::initializer_list<StateBase*> screens) {
    for (StateBase* s : screens)
        if (s) s->warmArt();
}

// The state changes before the hook runs, so a hook that calls onExit leaves the screen idle.
void StateBase::onPause(const plat::AppEvent& e) {
    if (state != STATE_ACTIVE) return;
    state = STATE_PAUSED;
    pause(e);
}

void StateBase::pause(const plat::AppEvent&) {}

void StateBase::onResume(const plat::AppEvent& e) {
    if (state != STATE_PAUSED) return;
    state = STATE_ACTIVE;
    resume(e);
}

void StateBase::resume(const plat::AppEvent&) {}

void StateBase::onExit() {
    clickedNum = 0;
    state = STATE_IDLE;
    if (displayContainer.parent()) displayContainer.parent()->removeChild(&displayContainer);
}

// Two presses allow two releases; a third returns false. The count drops before the handler runs,
// because a handler that calls onExit resets it to 0 and a later decrement would give -1.
bool StateBase::onMouseUp(int x, int y) {
    if (state != STATE_ACTIVE || clickedNum <= 0) return false;
    --clickedNum;
    return mouseUp(x, y);
}

bool StateBase::mouseUp(int, int) {
    return false;
}

void StateBase::onMouseMove(int x, int y) {
    if (state == STATE_ACTIVE) mouseMove(x, y);
}

void StateBase::keyboardDown(plat::KeyEvent&) {}

void StateBase::onKeyboardDown(plat::KeyEvent& e) {
    if (state == STATE_ACTIVE) keyboardDown(e);
}

void StateBase::mouseMove(int, int) {}

void StateBase::mouseDown(int, int) {}

void StateBase::onMouseDown(int x, int y) {
    if (state != STATE_ACTIVE) return;
    ++clickedNum;
    mouseDown(x, y);
}

void StateBase::update() {}

void StateBase::onUpdate() {
    if (state == STATE_ACTIVE) update();
}

nlohmann::json StateBase::subStates() const {
    return nlohmann::json::array();
}
