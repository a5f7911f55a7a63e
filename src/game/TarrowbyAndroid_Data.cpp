/*
 * Defines the core group of the hub's static fields, and the operations that reset and dump the
 * hub as a whole. A reset loads the texts and then puts the field groups back one after another;
 * the dump walks the same groups and collects them in one JSON object. The sound switch is shared
 * state that also decides whether a click is heard.
 */
#include "game/TarrowbyAndroid_Data.h"

#include <nlohmann/json.hpp>

bool TarrowbyAndroid_Data::DEVICE_MODE = true;
bool TarrowbyAndroid_Data::DEBUG_LOG = false;
int TarrowbyAndroid_Data::SCREEN_WIDTHPLUS = 0;
int TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS = 0;

const std::string TarrowbyAndroid_Data::APP_PACKAGE = "com.plumfield.tarrowby.android";
const std::string TarrowbyAndroid_Data::APP_NAME = "Tarrowby";
const std::string TarrowbyAndroid_Data::APP_NAME_ENCODE = "Tarrowby";
const std::string TarrowbyAndroid_Data::STORE_WEB_HOST = "play.google.com";
const std::string TarrowbyAndroid_Data::FEEDBACK_MAIL = "support@plumfield.example";
// Built in declaration order, after the identity above.
const std::string TarrowbyAndroid_Data::rating_link =
    "https://" + STORE_WEB_HOST + "/store/apps/details?id=" + APP_PACKAGE;
// The subject is part of a link and so is written percent-encoded, which the name appended to it
// must be as well.
const std::string TarrowbyAndroid_Data::rating_mail =
    "mailto:" + FEEDBACK_MAIL + "?subject=What%20I%20think%20of%20" + APP_NAME_ENCODE;
const std::string TarrowbyAndroid_Data::sponsor_plumfieldlink =
    "https://" + STORE_WEB_HOST + "/store/apps/developer?id=Plumfield";

int TarrowbyAndroid_Data::ingame_score = 0;
int TarrowbyAndroid_Data::ingame_taskdonetotal = 0;
bool TarrowbyAndroid_Data::trophy_isOpen = false;
int TarrowbyAndroid_Data::trophy_stage = 0;
bool TarrowbyAndroid_Data::rating_open = false;

bool TarrowbyAndroid_Data::sound_isPlaying = true;
std::unique_ptr<Music> TarrowbyAndroid_Data::sound_bgm;
std::unique_ptr<Music> TarrowbyAndroid_Data::sound_sfx_click;

// Switches the sound on or off; asking for the present state does nothing. With isBgmChanged false
// the switch alone changes and the background music is left as it is.
void TarrowbyAndroid_Data::sound_config(bool isPlaying, bool isBgmChanged) {
    if (isPlaying == sound_isPlaying) return;
    if (isBgmChanged && sound_bgm) {
        // The switch still holds its old value here: going from true to false pauses the music,
        // and going back resumes it. That is why the assignment comes last.
        if (sound_isPlaying)
            sound_bgm->pause();
        else
            sound_bgm->resume();
    }
    sound_isPlaying = isPlaying;
}

void TarrowbyAndroid_Data::sound_sfx_click_play() {
    // Stays silent when the sound is off or no click sound has been set.
    if (sound_isPlaying && sound_sfx_click) sound_sfx_click->play(false);
}

// Repeats the initial values of the definitions above, so a changed default has to be changed in
// both places. Resetting the two pointers destroys the sounds they own.
void TarrowbyAndroid_Data::resetCore() {
    DEVICE_MODE = true;
    DEBUG_LOG = false;
    SCREEN_WIDTHPLUS = 0;
    SCREEN_HEIGHTPLUS = 0;
    ingame_score = 0;
    ingame_taskdonetotal = 0;
    trophy_isOpen = false;
    trophy_stage = 0;
    rating_open = false;
    sound_isPlaying = true;
    sound_bgm.reset();
    sound_sfx_click.reset();
}

void TarrowbyAndroid_Data::coreJson(nlohmann::json& o) {
    o["DEVICE_MODE"] = DEVICE_MODE;
    o["DEBUG_LOG"] = DEBUG_LOG;
    o["SCREEN_WIDTHPLUS"] = SCREEN_WIDTHPLUS;
    o["SCREEN_HEIGHTPLUS"] = SCREEN_HEIGHTPLUS;
    o["APP_PACKAGE"] = APP_PACKAGE;
    o["APP_NAME"] = APP_NAME;
    o["APP_NAME_ENCODE"] = APP_NAME_ENCODE;
    o["STORE_WEB_HOST"] = STORE_WEB_HOST;
    o["FEEDBACK_MAIL"] = FEEDBACK_MAIL;
    o["STORE_DETAILS_LINK"] = STORE_DETAILS_LINK;
    o["UNLOCK_APP_PACKAGE"] = UNLOCK_APP_PACKAGE;
    o["rating_link"] = rating_link;
    o["rating_mail"] = rating_mail;
    o["sponsor_plumfieldlink"] = sponsor_plumfieldlink;
    o["ingame_score"] = ingame_score;
    o["ingame_taskdonetotal"] = ingame_taskdonetotal;
    o["trophy_isOpen"] = trophy_isOpen;
    o["trophy_stage"] = trophy_stage;
    o["rating_open"] = rating_open;
    o["sound_isPlaying"] = sound_isPlaying;
    auto music = [](const std::unique_ptr<Music>& m) -> nlohmann::json {
        if (!m) return nullptr;
        // The inner pairs all begin with a string, so the JSON library turns this list into an
        // object and not an array.
        return {{"sound", m->sound()},
                {"isPlaying", m->isPlaying},
                {"isDonePlaying", m->isDonePlaying},
                {"isLooping", m->isLooping},
                {"position", m->position}};
    };
    o["sound_bgm"] = music(sound_bgm);
    o["sound_sfx_click"] = music(sound_sfx_click);
}

void TarrowbyAndroid_Data::resetRun() {
    texts_load();
    resetCore();
    resetProgress();
    resetAdverts();
    resetHouseAdverts();
    resetServices();
}

// A release is a full reset, so it loads the texts again as well.
void TarrowbyAndroid_Data::releaseRun() {
    resetRun();
}

// The groups write into the same object, so a key used by two of them would keep just the later
// value.
nlohmann::json TarrowbyAndroid_Data::toJson() {
    nlohmann::json o = nlohmann::json::object();
    coreJson(o);
    progressJson(o);
    advertsJson(o);
    houseAdvertsJson(o);
    servicesJson(o);
    return o;
}
