/*
 * Plays one stage of the kissing game: hold to fill the bar, let go before the watcher arrives.
 * stage_prepare resets the stage, then update() runs one phase step per frame: Countdown leads to
 * Play, Play to Caught and back, and a win goes through Trophy and Closing to the congratulations
 * screen. Running out of time or lives leads to the game over screen. Input only sets stage_state;
 * playStep turns it into progress. Scores go to the shared Data before the screen changes.
 */
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateIngame.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/Config.h"
#include "game/Main.h"
#include "game/MusicMaker.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "platform/display/TextField.h"

namespace {

using Screens::ui;

using Data = TarrowbyAndroid_Data;
namespace Tables = TarrowbyAndroid_Kissing_Tables;

// One frame's worth of time, cut to a whole number and taken off the stage clock and the phase
// timers. Time is therefore counted in updates, not read from a clock.
constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
constexpr int kCaughtMs = 2000;
constexpr int kClosingMs = 1000;
constexpr double kWarningVolume = 0.2;
// The countdown pops as it leaves these frames.
constexpr int kPopFrames[] = {14, 34, 54, 74};

}  // namespace

// ---- building -------------------------------------------------------------------------------

TarrowbyAndroid_Kissing_StateIngame::TarrowbyAndroid_Kissing_StateIngame(plat::Container* parent)
    : IngameStateBase(parent), watcher(*this) {
    displayContainer.name = className();
    // The extra screen width and height push the edge items outwards: left ones by -wp, right ones
    // by +wp, top ones by -hp. Items without these terms stay where they are on any screen shape.
    const double wp = Data::SCREEN_WIDTHPLUS;
    const double hp = Data::SCREEN_HEIGHTPLUS;

    bg_container.name = "bg_container";
    ui_health_mc = ScreenClip::make("kiss_health", "ui_health_mc", -wp, 60 - hp);
    Assets::childText(*ui_health_mc, "texttime");
    ui_warning = ScreenClip::make("ingame_main_supervisorwarning", "ui_warning", 200, -45);
    ui_countdown = ScreenClip::make("kiss_countdown", "ui_countdown", 0, -70);
    button_sound = ScreenClip::make("ingame_main_buttonsound", "button_sound", 500 + wp, 110 - hp);
    button_pause = ScreenClip::make("ingame_main_buttonpause", "button_pause", 550 + wp, 68 - hp);
    trophy = ScreenClip::make("kiss_ingame_trophy", "trophy", 0, -30);
    workprogressbar_mc = ScreenClip::make("kiss_progressbar", "workprogressbar_mc", 0, -hp);
    // Made here but not added to the display below; countdownStep adds it when play starts.
    instruction_mc = ScreenClip::make("kiss_ingame_instruction", "instruction_mc", 310, 450);

    displayContainer.addChild(&bg_container);
    displayContainer.addChild(ui_health_mc.get());
    displayContainer.addChild(ui_warning.get());
    displayContainer.addChild(ui_countdown.get());
    displayContainer.addChild(button_sound.get());
    displayContainer.addChild(button_pause.get());
    displayContainer.addChild(trophy.get());
    displayContainer.addChild(workprogressbar_mc.get());

    // Builds all stages up front, with one background clip per table row. Only the current one
    // hangs in bg_container; the rest wait in stage_data, which owns them.
    for (const Tables::Stage& row : Tables::stages) {
        Data_Stage s;
        s.bg = ScreenClip::make(row.background, "bg", 0, 0);
        s.orla = &Assets::childClip(*s.bg, "orla");
        s.stepMax = row.stepMax;
        s.supervisor_stay_min = row.supervisor_stay_min;
        s.supervisor_stay_random = row.supervisor_stay_random;
        s.supervisor_idle_min = row.supervisor_idle_min;
        s.supervisor_idle_random = row.supervisor_idle_random;
        for (std::size_t i = 0; i < row.watchers.size(); ++i) {
            // The art must hold children named object0, object1 and so on, one for each watcher in
            // the row, since the name is made from the index.
            plat::Clip& mc = Assets::childClip(*s.bg, "object" + std::to_string(i));
            s.supervisor_data.emplace_back(&mc, row.watchers[i]);
        }
        // Moving the stage hands over the background's owner but leaves the clip at its address,
        // so orla and the watcher pointers into it stay valid.
        stage_data.push_back(std::move(s));
    }

    sound_sfx_kiss = MusicMaker::running().make("sfx_kiss");
    sound_sfx_warning = MusicMaker::running().make("sfx_warning");
    sound_sfx_honking = MusicMaker::running().make("sfx_honking");
}

