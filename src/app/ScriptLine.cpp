/*
 * Turns one line of automation text into a ScriptLine, and resolves the class-named segments in
 * the pointers that await lines carry. ScriptLine::parse splits the line into words, picks a
 * branch by the first word and fills the fields that kind needs. Nothing here touches the runtime,
 * so an unknown object name or service event shows up when the line is run. A nullopt with text in
 * error is a malformed line; a nullopt with an empty error means there is nothing to run.
 */
#include "app/ScriptLine.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace app {

namespace {

std::vector<std::string> split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    std::string s;
    while (in >> s) w.push_back(s);
    return w;
}

// The whole word must be a number: "12px" stops at 'p' and fails. from_chars also reads "inf" and
// "nan", which the isfinite test turns away. out may have been written even when this returns
// false.
bool number(const std::string& s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) &&
           std::fabs(out) < 1e6;
}

// Zero passes, "-1" and "2.5" do not, and a value too large for long fails through ec.
bool wholeNumber(const std::string& s, long& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// `await @NAME [N]` or `await /pointer VALUE [N]`, VALUE any JSON (spaces allowed).
bool parseAwait(const std::string& line, const std::vector<std::string>& w, ScriptLine& l,
                std::string& error) {
    const char* usage = "expected 'await @NAME [N]' or 'await /json/pointer VALUE [N]'";
    l.kind = ScriptLine::Kind::Await;
    // Set before the words are read, so that a limit at the end of the line can replace it.
    l.count = ScriptLine::kAwaitTicks;
    if (w.size() >= 2 && w[1].size() > 1 && w[1][0] == '@') {
        if (w.size() > 3 || (w.size() == 3 && !wholeNumber(w[2], l.count))) {
            error = usage;
            return false;
        }
        l.target = w[1].substr(1);
        return true;
    }
    if (w.size() < 3 || w[1][0] != '/') {
        error = usage;
        return false;
    }
    try {
        (void)nlohmann::json::json_pointer(w[1]);
    } catch (const nlohmann::json::exception&) {
        error = "await wants a JSON pointer, got '" + w[1] + "'";
        return false;
    }
    l.path = w[1];
    // Taken from the raw line, not from the words, so that spaces inside a JSON string survive.
    std::string rest = line.substr(line.find(w[1]) + w[1].size());
    l.value = nlohmann::json::parse(rest, nullptr, false);
    // The whole rest is tried as JSON first, and the last word counts as a limit only when that
    // fails. '/a [1, 2]' parses at once and keeps the default limit; '/a 5 10' does not, so 10
    // becomes the limit and 5 the value.
    if (l.value.is_discarded() && w.size() >= 4 && wholeNumber(w.back(), l.count))
        l.value = nlohmann::json::parse(rest.substr(0, rest.rfind(w.back())), nullptr, false);
    if (l.value.is_discarded()) {
        error = usage;
        return false;
    }
    return true;
}

}  // namespace

// Walks doc along the pointer while building the result. With
// {"states":[{"class":"A"},{"class":"B"}]}, "/states/@B/life" becomes "/states/1/life". The
// pointer must be empty or start with '/', which parseAwait has checked.
std::optional<std::string> resolveClasses(const nlohmann::json& doc, const std::string& pointer) {
    std::string out;
    const nlohmann::json* at = &doc;
    std::size_t pos = 0;
    while (pos < pointer.size()) {
        std::size_t next = pointer.find('/', pos + 1);
        if (next == std::string::npos) next = pointer.size();
        std::string seg = pointer.substr(pos + 1, next - pos - 1);
        // Only an array is searched, and the first element of the class wins. Under anything else
        // the segment is copied as it stands.
        if (!seg.empty() && seg[0] == '@' && at && at->is_array()) {
            const std::string cls = seg.substr(1);
            std::size_t k = 0;
            while (k < at->size() && !((*at)[k].is_object() && (*at)[k].value("class", "") == cls))
                ++k;
            if (k == at->size()) return std::nullopt;
            seg = std::to_string(k);
        }
        out += "/" + seg;
        std::size_t index = 0;
        auto [p, ec] = std::from_chars(seg.data(), seg.data() + seg.size(), index);
        const bool isIndex = !seg.empty() && ec == std::errc() && p == seg.data() + seg.size();
        if (at && at->is_array() && isIndex && index < at->size())
            at = &(*at)[index];
        else if (at && at->is_object() && at->contains(seg))
            at = &(*at)[seg];
        else
            at = nullptr;
        // Once a segment leads nowhere, at is null and the remaining ones are copied unchanged;
        // the caller finds out whether the result exists.
        pos = next;
    }
    return out;
}

