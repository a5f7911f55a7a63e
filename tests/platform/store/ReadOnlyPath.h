#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Makes a file or folder read-only for the helper's life: by its permission bits, or for root,
// whom permission bits do not stop, by a read-only bind mount over it.
class ReadOnlyPath {
  public:
    explicit ReadOnlyPath(std::string path) : path_(std::move(path)) {
        struct stat st {};
        if (stat(path_.c_str(), &st) != 0) return;
        mode_ = st.st_mode & 07777;
        if (geteuid() != 0) {
            ok_ = chmod(path_.c_str(), mode_ & ~0222) == 0;
            return;
        }
        const std::string q = "'" + path_ + "'";
        mounted_ = std::system(("mount --bind " + q + " " + q + " 2>/dev/null").c_str()) == 0;
        ok_ = mounted_ &&
              std::system(("mount -o remount,ro,bind " + q + " 2>/dev/null").c_str()) == 0;
    }
    ~ReadOnlyPath() {
        if (mounted_)
            (void)std::system(("umount '" + path_ + "' 2>/dev/null").c_str());
        else if (ok_)
            chmod(path_.c_str(), mode_);
    }
    ReadOnlyPath(const ReadOnlyPath&) = delete;
    ReadOnlyPath& operator=(const ReadOnlyPath&) = delete;
    bool ok() const { return ok_; }

  private:
    std::string path_;
    mode_t mode_ = 0;
    bool ok_ = false;
    bool mounted_ = false;
};
