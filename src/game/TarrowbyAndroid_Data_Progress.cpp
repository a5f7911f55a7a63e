#include <cstdint>
#include <limits>
#include <optional>

#include "game/Main.h"
#include "game/TarrowbyAndroid_Achievement.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "platform/Platform.h"
#include "platform/store/Store.h"

namespace {

using Achievement = TarrowbyAndroid_Achievement;

constexpr const char* kAchievementsStore = "Achievements";
constexpr const char* kTrophyStore = "Trophy";
// Counters are held as int, so a larger stored number is refused at load instead of being
// narrowed.
constexpr int kCounterMax = std::numeric_limits<int>::max();
// Longest stored text of any key: a whole list of twenty counters fits in a quarter of it.
constexpr std::size_t kKeyBytesMax = 4096;
// The keys each store knows; anything else in the file is left unread.
const plat::Store::Schema kAchievementKeys = {{"value", kKeyBytesMax},
                                              {"counter", kKeyBytesMax},
                                              {"states", kKeyBytesMax},
                                              {"map_stars", kKeyBytesMax},
                                              {"map_lock", kKeyBytesMax}};
const plat::Store::Schema kTrophyKeys = {{"value", kKeyBytesMax}};

// Each store is opened once, at its load, and every later save writes the same one.
std::unique_ptr<plat::Store> achievementStore;
std::unique_ptr<plat::Store> trophyStore;

// Opens the store on first use and returns null while there is no platform or database. The slot
// then stays empty, so the next load or save tries again.
plat::Store* openStore(std::unique_ptr<plat::Store>& slot, const char* name) {
    if (!slot && Main::hasPlatform() && Main::platform().database)
        slot = std::make_unique<plat::Store>(*Main::platform().database, name);
    return slot.get();
}

std::vector<std::vector<int>> statesDefault() {
    std::vector<std::vector<int>> s(TarrowbyAndroid_Data::ACHIEVEMENT_TOTAL);
    s[Achievement::HEART_BREAKER].assign(TarrowbyAndroid_Data::ACHIEVEMENT_SLOTS, 0);
    s[Achievement::WORST_GIRLFRIEND_EVER].assign(TarrowbyAndroid_Data::ACHIEVEMENT_SLOTS, 0);
    return s;
}

std::vector<int> mapLockDefault() {
    std::vector<int> v(TarrowbyAndroid_Data::MAP_TOTAL, TarrowbyAndroid_Data::MAP_LOCKED);
    v[0] = TarrowbyAndroid_Data::MAP_NEWLY_OPENED;
    return v;
}
std::vector<int> trophyDefault() {
    std::vector<int> v(TarrowbyAndroid_Data::TROPHY_TOTAL, TarrowbyAndroid_Data::TROPHY_LOCKED);
    v[0] = TarrowbyAndroid_Data::TROPHY_NEWLY_UNLOCKED;
    return v;
}

bool isSlotRecord(std::size_t k) {
    return k == Achievement::HEART_BREAKER || k == Achievement::WORST_GIRLFRIEND_EVER;
}

// A stored list of whole numbers of that length, each within lo..hi; nullopt otherwise, so a
// damaged or foreign value never reaches code that indexes it.
std::optional<std::vector<int>> intList(const nlohmann::json& j, std::size_t length, int lo,
                                        int hi) {
    if (!j.is_array() || j.size() != length) return std::nullopt;
    std::vector<int> out;
    out.reserve(length);
    for (const nlohmann::json& e : j) {
        // A number written as 1.0 is a float to the JSON library and is refused, even though it is
        // whole.
        if (!e.is_number_integer()) return std::nullopt;
        // A number above the signed 64-bit range would turn negative in the get below,
        // 18446744073709551615 into -1, and could pass where lo is negative. Comparing it unsigned
        // first rules that out. hi must not be negative, since the cast would make it huge.
        if (e.is_number_unsigned() && e.get<std::uint64_t>() > static_cast<std::uint64_t>(hi))
            return std::nullopt;
        const std::int64_t v = e.get<std::int64_t>();
        if (v < lo || v > hi) return std::nullopt;
        // lo and hi are ints, so after the range test the narrowing loses nothing.
        out.push_back(static_cast<int>(v));
    }
    return out;
}

std::optional<std::vector<std::vector<int>>> statesList(const nlohmann::json& j) {
    if (!j.is_array() ||
        j.size() != static_cast<std::size_t>(TarrowbyAndroid_Data::ACHIEVEMENT_TOTAL))
        return std::nullopt;
    std::vector<std::vector<int>> out;
    for (std::size_t k = 0; k < j.size(); ++k) {
        const nlohmann::json& inner = j[k];
        // The two seven-slot records hold flags; every other row is the empty list.
        std::optional<std::vector<int>> row =
            isSlotRecord(k) ? intList(inner, TarrowbyAndroid_Data::ACHIEVEMENT_SLOTS, 0, 1)
                            : intList(inner, 0, 0, 0);
        // One bad row fails the whole list, so the states are either all as stored or all default,
        // not a mixture.
        if (!row) return std::nullopt;
        out.push_back(std::move(*row));
    }
    return out;
}

// A key that is absent or holds null takes its default, on its own; so does one that fails its
// check, whole (a list mended entry by entry could disagree with the other keys), and the store
// keeps its stored text aside before any save replaces it.
template <typename T, typename Check>
T keyOr(plat::Store* store, const plat::Store::Values& values, const char* key, Check check,
        const char* expected, T fallback) {
    auto it = values.find(key);
    if (it == values.end() || it->second.is_null()) return fallback;
    if (auto v = check(it->second)) return std::move(*v);
    if (store) store->setAside(key, std::string("not ") + expected);
    return fallback;
}

// With no game or no notification screen the notice is dropped, but the callers still record the
// achievement.
void queueNotice(int k) {
    if (Main::game && Main::game->state_achievementNotif)
        Main::game->state_achievementNotif->addIcon(k);
}

bool validIndex(int k) {
    return k >= 0 && k < TarrowbyAndroid_Data::ACHIEVEMENT_TOTAL;
}

}  // namespace

