#include "TaskMoves.h"

#include <functional>
#include <map>

#include "Look.h"

namespace player {

namespace {

// Taps anywhere type the next character; once the message is typed, Send sends it.
class Texting : public TaskPlay {
  public:
    void step(Driver& d) override {
        if (auto send = shown(d, "buttonSend")) {
            d.tap(send->cx(), send->cy());
            d.frames(1);
            return;
        }
        for (int i = 0; i < 10; ++i) d.tap(320, 700);
        d.frames(1);
    }
};

// Each piece still shown is tapped: the finger lands on it (a hover) and presses.
class ClickRepeat : public TaskPlay {
  public:
    void step(Driver& d) override {
        for (;; ++next_) {
            auto piece = look(d, "object" + std::to_string(next_));
            if (piece.empty()) {
                next_ = 0;  // a lower piece was eaten in place of one tapped: look again
                d.frames(1);
                return;
            }
            if (!piece.back().visible) continue;
            d.tap(piece.back().cx(), piece.back().cy());
            d.frames(1);
            return;
        }
    }

  private:
    int next_ = 0;
};

using Maker = std::function<std::unique_ptr<TaskPlay>()>;

template <typename T>
Maker make() {
    return [] { return std::make_unique<T>(); };
}

const std::map<std::string, Maker>& table() {
    static const std::map<std::string, Maker> moves = {
        {"TarrowbyAndroid_CS_TaskTexting", make<Texting>()},
        {"TarrowbyAndroid_ICE_TaskTexting", make<Texting>()},
        {"TarrowbyAndroid_VDay2014_TaskTexting", make<Texting>()},
        {"TarrowbyAndroid_Cinema2_TaskTexting", make<Texting>()},
        {"TarrowbyAndroid_CS_TaskClickRepeat", make<ClickRepeat>()},
        {"TarrowbyAndroid_VDay2014_TaskClickRepeat", make<ClickRepeat>()},
    };
    return moves;
}

}  // namespace

std::unique_ptr<TaskPlay> movesFor(const std::string& taskClass) {
    auto it = table().find(taskClass);
    return it == table().end() ? nullptr : it->second();
}

std::vector<std::string> knownTasks() {
    std::vector<std::string> out;
    for (const auto& [k, v] : table()) out.push_back(k);
    return out;
}

}  // namespace player
