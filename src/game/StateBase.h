#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>

#include "platform/KeyEvent.h"
#include "platform/display/Container.h"

// The base of every screen and sub-state: one display container shown while entered, a life
// cycle (4 idle, 1 active, 5 paused) that gates frames and input, and a pending-press counter so
// a release acts only where its press was received.
class StateBase {
  public:
    static constexpr int STATE_ACTIVE = 1;
    static constexpr int STATE_IDLE = 4;
    static constexpr int STATE_PAUSED = 5;

    explicit StateBase(plat::Container* parent);
    virtual ~StateBase();
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;

    plat::Container displayContainer;
    int state = STATE_IDLE;
    int clickedNum = 0;

    virtual void onEnter();
    void onPause(const plat::AppEvent& e);
    virtual void pause(const plat::AppEvent& e);
    void onResume(const plat::AppEvent& e);
    virtual void resume(const plat::AppEvent& e);
    virtual void onExit();
    // Returns whether the release was consumed (ends the release pass).
    bool onMouseUp(int x, int y);
    virtual bool mouseUp(int x, int y);
    void onMouseMove(int x, int y);
    virtual void keyboardDown(plat::KeyEvent& e);
    void onKeyboardDown(plat::KeyEvent& e);
    virtual void mouseMove(int x, int y);
    virtual void mouseDown(int x, int y);
    void onMouseDown(int x, int y);
    virtual void update();
    void onUpdate();
    // Has this screen's art rasterised ahead, as it would show if entered now, while another
    // screen leads to it.
    virtual void warmArt();
    // Warms the screens a screen leads to, the likeliest first, so what the budget cannot hold
    // is what is least likely to come; null ones are skipped.
    static void warmNext(std::initializer_list<StateBase*> screens);

    // The class name the automation dump shows.
    virtual const char* className() const = 0;
    // Sub-states for the automation dump (a mini-game lists its own); empty otherwise.
    virtual nlohmann::json subStates() const;

  protected:
    plat::Container* parentContainer() const { return parent_; }

  private:
    plat::Container* parent_;
};
