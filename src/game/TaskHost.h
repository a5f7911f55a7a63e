#pragma once

class MusicMaker;

namespace plat {
class Container;
class Library;
}  // namespace plat

// What a task may ask of whoever opened it: the area it shows in, the board's banking call, the
// overlay's cleared mark, the awards, the library its art is made from, the maker of its sounds,
// the sound switch and the one random source. Tasks get it at construction and reach nothing
// else of the game.
class TaskHost {
  public:
    virtual ~TaskHost() = default;

    // The container an open task's display is added to.
    virtual plat::Container* taskArea() = 0;
    // The task has finished: the board banks it (it may close the task inside this call).
    virtual void taskDone() = 0;

    virtual void cleared_add() = 0;
    virtual void cleared_remove() = 0;

    // The one-shot award k, and one counted event toward k's goal (both save the progress).
    virtual void achievement_award(int k) = 0;
    virtual void achievement_count(int k, int goal) = 0;

    // The symbols a task makes its clips from.
    virtual const plat::Library& library() const = 0;
    // What a task makes its sounds with: the game's audio device.
    virtual const MusicMaker& sounds() const = 0;
    // The game's sound switch: task sounds asked for while it is off are dropped.
    virtual bool soundOn() const = 0;
    // The game's one shared click (a held sound, silent while the switch is off).
    virtual void sound_sfx_click_play() = 0;
    // A fraction in [0, 1) from the game's one seeded source.
    virtual double random() = 0;
};
