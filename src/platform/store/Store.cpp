#include "platform/store/Store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <ctime>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/OutsideText.h"

namespace plat {

namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

const std::string kTable = Database::kStoreTable;
const std::string kDelete = "DELETE FROM " + kTable + " WHERE store = ?1";
const std::string kInsert = "INSERT INTO " + kTable + " (store, key, value) VALUES (?1, ?2, ?3)";
// The unary + keeps SQLite from searching the key index: a search compares whole rows and
// would load a huge value of a neighbouring key, where a plain scan skips it unread.
const std::string kSelectKey = "SELECT value FROM " + kTable + " WHERE +store = ?1 AND +key = ?2";
const std::string kSelectStore =
    "SELECT key, value FROM " + kTable + " WHERE +store = ?1 LIMIT -1 OFFSET ?2";
const std::string kSelectAll = "SELECT store, key, value FROM " + kTable + " LIMIT -1 OFFSET ?1";

std::string_view columnText(sqlite3_stmt* st, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? std::string_view(text, sqlite3_column_bytes(st, column)) : std::string_view();
}

// A discarded value means the text was not JSON, or nested too deep to handle safely.
nlohmann::json parseValue(std::string_view text) {
    if (!jsonNestingWithin(text)) return nlohmann::json(nlohmann::json::value_t::discarded);
    try {
        return nlohmann::json::parse(text, nullptr, false);
    } catch (...) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

void bindText(sqlite3_stmt* st, int index, std::string_view text) {
    sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Runs a query whose last parameter is its OFFSET, row by row. A row too large for the
// connection's read limit is refused by SQLite before it is loaded; the scan starts again just
// past it. False when the read failed for any other reason.
bool scan(Database& db, const std::string& sql, const std::function<int(sqlite3_stmt*)>& bind,
          const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = nullptr;
    if (!db.ok() || sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return false;
    bool ok = true;
    for (sqlite3_int64 offset = 0;;) {
        sqlite3_reset(st);
        sqlite3_bind_int64(st, bind(st), offset);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            row(st);
            ++offset;
        }
        if (rc == SQLITE_TOOBIG) {
            ++offset;
            continue;
        }
        ok = rc == SQLITE_DONE;
        break;
    }
    sqlite3_finalize(st);
    return ok;
}

Rows rowsOf(const Store::Values& values) {
    Rows rows;
    rows.reserve(values.size());
    // Replacing bad UTF-8 keeps one odd string from failing the whole save.
    for (const auto& [key, value] : values) rows.emplace_back(key, dumpJson(value));
    return rows;
}

const std::string kAside = Store::kSetAsideTable;
const std::string kCreateAside = "CREATE TABLE IF NOT EXISTS " + kAside +
                                 " (store TEXT NOT NULL, key TEXT NOT NULL, value TEXT,"
                                 " found TEXT NOT NULL)";
// Copies the stored text itself, whatever it holds; only the first save after the load that
// refused it finds no copy yet, so later saves never put their own values there.
const std::string kKeepAside =
    "INSERT INTO " + kAside + " (store, key, value, found) SELECT store, key, value, ?3 FROM " +
    kTable + " WHERE +store = ?1 AND +key = ?2 AND NOT EXISTS (SELECT 1 FROM " + kAside +
    " WHERE store = ?1 AND key = ?2 AND found = ?3)";

// Names one load among all launches: when it ran, and which process.
std::string newLoadId() {
    static std::atomic<unsigned> loads{0};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(when) + " #" + std::to_string(::getpid()) + "." + std::to_string(++loads);
}

bool writeRows(Database& db, const std::string& store, const Rows& rows) {
    sqlite3_stmt* del = db.prepared(kDelete);
    if (!del) return false;
    bindText(del, 1, store);
    int rc = db.step(del);
    sqlite3_reset(del);
    if (rc != SQLITE_DONE) return false;

    sqlite3_stmt* ins = db.prepared(kInsert);
    if (!ins) return false;
    bindText(ins, 1, store);
    for (const auto& [key, text] : rows) {
        bindText(ins, 2, key);
        bindText(ins, 3, text);
        rc = db.step(ins);
        sqlite3_reset(ins);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

}  // namespace

// The texts one load read, by key (nullopt for an absent key); a key too large to keep is left
// out. Only the writer thread touches it once a save has been handed over.
struct Store::Loaded {
    std::map<std::string, std::optional<std::string>> texts;
    enum class Verdict { Unchecked, Same, Changed } verdict = Verdict::Unchecked;
};

namespace {

// Everything one save needs on whichever connection runs it.
struct Save {
    std::string store;
    Store::Values values;
    std::vector<std::string> setAside;
    std::string loadId;
    std::shared_ptr<Store::Loaded> loaded;
    const Database* reporter;
};

// 1 when the file still holds what the load read, 0 when it holds something else, -1 when it
// could not be read now (the save is then tried again).
int stillAsLoaded(Database& db, const Save& save) {
    for (const auto& [key, text] : save.loaded->texts) {
        sqlite3_stmt* st = db.prepared(kSelectKey);
        if (!st) return -1;
        bindText(st, 1, save.store);
        bindText(st, 2, key);
        const int rc = db.step(st);
        std::optional<std::string> now;
        if (rc == SQLITE_ROW) now = std::string(columnText(st, 0));
        sqlite3_reset(st);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) return -1;
        if (now != text) return 0;
    }
    return 1;
}

bool keepAside(Database& db, const Save& save) {
    if (save.setAside.empty()) return true;
    if (!db.exec(kCreateAside)) return false;
    for (const std::string& key : save.setAside) {
        sqlite3_stmt* st = db.prepared(kKeepAside);
        if (!st) return false;
        bindText(st, 1, save.store);
        bindText(st, 2, key);
        bindText(st, 3, save.loadId);
        const int rc = db.step(st);
        sqlite3_reset(st);
        if (rc != SQLITE_DONE) return false;
    }
    return true;
}

// One save's transaction body: true to commit.
bool runSave(Database& db, const Save& save) {
    if (save.loaded && save.loaded->verdict != Store::Loaded::Verdict::Same) {
        // Read under a lock, the file may have been older than what the lock's holder then
        // committed: writing over that would lose progress this run never saw.
        if (save.loaded->verdict == Store::Loaded::Verdict::Changed) return true;
        const int same = stillAsLoaded(db, save);
        if (same < 0) return false;
        if (same == 0) {
            save.loaded->verdict = Store::Loaded::Verdict::Changed;
            save.reporter->report("progress not saved: the saved \"" + save.store +
                                  "\" progress in " + db.path() +
                                  " changed after this run read it, so it is not written over");
            return true;
        }
        save.loaded->verdict = Store::Loaded::Verdict::Same;
    }
    return keepAside(db, save) && writeRows(db, save.store, rowsOf(save.values));
}

}  // namespace

Store::Store(Database& db, std::string name) : db_(db), name_(std::move(name)) {}

Store::Values Store::load() {
    Values out;
    readFailed_ = !scan(
        db_, kSelectStore,
        [&](sqlite3_stmt* st) {
            bindText(st, 1, name_);
            return 2;
        },
        [&](sqlite3_stmt* st) {
            nlohmann::json value = parseValue(columnText(st, 1));
            if (!value.is_discarded())
                out.emplace(std::string(columnText(st, 0)), std::move(value));
        });
    return out;
}

Store::Values Store::load(const Schema& schema) {
    Values out;
    readFailed_ = false;
    if (!db_.ok()) return out;
    if (loadId_.empty()) loadId_ = newLoadId();
    loaded_ = db_.writesWaiting() ? std::make_shared<Loaded>() : nullptr;
    std::vector<std::pair<std::string, std::string>> refused;
    for (const auto& [key, maxBytes] : schema) {
        sqlite3_stmt* st = db_.prepared(kSelectKey);
        if (!st) {
            readFailed_ = true;
            break;
        }
        bindText(st, 1, name_);
        bindText(st, 2, key);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const std::string_view text = columnText(st, 0);
            if (text.size() > maxBytes) {
                refused.emplace_back(key, "longer than " + std::to_string(maxBytes) + " bytes");
            } else {
                if (loaded_) loaded_->texts.emplace(key, std::string(text));
                nlohmann::json value = parseValue(text);
                if (value.is_discarded())
                    refused.emplace_back(key, "not JSON, or nested too deep");
                else
                    out.emplace(key, std::move(value));
            }
        } else if (rc == SQLITE_DONE) {
            if (loaded_) loaded_->texts.emplace(key, std::nullopt);
        } else if (rc == SQLITE_TOOBIG) {
            refused.emplace_back(key, "too large to read");
        } else {
            readFailed_ = true;
        }
        sqlite3_reset(st);
    }
    for (const auto& [key, why] : refused) setAside(key, why);
    return out;
}

void Store::setAside(const std::string& key, const std::string& why) {
    for (const std::string& k : setAside_)
        if (k == key) return;
    setAside_.push_back(key);
    db_.report("the saved \"" + name_ + "\" value of " + key + " cannot be used (" + why +
               "): it starts from its default, and the stored text is kept aside in " + db_.path() +
               " (table " + kSetAsideTable + ") before anything is saved over it");
}

bool Store::save(const Values& values) {
    // This thread's connection cannot write while writes wait for a lock or room, so only the
    // writer's saves check what the load read.
    const Save save{name_, values, setAside_, loadId_, nullptr, &db_};
    return db_.transaction([&] { return runSave(db_, save); });
}

void Store::saveLater(Values values) {
    if (readFailed_) {
        // Writing now would put defaults over progress that is still in the file.
        if (!reportedReadFailure_) {
            reportedReadFailure_ = true;
            db_.report("progress will not be kept: the saved \"" + name_ +
                       "\" progress could not be read (" + db_.lastError() +
                       "), so it is not overwritten");
        }
        return;
    }
    // Even turning the values into text happens on the writer thread.
    db_.write([save = Save{name_, std::move(values), setAside_, loadId_, loaded_, &db_}](
                  Database& connection) { return runSave(connection, save); });
}

nlohmann::json Store::dumpAll(Database& db) {
    nlohmann::json out = nlohmann::json::object();
    scan(
        db, kSelectAll, [](sqlite3_stmt*) { return 1; },
        [&](sqlite3_stmt* st) {
            nlohmann::json value = parseValue(columnText(st, 2));
            if (value.is_discarded()) return;
            out[std::string(columnText(st, 0))][std::string(columnText(st, 1))] = std::move(value);
        });
    return out;
}

}  // namespace plat
