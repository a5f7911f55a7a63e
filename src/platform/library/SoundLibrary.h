#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <thread>
#include <vector>

#include "platform/library/PcmSound.h"
#include "platform/library/SoundRecipe.h"

namespace plat {

// The sounds of assets/sounds/: every recipe parsed at start-up and rendered to PCM on a worker
// of its own, so a frame never waits on synthesis. Short sounds are rendered ahead and stay;
// of the loops (music, a few megabytes each) only those asked for last that fit kLoopBytesKept
// are kept, while a voice playing one holds its own share.
class SoundLibrary {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    // Loops kept rendered beyond those playing, newest first: one tune and the looping effects
    // beside it. Any tune renders in well under a tick, so one coming back is simply made again.
    static constexpr std::size_t kLoopBytesKept = 6u * 1024 * 1024;

    SoundLibrary() = default;
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // Parses every *.json in the folder (the sound is named after the file); throws AssetError
    // naming the file, the sound and the field on the first fault, and then keeps none of them.
    void load(const std::string& soundsDir);
    // Adds or replaces one sound from its recipe (tests build small libraries this way).
    void add(const std::string& name, const nlohmann::json& recipe);

    bool has(const std::string& name) const;
    std::vector<std::string> names() const;
    const SoundRecipe* recipe(const std::string& name) const;  // nullptr when unknown
    // Length as rendered, known without rendering; 0 when unknown.
    double durationMs(const std::string& name) const;
    bool loops(const std::string& name) const;

    // Queues every short sound for the worker (effects must start on time; a loop is rendered
    // when first asked for, as the music it is can start a tick late).
    void renderAhead() const;
    // Never waits: the PCM when it is rendered, else nullptr, and the sound goes to the front of
    // the worker's queue, so asking again a frame or two later finds it.
    std::shared_ptr<const PcmSound> ready(const std::string& name) const;
    // Waits for the PCM, rendering it here when it is not made yet (tests, tools); nullptr when
    // unknown.
    std::shared_ptr<const PcmSound> pcm(const std::string& name) const;

  private:
    struct Entry {
        SoundRecipe recipe;
        std::shared_ptr<const PcmSound> pcm;
        std::uint64_t asked = 0;  // when it was last asked for, to choose the loops to keep
    };

    // Under mutex_: keeps the rendered PCM, dropping the loops asked for longest ago.
    void keep(Entry& entry, std::shared_ptr<const PcmSound> pcm) const;
    void queue(const std::string& name, bool first) const;
    void work() const;

    mutable std::mutex mutex_;
    mutable std::map<std::string, Entry> sounds_;
    mutable std::uint64_t asks_ = 0;
    mutable std::deque<std::string> queue_;
    mutable std::condition_variable wake_;
    mutable bool stopping_ = false;
    mutable std::thread worker_;
};

}  // namespace plat
