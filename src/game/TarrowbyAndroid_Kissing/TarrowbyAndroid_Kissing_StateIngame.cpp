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
#include "platform/Random.h"
#include "platform/display/TextField.h"

namespace {

using Data = TarrowbyAndroid_Data;
namespace Tables = TarrowbyAndroid_Kissing_Tables;

constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
constexpr int kCaughtMs = 2000;
constexpr int kClosingMs = 1000;
constexpr double kWarningVolume = 0.2;
// The countdown pops as it leaves these frames.
constexpr int kPopFrames[] = {14, 34, 54, 74};

double draw() {
    return Main::platform().random->next();
}

TarrowbyAndroid_StateUI* ui() {
    return Main::game ? Main::game->state_ui : nullptr;
}

}  // namespace

// ---- one watcher ----------------------------------------------------------------------------

TarrowbyAndroid_Kissing_StateIngame::Data_Supervisor::Data_Supervisor(plat::Clip* clip,
                                                                      const Tables::Watcher& row)
    : mc(clip),
      frame_enteringStart(row.enteringStart),
      frame_enteringStop(row.enteringStop),
      frame_stayStart(row.stayStart),
      frame_stayStop(row.stayStop),
      frame_exitingStart(row.exitingStart),
      frame_exitingStop(row.exitingStop),
      frame_caughtStart(row.caughtStart),
      frame_caughtStop(row.caughtStop),
      warning_min(row.warning_min),
      warning_random(row.warning_random),
      arrivalSound(row.arrivalSound),
      caughtSound(row.caughtSound) {
    idle();
}

void TarrowbyAndroid_Kissing_StateIngame::Data_Supervisor::idle() {
    mc->gotoAndStop(frame_idleStart);
    state = IDLE;
}
void TarrowbyAndroid_Kissing_StateIngame::Data_Supervisor::enter() {
    mc->gotoAndStop(frame_enteringStart);
    state = ENTERING;
}
void TarrowbyAndroid_Kissing_StateIngame::Data_Supervisor::stay() {
    mc->gotoAndStop(frame_stayStart);
    state = STAYING;
}
void TarrowbyAndroid_Kissing_StateIngame::Data_Supervisor::exit() {
    mc->gotoAndStop(frame_exitingStart);
    state = EXITING;
}
void TarrowbyAndroid_Kissing_StateIngame::Data_Supervisor::caught() {
    mc->gotoAndStop(frame_caughtStart);
    state = CAUGHT;
}

void TarrowbyAndroid_Kissing_StateIngame::Data_Supervisor::update() {
    int stop = 0;
    switch (state) {
        case ENTERING:
            stop = frame_enteringStop;
            break;
        case STAYING:
            stop = frame_stayStop;
            break;
        case EXITING:
            stop = frame_exitingStop;
            break;
        case CAUGHT:
            stop = frame_caughtStop;
            break;
        default:
            return;
    }
    if (mc->currentFrame() < stop) mc->gotoAndStop(mc->currentFrame() + 1);
}

int TarrowbyAndroid_Kissing_StateIngame::Data_Supervisor::warningTime() const {
    return warning_min + static_cast<int>(draw() * warning_random);
}

// ---- building -------------------------------------------------------------------------------

TarrowbyAndroid_Kissing_StateIngame::TarrowbyAndroid_Kissing_StateIngame(plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = className();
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
    instruction_mc = ScreenClip::make("kiss_ingame_instruction", "instruction_mc", 310, 450);

    displayContainer.addChild(&bg_container);
    displayContainer.addChild(ui_health_mc.get());
    displayContainer.addChild(ui_warning.get());
    displayContainer.addChild(ui_countdown.get());
    displayContainer.addChild(button_sound.get());
    displayContainer.addChild(button_pause.get());
    displayContainer.addChild(trophy.get());
    displayContainer.addChild(workprogressbar_mc.get());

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
            plat::Clip& mc = Assets::childClip(*s.bg, "object" + std::to_string(i));
            s.supervisor_data.emplace_back(&mc, row.watchers[i]);
        }
        stage_data.push_back(std::move(s));
    }

    sound_sfx_kiss = MusicMaker::running().make("sfx_kiss");
    sound_sfx_alert = MusicMaker::running().make("sfx_alert");
    sound_sfx_warning = MusicMaker::running().make("sfx_warning");
    sound_sfx_honking = MusicMaker::running().make("sfx_honking");
}

