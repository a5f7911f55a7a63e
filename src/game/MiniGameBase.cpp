/*
 * Passes each event and frame a mini-game receives on to its sub-states through StatePass, the
 * helper that walks state_list. The list holds plain pointers in the order own added them, while
 * the objects themselves belong to owned_.
 */
#include "game/MiniGameBase.h"

#include <nlohmann/json.hpp>

#include "game/StatePass.h"

MiniGameBase::MiniGameBase(plat::Container* parent) : StateBase(parent) {}

MiniGameBase::~MiniGameBase() = default;

void MiniGameBase::pause(const plat::AppEvent& e) {
    StatePass::each(state_list, [&](StateBase& s) { s.onPause(e); });
}

void MiniGameBase::resume(const plat::AppEvent& e) {
    StatePass::each(state_list, [&](StateBase& s) { s.onResume(e); });
}

void MiniGameBase::mouseMove(int x, int y) {
    StatePass::each(state_list, [&](StateBase& s) { s.onMouseMove(x, y); });
}

void MiniGameBase::mouseDown(int x, int y) {
    StatePass::each(state_list, [&](StateBase& s) { s.onMouseDown(x, y); });
}

void MiniGameBase::keyboardDown(plat::KeyEvent& e) {
    StatePass::key(state_list, e);
}

// The result of the pass goes back to the caller, unlike the other input handlers, which return
// nothing.
bool MiniGameBase::mouseUp(int x, int y) {
    return StatePass::release(state_list, x, y);
}

void MiniGameBase::update() {
    StatePass::each(state_list, [&](StateBase& s) { s.onUpdate(); });
}

// Each sub-state adds its own subStates under "sub", so nested states come out as a tree; without
// sub-states the array is empty, not null.
nlohmann::json MiniGameBase::subStates() const {
    nlohmann::json a = nlohmann::json::array();
    for (const StateBase* s : state_list)
        a.push_back({{"class", s->className()}, {"life", s->state}, {"sub", s->subStates()}});
    return a;
}
