#pragma once

#include <memory>

#include "game/Music.h"
#include "game/WatcherBase.h"
#include "platform/display/Clip.h"

class TarrowbyAndroid_OfficeIngame;

// Whoever watches Orla in an office game. The walking supervisor crosses the scene: announced
// far off, he walks in (fast, then slow), watches for a while and walks out, then stays away for
// a random time. The timed watcher (Lev) has no walk: a warning time, a watching time and a
// random time away. Arriving while a task is open, or a tap on the board while he watches, is a
// catch: the scene holds a moment, then the game-over screen takes over.
class TarrowbyAndroid_OfficeWatcher : public WatcherBase {
  public:
    // supervisor_state: away, announced and on his way, watching, walking out, or catching.
    enum class Phase { Away = 0, Approaching = 1, Watching = 2, Leaving = 3, Caught = 4 };

    TarrowbyAndroid_OfficeWatcher(TarrowbyAndroid_OfficeIngame& game, plat::Clip* supervisor);

    // The watcher is announced: warning shown, alert looping, and the walk or the warning time
    // begins. Play starts this way, and so does every return after a time away.
    void watcherStart();
    // One update of the watcher's visit.
    void step();
    // A catch: the angry frame and pose, the alert stopped, the angry sound, and the hold.
    void caught();
    // Leaving the game: away, and the alert silent.
    void leave();

    bool isWatching() const { return supervisor_state == Phase::Watching; }
    bool isApproaching() const { return supervisor_state == Phase::Approaching; }
    bool isCaught() const { return supervisor_state == Phase::Caught; }

    void sound_sfx_angry_play();

    Phase supervisor_state = Phase::Away;
    int supervisor_timer = 0;
    plat::Clip* supervisor_mc = nullptr;
    std::unique_ptr<Music> sound_sfx_angry;

  private:
    void walkingStep();
    void timedStep();
    // The watcher has arrived: he watches the board, or catches Orla at an open task.
    void arrive();
    // He stops watching: the warning goes and Orla is herself again.
    void stopWatching();
    void caughtStep();

    TarrowbyAndroid_OfficeIngame& game_;
};
