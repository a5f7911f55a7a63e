#pragma once

// What the tests that run the game as a process share: its exit status, the files it leaves.
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace scenario {

// The exit status std::system reports, -1 when the process did not exit by itself.
inline int status(int st) {
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

// A file's whole text, empty when it cannot be read.
inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Width and height from a PNG's header; 0 x 0 when it is not a PNG.
inline std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), 24);
    if (h[1] != 'P') return {0, 0};
    auto be32 = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be32(16), be32(20)};
}

}  // namespace scenario
