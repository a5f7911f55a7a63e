/*
 * Reads one JSON manifest and turns it into a list of Symbol values, throwing an AssetError with
 * the manifest, symbol and field at the first rule an entry breaks. read() drives the work: it
 * parses the document, then builds one symbol at a time, passing its vars to readVars and its
 * child entries to readChild. These lean on small typed readers that report through a Where. Order
 * matters inside a symbol: the frame count comes first because key frames and child ranges are
 * checked against it, and vars precede drawings because placeholders are looked up in them.
 */
#include "platform/library/ManifestReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <tuple>

#include "platform/library/Library.h"

namespace plat {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Where a fault is: the manifest and the symbol; each check adds its field.
struct Where {
    // Both members are references, so a Where must not outlive the strings it was built from.
    // read() therefore gives even its empty symbol name a variable of its own.
    const std::string& file;
    const std::string& symbol;
    // Throws on every call, so the checks need no else: the line after one may rely on the value
    // having passed.
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        throw AssetError(file, symbol, field, what);
    }
};

// Refuses a misspelt or misplaced key instead of leaving it silently unread. Callers check first
// that obj is an object, because it.key() on the elements of a list throws the JSON library's own
// exception rather than an AssetError.
void onlyKeys(const Where& w, const json& obj, const std::set<std::string>& allowed,
              const std::string& prefix) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (!allowed.count(it.key())) w.fail(prefix + it.key(), "unknown key");
    }
}

// Takes whole and fractional JSON numbers alike; true or a quoted "5" is refused, as nothing is
// converted.
double number(const Where& w, const json& v, const std::string& field) {
    if (!v.is_number()) w.fail(field, "must be a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) w.fail(field, "must be a finite number");
    return d;
}

int integer(const Where& w, const json& v, const std::string& field) {
    double d = number(w, v, field);
    // The value comes through double, so 3.0 passes as 3 while 3.5 fails, its floor being 3. The
    // 1e9 limit lies below the largest 32-bit int, 2147483647, which keeps the cast below in
    // range.
    if (d != std::floor(d) || std::fabs(d) > 1e9) w.fail(field, "must be a whole number");
    return static_cast<int>(d);
}

bool boolean(const Where& w, const json& v, const std::string& field) {
    if (!v.is_boolean()) w.fail(field, "must be true or false");
    return v.get<bool>();
}

std::string str(const Where& w, const json& v, const std::string& field) {
    if (!v.is_string()) w.fail(field, "must be a string");
    return v.get<std::string>();
}

std::pair<double, double> pair(const Where& w, const json& v, const std::string& field) {
    if (!v.is_array() || v.size() != 2) w.fail(field, "must be a list of two numbers");
    return {number(w, v[0], field), number(w, v[1], field)};
}

std::uint32_t colour(const Where& w, const json& v, const std::string& field) {
    std::string s = str(w, v, field);
    bool ok = (s.size() == 7 || s.size() == 4) && s[0] == '#' &&
              std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(c) != 0; });
    if (!ok) w.fail(field, "malformed colour '" + s + "' (want #rrggbb or #rgb)");
    // The check above leaves only hex digits after the '#', so stoul can neither throw nor stop
    // early.
    std::uint32_t c = std::stoul(s.substr(1), nullptr, 16);
    if (s.size() == 4) {
        // A short digit is doubled by multiplying by 17 (0x11). For #f80, c is 0xF80, the digits
        // are 15, 8 and 0, they become 255, 136 and 0, and the result is 0xFF8800.
        std::uint32_t r = (c >> 8) & 0xF, g = (c >> 4) & 0xF, b = c & 0xF;
        c = (r * 17) << 16 | (g * 17) << 8 | (b * 17);
    }
    return c;
}

// Markup is told from a file name by its first character that is not blank. Empty or blank text
// counts as not inline, so svgText goes on to treat it as a file name.
bool isInline(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    return b != std::string::npos && s[b] == '<';
}

