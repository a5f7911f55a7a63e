#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/library/PcmSound.h"
#include "platform/library/SoundRecipe.h"

namespace plat {

// The sounds of assets/sounds/: every recipe parsed at start-up, each rendered to PCM the first
// time it is asked for and kept, so a sound nobody plays costs nothing.
class SoundLibrary {
  public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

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
    // Rendered on first use, then shared; nullptr when unknown.
    std::shared_ptr<const PcmSound> pcm(const std::string& name) const;

  private:
    struct Entry {
        SoundRecipe recipe;
        mutable std::shared_ptr<const PcmSound> pcm;
    };

    std::map<std::string, Entry> sounds_;
    mutable std::mutex renderMutex_;
};

}  // namespace plat
