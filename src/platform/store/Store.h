#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/store/Database.h"

namespace plat {

// A named key-value store inside the database; values are JSON text. A save replaces the whole
// store in one transaction, so a save is whole or not at all.
class Store {
  public:
    using Values = std::map<std::string, nlohmann::json>;
    // The keys a reader knows, each with the longest JSON text it accepts for it.
    using Schema = std::map<std::string, std::size_t>;

    Store(Database& db, std::string name);
    const std::string& name() const { return name_; }
    // Every key that holds readable JSON; unreadable values (not JSON, nested too deep, too
    // large to read) are left out, and their readers fall back to their defaults.
    Values load();
    // Only the keys the schema names, each within its size; anything else in the store is
    // never read.
    Values load(const Schema& schema);
    // Whether the last load could not read the file (as opposed to finding keys absent): a
    // store whose saved values could not be read is never overwritten by saveLater.
    bool readFailed() const { return readFailed_; }
    // A stored value its reader refused (why says how): its text is kept aside in the file,
    // inside the first save that replaces it, where the game never reads it back; one report
    // line names the store and the key. load(schema) does it for text it cannot read at all.
    void setAside(const std::string& key, const std::string& why);
    // Clear, write every key, commit, on the calling thread. False when nothing was written.
    bool save(const Values& values);
    // The same save, handed to the database's writer thread: it returns at once, and the save
    // is on disk moments later (or, on a lock held elsewhere, as soon as it is let go).
    void saveLater(Values values);

    // Every store in the database as {store: {key: value}} (for the automation dump).
    static nlohmann::json dumpAll(Database& db);

    // Where refused values are kept: (store, key, value, found), found naming the load that
    // refused them.
    static constexpr const char* kSetAsideTable = "stores_set_aside";

    struct Loaded;

  private:
    Database& db_;
    std::string name_;
    std::vector<std::string> setAside_;
    std::string loadId_;
    // What the last load read, kept while writes wait for a lock or a full disk: the first save
    // checks the file still holds it before writing over it.
    std::shared_ptr<Loaded> loaded_;
    bool readFailed_ = false;
    bool reportedReadFailure_ = false;
};

}  // namespace plat