TarrowbyAndroid_Kissing_StateIngame::~TarrowbyAndroid_Kissing_StateIngame() = default;

// ---- entering and leaving -------------------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::onEnter() {
    // Entering an active screen again would restart the stage, so only an idle one goes on.
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    Data::goolgeAnalytics_track("Tarrowby_Kissing_Ingame");
    button_sound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    if (TarrowbyAndroid_StateUI* o = ui()) {
        o->onEnter();
        o->bg_remove();
    }
    ingame_isActive = Activity::Playing;
    // Clamped because the value is used as an index: -1 plays stage 0, and a value past the end
    // plays the last stage.
    stage_current = std::clamp(Data::trophy_stage, 0, Tables::STAGE_TOTAL - 1);
    stage_prepare();
    // The stage ends on one of the result screens.
    if (MiniGameBase* m = Main::game ? Main::game->state_ingame : nullptr)
        warmNext({m->state_congratulations, m->state_gameover});
}

void TarrowbyAndroid_Kissing_StateIngame::warmArt() {
    StateBase::warmArt();
    // Finds the highest stage that is not locked, to get its art ready early. With codes for won,
    // open, locked it picks index 1; with all locked it stays at 0. onEnter goes by trophy_stage
    // instead, which may name another stage.
    int next = 0;
    for (int i = 0; i < Tables::STAGE_TOTAL; ++i)
        if (Data::trophy_code(i) != Data::TROPHY_LOCKED) next = i;
    if (const plat::Platform& p = Main::platform(); p.warmTree)
        p.warmTree(*stage_data[static_cast<std::size_t>(next)].bg);
}

// Puts the fields of a stage back to their start. stage_dataCurrent is set first because the lines
// further down read the background and orla through it.
void TarrowbyAndroid_Kissing_StateIngame::stage_prepare() {
    const int s = stage_current;
    stage_dataCurrent = &stage_data[static_cast<std::size_t>(s)];
    // The trophy clip holds a run of TROPHY_FRAMES frames per stage, counted from 1. If the run
    // were 20 long, stage 0 would start at frame 1 and stage 2 at frame 41.
    trophy->gotoAndStop(TROPHY_FRAMES * s + 1);
    stage_timer = timeLimit(s);
    ingame_state = Phase::Countdown;
    stage_state = Kiss::Apart;
    stage_step = 0;
    ui_health = LIVES;
    ui_health_mc->gotoAndStop(1);
    // Equal to the frame just set, so the health clip stands still until a life is lost.
    ui_health_mc_endFrame = 1;
    Assets::childText(*ui_health_mc, "texttime").setText(ingame_timerProcess(stage_timer));
    instruction_mc->gotoAndStop(s + 1);
    ui_countdown->gotoAndStop(1);
    ui_countdown->visible = true;

    // Removing only detaches the old background; stage_data still owns it.
    bg_container.removeChildren();
    bg_container.addChild(stage_dataCurrent->bg.get());
    stage_dataCurrent->orla->gotoAndStop(1);

    watcher.stageStart();

    workprogressbar_isDone = false;
    workprogressbar_current = 0;
    workprogressbar_end = 0;
    workprogressbar_mc->gotoAndStop(1);
    ui_warning->visible = false;
}

void TarrowbyAndroid_Kissing_StateIngame::onExit() {
    sound_sfx_kiss->stop();
    watcher.sound_sfx_alert_stop();
    sound_sfx_warning->stop();
    // A second exit (the wrapper exits every sub-state) must not take the overlay from another.
    if (state != STATE_IDLE) {
        if (TarrowbyAndroid_StateUI* o = ui()) o->onExit();
    }
    ingame_isActive = Activity::Left;
    // The base exit comes last, because the test above needs the state as it was before leaving.
    StateBase::onExit();
}

// ---- the frame ------------------------------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::update() {
    // Under the pause overlay nothing moves until Start.
    if (ingame_isActive != Activity::Playing) return;
    sweepOneShots();

    // Plays the lost-life animation one frame per update up to the frame that caught() set. It
    // runs in whatever phase is active, so it goes on while the caught pause lasts.
    if (ui_health_mc->currentFrame() < ui_health_mc_endFrame)
        ui_health_mc->gotoAndStop(ui_health_mc->currentFrame() + 1);
    watcher.frameStep();

    switch (ingame_state) {
        case Phase::Countdown:
            countdownStep();
            break;
        case Phase::Play:
            playStep();
            break;
        case Phase::Caught:
            caughtStep();
            break;
        case Phase::Trophy:
            trophyStep();
            break;
        case Phase::Closing:
            closingStep();
            break;
        default:
            break;
    }
}

