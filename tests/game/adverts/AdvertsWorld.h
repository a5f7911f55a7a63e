#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../platform/net/FeedServer.h"
#include "../../platform/store/TempDir.h"
#include "app/Runtime.h"
#include "game/TarrowbyAndroid_Data.h"
#include "platform/EventQueue.h"
#include "platform/net/HttpClient.h"

namespace adverts_test {

inline const std::string kXmlPath = "/a/ad/11/";
inline const std::string kIconPath =
    "/a/spl_ad?group=2&app=com.plumfield.tarrowby.android&platform=android&limit=10";
inline const std::string kFullPath =
    "/a/spl_ad?group=4&app=com.plumfield.tarrowby.android&platform=android&limit=3";

inline void writePng(const std::string& path, int w, int h, Uint32 rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(
        s, nullptr,
        SDL_MapRGBA(s->format, rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255));
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
}

// One picture server for the whole test program: real PNGs of a few sizes, a body that is no
// picture, and the built-in 404 route of the feed server script.
class PictureServer {
  public:
    static PictureServer& get() {
        static PictureServer instance;
        return instance;
    }
    std::string url(const std::string& path) { return server_->url(path); }
    bool ok() const { return server_ && server_->ok(); }

  private:
    PictureServer() {
        writePng(dir_.file("full.png"), 640, 960, 0xff5fa2ff);
        writePng(dir_.file("icon.png"), 120, 120, 0x5fe0c0ff);
        nlohmann::json routes = {
            {"/full.png", {{"content_type", "image/png"}, {"body_file", "full.png"}}},
            {"/icon.png", {{"content_type", "image/png"}, {"body_file", "icon.png"}}},
            {"/notpng", {{"content_type", "image/png"}, {"body", "these bytes are no picture"}}}};
        std::ofstream(dir_.file("routes.json")) << routes.dump();
        server_ = std::make_unique<FeedServer>(
            std::vector<std::string>{"--routes", dir_.file("routes.json")});
    }
    TempDir dir_;
    std::unique_ptr<FeedServer> server_;
};

// A feed server for one test: each case sits under its own path prefix, so one server serves
// a whole table of answers. Missing feeds answer 404.
class FeedWorld {
  public:
    struct Feeds {
        std::string xml;
        std::string icons;
        std::string full;
        double delay = 0;
    };

    // Cases by prefix ("/c0", "/c1", ...), then the server.
    explicit FeedWorld(const std::vector<Feeds>& cases) {
        nlohmann::json routes = nlohmann::json::object();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const std::string prefix = "/c" + std::to_string(i);
            auto add = [&](const std::string& path, const std::string& body, const char* type) {
                if (body.empty()) return;
                routes[prefix + path] = {
                    {"content_type", type}, {"body", body}, {"delay", cases[i].delay}};
            };
            add(kXmlPath, cases[i].xml, "text/xml");
            add(kIconPath, cases[i].icons, "application/json");
            add(kFullPath, cases[i].full, "application/json");
        }
        std::ofstream(dir_.file("routes.json")) << routes.dump();
        server = std::make_unique<FeedServer>(
            std::vector<std::string>{"--routes", dir_.file("routes.json")});
    }

    std::string host(std::size_t caseIndex) const {
        return server->url("/c" + std::to_string(caseIndex));
    }

    TempDir dir_;
    std::unique_ptr<FeedServer> server;
};

// The running game with the calls of every dump kept, since each dump hands out only the new.
class Game {
  public:
    explicit Game(app::RuntimeConfig cfg) : rt(cfg) {}

    // Ticks until every request has been answered and every answer delivered.
    void drain() {
        for (int round = 0; round < 20; ++round) {
            rt.settle();
            rt.tick();
            if (!rt.platform().http->busy() && rt.platform().events->empty()) break;
        }
        rt.tick();
    }

    nlohmann::json dump() {
        nlohmann::json d = rt.dump();
        for (auto& c : d["calls"]) calls.push_back(c);
        keepLog(d["log"].get<std::vector<std::string>>());
        return d;
    }
    nlohmann::json data() { return dump()["data"]; }
    // Every log line written so far, also those the overlay has since dropped at its top.
    std::vector<std::string> log() {
        dump();
        return history;
    }

    // The recorded calls of one service (and one operation, when given), oldest first.
    std::vector<nlohmann::json> callsOf(const std::string& service, const std::string& op = "") {
        dump();
        std::vector<nlohmann::json> out;
        for (auto& c : calls)
            if (c["service"] == service && (op.empty() || c["op"] == op)) out.push_back(c);
        return out;
    }
    int count(const std::string& service, const std::string& op) {
        return static_cast<int>(callsOf(service, op).size());
    }

    app::Runtime rt;
    std::vector<nlohmann::json> calls;
    std::vector<std::string> history;

  private:
    // The overlay drops its oldest lines as it grows, so the new lines are what follows the
    // longest tail of the history that the current log begins with.
    void keepLog(const std::vector<std::string>& now) {
        std::size_t k = std::min(history.size(), now.size());
        for (; k > 0; --k)
            if (std::equal(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(k),
                           history.end() - static_cast<std::ptrdiff_t>(k)))
                break;
        history.insert(history.end(), now.begin() + static_cast<std::ptrdiff_t>(k), now.end());
    }
};

inline app::RuntimeConfig config(const std::string& houseAds, bool deviceMode = true) {
    app::RuntimeConfig cfg;
    cfg.houseAds = houseAds;
    cfg.deviceMode = deviceMode;
    return cfg;
}

inline int countOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

}  // namespace adverts_test
