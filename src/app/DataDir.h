#pragma once

#include <string>
#include <utility>

namespace app {

// The folder that keeps the player's progress, and which one a run uses: the one asked for,
// else a scratch folder for a headless run, else the player's own. A scratch folder is removed
// when its DataDir goes.
class DataDir {
  public:
    // The folder a run with that --data-dir (empty when none) keeps its database in; throws
    // StartupError when not even a scratch folder can be made.
    static DataDir choose(const std::string& asked, bool headless);
    // Makes the folder when it is missing and checks that a file can be written in it. Empty
    // when it can keep progress, else what is wrong, for one line of the player's console.
    static std::string problem(const std::string& dir);

    DataDir(DataDir&& other) noexcept;
    DataDir& operator=(DataDir&&) = delete;
    DataDir(const DataDir&) = delete;
    DataDir& operator=(const DataDir&) = delete;
    ~DataDir();

    const std::string& path() const { return path_; }
    // The database file inside it.
    std::string database() const;

  private:
    DataDir(std::string path, bool scratch) : path_(std::move(path)), scratch_(scratch) {}
    static DataDir makeScratch();
    static DataDir playersOwn();

    std::string path_;
    bool scratch_ = false;
};

}  // namespace app
