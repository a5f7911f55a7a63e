#pragma once

// One part of a tap task: how many taps it takes, how many are left, and where it stands
// (0 waiting for taps, 1 playing its clip, 2 finished).
class TaskClickRepeat_Data {
  public:
    static constexpr int STATE_WAITING = 0;
    static constexpr int STATE_PLAYING = 1;
    static constexpr int STATE_FINISHED = 2;

    explicit TaskClickRepeat_Data(int numRepeat);

    void reset();

    int numRepeat = 0;
    int numCurrent = 0;
    int state = STATE_WAITING;
};
