#include "platform/display/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "platform/display/Utf8.h"

namespace plat {

namespace {

struct FontState {
    std::string dir = TARROWBY_ASSET_DIR "/fonts";
    bool initTried = false;
    bool initOk = false;
    struct Open {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };
    std::map<std::pair<std::string, int>, Open> faces;
    std::uint64_t uses = 0;
    std::set<std::pair<std::string, int>> failed;  // reported once, not retried every layout
    // Faces close at exit, so leak checkers see a clean process.
    ~FontState() {
        for (auto& [key, f] : faces) TTF_CloseFont(f.font);
        if (initOk) TTF_Quit();
    }
};

FontState& state() {
    static FontState s;
    return s;
}

int pixelSizeOf(const TextFormat& f) {
    return std::max(1, static_cast<int>(std::lround(f.size)));
}

}  // namespace

void Fonts::setFontDir(const std::string& dir) {
    if (dir == state().dir) return;
    closeAll();
    state().dir = dir;
}

const std::string& Fonts::fontDir() {
    return state().dir;
}

void* Fonts::face(const std::string& faceName, int pixelSize) {
    FontState& s = state();
    if (!s.initTried) {
        s.initTried = true;
        // TTF_Init counts its callers, so the renderer may init and quit on its own too.
        s.initOk = TTF_Init() == 0;
        if (!s.initOk) SDL_Log("text: TTF_Init failed: %s", TTF_GetError());
    }
    if (!s.initOk) return nullptr;
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(faceName, pixelSize);
    if (auto it = s.faces.find(key); it != s.faces.end()) {
        it->second.lastUse = ++s.uses;
        return it->second.font;
    }
    if (s.failed.count(key)) return nullptr;
    if (s.faces.size() >= kMaxOpenFaces) {
        // Each open face keeps its glyphs; text already drawn is a texture, so the face used
        // longest ago goes, and is opened again if a text at its size changes.
        auto oldest = s.faces.begin();
        for (auto it = s.faces.begin(); it != s.faces.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        TTF_CloseFont(oldest->second.font);
        s.faces.erase(oldest);
    }
    std::string path = s.dir + "/" + faceName + ".ttf";
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        SDL_Log("text: cannot open %s: %s", path.c_str(), TTF_GetError());
        s.failed.insert(key);
        return nullptr;
    }
    s.faces[key] = {f, ++s.uses};
    return f;
}

std::size_t Fonts::openFaces() {
    return state().faces.size();
}

void Fonts::closeAll() {
    FontState& s = state();
    if (s.initOk) {
        for (auto& [key, f] : s.faces) TTF_CloseFont(f.font);
    }
    s.faces.clear();
    s.failed.clear();
}

Fonts::LineMetrics Fonts::lineMetrics(const TextFormat& f) {
    int px = pixelSizeOf(f);
    double k = f.size / px;
    auto* font = static_cast<TTF_Font*>(face(f.face, px));
    // Without a face, text still lays out with plausible metrics rather than collapsing to zero.
    if (!font) return {f.size * 0.93, f.size * 0.24, f.size * 1.17};
    return {TTF_FontAscent(font) * k, -TTF_FontDescent(font) * k, TTF_FontLineSkip(font) * k};
}

std::vector<double> Fonts::advances(const TextFormat& f, const std::string& utf8Line,
                                    double* totalWidth) {
    int px = pixelSizeOf(f);
    double k = f.size / px;
    auto* font = static_cast<TTF_Font*>(face(f.face, px));
    std::vector<std::uint32_t> cps = Utf8::decode(utf8Line);
    std::vector<double> out(cps.size(), f.size * 0.6);
    if (font && !cps.empty()) {
        int sum = 0;
        for (size_t i = 0; i < cps.size(); ++i) {
            int minx, maxx, miny, maxy, a = 0;
            TTF_GlyphMetrics32(font, cps[i], &minx, &maxx, &miny, &maxy, &a);
            out[i] = a * k;
            sum += a;
        }
        // The boxes must tile what the renderer draws. When the drawn line is not the plain sum
        // of advances (kerning, shaping), each advance is measured as a step between prefixes.
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, utf8Line.c_str(), &w, &h) == 0 && w != sum) {
            std::vector<size_t> at = Utf8::offsets(utf8Line);
            int prev = 0;
            for (size_t i = 0; i < cps.size(); ++i) {
                std::string prefix = utf8Line.substr(0, at[i + 1]);
                int pw = prev;
                TTF_SizeUTF8(font, prefix.c_str(), &pw, &h);
                out[i] = (pw - prev) * k;
                prev = pw;
            }
        }
    }
    if (totalWidth) {
        double total = 0;
        for (double a : out) total += a;
        *totalWidth = total;
    }
    return out;
}

}  // namespace plat