// Every "{{name}}" must be the frame number or one of the symbol's vars.
void checkPlaceholders(const Where& w, const std::string& text, const Symbol& s,
                       const std::string& field, bool allowed) {
    size_t pos = 0;
    while ((pos = text.find("{{", pos)) != std::string::npos) {
        size_t close = text.find("}}", pos + 2);
        if (close == std::string::npos) w.fail(field, "placeholder '{{' is never closed");
        std::string key = Symbol::trimmedPlaceholder(text.substr(pos + 2, close - pos - 2));
        // In a hit shape any closed placeholder is a fault, even {{frame}}, so this test comes
        // before the name is looked up.
        if (!allowed) w.fail(field, "a hit shape is not a template ({{" + key + "}})");
        if (key != "frame" && !s.vars.count(key)) {
            w.fail(field, "placeholder {{" + key + "}} has no var");
        }
        // Going on past the closing braces gets every placeholder of the text checked, not just
        // the first.
        pos = close + 2;
    }
}

// Needs s.frames to be set already. A list fills the var's keys and an object fills its steps, so
// a var read here has one or the other.
void readVars(const Where& w, const json& v, Symbol& s) {
    if (!v.is_object()) w.fail("vars", "must be an object of vars");
    for (auto it = v.begin(); it != v.end(); ++it) {
        const std::string field = "vars." + it.key();
        // checkPlaceholders accepts "frame" without looking in vars, so a var of that name would
        // be ambiguous.
        if (it.key() == "frame") w.fail(field, "'frame' is the frame number and cannot be a var");
        SymbolVar var;
        const json& d = it.value();
        if (d.is_array()) {
            if (d.empty()) w.fail(field, "needs at least one [frame, value] key");
            for (const json& k : d) {
                if (!k.is_array() || k.size() != 2) w.fail(field, "keys are [frame, value] pairs");
                int f = integer(w, k[0], field);
                if (f < 1 || f > s.frames)
                    w.fail(field, "key frame outside 1.." + std::to_string(s.frames));
                var.keys.emplace_back(f, number(w, k[1], field));
            }
            // Keys may be written in any order, but SymbolVar wants them sorted by frame. The
            // stable sort keeps two keys on the same frame in the order they were written.
            std::stable_sort(var.keys.begin(), var.keys.end(),
                             [](auto& a, auto& b) { return a.first < b.first; });
        } else if (d.is_object()) {
            onlyKeys(w, d, {"steps"}, field + ".");
            if (!d.contains("steps") || !d["steps"].is_array() || d["steps"].empty()) {
                w.fail(field + ".steps", "must be a non-empty list");
            }
            // The number of steps is not compared with the frame count; a short list is fine
            // because the last step holds for the frames after it.
            for (const json& t : d["steps"]) {
                if (t.is_string()) {
                    var.steps.push_back(t.get<std::string>());
                } else if (t.is_number()) {
                    // A number is kept as its JSON text, so 5 becomes "5" and 0.5 becomes "0.5".
                    var.steps.push_back(t.dump());
                } else {
                    w.fail(field + ".steps", "steps are strings or numbers");
                }
            }
        } else {
            w.fail(field, "must be a list of [frame, value] keys or {\"steps\": [...]}");
        }
        s.vars[it.key()] = std::move(var);
    }
}

