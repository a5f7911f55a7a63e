/*
 * Runs two advert networks and shares the interstitial turns among the sources that have joined
 * one list. The first network joins at the end of its start-up, the second when it reports a
 * cached interstitial, and other code of the hub may add sources too. A running counter picks the
 * source for each turn. Calls into the networks go through a wrapper that logs exceptions, and a
 * reset empties the list and forgets the second network.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "platform/services/Services.h"

std::vector<TarrowbyAndroid_Data::InterstatialCandidate>
    TarrowbyAndroid_Data::interstatialAds_candidates;
int TarrowbyAndroid_Data::interstatiaAds_currentIdx = 0;
const std::string TarrowbyAndroid_Data::admob_banner_id = "ca-app-pub-4817263905512384/6203948175";
const std::string TarrowbyAndroid_Data::admob_interstatial_id =
    "ca-app-pub-4817263905512384/7391025864";
bool TarrowbyAndroid_Data::admob_canShow = false;
const std::string TarrowbyAndroid_Data::chartboost_appID = "5f3a9c27e1d84b60a2c7f91e";
std::string TarrowbyAndroid_Data::chartboost_signatureID;
plat::SecondAdvertService* TarrowbyAndroid_Data::chartboost = nullptr;

namespace {

constexpr const char* kSignatureVariable = "TARROWBY_CHARTBOOST_SIGNATURE";

void log(const std::string& line) {
    TarrowbyAndroid_StateLog::writeLog(line);
}

// Null while there is no platform, so callers test the result before using it.
plat::Services* services() {
    if (!Main::hasPlatform()) return nullptr;
    return Main::platform().services;
}

plat::AdvertService* firstNetwork() {
    plat::Services* s = services();
    return s ? s->advert.get() : nullptr;
}

// The network's own failures must never stop the game: they end up in the log.
template <typename Fn>
void guarded(Fn fn) {
    // An exception skips the rest of fn, so the order of steps inside a guarded block decides what
    // is left undone after a failure.
    try {
        fn();
    } catch (const std::exception& e) {
        log(e.what());
    } catch (...) {
        log("advert service failed");
    }
}

}  // namespace

void TarrowbyAndroid_Data::interstatialAds_call() {
    const std::size_t n = interstatialAds_candidates.size();
    if (n >= 1) {
        // The counter starts at 0 and only grows, so the remainder is a valid index: with 2
        // sources and a counter of 5, the source at index 1 gets the turn.
        const std::size_t p = static_cast<std::size_t>(interstatiaAds_currentIdx) % n;
        // A copy: the source may make another source join, which moves the list.
        const InterstatialCandidate candidate = interstatialAds_candidates[p];
        // Guarded here as well, since a source need not catch its own errors. A failed turn is
        // still logged and counted.
        guarded([&] { candidate.invoke(); });
        const std::string line = "Interstatial: " + std::to_string(p) + " " + candidate.name;
        log(line);
        if (DEBUG_LOG) std::fprintf(stderr, "%s\n", line.c_str());
    }
    ++interstatiaAds_currentIdx;
}

void TarrowbyAndroid_Data::admob_init() {
    // Outside device mode the first network is neither started nor added to the rotation.
    if (!DEVICE_MODE) return;
    plat::AdvertService* ad = firstNetwork();
    if (!ad) return;
    guarded([&] {
        if (!ad->isSupported()) {
            log("AdMob: Not supported");
            return;
        }
        ad->start(admob_banner_id);
        ad->createBanner("smart-banner", "center", "bottom");
        // The flag matters just for this first showing; admob_show makes the banner visible
        // without looking at it.
        if (admob_canShow) {
            const std::string error = ad->setBannerVisible(true);
            if (!error.empty()) log(error);
        }
        // Asked for ahead of time, because a turn shows an interstitial only if one is ready by
        // then.
        ad->requestInterstitial(admob_interstatial_id);
        ad->onAdReceived([](bool isInterstitial, const std::string& description) {
            log(description);
            if (isInterstitial) log("AdMob: Interstitial has loaded");
        });
        // Comes last, so the network gets no turns if it is unsupported or an earlier step throws.
        interstatialAds_candidates.push_back(
            {"admob_insterstatial_show", &admob_insterstatial_show});
    });
}

void TarrowbyAndroid_Data::admob_show() {
    if (!DEVICE_MODE) return;
    plat::AdvertService* ad = firstNetwork();
    if (!ad) return;
    guarded([&] {
        const std::string error = ad->setBannerVisible(true);
        if (!error.empty()) log(error);
    });
}

void TarrowbyAndroid_Data::admob_insterstatial_show() {
    if (!DEVICE_MODE) return;
    plat::AdvertService* ad = firstNetwork();
    if (!ad) return;
    guarded([&] {
        // No interstitial ready: the turn is spent showing nothing.
        if (!ad->isInterstitialReady()) return;
        const std::string error = ad->showInterstitial();
        if (!error.empty()) {
            log(error);
            return;
        }
        // A shown interstitial is used up, so the next one is requested for a later turn.
        ad->requestInterstitial(admob_interstatial_id);
    });
}

void TarrowbyAndroid_Data::chartboost_init() {
    if (!DEVICE_MODE) return;
    plat::Services* s = services();
    if (!s || !s->secondAdvert) return;
    guarded([&] {
        // Borrowed from the platform's services, which keep ownership. It is kept in a field
        // because the rotation calls chartboost_showinterstatial without arguments.
        chartboost = s->secondAdvert.get();
        chartboost->start(chartboost_appID, chartboost_signatureID);
        chartboost->setOrientation("portrait");
        chartboost->cacheInterstitial();
        // Every start subscribes anew, so a second enabling element doubles the entries.
        chartboost->onInterstitialCached([](const std::string& description) {
            log("ChartBoost: " + description);
            // Joining waits for this report, so the network takes no turns before it has something
            // to show.
            interstatialAds_candidates.push_back(
                {"chartboost_showinterstatial", &chartboost_showinterstatial});
        });
        log("ChartBoost: init");
    });
}

void TarrowbyAndroid_Data::chartboost_showinterstatial() {
    // Null until chartboost_init has found a service, and again after a reset.
    if (!chartboost) return;
    guarded([] { chartboost->showInterstitial(); });
}

void TarrowbyAndroid_Data::resetAdverts() {
    interstatialAds_candidates.clear();
    interstatiaAds_currentIdx = 0;
    admob_canShow = false;
    // The service belongs to the platform, so the pointer is dropped here and not deleted.
    chartboost = nullptr;
    const char* signature = std::getenv(kSignatureVariable);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    chartboost_signatureID = signature ? signature : "";
}

void TarrowbyAndroid_Data::advertsJson(nlohmann::json& o) {
    nlohmann::json names = nlohmann::json::array();
    // The callables have no JSON form, so the sources are dumped by name, in rotation order.
    for (const InterstatialCandidate& c : interstatialAds_candidates) names.push_back(c.name);
    o["interstatialAds_candidates"] = names;
    o["interstatiaAds_currentIdx"] = interstatiaAds_currentIdx;
    o["admob_banner_id"] = admob_banner_id;
    o["admob_interstatial_id"] = admob_interstatial_id;
    o["admob_canShow"] = admob_canShow;
    o["chartboost_appID"] = chartboost_appID;
    // A secret: the dump tells only whether one is set.
    o["chartboost_signatureID"] = chartboost_signatureID.empty() ? "" : "(given)";
    o["chartboost"] = chartboost != nullptr;
}
