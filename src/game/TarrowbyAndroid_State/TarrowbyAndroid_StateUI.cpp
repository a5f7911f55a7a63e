/*
 * Keeps the play overlay's clips and turns calls from outside into visibility, frames and text.
 * The clips are built once in the constructor and afterwards shown or hidden, and onEnter puts
 * them back to their starting state. An animated update_score only sets up a count; update then
 * advances it one step per call, so the score reaches its target only while update keeps being
 * called. update also ends the pause animation that pause_add starts.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"

#include <cstdio>

#include "game/MusicMaker.h"
#include "game/ScreenClip.h"
#include "game/TarrowbyAndroid_Data.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

namespace {

// Rounds toward minus infinity, so a lower score gives a negative step like the rise it covers.
int floorDiv(int a, int b) {
    int q = a / b;
    // Integer division drops the fraction toward zero, so the quotient is lowered by one only when
    // there is a remainder and the signs differ: -30 / 23 gives -1 and becomes -2, while -46 / 23
    // stays -2.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

TarrowbyAndroid_StateUI::TarrowbyAndroid_StateUI(plat::Container* parent) : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StateUI";
    bg = ScreenClip::make("ingame_main_ui", "bg", 0, -TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS);
    cleared = ScreenClip::make("ingame_task_cleared", "cleared", 10, 480);
    supervisorwarning =
        ScreenClip::make("ingame_main_supervisorwarning", "supervisorwarning", 150, -75);
    pauseOverlay = ScreenClip::make("ingame_main_pause", "pauseOverlay", 0, 0);
    buttonHome = ScreenClip::make("mainmenu_home", "buttonHome", 80, 425);
    buttonStart = ScreenClip::make("mainmenu_start", "buttonStart", 460, 425);
    buttonReplay = ScreenClip::make("mainmenu_replay", "buttonReplay", 270, 425);
    cleared->visible = false;
    supervisorwarning->visible = false;
    // Hung a little smaller than drawn, so the sign clears the sound and pause buttons.
    supervisorwarning->scaleX = supervisorwarning->scaleY = 0.85;
    pauseOverlay->visible = false;
    pauseOverlay->gotoAndStop(1);
    for (plat::Clip* c : {bg.get(), cleared.get(), supervisorwarning.get(), pauseOverlay.get(),
                          buttonHome.get(), buttonStart.get(), buttonReplay.get()})
        displayContainer.addChild(c);
    sound_sfx_done = MusicMaker::running().make("sfx_done");
}

TarrowbyAndroid_StateUI::~TarrowbyAndroid_StateUI() = default;

void TarrowbyAndroid_StateUI::onEnter() {
    StateBase::onEnter();
    score_state = SCORE_STILL;
    update_score(0, false);
    // The constructor hides the pause overlay but not its three buttons; this call is what hides
    // them before play.
    pause_remove();
    supervisorwarning_remove();
    bg_add();
    cleared_remove();
}

void TarrowbyAndroid_StateUI::showScore(int score) {
    // A background without this text child is skipped, and the count goes on without being shown.
    if (plat::TextField* t = bg->childText("textscore")) t->setText(std::to_string(score));
}

void TarrowbyAndroid_StateUI::update_score(int newScore, bool isProgressing) {
    if (!isProgressing) {
        score_state = SCORE_STILL;
        score_current = newScore;
        score_end = newScore;
        showScore(score_current);
        return;
    }
    score_state = SCORE_COUNTING;
    const int rise = newScore - score_end;
    // The step is fixed for the whole count: a rise of 99 gives 99 / 23 = 4 per update.
    score_speed = floorDiv(rise, SCORE_STEPS);
    // A rise under 23 would step by 0 and never arrive: every count-up moves at least 1.
    if (rise > 0 && score_speed < 1) score_speed = 1;
    // A new score that arrives during a count first completes the old one: while 40 is showing on
    // the way to 100, a call with 150 shows 100 at once and counts the remaining 50 from there.
    score_current = score_end;
    score_end = newScore;
    showScore(score_current);
}

void TarrowbyAndroid_StateUI::update_timer(const std::string& newtime) {
    if (plat::TextField* t = bg->childText("texttime")) t->setText(newtime);
}

std::string TarrowbyAndroid_StateUI::timerText(int milliseconds) {
    if (milliseconds < 0) milliseconds = 0;
    char buf[32];
    // For example, 83456 ms gives 1 minute, 83 % 60 = 23 seconds and 8345 % 100 = 45 hundredths,
    // so "01:23:45". Minutes don't wrap, so 6000000 ms gives "100:00:00".
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", milliseconds / 60000,
                  (milliseconds / 1000) % 60, (milliseconds / 10) % 100);
    return buf;
}

void TarrowbyAndroid_StateUI::cleared_add() {
    cleared->visible = true;
    if (TarrowbyAndroid_Data::sound_isPlaying) sound_sfx_done->play(false);
}

void TarrowbyAndroid_StateUI::cleared_remove() {
    cleared->visible = false;
}

void TarrowbyAndroid_StateUI::supervisorwarning_add() {
    if (supervisorwarning_isAdded) return;
    supervisorwarning_isAdded = true;
    supervisorwarning->visible = true;
}

void TarrowbyAndroid_StateUI::supervisorwarning_remove() {
    // The flag must change together with the clip's visibility: if the clip were shown directly,
    // this early return would leave it on screen.
    if (!supervisorwarning_isAdded) return;
    supervisorwarning_isAdded = false;
    supervisorwarning->visible = false;
}

void TarrowbyAndroid_StateUI::pause_add(bool isProgressing) {
    pauseOverlay->visible = true;
    // Without the animation the overlay goes straight to its last frame, the same one on which
    // update stops the played version.
    if (isProgressing)
        pauseOverlay->gotoAndPlay(1);
    else
        pauseOverlay->gotoAndStop(pauseOverlay->totalFrames());
    for (plat::Clip* b : {buttonHome.get(), buttonStart.get(), buttonReplay.get()})
        b->visible = true;
}

void TarrowbyAndroid_StateUI::pause_remove() {
    pauseOverlay->visible = false;
    pauseOverlay->stop();
    for (plat::Clip* b : {buttonHome.get(), buttonStart.get(), buttonReplay.get()})
        b->visible = false;
}

void TarrowbyAndroid_StateUI::bg_add() {
    bg->visible = true;
}
void TarrowbyAndroid_StateUI::bg_remove() {
    bg->visible = false;
}

void TarrowbyAndroid_StateUI::update() {
    if (score_state == SCORE_COUNTING) {
        const int next = score_current + score_speed;
        // The last step is cut to land on the target: counting 0 to 99 by 4 reaches 96 after 24
        // updates, and the 25th shows 99 instead of 100.
        score_current = next < score_end ? next : score_end;
        showScore(score_current);
        if (score_current == score_end) score_state = SCORE_STILL;
    }
    if (pauseOverlay->isPlaying() && pauseOverlay->currentFrame() >= pauseOverlay->totalFrames())
        pauseOverlay->stop();
}
