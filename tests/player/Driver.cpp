/*
 * Drives the game for the test player, either by direct calls into a Runtime or by script lines
 * written to a child process. The child gets its commands without any wait for a reply; only find
 * and dump read its output, one JSON line per request. Both drivers add the frames they ask for to
 * ticks_, which lets callers measure game time.
 */
#include "Driver.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

#include "app/Runtime.h"

namespace player {

void RuntimeDriver::frames(int n) {
    rt_.ticks(n);
    ticks_ += n;
}
void RuntimeDriver::move(double x, double y) {
    rt_.move(x, y);
}
void RuntimeDriver::down(double x, double y) {
    rt_.down(x, y);
}
void RuntimeDriver::up(double x, double y) {
    rt_.up(x, y);
}
void RuntimeDriver::tap(double x, double y) {
    rt_.tap(x, y);
}
void RuntimeDriver::tapNamed(const std::string& name) {
    // The name is resolved here and a missing object throws; ProcessDriver leaves the lookup to
    // the child.
    auto p = rt_.locate(name);
    if (!p) throw std::runtime_error("nothing to tap named " + name);
    rt_.tap(p->x, p->y);
}
void RuntimeDriver::keyBack() {
    rt_.keyBack();
}
void RuntimeDriver::deactivate() {
    rt_.deactivate();
}
void RuntimeDriver::activate() {
    rt_.activate();
}
nlohmann::json RuntimeDriver::find(const std::string& name) {
    return rt_.find(name);
}
nlohmann::json RuntimeDriver::dump() {
    return rt_.dump();
}

ProcessDriver::ProcessDriver(const std::string& executable, const std::vector<std::string>& args) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0) throw std::runtime_error("pipe");
    if (pipe(fromChild) != 0) throw std::runtime_error("pipe");
    std::vector<std::string> argv = {executable, "--headless", "--script", "-"};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("fork");
    if (pid_ == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        // The originals must go once duplicated: a child still holding the write end of its own
        // input would never see that input end.
        close(toChild[0]);
        close(toChild[1]);
        close(fromChild[0]);
        close(fromChild[1]);
        std::vector<char*> raw;
        // These pointers lead into argv's strings, which stay alive until execv replaces the
        // process.
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        // Reached only when execv failed; finish then returns 127.
        _exit(127);
    }
    // Without the child's ends open here, a read sees the end of output once the child is gone.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
    // A child that stops early must not kill the test with a broken pipe.
    signal(SIGPIPE, SIG_IGN);
}

ProcessDriver::~ProcessDriver() {
    finish();
}

int ProcessDriver::finish() {
    // Already reaped: a repeated call, such as the destructor's, returns the stored status.
    if (pid_ < 0) return status_;
    // Closing the input ends the script, so it has to come before waitpid, or both sides would
    // wait for each other.
    if (in_ >= 0) close(in_);
    in_ = -1;
    int st = 0;
    waitpid(pid_, &st, 0);
    if (out_ >= 0) close(out_);
    out_ = -1;
    pid_ = -1;
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return status_;
}

void ProcessDriver::send(const std::string& line) {
    if (in_ < 0) throw std::runtime_error("the game has ended");
    const std::string text = line + "\n";
    std::size_t done = 0;
    // A pipe may take only part of the text, so writing goes on from where it stopped.
    while (done < text.size()) {
        ssize_t n = write(in_, text.data() + done, text.size() - done);
        if (n <= 0) throw std::runtime_error("the game stopped reading its script at: " + line);
        done += static_cast<std::size_t>(n);
    }
}

std::string ProcessDriver::answer() {
    for (;;) {
        // One read can bring several lines or half of one; what follows the newline stays in
        // pending_ for the next call.
        auto nl = pending_.find('\n');
        if (nl != std::string::npos) {
            std::string line = pending_.substr(0, nl);
            pending_.erase(0, nl + 1);
            return line;
        }
        char buf[65536];
        ssize_t n = read(out_, buf, sizeof buf);
        if (n <= 0) throw std::runtime_error("the game ended without answering");
        pending_.append(buf, static_cast<std::size_t>(n));
    }
}

namespace {
std::string xy(double x, double y) {
    char b[64];
    // 12.5 and 7 become "12.500 7.000".
    std::snprintf(b, sizeof b, "%.3f %.3f", x, y);
    return b;
}
}  // namespace

void ProcessDriver::frames(int n) {
    // Nothing is sent and no ticks are counted for zero or less.
    if (n <= 0) return;
    send("frames " + std::to_string(n));
    ticks_ += n;
}
void ProcessDriver::move(double x, double y) {
    send("move " + xy(x, y));
}
void ProcessDriver::down(double x, double y) {
    send("down " + xy(x, y));
}
void ProcessDriver::up(double x, double y) {
    send("up " + xy(x, y));
}
void ProcessDriver::tap(double x, double y) {
    send("tap " + xy(x, y));
}
void ProcessDriver::tapNamed(const std::string& name) {
    send("tap @" + name);
}
void ProcessDriver::keyBack() {
    send("key back");
}
void ProcessDriver::deactivate() {
    send("deactivate");
}
void ProcessDriver::activate() {
    send("activate");
}
nlohmann::json ProcessDriver::find(const std::string& name) {
    send("find " + name);
    return nlohmann::json::parse(answer());
}
nlohmann::json ProcessDriver::dump() {
    send("dump");
    return nlohmann::json::parse(answer());
}

}  // namespace player
