/*
 * Shows award notices one after another from a first-in, first-out queue. addIcon only stores the
 * award's index; update starts the front one when the panel is idle, and puts the panel to rest
 * once its clip reaches the last frame. An index added twice is therefore shown twice.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"

#include <algorithm>

#include "game/MusicMaker.h"
#include "game/TarrowbyAndroid_Data.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

TarrowbyAndroid_StateAchievementNotification::TarrowbyAndroid_StateAchievementNotification(
    plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StateAchievementNotification";
    icons_mc = plat::newClip("ingame_awardmessage");
    icons_mc->name = "icons_mc";
    icons_mc->x = 15;
    icons_mc->y = 405;
    displayContainer.addChild(icons_mc.get());
    rest();
}

TarrowbyAndroid_StateAchievementNotification::~TarrowbyAndroid_StateAchievementNotification() =
    default;

void TarrowbyAndroid_StateAchievementNotification::rest() {
    icons_mc->gotoAndStop(1);
    // The resting frame shows nothing: the panel's contents stay on it, hidden, so they keep
    // their frames for the next notice.
    icons_mc->visible = false;
    gameState = GAMESTATE_IDLE;
}

void TarrowbyAndroid_StateAchievementNotification::onEnter() {
    StateBase::onEnter();
    // Cuts off a notice in progress but leaves the queue alone, so waiting notices still follow.
    rest();
}

void TarrowbyAndroid_StateAchievementNotification::addIcon(int iconIdx) {
    icons_waitingID.push_back(iconIdx);
}

// A paused notice neither ends nor moves on: the clip would otherwise loop past its last frame
// while the application is away.
void TarrowbyAndroid_StateAchievementNotification::pause(const plat::AppEvent&) {
    if (gameState == GAMESTATE_PLAYING) icons_mc->stop();
}

void TarrowbyAndroid_StateAchievementNotification::resume(const plat::AppEvent&) {
    if (gameState == GAMESTATE_PLAYING) icons_mc->play();
}

void TarrowbyAndroid_StateAchievementNotification::show(int k) {
    icons_mc->visible = true;
    icons_mc->gotoAndPlay(1);
    if (plat::Clip* inside = icons_mc->childClip("objectInside")) {
        // Frame 2k + 2 is the earned look, the same numbering as in the award book: award 3 shows
        // frame 8.
        if (plat::Clip* ico = inside->childClip("ico")) ico->gotoAndStop(2 * k + 2);
        if (plat::TextField* text = inside->childText("textinside")) {
            const auto& table = TarrowbyAndroid_Data::achievement_text;
            // An index outside the table leaves the text of the previous notice standing.
            if (k >= 0 && k < static_cast<int>(table.size())) text->setText(table[k].title);
        }
    }
    // Assigning a new sound would destroy the previous one, perhaps still playing. It moves to
    // this list instead, and sounds that are done are dropped at the next notice.
    std::erase_if(soundsPlayingOut_,
                  [](const std::unique_ptr<Music>& m) { return m->isDonePlaying; });
    if (sound_sfx_awards) soundsPlayingOut_.push_back(std::move(sound_sfx_awards));
    sound_sfx_awards = MusicMaker::running().make("sfx_awards");
    if (TarrowbyAndroid_Data::sound_isPlaying) sound_sfx_awards->play(false);
    gameState = GAMESTATE_PLAYING;
}

void TarrowbyAndroid_StateAchievementNotification::update() {
    if (gameState == GAMESTATE_PLAYING) {
        // The return below leaves the next waiting notice to the following update, so the panel
        // rests in between.
        if (icons_mc->currentFrame() >= icons_mc->totalFrames()) rest();
        return;
    }
    if (icons_waitingID.empty()) return;
    const int k = icons_waitingID.front();
    icons_waitingID.pop_front();
    show(k);
}