TarrowbyAndroid_Kissing_StateIngame::~TarrowbyAndroid_Kissing_StateIngame() = default;

bool TarrowbyAndroid_Kissing_StateIngame::hasLeft() const {
    return ingame_isActive == 2 || state != STATE_ACTIVE;
}

Music* TarrowbyAndroid_Kissing_StateIngame::minigameMusic() const {
    MiniGameBase* m = Main::game ? Main::game->state_ingame : nullptr;
    return m ? m->sound_bgm.get() : nullptr;
}

int TarrowbyAndroid_Kissing_StateIngame::drawTime(int min, int random) const {
    return min + static_cast<int>(draw() * random);
}

// ---- entering and leaving -------------------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::onEnter() {
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    Data::goolgeAnalytics_track("Tarrowby_Kissing_Ingame");
    button_sound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    if (TarrowbyAndroid_StateUI* o = ui()) {
        o->onEnter();
        o->bg_remove();
    }
    ingame_isActive = 0;
    stage_current = std::clamp(Data::trophy_stage, 0, Tables::STAGE_TOTAL - 1);
    stage_prepare();
}

void TarrowbyAndroid_Kissing_StateIngame::stage_prepare() {
    const int s = stage_current;
    stage_dataCurrent = &stage_data[static_cast<std::size_t>(s)];
    trophy->gotoAndStop(TROPHY_FRAMES * s + 1);
    stage_timer = timeLimit(s);
    ingame_state = PHASE_COUNTDOWN;
    stage_state = 0;
    stage_step = 0;
    ui_health = LIVES;
    ui_health_mc->gotoAndStop(1);
    ui_health_mc_endFrame = 1;
    Assets::childText(*ui_health_mc, "texttime").setText(ingame_timerProcess(stage_timer));
    instruction_mc->gotoAndStop(s + 1);
    ui_countdown->gotoAndStop(1);
    ui_countdown->visible = true;

    bg_container.removeChildren();
    bg_container.addChild(stage_dataCurrent->bg.get());
    stage_dataCurrent->orla->gotoAndStop(1);

    stage_supervisorAvailableList.clear();
    for (std::size_t i = 0; i < stage_dataCurrent->supervisor_data.size(); ++i) {
        stage_dataCurrent->supervisor_data[i].reset();
        stage_supervisorAvailableList.push_back(static_cast<int>(i));
    }
    stage_supervisorState = MACHINE_IDLE;
    stage_supervisorTimer = 0;
    stage_supervisorCurrentIdx = -1;
    stage_supervisorCurrentData = nullptr;

    workprogressbar_isDone = false;
    workprogressbar_current = 0;
    workprogressbar_end = 0;
    workprogressbar_mc->gotoAndStop(1);
    ui_warning->visible = false;
}

void TarrowbyAndroid_Kissing_StateIngame::onExit() {
    sound_sfx_kiss->stop();
    sound_sfx_alert->stop();
    sound_sfx_warning->stop();
    // A second exit (the wrapper exits every sub-state) must not take the overlay from another.
    if (state != STATE_IDLE) {
        if (TarrowbyAndroid_StateUI* o = ui()) o->onExit();
    }
    ingame_isActive = 2;
    StateBase::onExit();
}

// ---- the frame ------------------------------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::update() {
    // Under the pause overlay nothing moves until Start.
    if (ingame_isActive != 0) return;
    std::erase_if(oneShots_, [](const std::unique_ptr<Music>& m) { return !m->isPlaying; });

    if (ui_health_mc->currentFrame() < ui_health_mc_endFrame)
        ui_health_mc->gotoAndStop(ui_health_mc->currentFrame() + 1);
    supervisorFrameStep();

    switch (ingame_state) {
        case PHASE_COUNTDOWN:
            countdownStep();
            break;
        case PHASE_PLAY:
            playStep();
            break;
        case PHASE_CAUGHT:
            caughtStep();
            break;
        case PHASE_TROPHY:
            trophyStep();
            break;
        case PHASE_CLOSING:
            closingStep();
            break;
        default:
            break;
    }
}

void TarrowbyAndroid_Kissing_StateIngame::countdownStep() {
    const int f = ui_countdown->currentFrame();
    if (std::find(std::begin(kPopFrames), std::end(kPopFrames), f) != std::end(kPopFrames))
        playFresh("sfx_pop");
    ui_countdown->gotoAndStop(f + 1);
    if (ui_countdown->currentFrame() < ui_countdown->totalFrames()) return;

    ingame_state = PHASE_PLAY;
    ui_countdown->gotoAndStop(1);
    ui_countdown->visible = false;
    if (!displayContainer.contains(instruction_mc.get()))
        displayContainer.addChild(instruction_mc.get());
    instruction_isAdded = true;
    instruction_counter = INSTRUCTION_STEPS;
    supervisorAnnounce();
}

