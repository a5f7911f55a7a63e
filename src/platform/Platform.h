#pragma once

#include <cstdint>
#include <functional>

namespace plat {

class Stage;
class Library;
class SoundLibrary;
class AudioDevice;
class Database;
class HttpClient;
struct Services;
class EventQueue;
class CallLog;
class Random;
class DisplayObject;

// Everything the game stands on, wired by the executable (desktop or headless) and handed to the
// game at start-up. The game reaches the platform only through this and the headers it names.
struct Platform {
    Stage* stage = nullptr;
    Library* library = nullptr;
    SoundLibrary* sounds = nullptr;
    AudioDevice* audio = nullptr;
    Database* database = nullptr;
    HttpClient* http = nullptr;
    Services* services = nullptr;
    EventQueue* events = nullptr;
    CallLog* calls = nullptr;
    Random* random = nullptr;
    // Local wall-clock time in milliseconds since the epoch, as the device's clock reads it.
    std::function<std::int64_t()> localTimeMs;
    // Pre-rasterise a symbol's frames, or every frame of a display tree at the scales it will
    // be drawn at, for the screens that follow: on worker threads beside the game, and a no-op
    // where nothing renders in a window.
    std::function<void(const char* symbol)> warm;
    std::function<void(const DisplayObject& tree)> warmTree;
};

}  // namespace plat
