#pragma once

#include <cstdint>
#include <vector>

namespace plat {

// A rendered sound: interleaved signed 16-bit samples, ready to hand to the mixer as is.
struct PcmSound {
    std::vector<std::int16_t> samples;
    int rate = 44100;
    int channels = 2;

    std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double durationMs() const { return rate > 0 ? frames() * 1000.0 / rate : 0.0; }
};

}  // namespace plat
