#pragma once

#include <functional>
#include <istream>
#include <ostream>

namespace app {

class Runtime;
struct ScriptLine;

// Runs automation script lines against a runtime, as they are read.
class ScriptRunner {
  public:
    static constexpr int kOk = 0;
    static constexpr int kMalformed = 2;
    static constexpr int kNoSuchObject = 3;

    // tick runs one tick (the windowed loop paces and presents; headless runs flat out).
    ScriptRunner(Runtime& runtime, std::function<void()> tick);
    // Returns the exit status: 0 at the end, 2 at a malformed line, 3 at a missing @NAME.
    int run(std::istream& in, std::ostream& out, std::ostream& err);

  private:
    // Runs one parsed line once; returns -1 to go on, or the exit status to stop with.
    int runOnce(const ScriptLine& line, long lineNo, std::ostream& out, std::ostream& err);

    Runtime& rt_;
    std::function<void()> tick_;
};

}  // namespace app
