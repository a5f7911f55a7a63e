#pragma once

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
        Dump
    };
    Kind kind = Kind::Frames;
    long count = 0;                  // frames
    double x = 0, y = 0;             // pointer lines with coordinates
    std::string target;              // @NAME target (without the @), or find's name
    std::string path;                // screenshot
    std::vector<std::string> words;  // service event and its arguments
    long repeat = 1;                 // `repeat N LINE` runs the line N times

    // nullopt for blank and comment lines; throws nothing: a malformed line sets error.
    static std::optional<ScriptLine> parse(const std::string& line, std::string& error);
    static bool isBlank(const std::string& line);
};

}  // namespace app
