/*
 * Evaluates keyframed numbers at a frame and writes them into a symbol's SVG template. frameSvg
 * picks the frame's template, copies its text across and swaps each "{{name}}" for the frame
 * number or for the text that valueAt gives for the variable of that name. numberAt and valueAt
 * walk the same keyframes, but numberAt returns the raw double and does not look at steps. Frames
 * count from 1, and a frame out of range is clamped.
 */
#include "platform/display/Symbol.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace plat {

namespace {

// At most three decimals and no trailing zeros, so templates print "12.5", not "12.500000".
std::string formatNumber(double v) {
    char buf[64];
    int n = std::snprintf(buf, sizeof buf, "%.3f", v);
    // snprintf returns the length it wanted to write, so a value too long for buf, such as 1e70,
    // is caught here before the trimming reads past the end.
    if (n <= 0 || n >= static_cast<int>(sizeof buf)) return "0";
    // Trim in the buffer: "12.500" -> "12.5", "3.000" -> "3".
    while (n > 0 && buf[n - 1] == '0') --n;
    // The point stops the loop above, so zeros of the whole part survive: "100.000" becomes "100."
    // and then "100".
    if (n > 0 && buf[n - 1] == '.') --n;
    std::string_view out(buf, static_cast<std::size_t>(n));
    // A tiny negative such as -0.0004 prints as "-0.000" and is trimmed to "-0".
    if (out == "-0" || out.empty()) return "0";
    return std::string(out);
}

}  // namespace

double SymbolVar::numberAt(int frame) const {
    if (keys.empty()) return 0;
    if (frame <= keys.front().first) return keys.front().second;
    if (frame >= keys.back().first) return keys.back().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after the frame closes the segment. With keys (1, 0) and (11, 5),
        // frame 5 gives 0 + 5 * 4 / 10 = 2.
        if (frame > keys[i].first) continue;
        auto [f0, v0] = keys[i - 1];
        auto [f1, v1] = keys[i];
        if (f1 == f0) return v1;
        return v0 + (v1 - v0) * static_cast<double>(frame - f0) / (f1 - f0);
    }
    return keys.back().second;
}

std::string SymbolVar::valueAt(int frame) const {
    if (!steps.empty()) {
        // Steps win over keys. Frame 1 is entry 0, and frames past the end repeat the last entry.
        int i = std::clamp(frame - 1, 0, static_cast<int>(steps.size()) - 1);
        return steps[i];
    }
    if (keys.empty()) return "0";
    if (frame <= keys.front().first) return formatNumber(keys.front().second);
    if (frame >= keys.back().first) return formatNumber(keys.back().second);
    for (size_t i = 1; i < keys.size(); ++i) {
        if (frame > keys[i].first) continue;
        auto [f0, v0] = keys[i - 1];
        auto [f1, v1] = keys[i];
        if (f1 == f0) return formatNumber(v1);
        double t = static_cast<double>(frame - f0) / (f1 - f0);
        return formatNumber(v0 + (v1 - v0) * t);
    }
    return formatNumber(keys.back().second);
}

bool Symbol::drawsFrame(int frame) const {
    if (svg.empty()) return false;
    // The inner max keeps the clamp's bounds in order when frames is zero or less.
    frame = std::clamp(frame, 1, std::max(1, frames));
    size_t i = std::min(static_cast<size_t>(frame - 1), svg.size() - 1);
    return !svg[i].empty();
}

std::string Symbol::frameSvg(int frame) const {
    if (!drawsFrame(frame)) return {};
    frame = std::clamp(frame, 1, std::max(1, frames));
    const std::string& tmpl = svg[std::min(static_cast<size_t>(frame - 1), svg.size() - 1)];
    std::string out;
    out.reserve(tmpl.size() + 32);
    size_t pos = 0;
    while (true) {
        size_t open = tmpl.find("{{", pos);
        // A "{{" that is never closed is no placeholder, so the rest of the template is copied as
        // it stands.
        size_t close = open == std::string::npos ? open : tmpl.find("}}", open + 2);
        if (close == std::string::npos) {
            out.append(tmpl, pos, std::string::npos);
            break;
        }
        out.append(tmpl, pos, open - pos);
        std::string key = trimmedPlaceholder(tmpl.substr(open + 2, close - open - 2));
        if (key == "frame") {
            out += std::to_string(frame);
        } else if (auto it = vars.find(key); it != vars.end()) {
            out += it->second.valueAt(frame);
        } else {
            // The loader rejects unknown placeholders; a hand-built symbol keeps its text.
            out.append(tmpl, open, close + 2 - open);
        }
        pos = close + 2;
    }
    return out;
}

std::string Symbol::trimmedPlaceholder(const std::string& inner) {
    size_t b = inner.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = inner.find_last_not_of(" \t");
    return inner.substr(b, e - b + 1);
}

}  // namespace plat
