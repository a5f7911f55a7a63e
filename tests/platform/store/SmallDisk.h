#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// A filesystem of 1 MiB of its own at a folder, for the helper's life, that the test can fill
// and free again. Mounting needs root: ok() is false where it cannot be made.
class SmallDisk {
  public:
    explicit SmallDisk(std::string at) : at_(std::move(at)) {
        std::filesystem::create_directories(at_);
        ok_ =
            std::system(("mount -t tmpfs -o size=1m tmpfs '" + at_ + "' 2>/dev/null").c_str()) == 0;
    }
    ~SmallDisk() {
        if (ok_) (void)std::system(("umount '" + at_ + "'").c_str());
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool ok() const { return ok_; }
    const std::string& path() const { return at_; }

    // Whatever room is left goes to a file of its own.
    void fill() const {
        std::ofstream filler(at_ + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    void free() const { std::filesystem::remove(at_ + "/filler"); }

  private:
    std::string at_;
    bool ok_ = false;
};
