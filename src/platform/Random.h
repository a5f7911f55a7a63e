#pragma once

#include <cstdint>
#include <random>

namespace plat {

// The one seeded source of random fractions; every draw of the game comes from here.
class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void reseed(std::uint64_t seed) { engine_.seed(seed); }
    // A uniform fraction in [0, 1).
    double next() { return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0); }

  private:
    std::mt19937_64 engine_;
};

}  // namespace plat