// The lists have their full length and default values from program start, so a read before the
// first load finds valid entries.
std::vector<int> TarrowbyAndroid_Data::achievement_value(ACHIEVEMENT_TOTAL, 0);
std::vector<int> TarrowbyAndroid_Data::achievement_counter(ACHIEVEMENT_TOTAL, 0);
std::vector<std::vector<int>> TarrowbyAndroid_Data::achievement_states = statesDefault();
std::vector<int> TarrowbyAndroid_Data::achievement_map_stars(MAP_TOTAL, 0);
std::vector<int> TarrowbyAndroid_Data::achievement_map_lock = mapLockDefault();
std::vector<int> TarrowbyAndroid_Data::trophy_value = trophyDefault();

int TarrowbyAndroid_Data::trophy_code(int stage) {
    const auto s = static_cast<std::size_t>(stage);
    return stage >= 0 && s < trophy_value.size() ? trophy_value[s] : TROPHY_LOCKED;
}

void TarrowbyAndroid_Data::achievement_init() {
    plat::Store::Values v;
    plat::Store* s = openStore(achievementStore, kAchievementsStore);
    if (s) v = s->load(kAchievementKeys);
    auto flags = [](const nlohmann::json& j) { return intList(j, ACHIEVEMENT_TOTAL, 0, 1); };
    auto counters = [](const nlohmann::json& j) {
        return intList(j, ACHIEVEMENT_TOTAL, 0, kCounterMax);
    };
    auto stars = [](const nlohmann::json& j) { return intList(j, MAP_TOTAL, 0, 3); };
    auto locks = [](const nlohmann::json& j) {
        return intList(j, MAP_TOTAL, MAP_LOCKED, MAP_OPEN);
    };
    achievement_value = keyOr(s, v, "value", flags, "a list of 20 whole numbers, each 0 or 1",
                              std::vector<int>(ACHIEVEMENT_TOTAL, 0));
    achievement_counter = keyOr(s, v, "counter", counters, "a list of 20 whole numbers from 0 up",
                                std::vector<int>(ACHIEVEMENT_TOTAL, 0));
    achievement_states =
        keyOr(s, v, "states", statesList,
              "a list of 20 lists, seven 0 or 1 at 12 and 16 and empty elsewhere", statesDefault());
    achievement_map_stars = keyOr(s, v, "map_stars", stars, "a list of 7 whole numbers from 0 to 3",
                                  std::vector<int>(MAP_TOTAL, 0));
    achievement_map_lock =
        keyOr(s, v, "map_lock", locks, "a list of 7 whole numbers from 0 to 2", mapLockDefault());
}

void TarrowbyAndroid_Data::trophy_init() {
    plat::Store::Values v;
    plat::Store* s = openStore(trophyStore, kTrophyStore);
    if (s) v = s->load(kTrophyKeys);
    auto codes = [](const nlohmann::json& j) {
        return intList(j, TROPHY_TOTAL, TROPHY_LOCKED, TROPHY_EARNED);
    };
    trophy_value =
        keyOr(s, v, "value", codes, "a list of 5 whole numbers from 0 to 4", trophyDefault());
}

