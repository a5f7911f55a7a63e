#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

// Starts tests/platform/net/feed_server.py on a free port of 127.0.0.1 and stops it when it goes
// out of scope. The server exits by itself once our end of its stdin closes, so even a crashed
// test leaves nothing behind.
class FeedServer {
  public:
    // extraArgs go to the script, e.g. {"--routes", "/path/routes.json"}.
    explicit FeedServer(const std::vector<std::string>& extraArgs = {},
                        std::string script = TARROWBY_SOURCE_DIR
                        "/tests/platform/net/feed_server.py") {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        if (pipe2(out, O_CLOEXEC) != 0) {
            closeBoth(in);
            return;
        }
        std::vector<std::string> args = {"python3", "-u", script};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        int rc = posix_spawnp(&pid_, "python3", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
        if (rc != 0) {
            pid_ = -1;
            return;
        }
        std::string first;
        if (readLine(first, 15000)) port_ = std::atoi(first.c_str());
    }

    ~FeedServer() {
        if (stdin_ >= 0) close(stdin_);
        if (pid_ > 0) {
            // Closing stdin is the polite stop; give it a moment before insisting.
            for (int i = 0; i < 100 && waitpid(pid_, nullptr, WNOHANG) == 0; ++i) usleep(10000);
            if (waitpid(pid_, nullptr, WNOHANG) == 0) {
                kill(pid_, SIGKILL);
                waitpid(pid_, nullptr, 0);
            }
        }
        if (stdout_ >= 0) close(stdout_);
    }

    FeedServer(const FeedServer&) = delete;
    FeedServer& operator=(const FeedServer&) = delete;

    bool ok() const { return port_ > 0; }
    int port() const { return port_; }
    std::string url(const std::string& pathAndQuery) const {
        return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
    }

    // Every request the server has logged so far (path with query), oldest first. The server
    // logs a request before it answers, so a completed request is always in the list.
    const std::vector<std::string>& requests() {
        std::string line;
        while (readLine(line, 0)) requests_.push_back(line);
        return requests_;
    }

  private:
    static void closeBoth(int fds[2]) {
        close(fds[0]);
        close(fds[1]);
    }

    // One line from the server's stdout, waiting up to timeoutMs for it to be complete.
    bool readLine(std::string& line, int timeoutMs) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            auto nl = pending_.find('\n');
            if (nl != std::string::npos) {
                line = pending_.substr(0, nl);
                pending_.erase(0, nl + 1);
                return true;
            }
            if (stdout_ < 0) return false;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
            pollfd p{stdout_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left > 0 ? left : 0)) <= 0) return false;
            char buf[4096];
            ssize_t n = read(stdout_, buf, sizeof buf);
            if (n <= 0) return false;
            pending_.append(buf, static_cast<size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int port_ = 0;
    int stdin_ = -1;
    int stdout_ = -1;
    std::string pending_;
    std::vector<std::string> requests_;
};
