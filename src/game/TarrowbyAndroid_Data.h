#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Music.h"

// The data hub: class-wide fields and operations only, alive for the whole run and reached by
// name from everywhere. Its values are compiled in; each group of fields lives in its own source
// file (TarrowbyAndroid_Data_*.cpp).
class TarrowbyAndroid_Data {
public:
    TarrowbyAndroid_Data() = delete;

    // ---- switches, margins, identity and links, flags, hand-over, sounds --------------------
    static bool DEVICE_MODE;
    static bool DEBUG_LOG;
    static int SCREEN_WIDTHPLUS;
    static int SCREEN_HEIGHTPLUS;

    static const std::string APP_PACKAGE;
    static const std::string APP_NAME;
    static const std::string APP_NAME_ENCODE;
    // Settings: where the store's web pages live and where feedback mail goes.
    static const std::string STORE_WEB_HOST;
    static const std::string FEEDBACK_MAIL;
    static const std::string rating_link;
    static const std::string rating_mail;
    static const std::string sponsor_plumfieldlink;

    static int ingame_score;
    static int ingame_taskdonetotal;
    static bool trophy_isOpen;
    static int trophy_stage;
    static bool rating_open;

    static bool sound_isPlaying;
    static std::unique_ptr<Music> sound_bgm;
    static std::unique_ptr<Music> sound_sfx_click;
    static void sound_config(bool isPlaying, bool isBgmChanged = true);
    static void sound_sfx_click_play();

    // ---- progress stores and achievements ---------------------------------------------------
    static void achievement_init();
    static void trophy_init();

    // ---- advert networks and the interstitial rotation --------------------------------------
    static bool admob_canShow;
    static void admob_init();
    static void admob_show();

    // ---- house-advert feeds -----------------------------------------------------------------
    static void houseadverts_getData();
    static void houseadverts_icon_getData();
    static void houseadverts_interstatial_getData();

    // ---- analytics, reminders, installed-application check ----------------------------------
    static void goolgeAnalytics_track(const std::string& viewName);
    static void notification_init();

    // ---- the run ----------------------------------------------------------------------------
    // Back to the compiled-in values (a new launch; the test harness runs many in one process).
    static void resetRun();
    // Drops what belongs to one run (sounds, pictures, service handles) before the platform goes.
    static void releaseRun();
    // Every field by its name, for the automation dump.
    static nlohmann::json toJson();

private:
    static void resetCore();
    static void coreJson(nlohmann::json& out);
    static void resetProgress();
    static void progressJson(nlohmann::json& out);
    static void resetAdverts();
    static void advertsJson(nlohmann::json& out);
    static void resetHouseAdverts();
    static void houseAdvertsJson(nlohmann::json& out);
    static void resetServices();
    static void servicesJson(nlohmann::json& out);
};
