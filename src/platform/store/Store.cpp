#include "platform/store/Store.h"

#include <sqlite3.h>

#include <functional>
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
            if (text.size() <= maxBytes) {
                nlohmann::json value = parseValue(text);
                if (!value.is_discarded()) out.emplace(key, std::move(value));
            }
        } else if (rc != SQLITE_DONE && rc != SQLITE_TOOBIG) {
            readFailed_ = true;
        }
        sqlite3_reset(st);
    }
    return out;
}

bool Store::save(const Values& values) {
    const Rows rows = rowsOf(values);
    return db_.transaction([&] { return writeRows(db_, name_, rows); });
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
    db_.write([name = name_, values = std::move(values)](Database& connection) {
        return writeRows(connection, name, rowsOf(values));
    });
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
