/*
 * Reads a folder of JSON manifests into named symbols, checks them together and makes clips from
 * them. load gathers everything in a local map, rejects duplicate names, unknown child symbols and
 * cycles, and only then moves the result into symbols_, so a fault found on the way leaves the
 * library as it was. Symbols from earlier loads can be children of new ones. Lookups hand out
 * shared pointers to const symbols, and global() makes its library the default symbol source.
 */
#include "platform/library/Library.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/library/ManifestReader.h"

namespace plat {

namespace fs = std::filesystem;

Library::~Library() {
    // The default is a bare pointer, so it must not outlive this library; another library's
    // registration is left alone.
    if (SymbolSource::defaultSource() == this) SymbolSource::setDefault(nullptr);
}

void Library::load(const std::string& libraryDir) {
    std::error_code ec;
    if (!fs::is_directory(libraryDir, ec)) {
        throw AssetError(libraryDir, "", "", "the library folder does not exist");
    }
    std::vector<std::string> manifests;
    for (const auto& e : fs::directory_iterator(libraryDir)) {
        if (e.is_regular_file() && e.path().extension() == ".json") {
            manifests.push_back(e.path().string());
        }
    }
    // A fixed order, so the same fault is reported first on every machine.
    std::sort(manifests.begin(), manifests.end());

    // Manifests are read side by side (each reads its own drawings), then joined in their fixed
    // order, so a fault is still the first one in that order.
    const std::size_t workers = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
    // Both vectors get their full size before any thread starts, and each worker writes only the
    // slots it claimed, so they need no lock.
    std::vector<std::vector<Symbol>> results(manifests.size());
    std::vector<std::exception_ptr> faults(manifests.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker.
        for (std::size_t i; (i = next++) < manifests.size();) {
            try {
                ManifestReader reader(libraryDir);
                results[i] = reader.read(manifests[i]);
            } catch (...) {
                // An exception that left a thread's function would end the process, so it is kept
                // and rethrown on the calling thread.
                faults[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too: three manifests and eight workers
    // start two threads.
    for (std::size_t t = 1; t < std::min(workers, manifests.size()); ++t) pool.emplace_back(work);
    work();
    // The results may be read only after the join.
    for (std::thread& t : pool) t.join();

    std::map<std::string, std::shared_ptr<const Symbol>> loaded;
    for (std::size_t i = 0; i < manifests.size(); ++i) {
        // Faults surface in file order, so a duplicate name in an earlier file is reported before
        // a read fault in a later one.
        if (faults[i]) std::rethrow_exception(faults[i]);
        const std::string& file = manifests[i];
        for (Symbol& s : results[i]) {
            // Only names within this load clash; a name already in symbols_ is replaced at the
            // end.
            if (auto it = loaded.find(s.name); it != loaded.end()) {
                throw AssetError(
                    file, s.name, "",
                    "symbol is defined twice (also in " + it->second->sourceFile + ")");
            }
            // Copied first, because s is moved from on the next line.
            std::string name = s.name;
            loaded[name] = std::make_shared<const Symbol>(std::move(s));
        }
    }

    // New symbols come before older ones, matching what symbols_ will hold after the load.
    auto lookup = [&](const std::string& name) -> const Symbol* {
        if (auto it = loaded.find(name); it != loaded.end()) return it->second.get();
        if (auto it = symbols_.find(name); it != symbols_.end()) return it->second.get();
        return nullptr;
    };
    auto clipField = [](size_t i) { return "children[" + std::to_string(i) + "].clip"; };

    for (const auto& [name, s] : loaded) {
        for (size_t i = 0; i < s->children.size(); ++i) {
            const SymbolChild& c = s->children[i];
            if (c.kind == SymbolChild::Kind::Clip && !lookup(c.symbol)) {
                throw AssetError(s->sourceFile, name, clipField(i),
                                 "unknown symbol '" + c.symbol + "'");
            }
        }
    }

    // A symbol that contains itself, however deep, would make clips without end.
    enum class Mark { Open, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path;
    // Depth-first walk: Open marks symbols on the current path, Done those fully explored. Meeting
    // an Open one is a cycle, while a Done one is merely shared and is not walked again.
    std::function<void(const Symbol&)> visit = [&](const Symbol& s) {
        marks[s.name] = Mark::Open;
        path.push_back(s.name);
        for (size_t i = 0; i < s.children.size(); ++i) {
            const SymbolChild& c = s.children[i];
            if (c.kind != SymbolChild::Kind::Clip) continue;
            auto m = marks.find(c.symbol);
            if (m != marks.end() && m->second == Mark::Open) {
                std::string loop;
                // The path may begin above the loop, so the message starts at the repeated symbol:
                // for the path X, A, B with B holding A, it reads "A -> B -> A".
                auto from = std::find(path.begin(), path.end(), c.symbol);
                for (auto it = from; it != path.end(); ++it) loop += *it + " -> ";
                throw AssetError(s.sourceFile, s.name, clipField(i),
                                 "symbols contain each other: " + loop + c.symbol);
            }
            if (m == marks.end()) visit(*lookup(c.symbol));
        }
        path.pop_back();
        marks[s.name] = Mark::Done;
    };
    for (const auto& [name, s] : loaded) {
        if (!marks.count(name)) visit(*s);
    }

    // Whoever still holds a shared pointer to a replaced symbol keeps the old one alive.
    for (auto& [name, s] : loaded) symbols_[name] = std::move(s);
}

bool Library::has(const std::string& name) const {
    return symbols_.count(name) != 0;
}

std::shared_ptr<const Symbol> Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second;
}

std::unique_ptr<Clip> Library::create(const std::string& name) const {
    std::shared_ptr<const Symbol> s = find(name);
    if (!s) throw AssetError("library", name, "", "no such symbol");
    // The clip receives this library as the source for its child symbols.
    return std::make_unique<Clip>(std::move(s), this);
}

std::vector<std::string> Library::names() const {
    std::vector<std::string> out;
    out.reserve(symbols_.size());
    for (const auto& [name, s] : symbols_) out.push_back(name);
    return out;
}

// Takes the place of a symbol with the same name.
void Library::add(Symbol symbol) {
    std::string name = symbol.name;
    symbols_[name] = std::make_shared<const Symbol>(std::move(symbol));
}

Library& Library::global() {
    // The initializer runs once, on the first call, so later calls do not overwrite a default set
    // since then.
    static Library* lib = [] {
        static Library instance;
        SymbolSource::setDefault(&instance);
        return &instance;
    }();
    return *lib;
}

}  // namespace plat
