// Quitting never waits on the network: a host-name lookup still in flight is abandoned.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A name server that hears every question and never answers, on an address of its own.
class SilentNameServer {
  public:
    SilentNameServer() {
        fd_ = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(53);
        inet_pton(AF_INET, kAddress, &a.sin_addr);
        if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~SilentNameServer() {
        if (fd_ >= 0) close(fd_);
    }
    bool ok() const { return fd_ >= 0; }
    static constexpr const char* kAddress = "127.0.0.77";

  private:
    int fd_ = -1;
};

}  // namespace

TEST(Quit, DoesNotWaitForAHostNameLookup) {
    // Pointing the game at a name server of our own needs a private view of /etc/resolv.conf.
    if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0)
        GTEST_SKIP() << "needs root and mount namespaces";
    SilentNameServer dns;
    if (!dns.ok()) GTEST_SKIP() << "cannot listen on " << SilentNameServer::kAddress;
    const fs::path dir = fs::path(TARROWBY_BINARY_DIR) / "scenario-out" /
                         ("quit-lookup-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "resolv.conf")
        << "nameserver " << SilentNameServer::kAddress << "\noptions timeout:5 attempts:2\n";
    // The feeds' lookups start in the first ticks; the dump says they are under way, then Back
    // on the preloader quits.
    std::ofstream(dir / "quit.script") << "frames 3\ndump\nkey back\nframes 5\n";
    const std::string cmd = "mount --bind '" + (dir / "resolv.conf").string() +
                            "' /etc/resolv.conf && exec '" + TARROWBY_BINARY_DIR +
                            "/tarrowby' --headless --mute --data-dir '" + (dir / "data").string() +
                            "' --house-ads http://lookup-never-answers.example --script '" +
                            (dir / "quit.script").string() + "'";

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execlp("unshare", "unshare", "-m", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    const auto quitAt = std::chrono::steady_clock::now();
    while (read(out[0], &c, 1) == 1) {
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - quitAt)
                        .count();
    close(out[0]);
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_NE(line.find("lookup-never-answers.example"), std::string::npos) << line.substr(0, 200);
    // The name server would take ten seconds to be given up on.
    EXPECT_LT(ms, 1000) << "ms from the quit to the exit";
}