void TarrowbyAndroid_Data::achievement_save() {
    plat::Store* s = openStore(achievementStore, kAchievementsStore);
    if (!s) return;
    // Every key at once, whichever list changed; the store writes them in one transaction,
    // beside the game so the frame never waits for the disk.
    s->saveLater({{"value", achievement_value},
                  {"counter", achievement_counter},
                  {"states", achievement_states},
                  {"map_stars", achievement_map_stars},
                  {"map_lock", achievement_map_lock}});
}

void TarrowbyAndroid_Data::trophy_save() {
    plat::Store* s = openStore(trophyStore, kTrophyStore);
    if (!s) return;
    s->saveLater({{"value", trophy_value}});
}

// Completes the achievement at once and leaves its counter alone. The test for a nonzero value
// makes a repeated award do nothing, so there is no second notice or save.
void TarrowbyAndroid_Data::achievement_award(int k) {
    if (!validIndex(k) || achievement_value[k] != 0) return;
    queueNotice(k);
    achievement_value[k] = 1;
    achievement_save();
}

// Counts one step towards the goal. From a counter of 0 with goal 3, the first two calls save 1
// and 2 and return; the third saves 3, queues the notice, sets the value and saves again. Later
// calls stop at the first test, so the counter no longer grows.
void TarrowbyAndroid_Data::achievement_count(int k, int goal) {
    if (!validIndex(k) || achievement_value[k] != 0) return;
    ++achievement_counter[k];
    achievement_save();
    if (achievement_counter[k] < goal) return;
    queueNotice(k);
    achievement_value[k] = 1;
    achievement_save();
}

void TarrowbyAndroid_Data::achievement_record(int k, int taskIndex) {
    if (!validIndex(k) || achievement_value[k] != 0) return;
    std::vector<int>& slots = achievement_states[k];
    // Rows without slots are empty, so any taskIndex is out of range for them and the call changes
    // nothing.
    if (taskIndex < 0 || taskIndex >= static_cast<int>(slots.size())) return;
    // A task already marked is not counted again: recording task 2 twice raises the counter once.
    if (slots[taskIndex] != 0) return;
    slots[taskIndex] = 1;
    ++achievement_counter[k];
    // From an empty record it takes ACHIEVEMENT_SLOTS different tasks, in whatever order, to
    // complete the achievement.
    if (achievement_counter[k] >= ACHIEVEMENT_SLOTS) {
        queueNotice(k);
        achievement_value[k] = 1;
    }
    // Slot, counter and value are all set by now, so one save covers them.
    achievement_save();
}

void TarrowbyAndroid_Data::resetProgress() {
    // Lines held for a log that never came belong to the launch that wrote them.
    TarrowbyAndroid_StateLog::resetHeld();
    // Dropping the stores makes the next load or save open them anew from the database of that
    // moment. No save is made here, so the defaults below are not written over stored progress.
    achievementStore.reset();
    trophyStore.reset();
    achievement_value.assign(ACHIEVEMENT_TOTAL, 0);
    achievement_counter.assign(ACHIEVEMENT_TOTAL, 0);
    achievement_states = statesDefault();
    achievement_map_stars.assign(MAP_TOTAL, 0);
    achievement_map_lock = mapLockDefault();
    trophy_value = trophyDefault();
}

// Adds its keys to the caller's object, replacing those of the same name and leaving the rest.
void TarrowbyAndroid_Data::progressJson(nlohmann::json& o) {
    o["achievement_value"] = achievement_value;
    o["achievement_counter"] = achievement_counter;
    o["achievement_states"] = achievement_states;
    o["achievement_map_stars"] = achievement_map_stars;
    o["achievement_map_lock"] = achievement_map_lock;
    o["trophy_value"] = trophy_value;
    // Starting from an explicit array makes an empty table come out as [] and not null.
    nlohmann::json texts = nlohmann::json::array();
    for (const AchievementText& t : achievement_text)
        texts.push_back({t.title, t.description, t.target});
    o["achievement_text"] = texts;
    o["achievement_textTitle"] = achievement_textTitle;
    nlohmann::json trophies = nlohmann::json::array();
    // Two strings in braces appended to an array give the pair [title, description]; appended to
    // an object they would become a key and its value.
    for (const TrophyText& t : trophy_text) trophies.push_back({t.title, t.description});
    o["trophy_text"] = trophies;
}
