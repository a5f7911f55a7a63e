#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

// One parsed line of an automation script.
struct ScriptLine {
    enum class Kind {
        Frames,
        Down,
        Up,
        Move,
        Tap,
        Key,
        Deactivate,
        Activate,
        Settle,
        Service,
        Screenshot,
        Find,
        Dump,
        Await
    };
    // Ticks an await line waits when it names no limit.
    static constexpr long kAwaitTicks = 1000;
    Kind kind = Kind::Frames;
    long count = 0;                  // frames, or an await's limit in ticks
    double x = 0, y = 0;             // pointer lines with coordinates
    std::string target;              // @NAME target (without the @), or find's name
    std::string path;                // screenshot, or the JSON pointer an await watches
    nlohmann::json value;            // what an await waits for at its pointer
    std::vector<std::string> words;  // service event and its arguments
    long repeat = 1;                 // `repeat N LINE` runs the line N times

    // nullopt for blank and comment lines; throws nothing: a malformed line sets error.
    static std::optional<ScriptLine> parse(const std::string& line, std::string& error);
    static bool isBlank(const std::string& line);
};

// A JSON pointer into a dump with each @Class segment (an array element whose "class" is Class,
// as in /states/@TarrowbyAndroid_StateMap/life) replaced by that element's index; nullopt while
// no element of some class is there.
std::optional<std::string> resolveClasses(const nlohmann::json& doc, const std::string& pointer);

}  // namespace app
