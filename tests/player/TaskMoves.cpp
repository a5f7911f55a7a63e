#include "TaskMoves.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "Look.h"
#include "TaskRecordings.h"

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

// Two buttons tapped in turn buy work; where a power bar shows (the skating jump), one release
// while its level is inside the window jumps.
class Alternate : public TaskPlay {
  public:
    void step(Driver& d) override {
        if (auto bar = shown(d, "powerbar_mc")) {
            if (bar->frame > 40 && bar->frame < 63) d.tap(320, 700);
            d.frames(1);
            return;
        }
        auto button = shown(d, left_ ? "input_buttonLeft" : "input_buttonRight");
        if (button) {
            d.tap(button->cx(), button->cy());
            left_ = !left_;
        }
        d.frames(2);
    }

  private:
    bool left_ = true;
};

// The catcher is steered under the lowest candy still falling toward it, with the hold-to-move
// buttons.
class Catching : public TaskPlay {
  public:
    void step(Driver& d) override {
        auto catcher = shown(d, "controller");
        if (!catcher) {
            d.frames(1);
            return;
        }
        std::optional<Seen> target;
        for (int i = 0; i < 8; ++i) {
            auto candy = shown(d, "object" + std::to_string(i));
            if (!candy || candy->alpha < 0.99 || candy->cy() > catcher->cy()) continue;
            if (!target || candy->cy() > target->cy()) target = candy;
        }
        const double dx = target ? target->cx() - catcher->cx() : 0;
        if (std::abs(dx) < 12) {
            d.frames(1);
            return;
        }
        auto button = shown(d, dx < 0 ? "input_buttonLeft" : "input_buttonRight");
        if (!button) {
            d.frames(1);
            return;
        }
        const int hold = std::clamp(static_cast<int>(std::abs(dx) / 8), 1, 4);
        d.down(button->cx(), button->cy());
        d.frames(hold);
        d.up(button->cx(), button->cy());
        d.frames(1);
    }
};

// The pop-up kids: only a kid showing is tapped, a miss would hold the hand back a while.
class Harassing : public TaskPlay {
  public:
    void step(Driver& d) override {
        for (const Seen& kid : look(d, "characters"))
            if (kid.visible && kid.frame == 1) {
                d.tap(kid.cx(), kid.cy());
                d.frames(2);
                return;
            }
        d.frames(2);
    }
};

// Crossing targets are struck where they are; each strike plays out before the next press.
class ClickManyMoving : public TaskPlay {
  public:
    void step(Driver& d) override {
        for (int i = 0; i < 4; ++i) {
            auto target = shown(d, "object" + std::to_string(i));
            if (!target || target->frame > 2 || target->cx() < 60 || target->cx() > 580) continue;
            d.tap(target->cx(), target->cy());
            d.frames(20);
            return;
        }
        d.frames(2);
    }
};

// The social post: upload, the picture offered, the post typed by taps anywhere, then Send.
class Facebook : public TaskPlay {
  public:
    void step(Driver& d) override {
        const char* button = phase_ == 0 ? "buttonUpload" : phase_ == 1 ? "buttonImage" : nullptr;
        if (button) {
            if (auto b = shown(d, button)) {
                d.tap(b->cx(), b->cy());
                ++phase_;
            }
            d.frames(1);
            return;
        }
        if (auto send = shown(d, "buttonSend")) {
            d.tap(send->cx(), send->cy());
            d.frames(1);
            return;
        }
        for (int i = 0; i < 5; ++i) d.tap(100, 900);
        d.frames(1);
    }

  private:
    int phase_ = 0;
};

// Replays a task's recorded lines: each step runs them up to and including the next frames
// line; once they are spent it only waits.
class Recorded : public TaskPlay {
  public:
    explicit Recorded(const char* lines) {
        std::istringstream in(lines);
        for (std::string l; std::getline(in, l);)
            if (!l.empty()) lines_.push_back(l);
    }
    void step(Driver& d) override {
        while (next_ < lines_.size()) {
            if (run(d, lines_[next_++])) return;
        }
        d.frames(1);
    }

  private:
    // Runs one line; true when it let ticks pass.
    static bool run(Driver& d, const std::string& line) {
        std::istringstream w(line);
        std::string verb;
        w >> verb;
        if (verb == "repeat") {
            int n = 0;
            w >> n;
            std::string rest;
            std::getline(w, rest);
            bool ticked = false;
            for (int i = 0; i < n; ++i) ticked |= run(d, rest.substr(rest.find_first_not_of(' ')));
            return ticked;
        }
        double x = 0, y = 0;
        if (verb == "frames") {
            int n = 0;
            w >> n;
            d.frames(n);
            return true;
        }
        w >> x >> y;
        if (verb == "tap")
            d.tap(x, y);
        else if (verb == "down")
            d.down(x, y);
        else if (verb == "up")
            d.up(x, y);
        else if (verb == "move")
            d.move(x, y);
        else
            throw std::runtime_error("a recorded move the player cannot make: " + line);
        return false;
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;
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
        {"TarrowbyAndroid_CS_TaskLeftRightOnce", make<Alternate>()},
        {"TarrowbyAndroid_Cinema2_TaskLeftRightOnce", make<Alternate>()},
        {"TarrowbyAndroid_ICE_TaskArrowOrderRepeat", make<Alternate>()},
        {"TarrowbyAndroid_VDay2014_TaskLeftRight", make<Alternate>()},
        {"TarrowbyAndroid_VDay2015_TaskRacing", make<Alternate>()},
        {"TarrowbyAndroid_ICE_TaskRacingDodging", make<Alternate>()},
        {"TarrowbyAndroid_CS_TaskCatching", make<Catching>()},
        {"TarrowbyAndroid_CS_TaskHarassing", make<Harassing>()},
        {"TarrowbyAndroid_ICE_TaskClickManyMoving", make<ClickManyMoving>()},
        {"TarrowbyAndroid_VDay2014_TaskClickManyMoving", make<ClickManyMoving>()},
        {"TarrowbyAndroid_VDay2015_TaskFacebook", make<Facebook>()},
    };
    return moves;
}

}  // namespace

std::unique_ptr<TaskPlay> movesFor(const std::string& taskClass) {
    auto it = table().find(taskClass);
    if (it != table().end()) return it->second();
    if (const char* lines = recordingFor(taskClass)) return std::make_unique<Recorded>(lines);
    return nullptr;
}

}  // namespace player