void TarrowbyAndroid_Kissing_StateIngame::countdownStep() {
    // The frame is read before it moves on, so a pop sounds as the clip leaves a listed frame.
    const int f = ui_countdown->currentFrame();
    if (std::find(std::begin(kPopFrames), std::end(kPopFrames), f) != std::end(kPopFrames))
        playFresh("sfx_pop");
    ui_countdown->gotoAndStop(f + 1);
    // Reaching the last frame ends the countdown within the same call, so play begins without
    // waiting for another update.
    if (ui_countdown->currentFrame() < ui_countdown->totalFrames()) return;

    ingame_state = Phase::Play;
    ui_countdown->gotoAndStop(1);
    ui_countdown->visible = false;
    // Checked first because the hint may still be on display from an earlier run.
    if (!displayContainer.contains(instruction_mc.get()))
        displayContainer.addChild(instruction_mc.get());
    instruction_isAdded = true;
    instruction_counter = INSTRUCTION_STEPS;
    watcher.supervisorAnnounce();
}

void TarrowbyAndroid_Kissing_StateIngame::playStep() {
    // The hint goes by kissing progress, not by time: it stays until more than INSTRUCTION_STEPS
    // frames of kissing have counted.
    if (instruction_isAdded && stage_step > INSTRUCTION_STEPS) {
        if (displayContainer.contains(instruction_mc.get()))
            displayContainer.removeChild(instruction_mc.get());
        instruction_isAdded = false;
    }

    if (stage_timer > 0) {
        // The clock may drop below zero here, so the text is held at 0. The loss comes on the next
        // frame, through the else branch, so the frame that uses up the time is still played and
        // can still win. With 20 left and a tick of 33 it falls to -13, shows 0 and loses one
        // frame later.
        stage_timer -= kTick;
        Assets::childText(*ui_health_mc, "texttime")
            .setText(ingame_timerProcess(std::max(stage_timer, 0)));
    } else {
        lose();
        return;
    }

    if (!workprogressbar_isDone) {
        // The shown bar follows the real progress by at most 2 per frame: with an end of 5 it goes
        // 2, 4, 5. Clip frames start at 1, so a value of 0 is shown as frame 1.
        workprogressbar_current = std::min(workprogressbar_current + 2, workprogressbar_end);
        workprogressbar_mc->gotoAndStop(std::max(workprogressbar_current, 1));
        if (workprogressbar_current >= 100) {
            workprogressbar_isDone = true;
            workprogressbar_mc->gotoAndStop(100);
        }
    }

    bool won = false;
    // A frame counts only while the kiss is held and the watcher is not staying. Letting go or
    // being caught leaves stage_step alone, so progress is kept between kisses.
    if (stage_state == Kiss::Kissing && !watcher.isStaying()) {
        ++stage_step;
        if (stage_step >= stage_dataCurrent->stepMax) {
            win();
            won = true;
        }
        // Whole-number percent, kept from 1 to 100. With stepMax 300, step 2 gives 0 and is raised
        // to 1, and step 150 gives 50.
        workprogressbar_end = std::clamp(stage_step * 100 / stage_dataCurrent->stepMax, 1, 100);
    }
    // win() has already told the watcher that the stage is over, so its machine must not take
    // another step on that frame.
    if (!won) watcher.supervisorMachineStep();
}

void TarrowbyAndroid_Kissing_StateIngame::caughtStep() {
    stage_timecounter -= kTick;
    // A counter of exactly 0 still waits, unlike in closingStep. With a tick of 40 the 2000 would
    // last 51 steps. The stage clock stands still meanwhile, as only playStep takes time off it.
    if (stage_timecounter >= 0) return;
    if (stage_current == Tables::WARNING_STAGE) sound_sfx_warning->stop();
    // With lives left, play goes on from the same progress and time; with none, the stage is lost
    // here, after the caught pause, and not at the moment of the catch.
    if (ui_health > 0) {
        stage_dataCurrent->orla->gotoAndStop(1);
        ingame_state = Phase::Play;
        watcher.caughtOver();
    } else {
        lose();
    }
}

