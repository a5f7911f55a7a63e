#include "platform/store/Store.h"

#include <sqlite3.h>

#include <string_view>

namespace plat {

namespace {

const std::string kSelect =
    std::string("SELECT key, value FROM ") + Database::kStoreTable + " WHERE store = ?1";
const std::string kDelete =
    std::string("DELETE FROM ") + Database::kStoreTable + " WHERE store = ?1";
const std::string kInsert = std::string("INSERT INTO ") + Database::kStoreTable +
                            " (store, key, value) VALUES (?1, ?2, ?3)";
const std::string kSelectAll =
    std::string("SELECT store, key, value FROM ") + Database::kStoreTable + " ORDER BY store, key";

std::string_view columnText(sqlite3_stmt* st, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? std::string_view(text, sqlite3_column_bytes(st, column)) : std::string_view();
}

// A discarded value means the text was not JSON.
nlohmann::json parseValue(std::string_view text) {
    try {
        return nlohmann::json::parse(text, nullptr, false);
    } catch (...) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

void bindText(sqlite3_stmt* st, int index, std::string_view text) {
    sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

Store::Store(Database& db, std::string name) : db_(db), name_(std::move(name)) {}

Store::Values Store::load() const {
    Values out;
    sqlite3_stmt* st = db_.prepared(kSelect);
    if (!st) return out;
    bindText(st, 1, name_);
    while (sqlite3_step(st) == SQLITE_ROW) {
        nlohmann::json value = parseValue(columnText(st, 1));
        if (!value.is_discarded()) out.emplace(std::string(columnText(st, 0)), std::move(value));
    }
    sqlite3_reset(st);
    return out;
}

bool Store::save(const Values& values) {
    return db_.transaction([&] {
        sqlite3_stmt* del = db_.prepared(kDelete);
        if (!del) return false;
        bindText(del, 1, name_);
        int rc = sqlite3_step(del);
        sqlite3_reset(del);
        if (rc != SQLITE_DONE) return false;

        sqlite3_stmt* ins = db_.prepared(kInsert);
        if (!ins) return false;
        bindText(ins, 1, name_);
        for (const auto& [key, value] : values) {
            // Replacing bad UTF-8 keeps one odd string from failing the whole save.
            std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            bindText(ins, 2, key);
            bindText(ins, 3, text);
            rc = sqlite3_step(ins);
            sqlite3_reset(ins);
            if (rc != SQLITE_DONE) return false;
        }
        return true;
    });
}

nlohmann::json Store::dumpAll(Database& db) {
    nlohmann::json out = nlohmann::json::object();
    sqlite3_stmt* st = db.prepared(kSelectAll);
    if (!st) return out;
    while (sqlite3_step(st) == SQLITE_ROW) {
        nlohmann::json value = parseValue(columnText(st, 2));
        if (value.is_discarded()) continue;
        out[std::string(columnText(st, 0))][std::string(columnText(st, 1))] = std::move(value);
    }
    sqlite3_reset(st);
    return out;
}

}  // namespace plat
