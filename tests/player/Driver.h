#pragma once

// How the test player reaches the game: the same input and the same looks the automation
// interface gives, either in this process (a Runtime) or through the real executable over pipes.
#include <sys/types.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace app {
class Runtime;
}

namespace player {

class Driver {
  public:
    virtual ~Driver() = default;
    virtual void frames(int n) = 0;
    virtual void move(double x, double y) = 0;
    virtual void down(double x, double y) = 0;
    virtual void up(double x, double y) = 0;
    virtual void tap(double x, double y) = 0;
    // The centre of the topmost on-stage object of that name; the caller has seen it there.
    virtual void tapNamed(const std::string& name) = 0;
    virtual void keyBack() = 0;
    virtual void deactivate() = 0;
    virtual void activate() = 0;
    virtual nlohmann::json find(const std::string& name) = 0;
    virtual nlohmann::json dump() = 0;
    // Ticks run through this driver so far.
    std::int64_t ticks() const { return ticks_; }

  protected:
    std::int64_t ticks_ = 0;
};

// The game in this process.
class RuntimeDriver : public Driver {
  public:
    explicit RuntimeDriver(app::Runtime& rt) : rt_(rt) {}
    void frames(int n) override;
    void move(double x, double y) override;
    void down(double x, double y) override;
    void up(double x, double y) override;
    void tap(double x, double y) override;
    void tapNamed(const std::string& name) override;
    void keyBack() override;
    void deactivate() override;
    void activate() override;
    nlohmann::json find(const std::string& name) override;
    nlohmann::json dump() override;
    app::Runtime& runtime() { return rt_; }

  private:
    app::Runtime& rt_;
};

// The real executable, `--headless --script -`, fed line by line; `find` and `dump` answer one
// JSON line each.
class ProcessDriver : public Driver {
  public:
    ProcessDriver(const std::string& executable, const std::vector<std::string>& args);
    ~ProcessDriver() override;
    ProcessDriver(const ProcessDriver&) = delete;
    ProcessDriver& operator=(const ProcessDriver&) = delete;

    void frames(int n) override;
    void move(double x, double y) override;
    void down(double x, double y) override;
    void up(double x, double y) override;
    void tap(double x, double y) override;
    void tapNamed(const std::string& name) override;
    void keyBack() override;
    void deactivate() override;
    void activate() override;
    nlohmann::json find(const std::string& name) override;
    nlohmann::json dump() override;

    // Ends the script (standard input closed) and returns the exit status; -1 when it died.
    int finish();

  private:
    void send(const std::string& line);
    std::string answer();

    pid_t pid_ = -1;
    int in_ = -1;   // the child's standard input
    int out_ = -1;  // the child's standard output
    std::string pending_;
    int status_ = -1;
};

}  // namespace player