// A '#' opens a comment only as the first character after blanks; behind a command it is an
// ordinary word.
bool ScriptLine::isBlank(const std::string& line) {
    for (char c : line) {
        if (c == '#') return true;
        if (c != ' ' && c != '\t' && c != '\r') return false;
    }
    return true;
}

std::optional<ScriptLine> ScriptLine::parse(const std::string& line, std::string& error) {
    error.clear();
    if (isBlank(line)) return std::nullopt;
    std::vector<std::string> w = split(line);
    const std::string& cmd = w[0];
    ScriptLine l;
    // n counts the command word too.
    auto want = [&](std::size_t n, const char* usage) {
        if (w.size() == n) return true;
        error = std::string("expected '") + usage + "'";
        return false;
    };
    if (cmd == "repeat") {
        long n = 0;
        if (w.size() < 3 || !wholeNumber(w[1], n)) {
            error = "expected 'repeat N LINE' with N a whole number";
            return std::nullopt;
        }
        if (w[2] == "repeat") {
            error = "a repeated line cannot be another repeat";
            return std::nullopt;
        }
        // The rest of the line after the count, as written.
        const std::size_t at = line.find(w[2], line.find(w[1]) + w[1].size());
        // The remaining text is parsed as a line of its own, so its errors read the same as
        // without the repeat, and 'repeat 3 # note' is skipped as a comment.
        auto inner = parse(line.substr(at), error);
        if (!inner) return std::nullopt;
        // This overwrites the inner count, which is why a nested repeat is refused above. Zero is
        // accepted and runs the line no times.
        inner->repeat = n;
        return inner;
    }
    if (cmd == "frames") {
        if (!want(2, "frames N")) return std::nullopt;
        if (!wholeNumber(w[1], l.count)) {
            error = "frames wants a whole number of ticks";
            return std::nullopt;
        }
        l.kind = Kind::Frames;
        return l;
    }
    if (cmd == "down" || cmd == "up" || cmd == "move" || cmd == "tap") {
        l.kind = cmd == "down"   ? Kind::Down
                 : cmd == "up"   ? Kind::Up
                 : cmd == "move" ? Kind::Move
                                 : Kind::Tap;
        // A lone "@" is not a name: an empty target is how the runner recognises a line with
        // coordinates.
        if (w.size() == 2 && w[1].size() > 1 && w[1][0] == '@' && l.kind != Kind::Move) {
            l.target = w[1].substr(1);
            return l;
        }
        if (w.size() != 3 || !number(w[1], l.x) || !number(w[2], l.y)) {
            error = "expected '" + cmd + " X Y'" +
                    (l.kind == Kind::Move ? "" : " or '" + cmd + " @NAME'");
            return std::nullopt;
        }
        return l;
    }
    if (cmd == "key") {
        if (w.size() != 2 || w[1] != "back") {
            error = "expected 'key back'";
            return std::nullopt;
        }
        l.kind = Kind::Key;
        return l;
    }
    if (cmd == "deactivate" || cmd == "activate" || cmd == "settle" || cmd == "dump") {
        if (!want(1, cmd.c_str())) return std::nullopt;
        l.kind = cmd == "deactivate" ? Kind::Deactivate
                 : cmd == "activate" ? Kind::Activate
                 : cmd == "settle"   ? Kind::Settle
                                     : Kind::Dump;
        return l;
    }
    if (cmd == "service") {
        if (w.size() < 2) {
            error = "expected 'service EVENT ARGS...'";
            return std::nullopt;
        }
        l.kind = Kind::Service;
        l.words.assign(w.begin() + 1, w.end());
        return l;
    }
    if (cmd == "screenshot") {
        if (!want(2, "screenshot FILE")) return std::nullopt;
        l.kind = Kind::Screenshot;
        l.path = w[1];
        return l;
    }
    if (cmd == "find") {
        if (!want(2, "find NAME")) return std::nullopt;
        l.kind = Kind::Find;
        l.target = w[1];
        return l;
    }
    if (cmd == "await") {
        if (!parseAwait(line, w, l, error)) return std::nullopt;
        return l;
    }
    error = "unknown command '" + cmd + "'";
    return std::nullopt;
}

}  // namespace app
