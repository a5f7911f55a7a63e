// Time from a quit to the process's exit while the feeds' host-name lookups hang on a name
// server that never answers (target: under 100 ms). The game runs as its own executable with a
// private /etc/resolv.conf, which needs root and mount namespaces.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The same constant goes into the private resolv.conf and the socket bound below, and the two must
// agree. It is a loopback address, so the queries stay on this machine.
constexpr const char* kNameServer = "127.0.0.78";

// Milliseconds from the line before the quit to the exit; negative when the run failed.
double quitMs(const fs::path& dir) {
    // The bind mount is made inside the namespace that unshare creates, so the system's own
    // resolv.conf is untouched. The exec replaces the shell with the game, which makes the exit
    // status read later the game's own.
    const std::string cmd = "mount --bind '" + (dir / "resolv.conf").string() +
                            "' /etc/resolv.conf && exec '" + TARROWBY_BINARY_DIR +
                            "/tarrowby' --headless --mute --data-dir '" + (dir / "data").string() +
                            "' --house-ads http://lookup-never-answers.example --script '" +
                            (dir / "quit.script").string() + "'";
    int out[2];
    if (pipe(out) != 0) return -1;
    pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execlp("unshare", "unshare", "-m", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
        // Reached only if the exec failed. The status 127 then makes quitMs return a negative
        // value.
        _exit(127);
    }
    // The parent must close its write end, or the reads below would never see the end of the pipe.
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    // The first output line comes from the script's dump, which is the step just before the quit
    // key.
    const auto quitAt = std::chrono::steady_clock::now();
    // Draining the pipe keeps the game from blocking on a full one while it shuts down.
    while (read(out[0], &c, 1) == 1) {
    }
    int status = 0;
    waitpid(child, &status, 0);
    close(out[0]);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - quitAt)
            .count();
    // The host must appear in the dumped line. Otherwise no lookup was under way and the time
    // would prove nothing.
    const bool lookedUp = line.find("lookup-never-answers.example") != std::string::npos;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && lookedUp ? ms : -1;
}

void QuitDuringALookup(benchmark::State& state) {
    if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0) {
        state.SkipWithError("needs root and mount namespaces");
        return;
    }
    // The socket is bound but never read. Queries arrive and get no answer, whereas a closed port
    // would be refused and the lookup could fail quickly.
    const int dns = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(53);
    inet_pton(AF_INET, kNameServer, &a.sin_addr);
    if (dns < 0 || bind(dns, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        state.SkipWithError("cannot listen as a name server");
        return;
    }
    const fs::path dir = fs::temp_directory_path() / ("tarrowby-quit-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // Five seconds and two attempts let a lookup hang for about ten seconds, far beyond the
    // target, so a quit that waited for it would stand out.
    std::ofstream(dir / "resolv.conf")
        << "nameserver " << kNameServer << "\noptions timeout:5 attempts:2\n";
    std::ofstream(dir / "quit.script") << "frames 3\ndump\nkey back\nframes 5\n";
    double worst = 0, total = 0;
    int runs = 0;
    for (auto _ : state) {
        const double ms = quitMs(dir);
        if (ms < 0) {
            state.SkipWithError("the game did not run, or never looked the host up");
            break;
        }
        worst = std::max(worst, ms);
        total += ms;
        ++runs;
    }
    close(dns);
    fs::remove_all(dir);
    // Avoids dividing by zero when the first run failed.
    if (runs == 0) return;
    state.counters["worst_quit_to_exit_ms"] = worst;
    state.counters["mean_quit_to_exit_ms"] = total / runs;
}

}  // namespace

// The benchmark's own time includes starting the game, so the quit figures are the two counters.
BENCHMARK(QuitDuringALookup)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