void TarrowbyAndroid_Kissing_StateIngame::playStep() {
    if (instruction_isAdded && stage_step > INSTRUCTION_STEPS) {
        if (displayContainer.contains(instruction_mc.get()))
            displayContainer.removeChild(instruction_mc.get());
        instruction_isAdded = false;
    }

    if (stage_timer > 0) {
        stage_timer -= kTick;
        Assets::childText(*ui_health_mc, "texttime")
            .setText(ingame_timerProcess(std::max(stage_timer, 0)));
    } else {
        lose();
        return;
    }

    if (!workprogressbar_isDone) {
        workprogressbar_current = std::min(workprogressbar_current + 2, workprogressbar_end);
        workprogressbar_mc->gotoAndStop(std::max(workprogressbar_current, 1));
        if (workprogressbar_current >= 100) {
            workprogressbar_isDone = true;
            workprogressbar_mc->gotoAndStop(100);
        }
    }

    bool won = false;
    if (stage_state == 1 && stage_supervisorState != MACHINE_STAYING) {
        ++stage_step;
        if (stage_step >= stage_dataCurrent->stepMax) {
            win();
            won = true;
        }
        workprogressbar_end = std::clamp(stage_step * 100 / stage_dataCurrent->stepMax, 1, 100);
    }
    if (!won) supervisorMachineStep();
}

void TarrowbyAndroid_Kissing_StateIngame::caughtStep() {
    stage_timecounter -= kTick;
    if (stage_timecounter >= 0) return;
    if (stage_current == Tables::WARNING_STAGE) sound_sfx_warning->stop();
    if (ui_health > 0) {
        stage_dataCurrent->orla->gotoAndStop(1);
        ingame_state = PHASE_PLAY;
        if (stage_supervisorCurrentData) stage_supervisorCurrentData->exit();
        stage_supervisorState = MACHINE_IDLE;
        stage_supervisorTimer = drawTime(stage_dataCurrent->supervisor_idle_min,
                                         stage_dataCurrent->supervisor_idle_random);
    } else {
        lose();
    }
}

void TarrowbyAndroid_Kissing_StateIngame::trophyStep() {
    if (trophy->currentFrame() < TROPHY_FRAMES * stage_current + TROPHY_FRAMES) {
        trophy->gotoAndStop(trophy->currentFrame() + 1);
    } else {
        ingame_state = PHASE_CLOSING;
        stage_timecounter = kClosingMs;
    }
}

void TarrowbyAndroid_Kissing_StateIngame::closingStep() {
    stage_timecounter -= kTick;
    if (stage_timecounter > 0) return;
    handOver(ui_health);
    trophy_record();
    Screens::change(*this, Screens::sub(&MiniGameBase::state_congratulations));
}

void TarrowbyAndroid_Kissing_StateIngame::win() {
    stage_dataCurrent->orla->gotoAndStop(1);
    stage_state = 0;
    ui_warning->visible = false;
    for (Data_Supervisor& w : stage_dataCurrent->supervisor_data) w.idle();
    sound_sfx_kiss->stop();
    sound_sfx_alert->stop();
    ingame_state = PHASE_TROPHY;
    if (Data::sound_isPlaying) sound_sfx_honking->play(false);
}

// A stage lost on time or on lives: the score as it stands, the stage number for the screen.
void TarrowbyAndroid_Kissing_StateIngame::lose() {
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
    if (s >= codes.size() || codes[s] == 4) return;
    codes[s] = 3;
    if (s + 1 < codes.size()) codes[s + 1] = 1;
    Data::trophy_save();
}

// ---- watchers -------------------------------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::supervisorFrameStep() {
    auto& watchers = stage_dataCurrent->supervisor_data;
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        Data_Supervisor& w = watchers[i];
        w.update();
        if (w.state == Data_Supervisor::EXITING && w.mc->currentFrame() >= w.frame_exitingStop) {
            w.idle();
            stage_supervisorAvailableList.push_back(static_cast<int>(i));
        }
    }
}