void TarrowbyAndroid_Kissing_StateIngame::trophyStep() {
    // Runs to the last frame of this stage's own part of the clip; one frame further would show
    // the next stage's trophy.
    if (trophy->currentFrame() < TROPHY_FRAMES * stage_current + TROPHY_FRAMES) {
        trophy->gotoAndStop(trophy->currentFrame() + 1);
    } else {
        ingame_state = Phase::Closing;
        stage_timecounter = kClosingMs;
    }
}

void TarrowbyAndroid_Kissing_StateIngame::closingStep() {
    stage_timecounter -= kTick;
    if (stage_timecounter > 0) return;
    // Score and trophy codes are written before the change, so the congratulations screen finds
    // them in place when it opens. A win hands over the lives left.
    handOver(ui_health);
    trophy_record();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_congratulations));
}

// Ends the kiss and starts the trophy phase. Score and trophy are not saved yet; closingStep does
// that once the animation is over.
void TarrowbyAndroid_Kissing_StateIngame::win() {
    stage_dataCurrent->orla->gotoAndStop(1);
    stage_state = Kiss::Apart;
    ui_warning->visible = false;
    watcher.stageWon();
    sound_sfx_kiss->stop();
    ingame_state = Phase::Trophy;
    if (Data::sound_isPlaying) sound_sfx_honking->play(false);
}

// A stage lost on time or on lives: the score as it stands, the stage number for the screen.
void TarrowbyAndroid_Kissing_StateIngame::lose() {
    // On a loss the same field carries the stage index, counted from 0, where a win puts lives in
    // it.
    handOver(stage_current);
    Screens::change(*this, Screens::sub(&MiniGameBase::state_gameover));
}

void TarrowbyAndroid_Kissing_StateIngame::handOver(int taskDoneTotal) {
    Data::ingame_score = score(stage_step, stage_timer, ui_health);
    Data::ingame_taskdonetotal = taskDoneTotal;
}

// A first win of a stage marks it newly completed and opens the next; the stage map plays both
// reveals later. A stage already won changes nothing.
void TarrowbyAndroid_Kissing_StateIngame::trophy_record() {
    auto& codes = Data::trophy_value;
    const auto s = static_cast<std::size_t>(stage_current);
    if (s >= codes.size() || codes[s] == Data::TROPHY_EARNED) return;
    codes[s] = Data::TROPHY_NEWLY_COMPLETED;
    // The last stage has no next one to open, so the index is checked first. With three codes,
    // winning index 0 marks 0 as completed and 1 as unlocked, while winning index 2 marks only
    // itself.
    if (s + 1 < codes.size()) codes[s + 1] = Data::TROPHY_NEWLY_UNLOCKED;
    Data::trophy_save();
}

// ---- being caught ---------------------------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::caught() {
    stage_state = Kiss::Apart;
    // Orla's clip uses frame 1 for apart, 2 for kissing and 3 for caught.
    stage_dataCurrent->orla->gotoAndStop(3);
    sound_sfx_kiss->stop();
    stage_timecounter = kCaughtMs;
    watcher.caught();
    ingame_state = Phase::Caught;
    ui_warning->visible = false;
    --ui_health;
    // The health clip spends 8 frames on a life: one lost gives an end frame of 9, two give 17. It
    // must follow the decrement above, since it counts the lives already gone.
    ui_health_mc_endFrame = 8 * (LIVES - ui_health) + 1;
    const Data_Supervisor* w = watcher.stage_supervisorCurrentData;
    // Only sound is left from here on, so muting it or having no watcher data does not change the
    // penalty.
    if (!w || !Data::sound_isPlaying) return;
    if (stage_current == Tables::WARNING_STAGE) {
        // This one loops, so caughtStep has to stop it when the pause ends; the other stages play
        // a single sound that ends by itself.
        sound_sfx_warning->play(true);
        sound_sfx_warning->setVolume(kWarningVolume);
    } else if (!w->caughtSound.empty()) {
        playFresh(w->caughtSound);
    }
}

// ---- input ----------------------------------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::mouseDown(int x, int y) {
    if (ingame_isActive != Activity::Playing || ingame_state != Phase::Play) return;
    // A press on a button must not start a kiss or cost a life; the button acts on release, in
    // mouseUp.
    if (hitsButton(x, y)) return;
    // Starting a kiss in front of a staying watcher costs a life at once, without waiting for the
    // next frame.
    if (watcher.isStaying()) {
        caught();
        return;
    }
    stage_state = Kiss::Kissing;
    stage_dataCurrent->orla->gotoAndStop(2);
    if (Data::sound_isPlaying) sound_sfx_kiss->play(true);
}

