#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/LoadedPicture.h"
#include "game/Music.h"
#include "game/TarrowbyAndroid_Achievement.h"

namespace pugi {
class xml_document;
}

namespace plat {
class SecondAdvertService;
class DeviceInfoService;
}  // namespace plat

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

    // The terms of service, one [title, body] pair per language in the terms window's flag order
    // (English, Spanish, French, German, Italian, Dutch, Portuguese, Swedish, Indonesian,
    // Polish, Russian, Turkish), read from assets/texts/terms.json.
    static constexpr int TOS_LANGUAGES = 12;
    static std::vector<std::pair<std::string, std::string>> TOS_text;
    // Settings of the cross-promotion: the store's application-page link a package id is
    // appended to, and the companion application whose presence opens the map's bonus entries.
    static const std::string STORE_DETAILS_LINK;
    static const std::string UNLOCK_APP_PACKAGE;

    // A store package id: two or more dotted parts of letters, digits and underscores.
    static bool isPackageId(const std::string& s);
    // The store's application page of a package id (STORE_DETAILS_LINK and the id), or empty
    // when the text is no package id.
    static std::string store_detailsLink(const std::string& packageId);
    // Hands a link to the platform's link service: only http and https pages and the feedback
    // mail (rating_mail) leave the game; anything else is dropped. False when nothing opened.
    static bool link_open(const std::string& url, const std::string& windowName);

    // ---- progress stores and achievements ---------------------------------------------------
    // One row of the achievement table: what the award notice and the award book show.
    struct AchievementText {
        std::string title;
        std::string description;
        int target;
    };
    // One trophy of the kissing stages, as the trophy room shows it.
    struct TrophyText {
        std::string title;
        std::string description;
    };
    static constexpr int ACHIEVEMENT_TOTAL = 20;
    static constexpr int MAP_TOTAL = 7;
    static constexpr int TROPHY_TOTAL = 5;
    // The two achievements that keep one slot per task of the board.
    static constexpr int ACHIEVEMENT_SLOTS = 7;

    // Per achievement index (TarrowbyAndroid_Achievement): earned flag (0/1), progress counter,
    // and the seven-slot records of HEART_BREAKER and WORST_GIRLFRIEND_EVER (empty lists
    // elsewhere).
    static std::vector<int> achievement_value;
    static std::vector<int> achievement_counter;
    static std::vector<std::vector<int>> achievement_states;
    // Per map slot: best stars 0..3, and the lock code.
    static std::vector<int> achievement_map_stars;
    static std::vector<int> achievement_map_lock;
    // The lock codes, as the store keeps them; a newly opened slot's reveal is still to play.
    static constexpr int MAP_LOCKED = 0, MAP_NEWLY_OPENED = 1, MAP_OPEN = 2;
    // Per kissing stage: its trophy code.
    static std::vector<int> trophy_value;
    // The trophy codes, as the store keeps them; the stage map plays the reveal of a newly
    // unlocked or newly completed stage.
    static constexpr int TROPHY_LOCKED = 0, TROPHY_NEWLY_UNLOCKED = 1, TROPHY_PLAYABLE = 2,
                         TROPHY_NEWLY_COMPLETED = 3, TROPHY_EARNED = 4;
    // A stage's code, locked for a stage the stored list does not reach.
    static int trophy_code(int stage);

    // The award texts, read from assets/texts/awards.json.
    static std::vector<AchievementText> achievement_text;
    static std::vector<std::string> achievement_textTitle;
    static std::vector<TrophyText> trophy_text;
    // Reads the texts above from the loaded text documents; a malformed one is an asset error.
    static void texts_load();

    static void achievement_init();
    static void trophy_init();
    // Each writes its whole store in one transaction; a failed write changes nothing in memory.
    static void achievement_save();
    static void trophy_save();
    // The one-shot award: queues the notice, marks k earned and saves, unless already earned.
    static void achievement_award(int k);
    // One counted event towards achievement k: raises the counter and saves, then awards
    // (saving again) once the counter reaches goal. Nothing once k is earned.
    static void achievement_count(int k, int goal);
    // The seven-slot records (12, 16): marks the slot of the task open at a catch (taskIndex
    // -1: none open, nothing happens), counts each slot once, awards at seven; saves once.
    static void achievement_record(int k, int taskIndex);

    // ---- advert networks and the interstitial rotation --------------------------------------
    // One source of the interstitial rotation: what the log calls it, and how it is invoked.
    struct InterstatialCandidate {
        std::string name;
        std::function<void()> invoke;
    };
    // The rotation's sources in the order they joined; it never shrinks.
    static std::vector<InterstatialCandidate> interstatialAds_candidates;
    // Counts every call of the rotation, also those that found no source.
    static int interstatiaAds_currentIdx;
    // Settings of the first network's account (unit ids are not secrets).
    static const std::string admob_banner_id;
    static const std::string admob_interstatial_id;
    static bool admob_canShow;
    // The second network's application id (a setting) and its signature, a secret read from
    // the environment (TARROWBY_CHARTBOOST_SIGNATURE) at every launch, empty when absent.
    static const std::string chartboost_appID;
    static std::string chartboost_signatureID;

    static void interstatialAds_call();
    static void admob_init();
    static void admob_show();
    static void admob_insterstatial_show();
    static void chartboost_init();
    static void chartboost_showinterstatial();

    // ---- house-advert feeds -----------------------------------------------------------------
    // Setting: the house-advert server's base address (scheme and host, no trailing slash);
    // the command line may point it elsewhere for tests and demos.
    static std::string HOUSEADS_HOST;
    static const std::string HOUSEADS_HOST_DEFAULT;
    // The XML feed as read; null until a well-formed answer arrived.
    static std::unique_ptr<pugi::xml_document> houseadverts_data;
    // The icon and full-screen lists: absent (nullopt) until their feed has answered. Pictures
    // and links share positions; a record without a usable target leaves the picture list one
    // longer than the link list. The hub owns the pictures; screens only lend them.
    static std::optional<std::vector<std::unique_ptr<LoadedPicture>>> houseadverts_icon_image;
    static std::optional<std::vector<std::string>> houseadverts_icon_imageLinks;
    // The icon rotation's position, shared by every result screen of the run.
    static int houseadverts_icon_lastIndex;
    static std::optional<std::vector<std::unique_ptr<LoadedPicture>>>
        houseadverts_interstatial_image;
    static std::optional<std::vector<std::string>> houseadverts_interstatial_imageLinks;
    // The house interstitial has joined the rotation (once per run).
    static bool houseadverts_interstatial_isAdded;
    // Set while the house interstitial shows a picture; the screens under it ignore taps and
    // the back key meanwhile.
    static bool houseadverts_interstatial_isActive;

    static void houseadverts_getData();
    static void houseadverts_icon_getData();
    static void houseadverts_interstatial_getData();

    // ---- analytics, reminders, installed-application check ----------------------------------
    static void goolgeAnalytics_track(const std::string& viewName);
    static void notification_init();
    // Whether the package is installed; writes its record to the log when it is.
    static bool checkAppExisted(const std::string& appName);
    // Seconds from the local time nowMs (milliseconds since the epoch) to the next 17:00 local
    // time, cut toward zero: the first reminder's offset before its whole days are added.
    static long long notification_secondsToNext17(long long nowMs);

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
    static plat::SecondAdvertService* chartboost;
    static void resetHouseAdverts();
    static void houseAdvertsJson(nlohmann::json& out);
    static std::string houseadverts_link;
    static std::string houseadverts_icon_link;
    static std::string houseadverts_interstatial_link;
    static std::optional<nlohmann::json> houseadverts_icon_data;
    static std::optional<nlohmann::json> houseadverts_interstatial_data;
    static void houseadverts_handleData(const std::string& text);
    static void houseadverts_icon_handleData(const std::string& text);
    static void houseadverts_interstatial_handleData(const std::string& text);
    static void resetServices();
    static void servicesJson(nlohmann::json& out);
    static const std::string googleAnalytics_ID;
    static std::optional<int> googleAnalytics_tracker;
    static plat::DeviceInfoService* deviceInfo;
    static int deviceInfo_subscription;
    static void notification_parseDeviceInfo();
};