void TarrowbyAndroid_Kissing_StateIngame::supervisorAnnounce() {
    ui_warning->visible = true;
    stage_supervisorState = MACHINE_ANNOUNCED;
    auto& list = stage_supervisorAvailableList;
    const auto i = static_cast<std::size_t>(draw() * static_cast<double>(list.size()));
    stage_supervisorCurrentIdx = list[std::min(i, list.size() - 1)];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::min(i, list.size() - 1)));
    stage_supervisorCurrentData =
        &stage_dataCurrent->supervisor_data[static_cast<std::size_t>(stage_supervisorCurrentIdx)];
    stage_supervisorTimer = stage_supervisorCurrentData->warningTime();
    if (Data::sound_isPlaying) sound_sfx_alert->play(true);
}

void TarrowbyAndroid_Kissing_StateIngame::supervisorMachineStep() {
    Data_Supervisor* w = stage_supervisorCurrentData;
    const Data_Stage& s = *stage_dataCurrent;
    switch (stage_supervisorState) {
        case MACHINE_ANNOUNCED:
            stage_supervisorTimer -= kTick;
            if (stage_supervisorTimer <= 0) {
                stage_supervisorState = MACHINE_ENTERING;
                w->enter();
            }
            break;
        case MACHINE_ENTERING:
            if (w->mc->currentFrame() < w->frame_enteringStop) break;
            if (!w->arrivalSound.empty()) playFresh(w->arrivalSound);
            sound_sfx_alert->stop();
            if (stage_state == 0) {
                stage_supervisorState = MACHINE_STAYING;
                w->stay();
                stage_supervisorTimer = drawTime(s.supervisor_stay_min, s.supervisor_stay_random);
            } else {
                caught();
            }
            break;
        case MACHINE_STAYING:
            stage_supervisorTimer -= kTick;
            if (stage_supervisorTimer <= 0 && w->mc->currentFrame() >= w->frame_stayStop) {
                ui_warning->visible = false;
                w->exit();
                stage_supervisorState = MACHINE_IDLE;
                stage_supervisorTimer = drawTime(s.supervisor_idle_min, s.supervisor_idle_random);
            }
            break;
        case MACHINE_IDLE:
            stage_supervisorTimer -= kTick;
            if (stage_supervisorTimer <= 0) {
                if (!stage_supervisorAvailableList.empty())
                    supervisorAnnounce();
                else
                    stage_supervisorTimer =
                        drawTime(s.supervisor_idle_min, s.supervisor_idle_random);
            }
            break;
        default:
            break;
    }
}

void TarrowbyAndroid_Kissing_StateIngame::caught() {
    stage_state = 0;
    stage_dataCurrent->orla->gotoAndStop(3);
    sound_sfx_kiss->stop();
    stage_supervisorState = MACHINE_CAUGHT;
    stage_timecounter = kCaughtMs;
    if (stage_supervisorCurrentData) stage_supervisorCurrentData->caught();
    ingame_state = PHASE_CAUGHT;
    ui_warning->visible = false;
    --ui_health;
    ui_health_mc_endFrame = 8 * (LIVES - ui_health) + 1;
    if (!stage_supervisorCurrentData || !Data::sound_isPlaying) return;
    if (stage_current == Tables::WARNING_STAGE) {
        sound_sfx_warning->play(true);
        sound_sfx_warning->setVolume(kWarningVolume);
    } else if (!stage_supervisorCurrentData->caughtSound.empty()) {
        playFresh(stage_supervisorCurrentData->caughtSound);
    }
}

// ---- input ----------------------------------------------------------------------------------

void TarrowbyAndroid_Kissing_StateIngame::mouseDown(int x, int y) {
    if (ingame_isActive != 0 || ingame_state != PHASE_PLAY) return;
    if (ScreenClip::hits(button_pause, x, y) || ScreenClip::hits(button_sound, x, y)) return;
    if (stage_supervisorState == MACHINE_STAYING) {
        caught();
        return;
    }
    stage_state = 1;
    stage_dataCurrent->orla->gotoAndStop(2);
    if (Data::sound_isPlaying) sound_sfx_kiss->play(true);
}

void TarrowbyAndroid_Kissing_StateIngame::kissStop() {
    stage_state = 0;
    stage_dataCurrent->orla->gotoAndStop(1);
    sound_sfx_kiss->stop();
}

