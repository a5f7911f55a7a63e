#pragma once

#include <string>
#include <vector>

#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"
#include "game/WatcherBase.h"
#include "platform/display/Clip.h"

class TarrowbyAndroid_Kissing_StateIngame;

// The watchers of a kissing stage, who take turns: one is drawn from those free and announced
// (the warning shown, the alert looping), walks in, stays a while and walks out, and the next is
// announced after an idle time. One who arrives while Orla kisses catches her.
class TarrowbyAndroid_Kissing_Watcher : public WatcherBase {
  public:
    // One watcher: its clip (a child of the stage background) stepped through its frame ranges.
    class Data_Supervisor {
      public:
        // state: the range the clip plays.
        enum class State { Idle = 0, Entering = 1, Staying = 2, Exiting = 3, Caught = 4 };

        Data_Supervisor(plat::Clip* mc, const TarrowbyAndroid_Kissing_Tables::Watcher& row);

        void idle();
        void enter();
        void stay();
        void exit();
        void caught();
        void reset() { idle(); }
        // One frame on within the current range, holding on its last frame.
        void update();
        // The announce time for one announcement, from the shared random source.
        int warningTime() const;

        plat::Clip* mc;
        State state = State::Idle;
        int frame_idleStart = 1, frame_idleStop = 1;
        int frame_enteringStart, frame_enteringStop;
        int frame_stayStart, frame_stayStop;
        int frame_exitingStart, frame_exitingStop;
        int frame_caughtStart, frame_caughtStop;
        int warning_min, warning_random;
        std::string arrivalSound;
        std::string caughtSound;
    };

    // stage_supervisorState: between visits, announced, walking in, staying, or catching.
    enum class Machine { Idle = 0, Entering = 1, Staying = 2, Caught = 4, Announced = 5 };

    explicit TarrowbyAndroid_Kissing_Watcher(TarrowbyAndroid_Kissing_StateIngame& game);

    // A new stage: each of its watchers idle and free, none announced yet.
    void stageStart();
    // Every watcher's clip one frame on; one that has walked out is free again.
    void frameStep();
    // A free watcher is drawn and announced.
    void supervisorAnnounce();
    // One update of the visit while the stage plays.
    void supervisorMachineStep();
    // The current watcher catches Orla.
    void caught();
    // The hold after a catch is over with lives left: he walks out, and the next visit waits.
    void caughtOver();
    // The stage is won: every watcher idle and the alert silent.
    void stageWon();

    bool isStaying() const { return stage_supervisorState == Machine::Staying; }
    // The alert stands for a watcher announced or walking in.
    bool isAlerting() const {
        return stage_supervisorState == Machine::Announced ||
               stage_supervisorState == Machine::Entering;
    }

    Machine stage_supervisorState = Machine::Idle;
    int stage_supervisorTimer = 0;
    int stage_supervisorCurrentIdx = -1;
    Data_Supervisor* stage_supervisorCurrentData = nullptr;
    std::vector<int> stage_supervisorAvailableList;

  private:
    // The next visit waits the stage's idle time.
    void idleTime();

    TarrowbyAndroid_Kissing_StateIngame& game_;
};
