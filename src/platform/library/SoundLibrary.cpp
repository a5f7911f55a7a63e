#include "platform/library/SoundLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/library/Library.h"
#include "platform/library/SoundSynthesiser.h"

namespace plat {

void SoundLibrary::load(const std::string& soundsDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(soundsDir, ec)) {
        throw AssetError(soundsDir, "", "", "no such folder of sounds");
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(soundsDir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Sorted, so the first fault reported is the same on every machine.
    std::sort(files.begin(), files.end());

    std::map<std::string, Entry> parsed;
    for (const auto& path : files) {
        std::string file = path.string();
        std::string name = path.stem().string();
        std::ifstream in(path);
        if (!in) throw AssetError(file, name, "", "cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json j;
        try {
            j = nlohmann::json::parse(text.str());
        } catch (const nlohmann::json::parse_error& e) {
            throw AssetError(file, name, "", std::string("not valid JSON: ") + e.what());
        }
        parsed[name] = Entry{SoundRecipe::parse(j, file, name), nullptr};
    }
    std::lock_guard<std::mutex> lock(renderMutex_);
    for (auto& [name, entry] : parsed) sounds_[name] = std::move(entry);
}

void SoundLibrary::add(const std::string& name, const nlohmann::json& recipe) {
    Entry entry{SoundRecipe::parse(recipe, "<memory>", name), nullptr};
    std::lock_guard<std::mutex> lock(renderMutex_);
    sounds_[name] = std::move(entry);
}

bool SoundLibrary::has(const std::string& name) const {
    return sounds_.count(name) != 0;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(sounds_.size());
    for (const auto& [name, entry] : sounds_) out.push_back(name);
    return out;
}

const SoundRecipe* SoundLibrary::recipe(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second.recipe;
}

double SoundLibrary::durationMs(const std::string& name) const {
    const SoundRecipe* r = recipe(name);
    return r ? r->durationMs(kRate) : 0.0;
}

bool SoundLibrary::loops(const std::string& name) const {
    const SoundRecipe* r = recipe(name);
    return r && r->loop;
}

std::shared_ptr<const PcmSound> SoundLibrary::pcm(const std::string& name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    std::lock_guard<std::mutex> lock(renderMutex_);
    if (!it->second.pcm) {
        it->second.pcm =
            std::make_shared<const PcmSound>(SoundSynthesiser::render(it->second.recipe, kRate));
    }
    return it->second.pcm;
}

}  // namespace plat