bool TarrowbyAndroid_Kissing_StateIngame::mouseUp(int x, int y) {
    TarrowbyAndroid_StateUI* o = ui();
    if (ingame_isActive == 1) {
        if (!o) return false;
        if (ScreenClip::hits(o->buttonStart.get(), x, y)) {
            ingame_isActive = 0;
            Data::sound_sfx_click_play();
            o->pause_remove();
            resumeLoops();
        } else if (ScreenClip::hits(o->buttonHome.get(), x, y)) {
            ingame_isActive = 0;
            Data::sound_sfx_click_play();
            o->pause_remove();
            onExit();
            toStageMap();
        } else if (ScreenClip::hits(o->buttonReplay.get(), x, y)) {
            onExit();
            onEnter();
        }
        return false;
    }
    if (ingame_isActive != 0 || ingame_state != PHASE_PLAY) return false;

    if (ScreenClip::hits(button_pause, x, y)) {
        Data::sound_sfx_click_play();
        if (o) o->pause_add(true);
        ingame_isActive = 1;
        pauseLoops();
    } else if (ScreenClip::hits(button_sound, x, y)) {
        Data::sound_config(!Data::sound_isPlaying, false);
        if (Data::sound_isPlaying) {
            if (Music* m = minigameMusic()) m->resume();
            button_sound->gotoAndStop(1);
            if (stage_supervisorState == MACHINE_ANNOUNCED ||
                stage_supervisorState == MACHINE_ENTERING)
                sound_sfx_alert->play(true);
            if (stage_state == 1) sound_sfx_kiss->play(true);
        } else {
            if (Music* m = minigameMusic()) m->pause();
            button_sound->gotoAndStop(2);
            sound_sfx_kiss->stop();
            sound_sfx_alert->stop();
            sound_sfx_warning->stop();
        }
    } else if (stage_state == 1) {
        kissStop();
    }
    return false;
}

void TarrowbyAndroid_Kissing_StateIngame::keyboardDown(plat::KeyEvent& e) {
    if (!e.back) return;
    e.handled = true;
    if (ingame_isActive == 1) {
        ingame_isActive = 0;
        if (TarrowbyAndroid_StateUI* o = ui()) o->pause_remove();
    }
    onExit();
    toStageMap();
}

void TarrowbyAndroid_Kissing_StateIngame::toStageMap() {
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current(); m && m->state_map)
        m->state_map->onEnter();
}

// Losing focus shows the pause overlay and silences the loops; the finger that was down is
// lost with the focus, so a kiss in progress ends here.
void TarrowbyAndroid_Kissing_StateIngame::pause(const plat::AppEvent&) {
    if (ingame_isActive == 0) {
        if (TarrowbyAndroid_StateUI* o = ui()) o->pause_add(false);
        ingame_isActive = 1;
        pauseLoops();
    }
    if (stage_state == 1) kissStop();
    if (Music* m = minigameMusic()) m->pause();
}

void TarrowbyAndroid_Kissing_StateIngame::resume(const plat::AppEvent&) {
    if (!Data::sound_isPlaying) return;
    if (Music* m = minigameMusic()) m->resume();
}

// The loops hold their places while the overlay shows rather than sounding over it.
void TarrowbyAndroid_Kissing_StateIngame::pauseLoops() {
    sound_sfx_kiss->pause();
    sound_sfx_alert->pause();
    sound_sfx_warning->pause();
}

// Start brings back each loop only where what it stands for still holds.
void TarrowbyAndroid_Kissing_StateIngame::resumeLoops() {
    const bool on = Data::sound_isPlaying;
    const bool kissing = on && ingame_state == PHASE_PLAY && stage_state == 1;
    const bool alerting =
        on && ingame_state == PHASE_PLAY &&
        (stage_supervisorState == MACHINE_ANNOUNCED || stage_supervisorState == MACHINE_ENTERING);
    const bool warning = on && ingame_state == PHASE_CAUGHT &&
                         stage_current == TarrowbyAndroid_Kissing_Tables::WARNING_STAGE;
    if (kissing)
        sound_sfx_kiss->resume();
    else
        sound_sfx_kiss->stop();
    if (alerting)
        sound_sfx_alert->resume();
    else
        sound_sfx_alert->stop();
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
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (text.size() >= w) return text;
    return std::string(w - text.size(), '0') + text;
}

void TarrowbyAndroid_Kissing_StateIngame::playFresh(const std::string& sound) {
    if (!Data::sound_isPlaying) return;
    auto m = MusicMaker::running().make(sound);
    m->play(false);
    if (m->isPlaying) oneShots_.push_back(std::move(m));
}
