#pragma once

#include "game/TaskHost.h"
#include "platform/KeyEvent.h"
#include "platform/display/Container.h"

// The base of every task of an office board: a container shown in the host's task area while
// the task is open, the done flag, and the host it reports to. Tasks override the hooks they
// need; the host never calls the two key hooks.
//
// Contract: onEnter (base first) resets the task; a finishing task sets task_isDone, shows the
// overlay's cleared mark, does its own finishing steps and tells the host last (it may be closed
// inside that call); onExit does the task's own clean-up and then the base, which hides the
// cleared mark when the task was done and takes the container out of the task area.
class TaskBase {
  public:
    explicit TaskBase(TaskHost& host);
    virtual ~TaskBase();
    TaskBase(const TaskBase&) = delete;
    TaskBase& operator=(const TaskBase&) = delete;

    plat::Container displayContainer;
    bool task_isDone = false;

    virtual void onEnter();
    virtual void onExit();
    virtual void mouseUp(int x, int y);
    virtual void mouseMove(int x, int y);
    virtual void mouseDown(int x, int y);
    virtual void update();
    virtual void keyboardUp(plat::KeyEvent& e);
    virtual void keyboardDown(plat::KeyEvent& e);
    virtual void sound_on();
    virtual void sound_off();

    bool isOpen() const { return displayContainer.parent() == host_.taskArea(); }
    TaskHost& host() const { return host_; }

  protected:
    // The first half of finishing: the done flag, then the overlay's cleared mark and sound.
    void task_markDone();
    // Finishing with no steps of its own in between: task_markDone, then the host's call.
    void task_complete();
    // Tells the host the task is done; the task may be closed when this returns.
    void task_callHost();

  private:
    TaskHost& host_;
};
