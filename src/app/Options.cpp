#include "app/Options.h"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace app {

namespace {

template <typename T>
bool parseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    if (!parseNumber(s.substr(0, x), w) || !parseNumber(s.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

std::optional<std::int64_t> parseLocalTime(const std::string& t) {
    int y, mo, d, h, mi, s, ms;
    char tail;
    if (t.size() != 23 || std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c", &y, &mo, &d, &h,
                                      &mi, &s, &ms, &tail) != 7)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || ms < 0)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    tm.tm_isdst = -1;
    std::time_t secs = std::mktime(&tm);
    if (secs == static_cast<std::time_t>(-1)) return std::nullopt;
    return static_cast<std::int64_t>(secs) * 1000 + ms;
}

std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = "--size wants WxH in pixels (64..8192), got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.seed)) {
                error = "--seed wants a whole number, got '" + v + "'";
                return std::nullopt;
            }
            o.seedGiven = true;
        } else if (a == "--device-mode") {
            if (!value(v)) return std::nullopt;
            if (v != "on" && v != "off") {
                error = "--device-mode wants on or off, got '" + v + "'";
                return std::nullopt;
            }
            o.deviceMode = v == "on";
        } else if (a == "--house-ads") {
            if (!value(o.houseAds)) return std::nullopt;
            if (o.houseAds.rfind("http://", 0) != 0 && o.houseAds.rfind("https://", 0) != 0) {
                error = "--house-ads wants an http:// or https:// address";
                return std::nullopt;
            }
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!parseNumber(v, o.frames) || o.frames < 0) {
                error = "--frames wants a whole number, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--local-time") {
            if (!value(v)) return std::nullopt;
            o.localTimeMs = parseLocalTime(v);
            if (!o.localTimeMs) {
                error = "--local-time wants YYYY-MM-DDTHH:MM:SS.mmm, got '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--installed-app") {
            if (!value(v)) return std::nullopt;
            o.installedApps.push_back(v);
        } else {
            error = "unknown option '" + a + "' (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

std::string helpText() {
    return R"(tarrowby [options]
  --headless            no window and no audio device; renders only for screenshots
  --size WxH            the screen in pixels (default: windowed, the largest
                        portrait window that fits the display; 640x960 headless)
  --data-dir DIR        where progress is kept (default: the player's data directory)
  --seed N              seed of every random draw
  --device-mode on|off  touch input and device services (default on)
  --house-ads URL       base address of the house-advert server
  --script FILE         run an automation script (- for standard input)
  --frames N            run N ticks, then exit
  --screenshot FILE     write a PNG of the last frame at exit
  --local-time T        the local clock at the first tick, YYYY-MM-DDTHH:MM:SS.mmm; it then
                        moves 40 ms per tick
  --installed-app PKG   report PKG as installed to the desktop application lookup (repeatable)
  --mute                a device without audio
  --help                this text

Script lines (blank lines and # comments ignored):
  frames N              run N ticks
  down X Y | up X Y | move X Y | tap X Y      pointer events in design units
  down @NAME | up @NAME | tap @NAME           at the centre of the topmost on-stage object
                                              with that instance or symbol name
  key back | deactivate | activate
  await @NAME [N]       run ticks until the object tap @NAME would find is shown (it and
                        every parent visible); at most N ticks (default 1000)
  await /POINTER VALUE [N]
                        run ticks until dump's JSON at POINTER equals VALUE (any JSON); a
                        segment @Class picks the element of that class, as in
                        /states/@TarrowbyAndroid_StateMap/life; at most N ticks (default 1000).
                        Either await runs no tick when it holds already; the calls and sounds
                        it saw stay for the next dump
  repeat N LINE         run LINE (any line but another repeat) N times
  settle                wait (at most 10 s) until no network request is in flight
  service EVENT ARGS... inject a service event (list below)
  screenshot FILE
  find NAME             print one JSON line describing every on-stage object of that name
  dump                  print one JSON line: tick, states, data, stores, calls, sounds
                        (started since the last dump), voices (every voice alive now,
                        playing or paused, in start order: {sound, loop, paused, volume, ms},
                        ms its position in the sound), log
Exit status: 0 ran to the end, 1 start-up failed, 2 malformed script line or command line,
3 no object of the name in a @NAME line, 4 an await ran out of ticks (standard error names
its line and what it waited for).
)";
}

}  // namespace app