// Builds one child; frames is the parent's count, which bounds the child's key frames and its
// range. Optional keys that are left out keep the defaults of SymbolChild and TextFormat.
SymbolChild readChild(const Where& w, const json& c, const std::string& prefix, int frames) {
    if (!c.is_object()) w.fail(prefix, "a child is an object");
    SymbolChild ch;
    bool isClip = c.contains("clip"), isText = c.contains("text");
    // Equal flags mean that both keys are there or neither is.
    if (isClip == isText) w.fail(prefix, "a child has exactly one of 'clip' and 'text'");
    const std::set<std::string> common = {"name",     "x",     "y",       "scale",
                                          "rotation", "alpha", "visible", "frames"};
    // The allowed keys depend on the kind, so a clip with a "size" is refused rather than having
    // it ignored.
    std::set<std::string> allowed = common;
    if (isClip) {
        allowed.insert("clip");
    } else {
        for (auto k : {"text", "box", "face", "size", "color", "align", "wrap", "multiline",
                       "autosize", "leading"}) {
            allowed.insert(k);
        }
    }
    onlyKeys(w, c, allowed, prefix + ".");
    auto f = [&](const char* key) { return prefix + "." + key; };

    if (!c.contains("name")) w.fail(f("name"), "a child needs a name");
    ch.name = str(w, c["name"], f("name"));
    if (ch.name.empty()) w.fail(f("name"), "must not be empty");
    // x, y, alpha, rotation and a uniform scale are numbers, or [frame, value] keys over the
    // parent's frames.
    auto position = [&](const char* key, double& fixed, SymbolVar& keyed) {
        if (!c.contains(key)) return;
        const json& v = c[key];
        if (!v.is_array()) {
            fixed = number(w, v, f(key));
            return;
        }
        if (v.empty()) w.fail(f(key), "needs at least one [frame, value] key");
        for (const json& k : v) {
            if (!k.is_array() || k.size() != 2) w.fail(f(key), "keys are [frame, value] pairs");
            int fr = integer(w, k[0], f(key));
            if (fr < 1 || fr > frames)
                w.fail(f(key), "key frame outside 1.." + std::to_string(frames));
            keyed.keys.emplace_back(fr, number(w, k[1], f(key)));
        }
        std::stable_sort(keyed.keys.begin(), keyed.keys.end(),
                         [](auto& a, auto& b) { return a.first < b.first; });
        // The fixed value is also filled from the keys, as the value at frame 1. With [[5, 100],
        // [10, 200]] that is 100, since the first key holds for the frames before it. The keys
        // must be sorted by then.
        fixed = keyed.numberAt(1);
    };
    position("x", ch.x, ch.xKeys);
    position("y", ch.y, ch.yKeys);
    position("alpha", ch.alpha, ch.alphaKeys);
    position("rotation", ch.rotation, ch.rotationKeys);
    // A list here can mean two things, and its first element decides: [2, 3] is scaleX and scaleY,
    // while [[1, 1], [10, 2]] is a uniform scale growing from 1 at frame 1 to 2 at frame 10. The
    // emptiness test must come before [0], which may not be read on an empty list; an empty list
    // ends up in pair() and fails there.
    if (c.contains("scale") && c["scale"].is_array() && !c["scale"].empty() &&
        c["scale"][0].is_array()) {
        position("scale", ch.scaleX, ch.scaleKeys);
        // Keyed scale is uniform, so the frame 1 value serves both axes.
        ch.scaleY = ch.scaleX;
    } else if (c.contains("scale")) {
        if (c["scale"].is_number()) {
            ch.scaleX = ch.scaleY = number(w, c["scale"], f("scale"));
        } else {
            std::tie(ch.scaleX, ch.scaleY) = pair(w, c["scale"], f("scale"));
        }
    }
    if (c.contains("visible")) ch.visible = boolean(w, c["visible"], f("visible"));
    // Without "frames" the child is present on all the parent's frames.
    ch.firstFrame = 1;
    ch.lastFrame = frames;
    if (c.contains("frames")) {
        const json& r = c["frames"];
        if (r.is_number()) {
            // A single number n means the range [n, n].
            ch.firstFrame = ch.lastFrame = integer(w, r, f("frames"));
        } else {
            if (!r.is_array() || r.size() != 2) w.fail(f("frames"), "must be [first, last]");
            ch.firstFrame = integer(w, r[0], f("frames"));
            ch.lastFrame = integer(w, r[1], f("frames"));
        }
        // One test covers both spellings. In a parent of 10 frames, [3, 10] passes, while 0, [3,
        // 11] and [5, 3] fail.
        if (ch.firstFrame < 1 || ch.lastFrame > frames || ch.firstFrame > ch.lastFrame) {
            w.fail(f("frames"), "range [" + std::to_string(ch.firstFrame) + ", " +
                                    std::to_string(ch.lastFrame) + "] is not within 1.." +
                                    std::to_string(frames));
        }
    }

    if (isClip) {
        ch.kind = SymbolChild::Kind::Clip;
        // Only an empty name is refused here; whether such a symbol exists is not looked up by
        // this reader.
        ch.symbol = str(w, c["clip"], f("clip"));
        if (ch.symbol.empty()) w.fail(f("clip"), "must name a symbol");
        // A clip is complete at this point, and onlyKeys has already refused the text keys read
        // below.
        return ch;
    }
    ch.kind = SymbolChild::Kind::Text;
    ch.text = str(w, c["text"], f("text"));
    if (c.contains("box")) {
        std::tie(ch.boxWidth, ch.boxHeight) = pair(w, c["box"], f("box"));
        if (ch.boxWidth < 0 || ch.boxHeight < 0) w.fail(f("box"), "must not be negative");
    }
    if (c.contains("face")) {
        ch.format.face = str(w, c["face"], f("face"));
        if (ch.format.face.empty() || ch.format.face.find('/') != std::string::npos) {
            w.fail(f("face"), "must be a font file name without folder or '.ttf'");
        }
    }
    if (c.contains("size")) {
        ch.format.size = number(w, c["size"], f("size"));
        if (ch.format.size <= 0) w.fail(f("size"), "must be positive");
    }
    if (c.contains("color")) ch.format.color = colour(w, c["color"], f("color"));
    if (c.contains("align")) {
        std::string a = str(w, c["align"], f("align"));
        if (a == "left") {
            ch.format.align = TextAlign::Left;
        } else if (a == "center") {
            ch.format.align = TextAlign::Center;
        } else if (a == "right") {
            ch.format.align = TextAlign::Right;
        } else {
            w.fail(f("align"), "must be left, center or right");
        }
    }
    if (c.contains("wrap")) ch.wordWrap = boolean(w, c["wrap"], f("wrap"));
    if (c.contains("multiline")) ch.multiline = boolean(w, c["multiline"], f("multiline"));
    if (c.contains("autosize")) {
        ch.autoSize = str(w, c["autosize"], f("autosize"));
        static const std::set<std::string> kinds = {"none", "left", "center", "right"};
        if (!kinds.count(ch.autoSize)) w.fail(f("autosize"), "must be none, left, center or right");
    }
    if (c.contains("leading")) ch.format.leading = number(w, c["leading"], f("leading"));
    return ch;
}

}  // namespace