void TarrowbyAndroid_Kissing_StateIngame::kissStop() {
    stage_state = Kiss::Apart;
    stage_dataCurrent->orla->gotoAndStop(1);
    sound_sfx_kiss->stop();
}

bool TarrowbyAndroid_Kissing_StateIngame::mouseUp(int x, int y) {
    // The overlay is asked first, even while paused, because its test stands leftmost and || stops
    // at the first true one. After it, only a release during play matters.
    if (overlayMouseUp(x, y) || ingame_isActive != Activity::Playing || ingame_state != Phase::Play)
        return false;
    if (!buttonsMouseUp(x, y) && stage_state == Kiss::Kissing) kissStop();
    return false;
}

void TarrowbyAndroid_Kissing_StateIngame::toStageMap() {
    // Does nothing when another mini-game is current or the map is absent, as current() may return
    // null.
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current(); m && m->state_map)
        m->state_map->onEnter();
}

// ---- pause, sound, back and focus -----------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::ingame_paused() {
    pauseLoops();
    // Behind the overlay's Home.
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current()) warmNext({m->state_map});
}

void TarrowbyAndroid_Kissing_StateIngame::ingame_started() {
    resumeLoops();
}

void TarrowbyAndroid_Kissing_StateIngame::ingame_home() {
    toStageMap();
}

void TarrowbyAndroid_Kissing_StateIngame::ingame_back() {
    // This screen leaves before the map enters, so the overlay is released first. ingame_home
    // makes no such exit itself.
    onExit();
    toStageMap();
}

void TarrowbyAndroid_Kissing_StateIngame::ingame_sound(bool on) {
    if (on) {
        // Turning sound on mid-play brings back the loops whose cause still holds, judged by the
        // current state and not by what was playing before.
        if (watcher.isAlerting()) watcher.sound_sfx_alert_play();
        if (stage_state == Kiss::Kissing) sound_sfx_kiss->play(true);
    } else {
        sound_sfx_kiss->stop();
        watcher.sound_sfx_alert_stop();
        sound_sfx_warning->stop();
    }
}

// The finger that was down is lost with the focus, so a kiss in progress ends here.
void TarrowbyAndroid_Kissing_StateIngame::ingame_focusLost() {
    if (stage_state == Kiss::Kissing) kissStop();
}

// The loops hold their places while the overlay shows rather than sounding over it.
void TarrowbyAndroid_Kissing_StateIngame::pauseLoops() {
    sound_sfx_kiss->pause();
    watcher.sound_sfx_alert->pause();
    sound_sfx_warning->pause();
}

// Start brings back each loop only where what it stands for still holds.
void TarrowbyAndroid_Kissing_StateIngame::resumeLoops() {
    const bool on = Data::sound_isPlaying;
    // Worked out afresh because things can change under the overlay. If the focus was lost while
    // kissing, the kiss has ended, so its loop is stopped and not resumed.
    const bool kissing = on && ingame_state == Phase::Play && stage_state == Kiss::Kissing;
    const bool alerting = on && ingame_state == Phase::Play && watcher.isAlerting();
    const bool warning = on && ingame_state == Phase::Caught &&
                         stage_current == TarrowbyAndroid_Kissing_Tables::WARNING_STAGE;
    if (kissing)
        sound_sfx_kiss->resume();
    else
        sound_sfx_kiss->stop();
    // A loop that is no longer wanted gets a full stop, or it would stay paused and could sound
    // again at a later resume.
    if (alerting)
        watcher.sound_sfx_alert->resume();
    else
        watcher.sound_sfx_alert_stop();
    if (warning)
        sound_sfx_warning->resume();
    else
        sound_sfx_warning->stop();
}

// ---- time text and sounds -------------------------------------------------------------------

std::string TarrowbyAndroid_Kissing_StateIngame::ingame_timerProcess(int ms) {
    return TarrowbyAndroid_StateUI::timerText(ms);
}

std::string TarrowbyAndroid_Kissing_StateIngame::addZeroToLeft(const std::string& text, int width) {
    // A negative width becomes 0 first; cast directly to size_t it would turn into a huge number
    // and ask for an enormous string.
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    // Text that is long enough comes back uncut: "7" with width 2 gives "07", "123" with width 2
    // stays "123". The test also keeps the subtraction below from wrapping around.
    if (text.size() >= w) return text;
    return std::string(w - text.size(), '0') + text;
}
