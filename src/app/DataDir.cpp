#include "app/DataDir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace app {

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

}  // namespace app
