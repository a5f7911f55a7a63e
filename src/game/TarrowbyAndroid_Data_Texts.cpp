/*
 * Fills the static text tables from two JSON documents, terms and awards, checking each entry
 * before it is stored. The helpers return a value of the right form or throw an error that names
 * the document and the field. Each table is cleared and refilled in place, so a second load
 * replaces the texts, and an exception part way leaves the tables partly filled.
 */
#include <nlohmann/json.hpp>

#include "game/TarrowbyAndroid_Data.h"
#include "platform/library/Library.h"
#include "platform/library/TextLibrary.h"

// The texts the game shows, read from assets/texts/ at every launch: the terms of service in
// twelve languages and the award texts. A text file without the form the screens need is a
// broken asset, reported like a broken symbol.

std::vector<std::pair<std::string, std::string>> TarrowbyAndroid_Data::TOS_text;
std::vector<TarrowbyAndroid_Data::AchievementText> TarrowbyAndroid_Data::achievement_text;
std::vector<std::string> TarrowbyAndroid_Data::achievement_textTitle;
std::vector<TarrowbyAndroid_Data::TrophyText> TarrowbyAndroid_Data::trophy_text;

namespace {

[[noreturn]] void broken(const std::string& doc, const std::string& field,
                         const std::string& what) {
    throw plat::AssetError("texts/" + doc + ".json", doc, field, what);
}

// The result refers into the global text library and is valid only while the library keeps that
// document.
const nlohmann::json& document(const std::string& name) {
    const nlohmann::json* doc = plat::TextLibrary::global().find(name);
    if (!doc || !doc->is_object()) broken(name, "(file)", "missing");
    return *doc;
}

std::string text(const nlohmann::json& o, const std::string& key, const std::string& doc,
                 const std::string& where) {
    // The order of the tests matters: reading an absent key from a const JSON object is undefined,
    // so contains has to come before o[key].
    if (!o.is_object() || !o.contains(key) || !o[key].is_string() ||
        o[key].get_ref<const std::string&>().empty())
        broken(doc, where + "." + key, "wants a non-empty string");
    return o[key].get<std::string>();
}

const nlohmann::json& list(const nlohmann::json& o, const std::string& key, std::size_t size,
                           const std::string& doc) {
    // A size of 0 accepts a list of any length; any other size must match exactly.
    if (!o.contains(key) || !o[key].is_array() || (size && o[key].size() != size))
        broken(doc, key, "wants a list of " + std::to_string(size));
    return o[key];
}

}  // namespace

void TarrowbyAndroid_Data::texts_load() {
    const nlohmann::json& terms = document("terms");
    const nlohmann::json& languages = list(terms, "languages", TOS_LANGUAGES, "terms");
    TOS_text.clear();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const nlohmann::json& l = languages[i];
        const std::string where = "languages[" + std::to_string(i) + "]";
        const std::string title = text(l, "title", "terms", where);
        if (!l.contains("lines") || !l["lines"].is_array() || l["lines"].empty() ||
            !l.contains("blankLines") || !l["blankLines"].is_boolean())
            broken("terms", where, "wants lines and blankLines");
        // The terms window lays its body out line by line: a line holds no line feed itself.
        const std::string separator = l["blankLines"].get<bool>() ? "\n \n" : "\n";
        std::string body;
        for (const nlohmann::json& line : l["lines"]) {
            if (!line.is_string() ||
                line.get_ref<const std::string&>().find('\n') != std::string::npos)
                broken("terms", where + ".lines", "wants strings of one line each");
            // The separator is added only once the body has text, so empty lines at the start
            // leave no trace: "", "A", "B" become "A\nB". With blankLines set, "A", "B" become
            // "A\n \nB", where the middle line holds one space.
            if (!body.empty()) body += separator;
            body += line.get<std::string>();
        }
        TOS_text.emplace_back(title, body);
    }

    const nlohmann::json& awards = document("awards");
    achievement_text.clear();
    for (const nlohmann::json& a : list(awards, "achievements", ACHIEVEMENT_TOTAL, "awards")) {
        // The type test comes before get<int>, which would otherwise quietly cut a goal of 2.5
        // down to 2.
        if (!a.contains("goal") || !a["goal"].is_number_integer() || a["goal"].get<int>() < 1)
            broken("awards", "achievements.goal", "wants a whole number from 1");
        // File order is kept, so the entry at position k in the document gets index k in the
        // table.
        achievement_text.push_back({text(a, "title", "awards", "achievements"),
                                    text(a, "description", "awards", "achievements"),
                                    a["goal"].get<int>()});
    }
    achievement_textTitle.clear();
    for (const nlohmann::json& g : list(awards, "games", 5, "awards")) {
        // Game titles need only be strings; unlike texts read through text, an empty one is
        // accepted.
        if (!g.is_string()) broken("awards", "games", "wants strings");
        achievement_textTitle.push_back(g.get<std::string>());
    }
    trophy_text.clear();
    for (const nlohmann::json& t : list(awards, "trophies", TROPHY_TOTAL, "awards"))
        trophy_text.push_back(
            {text(t, "title", "awards", "trophies"), text(t, "description", "awards", "trophies")});
}
