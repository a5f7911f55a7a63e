/*
 * Turns the command line into an Options value or one line of error text, and holds the help text.
 * parseOptions walks the arguments once, left to right; an option that takes a value moves the
 * shared index past it, and the small parsers above check numbers, sizes and times. The first bad
 * argument ends the walk with an empty result, so a caller gets complete options or a message, not
 * a half-filled set. When an option with a single value is repeated, the last one wins, while
 * installed apps add up.
 */
#include "app/Options.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <limits>

namespace app {

namespace {

// The whole string has to be the number. from_chars skips no leading spaces and takes no plus
// sign, and an unsigned T takes no minus sign either; a value too large for T fails instead of
// wrapping round.
template <typename T>
bool parseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool parseSize(const std::string& s, int& w, int& h) {
    // The split is at the first x, so "640x960" gives 640 and 960, while "640x960x2" leaves
    // "960x2" for the height, which parseNumber refuses.
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    if (!parseNumber(s.substr(0, x), w) || !parseNumber(s.substr(x + 1), h)) return false;
    return w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

// Reads the text as a time in the machine's own time zone and gives milliseconds since the epoch,
// or nothing when the shape or a range is wrong.
std::optional<std::int64_t> parseLocalTime(const std::string& t) {
    int y, mo, d, h, mi, s, ms;
    char tail;
    // The pattern is 23 characters long, so a month or day written with one digit makes the text
    // too short. The last %c is there to fail: seven conversions mean the text ended after the
    // milliseconds, eight that something followed.
    if (t.size() != 23 || std::sscanf(t.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c", &y, &mo, &d, &h,
                                      &mi, &s, &ms, &tail) != 7)
        return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || ms < 0)
        return std::nullopt;
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so 2024-03 becomes 124 and 2.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // -1 leaves it to mktime to find out whether daylight saving holds on that date; a fixed 0
    // would put summer times an hour off in zones that have it.
    tm.tm_isdst = -1;
    std::time_t secs = std::mktime(&tm);
    if (secs == static_cast<std::time_t>(-1)) return std::nullopt;
    // Widened before the multiplication, so the product is worked out in 64 bits whatever the
    // width of time_t. 10 seconds and 250 ms give 10250.
    return static_cast<std::int64_t>(secs) * 1000 + ms;
}

// args must not include the program's name, which would be refused as an unknown option. An empty
// list gives the defaults, and error is written only on failure.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    // What each option with a value accepts, named in every message about it.
    static constexpr const char* kSize = "WxH in pixels, each from 64 to 8192";
    static constexpr const char* kFolder = "a folder";
    static constexpr const char* kDeviceMode = "on or off";
    static constexpr const char* kAddress = "an http:// or https:// address";
    static constexpr const char* kScript = "a script file, or - for standard input";
    static constexpr const char* kTicks = "a whole number of ticks, 0 or more";
    static constexpr const char* kPng = "a PNG file to write";
    static constexpr const char* kLocalTime = "a time as YYYY-MM-DDTHH:MM:SS.mmm";
    static constexpr const char* kPackage = "a package name";
    // A string built on first use, unlike its neighbours, because the upper limit is turned into
    // text at run time.
    static const std::string kSeed =
        "a whole number from 0 to " + std::to_string(std::numeric_limits<std::uint64_t>::max());
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current option and moves i on to it, so the loop's own step
        // lands on the next option. On failure error is already filled and the caller only has to
        // return. An empty argument counts as missing.
        auto value = [&](std::string& out, const std::string& accepted) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = a + " needs a value: " + accepted;
                return false;
            }
            // The next option is never taken for this one's value ("-" alone, standard input,
            // and negative numbers are values).
            const std::string& next = args[i + 1];
            // "--frames -5" passes here, as a digit follows the dash, and is judged by the
            // option's own check. "--data-dir -x" is refused, so a folder of that name has to be
            // written as "./-x".
            if (next.size() > 1 && next[0] == '-' &&
                (next[1] == '-' || std::isalpha(static_cast<unsigned char>(next[1])))) {
                error = a + " needs a value (" + accepted + "), got the option '" + next + "'";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Fills error and hands back nullopt, so a branch can report and leave in one statement.
        auto wrong = [&](const std::string& accepted, const std::string& got) {
            error = a + " wants " + accepted + ", got '" + got + "'";
            return std::nullopt;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--help" || a == "-h") {
            // The walk goes on after this, so a bad argument later in the line still ends in an
            // error and not in the help.
            o.help = true;
        } else if (a == "--size") {
            if (!value(v, kSize)) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) return wrong(kSize, v);
        } else if (a == "--data-dir") {
            if (!value(o.dataDir, kFolder)) return std::nullopt;
        } else if (a == "--seed") {
            if (!value(v, kSeed)) return std::nullopt;
            if (!parseNumber(v, o.seed)) return wrong(kSeed, v);
            // Marks the seed as chosen, so that "--seed 0" can be told from no seed at all.
            o.seedGiven = true;
        } else if (a == "--device-mode") {
            if (!value(v, kDeviceMode)) return std::nullopt;
            if (v != "on" && v != "off") return wrong(kDeviceMode, v);
            o.deviceMode = v == "on";
        } else if (a == "--house-ads") {
            if (!value(o.houseAds, kAddress)) return std::nullopt;
            if (o.houseAds.rfind("http://", 0) != 0 && o.houseAds.rfind("https://", 0) != 0)
                return wrong(kAddress, o.houseAds);
        } else if (a == "--script") {
            if (!value(o.script, kScript)) return std::nullopt;
        } else if (a == "--frames") {
            if (!value(v, kTicks)) return std::nullopt;
            // value() lets "-5" through, so negative counts have to be stopped here; 0 is
            // accepted.
            if (!parseNumber(v, o.frames) || o.frames < 0) return wrong(kTicks, v);
        } else if (a == "--screenshot") {
            if (!value(o.screenshot, kPng)) return std::nullopt;
        } else if (a == "--local-time") {
            if (!value(v, kLocalTime)) return std::nullopt;
            // The parser's empty result serves as the failure signal, so it is stored first and
            // tested on the next line.
            o.localTimeMs = parseLocalTime(v);
            if (!o.localTimeMs) return wrong(kLocalTime, v);
        } else if (a == "--installed-app") {
            if (!value(v, kPackage)) return std::nullopt;
            o.installedApps.push_back(v);
        } else {
            // A bare word that follows no option ends here too, such as a second folder after
            // "--data-dir DIR".
            error = "unknown option '" + a + "' (--help lists the options)";
            return std::nullopt;
        }
    }
    return o;
}

// Plain text that parseOptions does not consult: a new option or a changed default has to be
// written in both places.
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
