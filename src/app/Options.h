#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The command line of the executable.
struct Options {
    bool headless = false;
    int width = 0;  // 0: the mode's default (fitted to the display windowed, 640x960 headless)
    int height = 0;
    std::string dataDir;  // empty: the player's data directory
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool deviceMode = true;
    std::string houseAds;    // house-advert server base address; empty: the compiled-in one
    std::string script;      // file, or "-" for standard input
    long frames = -1;        // run this many ticks, then exit
    std::string screenshot;  // written at exit
    bool mute = false;
    bool help = false;
    std::optional<std::int64_t> localTimeMs;  // the local clock at the first tick
    std::vector<std::string> installedApps;   // what the desktop app lookup reports as installed

    // 0 x 0 windowed without --size: the window fits the display.
    int screenWidth() const { return width > 0 ? width : (headless ? 640 : 0); }
    int screenHeight() const { return height > 0 ? height : (headless ? 960 : 0); }
};

// Parses argv; on a malformed command line returns nullopt and sets error.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
// Parses "YYYY-MM-DDTHH:MM:SS.mmm" as local wall-clock milliseconds since the epoch.
std::optional<std::int64_t> parseLocalTime(const std::string& text);
std::string helpText();

}  // namespace app
