#pragma once

// Class-wide constants of the game.
class Config {
  public:
    // Milliseconds of game time that one update stands for; every countdown subtracts it once
    // per update of its state, so game time follows the number of frames, not the wall clock.
    static constexpr double TIME_UPDATE = 40;
};
