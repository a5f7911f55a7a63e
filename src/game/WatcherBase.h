#pragma once

#include <memory>

#include "game/Music.h"

// What every watcher of Orla has, in the office games and in the kissing game alike: the alert
// that loops from his announcement until he arrives, sounding only while sound is on, and his
// times drawn as a least time and a random spread on top.
class WatcherBase {
  public:
    WatcherBase();
    ~WatcherBase();
    WatcherBase(const WatcherBase&) = delete;
    WatcherBase& operator=(const WatcherBase&) = delete;

    void sound_sfx_alert_play();
    void sound_sfx_alert_stop();

    std::unique_ptr<Music> sound_sfx_alert;

    // min + floor(random x spread), from the game's one random source.
    static int drawTime(int min, int spread);
};
