#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/store/Database.h"

namespace plat {

// A named key-value store inside the database; values are JSON text. A save replaces the whole
// store in one transaction, so a save is whole or not at all.
class Store {
  public:
    using Values = std::map<std::string, nlohmann::json>;

    Store(Database& db, std::string name);
    const std::string& name() const { return name_; }
    // Every key that holds readable JSON; unreadable values are left out (their readers fall
    // back to their defaults).
    Values load() const;
    // Clear, write every key, commit. False when nothing was written.
    bool save(const Values& values);

    // Every store in the database as {store: {key: value}} (for the automation dump).
    static nlohmann::json dumpAll(Database& db);

  private:
    Database& db_;
    std::string name_;
};

}  // namespace plat