ManifestReader::ManifestReader(std::string libraryDir) : libraryDir_(std::move(libraryDir)) {}

// Returns inline markup unchanged and otherwise the contents of a file under the library's svg
// folder. The symbol and field serve only the error messages.
std::string ManifestReader::svgText(const std::string& value, const std::string& file,
                                    const std::string& symbol, const std::string& field) {
    if (isInline(value)) return value;
    if (value.empty()) throw AssetError(file, symbol, field, "empty SVG file name");
    fs::path p = fs::path(libraryDir_) / "svg" / value;
    // Normalising the path lets "a.svg" and "./a.svg" share one cache entry.
    std::string key = p.lexically_normal().string();
    if (auto it = svgFiles_.find(key); it != svgFiles_.end()) return it->second;
    std::ifstream in(p, std::ios::binary);
    // Some systems let a stream open a folder, so the file type is tested as well.
    if (!in || !fs::is_regular_file(p)) {
        throw AssetError(file, symbol, field, "SVG file '" + p.string() + "' does not exist");
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    // Kept for the life of the reader, so symbols that share a drawing read it from disk once.
    return svgFiles_[key] = ss.str();
}

// Gives all the manifest's symbols or none: a fault throws before out is returned.
std::vector<Symbol> ManifestReader::read(const std::string& manifestPath) {
    const std::string noSymbol;
    Where top{manifestPath, noSymbol};
    json doc;
    {
        std::ifstream in(manifestPath, std::ios::binary);
        if (!in) top.fail("", "cannot read the file");
        try {
            // The parser's exceptions are turned into AssetError, so a syntax error is reported in
            // the same form as a bad field. The enclosing block closes the file before validation
            // starts.
            doc = json::parse(in);
        } catch (const json::exception& e) {
            top.fail("", std::string("bad JSON: ") + e.what());
        }
    }
    if (!doc.is_object()) top.fail("", "a manifest is an object with \"symbols\"");
    onlyKeys(top, doc, {"symbols"}, "");
    if (!doc.contains("symbols") || !doc["symbols"].is_object()) {
        top.fail("symbols", "must be an object of symbols by name");
    }

    std::vector<Symbol> out;
    const json& symbols = doc["symbols"];
    // The JSON library keeps object keys sorted by default, so symbols are read, and their faults
    // found, in name order rather than in the order written.
    for (auto it = symbols.begin(); it != symbols.end(); ++it) {
        const std::string& name = it.key();
        Where w{manifestPath, name};
        const json& d = it.value();
        if (name.empty()) w.fail("", "a symbol needs a name");
        if (!d.is_object()) w.fail("", "a symbol is an object");
        onlyKeys(w, d, {"size", "origin", "frames", "playing", "svg", "vars", "children", "hit"},
                 "");

        Symbol s;
        s.name = name;
        s.sourceFile = manifestPath;
        if (!d.contains("size")) w.fail("size", "is required");
        std::tie(s.width, s.height) = pair(w, d["size"], "size");
        if (s.width <= 0 || s.height <= 0) w.fail("size", "width and height must be positive");
        if (d.contains("origin")) std::tie(s.originX, s.originY) = pair(w, d["origin"], "origin");
        // Must stay ahead of vars, svg and children, which all check against s.frames; without the
        // key it is 1.
        if (d.contains("frames")) {
            s.frames = integer(w, d["frames"], "frames");
            if (s.frames < 1) w.fail("frames", "must be at least 1");
        }
        if (d.contains("playing")) s.playing = boolean(w, d["playing"], "playing");
        if (d.contains("vars")) readVars(w, d["vars"], s);

        if (d.contains("svg")) {
            const json& v = d["svg"];
            if (v.is_string()) {
                s.svg.push_back(svgText(v.get<std::string>(), manifestPath, name, "svg"));
            } else if (v.is_array() && !v.empty()) {
                // Fewer drawings than frames is allowed because the last one repeats: with 10
                // frames and 3 drawings, frames 3 to 10 show the third.
                if (static_cast<int>(v.size()) > s.frames) {
                    w.fail("svg", "more drawings than frames");
                }
                for (size_t i = 0; i < v.size(); ++i) {
                    std::string field = "svg[" + std::to_string(i) + "]";
                    s.svg.push_back(svgText(str(w, v[i], field), manifestPath, name, field));
                }
            } else {
                w.fail("svg", "must be a file name, inline SVG or a non-empty list of them");
            }
            // Runs once all the drawings are loaded, so a file that cannot be found is reported
            // ahead of a bad placeholder. It needs s.vars to be filled.
            for (size_t i = 0; i < s.svg.size(); ++i) {
                checkPlaceholders(w, s.svg[i], s,
                                  v.is_array() ? "svg[" + std::to_string(i) + "]" : "svg", true);
            }
        }
        if (d.contains("hit")) {
            s.hitSvg = svgText(str(w, d["hit"], "hit"), manifestPath, name, "hit");
            checkPlaceholders(w, *s.hitSvg, s, "hit", false);
        }
        if (d.contains("children")) {
            const json& cs = d["children"];
            if (!cs.is_array()) w.fail("children", "must be a list");
            std::set<std::string> seen;
            for (size_t i = 0; i < cs.size(); ++i) {
                std::string prefix = "children[" + std::to_string(i) + "]";
                SymbolChild ch = readChild(w, cs[i], prefix, s.frames);
                // insert() reports false for a name already in the set, so the second child of
                // that name is the one blamed. Names need to be unique only within one symbol.
                if (!seen.insert(ch.name).second) {
                    w.fail(prefix + ".name", "two children are named '" + ch.name + "'");
                }
                s.children.push_back(std::move(ch));
            }
        }
        out.push_back(std::move(s));
    }
    return out;
}

}  // namespace plat
