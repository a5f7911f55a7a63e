/*
 * Holds parsed sound recipes by name and turns them into PCM, on one worker thread or on the
 * caller's own. load() and add() fill the map with entries that have no PCM yet; ready() and
 * renderAhead() put names in a queue that work() empties, and keep() stores each result and trims
 * the rendered loops. keep() and queue() take no lock themselves, so whoever calls them must
 * already hold mutex_.
 */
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
    // With an error code, a missing path gives false instead of a filesystem_error, so the caller
    // still gets an AssetError.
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

    // Filled without the lock and merged only once every file has parsed, so a throw part way
    // leaves sounds_ as it was.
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
        parsed[name] = Entry{SoundRecipe::parse(j, file, name), nullptr, 0};
    }
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [name, entry] : parsed) sounds_[name] = std::move(entry);
}

void SoundLibrary::add(const std::string& name, const nlohmann::json& recipe) {
    Entry entry{SoundRecipe::parse(recipe, "<memory>", name), nullptr, 0};
    std::lock_guard<std::mutex> lock(mutex_);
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

// The pointer leads into the map's own node, which stays put when other sounds are added; adding
// the same name again overwrites the recipe behind it.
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

SoundLibrary::~SoundLibrary() {
    {
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep. The lock is released before join(), as the worker needs it to wake and return.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SoundLibrary::keep(Entry& entry, std::shared_ptr<const PcmSound> pcm) const {
    entry.pcm = std::move(pcm);
    entry.asked = ++asks_;
    if (!entry.recipe.loop) return;
    std::vector<Entry*> loops;
    for (auto& [name, e] : sounds_) {
        if (e.recipe.loop && e.pcm) loops.push_back(&e);
    }
    std::sort(loops.begin(), loops.end(),
              [](const Entry* a, const Entry* b) { return a->asked > b->asked; });
    // The one just made always stays; a voice still playing a dropped loop keeps its own share
    // of the samples.
    std::size_t bytes = 0;
    // Newest first, with dropped loops still counted, so once the sum passes the limit every older
    // loop goes too. Stereo at 44100 Hz takes 176400 bytes a second, so 6 MiB holds about 35
    // seconds.
    for (std::size_t i = 0; i < loops.size(); ++i) {
        bytes += loops[i]->pcm->samples.size() * sizeof(std::int16_t);
        if (i > 0 && bytes > kLoopBytesKept) loops[i]->pcm.reset();
    }
}

// A name stands in the queue at most once: an urgent ask moves it to the front, any other leaves
// it where it is. The first call starts the worker, which then blocks until the caller releases
// mutex_.
void SoundLibrary::queue(const std::string& name, bool first) const {
    if (std::find(queue_.begin(), queue_.end(), name) != queue_.end()) {
        if (!first) return;
        std::erase(queue_, name);
    }
    if (first)
        queue_.push_front(name);
    else
        queue_.push_back(name);
    if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    wake_.notify_one();
}

void SoundLibrary::renderAhead() const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& [name, e] : sounds_)
        if (!e.pcm && !e.recipe.loop) queue(name, false);
}

void SoundLibrary::work() const {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const std::string name = queue_.front();
        queue_.pop_front();
        auto it = sounds_.find(name);
        // pcm() may have rendered the sound while its name was waiting.
        if (it != sounds_.end() && !it->second.pcm) {
            // Rendered without the lock, so the game thread's asks never wait on synthesis.
            const SoundRecipe recipe = it->second.recipe;
            lock.unlock();
            auto pcm = std::make_shared<const PcmSound>(SoundSynthesiser::render(recipe, kRate));
            lock.lock();
            // Looked up afresh, as the map was open to other threads during the render.
            it = sounds_.find(name);
            if (it != sounds_.end()) keep(it->second, std::move(pcm));
        }
    }
}

std::shared_ptr<const PcmSound> SoundLibrary::ready(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    if (it->second.pcm) {
        // Renewing the stamp on every ask keeps a loop in use ahead of idle ones when keep() next
        // trims.
        it->second.asked = ++asks_;
        return it->second.pcm;
    }
    queue(name, true);
    return nullptr;
}

std::shared_ptr<const PcmSound> SoundLibrary::pcm(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return nullptr;
    if (!it->second.pcm)
        keep(it->second,
             std::make_shared<const PcmSound>(SoundSynthesiser::render(it->second.recipe, kRate)));
    // Still set after keep(), which never drops the loop asked for last, even one larger than the
    // limit.
    return it->second.pcm;
}

}  // namespace plat
