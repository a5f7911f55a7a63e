/*
 * Turns the JSON a driver's find returns into Seen records and answers visibility questions from
 * them. look keeps find's order, and shown depends on that order to pick the topmost object.
 */
#include "Look.h"

#include <stdexcept>

namespace player {

std::vector<Seen> look(Driver& d, const std::string& name) {
    std::vector<Seen> out;
    for (const auto& j : d.find(name)) {
        Seen s;
        s.name = j.value("name", "");
        s.symbol = j.value("symbol", "");
        s.x = j.value("x", 0.0);
        s.y = j.value("y", 0.0);
        // Unlike the other fields, bounds has no fallback: each object must carry it.
        const auto& b = j["bounds"];
        s.bx = b.value("x", 0.0);
        s.by = b.value("y", 0.0);
        s.bw = b.value("width", 0.0);
        s.bh = b.value("height", 0.0);
        s.frame = j.value("frame", 1);
        s.totalFrames = j.value("totalFrames", 1);
        s.visible = j.value("visible", true);
        s.alpha = j.value("alpha", 1.0);
        s.text = j.value("text", "");
        out.push_back(std::move(s));
    }
    return out;
}

std::optional<Seen> shown(Driver& d, const std::string& name) {
    auto all = look(d, name);
    // Later entries lie on top, so the search runs from the end.
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->visible) return *it;
    return std::nullopt;
}

void awaitShown(Driver& d, const std::string& name, int limit) {
    for (int n = 0; !isShown(d, name); ++n) {
        // With limit 10 the stage is checked 11 times around 10 ticks; limit 0 checks once.
        if (n == limit)
            throw std::runtime_error("nothing named " + name + " shown in " +
                                     std::to_string(limit) + " ticks");
        d.frames(1);
    }
}

}  // namespace player
