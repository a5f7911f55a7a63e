#pragma once

#include <functional>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

namespace app {

class Runtime;
struct ScriptLine;

// Runs automation script lines against a runtime, as they are read.
class ScriptRunner {
  public:
    static constexpr int kOk = 0;
    static constexpr int kMalformed = 2;
    static constexpr int kNoSuchObject = 3;
    static constexpr int kAwaitTimedOut = 4;

    // tick runs one tick (the windowed loop paces and presents; headless runs flat out).
    ScriptRunner(Runtime& runtime, std::function<void()> tick);
    // Returns the exit status: 0 at the end, 2 at a malformed line, 3 at a missing @NAME, 4 when
    // an await's ticks ran out.
    int run(std::istream& in, std::ostream& out, std::ostream& err);

  private:
    // Runs one parsed line once; returns -1 to go on, or the exit status to stop with.
    int runOnce(const ScriptLine& line, long lineNo, std::ostream& out, std::ostream& err);
    int await(const ScriptLine& line, long lineNo, std::ostream& err);
    // Whether an await's condition holds now; seen says what is there instead.
    bool holds(const ScriptLine& line, std::string& seen);
    // The runtime's dump, with the calls and sounds earlier awaits took from it since the last
    // dump line, so awaiting never hides them from that line.
    nlohmann::json dump();

    Runtime& rt_;
    std::function<void()> tick_;
    nlohmann::json taken_ = {{"calls", nlohmann::json::array()},
                             {"sounds", nlohmann::json::array()}};
};

}  // namespace app
