/*
 * Reads script lines one at a time, runs them against the runtime and turns the outcome into an
 * exit status. run parses a line and hands it to runOnce as often as its repeat says; only frames
 * and await lines advance the game, through the caller's tick function. Await lines poll holds
 * between ticks. Both holds and the dump line read the game through dump, which shares the taken_
 * lists with them.
 */
#include "app/ScriptRunner.h"

#include <string>

#include "app/Runtime.h"
#include "app/ScriptLine.h"
#include "platform/OutsideText.h"

namespace app {

ScriptRunner::ScriptRunner(Runtime& runtime, std::function<void()> tick)
    : rt_(runtime), tick_(std::move(tick)) {}

// A line runs before the next one is read, so those ahead of a malformed line have already taken
// effect. A requested quit ends the script with kOk.
int ScriptRunner::run(std::istream& in, std::ostream& out, std::ostream& err) {
    std::string text;
    long lineNo = 0;
    while (std::getline(in, text)) {
        ++lineNo;
        if (rt_.quitRequested()) break;
        std::string error;
        auto line = ScriptLine::parse(text, error);
        if (!line) {
            if (error.empty()) continue;
            err << "script line " << lineNo << ": " << error << "\n";
            return kMalformed;
        }
        for (long i = 0; i < line->repeat && !rt_.quitRequested(); ++i) {
            // A @NAME is looked up again on each repeat, so the pointer follows an object that has
            // moved.
            const int status = runOnce(*line, lineNo, out, err);
            if (status >= 0) return status;
        }
    }
    return kOk;
}

int ScriptRunner::runOnce(const ScriptLine& line, long lineNo, std::ostream& out,
                          std::ostream& err) {
    using K = ScriptLine::Kind;
    switch (line.kind) {
        case K::Frames:
            for (long i = 0; i < line.count && !rt_.quitRequested(); ++i) tick_();
            break;
        case K::Down:
        case K::Up:
        case K::Move:
        case K::Tap: {
            double x = line.x, y = line.y;
            if (!line.target.empty()) {
                // Visibility is not asked for here: a hidden object still yields its centre,
                // unlike in an await, which wants it shown.
                auto p = rt_.locate(line.target);
                if (!p) {
                    err << "script line " << lineNo << ": no object named '" << line.target
                        << "'\n";
                    return kNoSuchObject;
                }
                x = p->x;
                y = p->y;
            }
            if (line.kind == K::Down) rt_.down(x, y);
            if (line.kind == K::Up) rt_.up(x, y);
            if (line.kind == K::Move) rt_.move(x, y);
            if (line.kind == K::Tap) rt_.tap(x, y);
            break;
        }
        case K::Key:
            rt_.keyBack();
            break;
        case K::Deactivate:
            rt_.deactivate();
            break;
        case K::Activate:
            rt_.activate();
            break;
        case K::Settle:
            rt_.settle();
            break;
        case K::Service: {
            std::string e = rt_.service(line.words);
            if (!e.empty()) {
                err << "script line " << lineNo << ": " << e << "\n";
                return kMalformed;
            }
            break;
        }
        case K::Screenshot:
            // A failed write is reported, but the script goes on.
            if (!rt_.screenshot(line.path))
                err << "script line " << lineNo << ": could not write " << line.path << "\n";
            break;
        case K::Find:
            // Text from the stores or the network may hold bytes that are not UTF-8.
            out << plat::dumpJson(rt_.find(line.target)) << "\n" << std::flush;
            break;
        case K::Dump:
            out << plat::dumpJson(dump()) << "\n" << std::flush;
            // The lists have now been printed, so the next dump line starts afresh. The keys stay,
            // because dump() walks them.
            for (auto& [key, list] : taken_.items()) list = nlohmann::json::array();
            break;
        case K::Await:
            return await(line, lineNo, err);
    }
    return -1;
}

// The condition is tested before the first tick and after each one. A limit of 2 gives up to three
// tests around two ticks; a limit of 0 tests once without ticking. A quit ends the wait with -1,
// and run then stops by its own check.
int ScriptRunner::await(const ScriptLine& line, long lineNo, std::ostream& err) {
    std::string seen;
    for (long i = 0; !holds(line, seen); ++i) {
        if (rt_.quitRequested()) return -1;
        if (i == line.count) {
            err << "script line " << lineNo << ": await timed out after " << line.count
                << " ticks waiting for ";
            if (!line.target.empty())
                err << "@" << line.target;
            else
                err << line.path << " to be " << plat::dumpJson(line.value);
            err << " (" << seen << ")\n";
            return kAwaitTimedOut;
        }
        tick_();
    }
    return -1;
}

bool ScriptRunner::holds(const ScriptLine& line, std::string& seen) {
    if (!line.target.empty()) {
        bool visible = false;
        const bool found = rt_.locate(line.target, &visible).has_value();
        seen = !found ? "nothing of that name" : visible ? "shown" : "hidden";
        return found && visible;
    }
    const nlohmann::json d = dump();
    const auto at = resolveClasses(d, line.path);
    // Must come before the lookup below: operator[] on a const json may not be given a pointer
    // that leads nowhere.
    if (!at || !d.contains(nlohmann::json::json_pointer(*at))) {
        seen = "nothing there";
        return false;
    }
    const nlohmann::json& v = d[nlohmann::json::json_pointer(*at)];
    seen = "it is " + plat::dumpJson(v);
    // The whole value has to match, so an object with an extra key does not. Numbers compare by
    // value, 1 being equal to 1.0.
    return v == line.value;
}

// New entries go behind the kept ones and the joined list replaces the fresh one. With "a" kept
// and "b" new, both taken_ and the result hold a, b.
nlohmann::json ScriptRunner::dump() {
    nlohmann::json d = rt_.dump();
    for (auto& [key, list] : taken_.items()) {
        for (auto& v : d[key]) list.push_back(v);
        d[key] = list;
    }
    return d;
}

}  // namespace app
