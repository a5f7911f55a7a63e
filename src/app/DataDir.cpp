#include "app/DataDir.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <utility>

#include "app/Runtime.h"

namespace fs = std::filesystem;

namespace app {

namespace {
constexpr const char* kDatabaseFile = "tarrowby.db";
}  // namespace

DataDir DataDir::choose(const std::string& asked, bool headless) {
    if (asked.empty()) return headless ? makeScratch() : playersOwn();
    std::error_code ec;
    fs::create_directories(asked, ec);
    return DataDir(asked, false);
}

DataDir DataDir::makeScratch() {
    std::string tmpl = (fs::temp_directory_path() / "tarrowby-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw StartupError("cannot make a temporary data folder");
    return DataDir(tmpl, true);
}

DataDir DataDir::playersOwn() {
    // SDL makes the folder; it answers nothing when it cannot.
    std::string problem;
    std::string pref;
    if (char* p = SDL_GetPrefPath("Plumfield", "Tarrowby")) {
        pref = p;
        SDL_free(p);
        std::string why = DataDir::problem(pref);
        // A folder that holds saved progress but cannot be written is still used: the store
        // opens it read-only, shows the progress and warns that it is not kept.
        std::error_code exists;
        if (!why.empty() && !fs::exists(fs::path(pref) / kDatabaseFile, exists))
            problem = "the data folder " + pref + " " + why;
    } else {
        problem = std::string("no data folder can be made (") + SDL_GetError() + ")";
    }
    if (problem.empty()) return DataDir(pref, false);
    // The game still plays, from a scratch folder that goes at exit.
    std::cerr << "tarrowby: warning: " << problem << "; progress will not be kept\n";
    return makeScratch();
}

std::string DataDir::problem(const std::string& dir) {
    std::error_code ec;
    fs::file_status st = fs::status(dir, ec);
    if (fs::exists(st) && !fs::is_directory(st)) return "not a folder";
    if (!fs::exists(st)) {
        fs::create_directories(dir, ec);
        if (ec) return "cannot be made (" + ec.message() + ")";
    }
    // Permission bits do not tell (the superuser, read-only mounts): try a file.
    std::string probe = (fs::path(dir) / ".tarrowby-write-XXXXXX").string();
    int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        // A folder that exists but refuses new files as missing ones (/proc, /sys) says "no
        // such file", which would read as if the folder were not there.
        const int why = errno;
        if (why == ENOENT) return "cannot be written (it takes no new files)";
        return std::string("cannot be written (") + std::strerror(why) + ")";
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return "";
}

DataDir::DataDir(DataDir&& other) noexcept
    : path_(std::move(other.path_)), scratch_(std::exchange(other.scratch_, false)) {}

DataDir::~DataDir() {
    if (!scratch_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string DataDir::database() const {
    return (fs::path(path_) / kDatabaseFile).string();
}

}  // namespace app
