#include "game/office/TarrowbyAndroid_OfficeIngame.h"

#include <algorithm>
#include <cctype>

#include "game/Config.h"
#include "game/Main.h"
#include "game/ScreenClip.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "game/tasks/TaskUnbuilt.h"
#include "platform/Random.h"
#include "platform/library/Library.h"

namespace {

using Data = TarrowbyAndroid_Data;

constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
constexpr int kWarningMs = 2380;
constexpr int kWatchMs = 3080;
constexpr int kCaughtMs = 2000;
constexpr int kWalkAwayBase = 5200;
constexpr int kAwaySpread = 10800;
constexpr int kSplashMs = 5000;
constexpr int kKissMs = 750;
constexpr int kCaughtPose = 99;
constexpr int kKissingPose = 5;
constexpr int kPointerHomeX = 545;
constexpr int kPointerHomeY = 500;
// Frames of the heroine's watched pose (Valentine's Day 2015) on which she blows a kiss.
constexpr int kKissFrames[] = {22, 36, 53, 68, 87, 103, 118};

enum Phase { kAway = 0, kApproaching = 1, kWatching = 2, kLeaving = 3, kCaught = 4 };

// The board button of a task: the prefix, "_ingame_task_" and the class name after "Task",
// lower-cased.
std::string buttonSymbol(const std::string& prefix, const std::string& taskClass) {
    const auto at = taskClass.rfind("_Task");
    std::string kind = at == std::string::npos ? taskClass : taskClass.substr(at + 5);
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return prefix + "_ingame_task_" + kind;
}

double draw() {
    return Main::platform().random->next();
}

TarrowbyAndroid_StateUI* ui() {
    return Main::game ? Main::game->state_ui : nullptr;
}

MiniGameBase* minigame() {
    return Main::game ? Main::game->state_ingame : nullptr;
}

}  // namespace

TarrowbyAndroid_OfficeIngame::TarrowbyAndroid_OfficeIngame(plat::Container* parent,
                                                           const Table& table)
    : StateBase(parent),
      tasks_host(&tasks_container, [this] { taskDone(); }),
      tasks_state(TASK_TOTAL, 0),
      table_(table) {
    displayContainer.name = table_.className;
    const int hp = Data::SCREEN_HEIGHTPLUS;
    const std::string& p = table_.prefix;

    bg = ScreenClip::make(p + "_ingame_main_bg", "bg", 0, 0);
    // Cinema 2's scene has no watcher child: Lev shows only through the overlay and Orla.
    supervisor_mc = bg->childClip("supervisor");
    orla_mc = bg->childClip("orla");
    displayContainer.addChild(bg.get());

    tasks_button_container.name = "tasks_button_container";
    tasks_bg = ScreenClip::make("ingame_main_taskbg", "tasks_bg", 35, 425);
    tasks_button_container.addChild(tasks_bg.get());
    for (int i = 0; i < TASK_TOTAL; ++i) {
        const double x = i < 3 ? 115 + 150 * i : 50 + 150 * (i - 3);
        const double y = i < 3 ? 600 : 725;
        const std::string symbol = buttonSymbol(p, table_.board[i].taskClass);
        tasks_buttons.push_back(ScreenClip::make(symbol, symbol, x, y));
        tasks_button_container.addChild(tasks_buttons.back().get());
    }
    displayContainer.addChild(&tasks_button_container);

    tasks_taskbg = ScreenClip::make("ingame_task_bg", "tasks_taskbg", 0, 0);
    tasks_taskbg->visible = false;
    displayContainer.addChild(tasks_taskbg.get());
    tasks_container.name = "tasks_container";
    displayContainer.addChild(&tasks_container);

    button_sound = ScreenClip::make("ingame_main_buttonsound", "button_sound", 500, 110 - hp);
    button_pause = ScreenClip::make("ingame_main_buttonpause", "button_pause", 550, 68 - hp);
    displayContainer.addChild(button_sound.get());
    displayContainer.addChild(button_pause.get());
    tasks_buttonClose = ScreenClip::make("ingame_task_buttonclose", "tasks_buttonClose", 275, 275);

    if (table_.sideGame) {
        sidegame_workprogressbar_mc = ScreenClip::make("cinema2_ingame_main_sidegame_progressbar",
                                                       "sidegame_workprogressbar_mc", 0, -0.5 * hp);
        sidegame_workprogressbar_mc->visible = false;
        sidegame_pointer = ScreenClip::make("cinema2_ingame_main_sidegame_pointer",
                                            "sidegame_pointer", kPointerHomeX, kPointerHomeY);
        sidegame_pointer->visible = false;
        displayContainer.addChild(sidegame_workprogressbar_mc.get());
        displayContainer.addChild(sidegame_pointer.get());
    }

    sound_sfx_alert = std::make_unique<Music>("sfx_alert");
    sound_sfx_angry = std::make_unique<Music>(table_.angrySound);

    for (const Slot& slot : table_.board) {
        if (slot.make)
            tasks_taskList.push_back(slot.make(tasks_host));
        else
            tasks_taskList.push_back(std::make_unique<TaskUnbuilt>(tasks_host, slot.taskClass));
    }
}

TarrowbyAndroid_OfficeIngame::~TarrowbyAndroid_OfficeIngame() {
    // Tasks take their displays out of the task area before the area goes.
    tasks_taskList.clear();
}

bool TarrowbyAndroid_OfficeIngame::hasLeft() const {
    return ingame_isActive == 2 || state != STATE_ACTIVE;
}

Music* TarrowbyAndroid_OfficeIngame::minigameMusic() const {
    MiniGameBase* m = minigame();
    return m ? m->sound_bgm.get() : nullptr;
}

// ---- entering and leaving -------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::onEnter() {
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    Data::goolgeAnalytics_track(table_.viewName);
    orla_currentAnimation = -1;
    orla_resetAnimation();
    tasks_taskbg->visible = false;
    if (displayContainer.contains(tasks_buttonClose.get()))
        displayContainer.removeChild(tasks_buttonClose.get());
    tasks_taskCurrent = nullptr;
    tasks_taskCurrentIndex = -1;
    for (int i = 0; i < TASK_TOTAL; ++i) {
        tasks_state[i] = 0;
        tasks_buttons[i]->gotoAndStop(1);
    }
    tasks_doneTotal = 0;
    ingame_timecounter = table_.timeStart;
    ingame_score = 0;
    Data::ingame_score = 0;
    Data::ingame_taskdonetotal = 0;
    if (TarrowbyAndroid_StateUI* o = ui()) {
        o->onEnter();
        o->update_timer(ingame_timerProcess(ingame_timecounter));
    }
    watcherStart();
    button_sound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    ingame_isActive = 0;
    ingame_state = 0;
    if (table_.sideGame) sidegameEnter();
}

void TarrowbyAndroid_OfficeIngame::onExit() {
    // A second exit (the wrapper exits every sub-state) must not take the overlay from another.
    if (state != STATE_IDLE) {
        if (TarrowbyAndroid_StateUI* o = ui()) {
            o->onExit();
            o->supervisorwarning_remove();
        }
    }
    supervisor_state = kAway;
    sound_sfx_alert_stop();
    ingame_isActive = 2;
    StateBase::onExit();
}

// The watcher is announced: warning shown, alert looping, and the walk or the warning time
// begins. Play starts this way, and so does every return after a time away.
void TarrowbyAndroid_OfficeIngame::watcherStart() {
    if (supervisor_mc) supervisor_mc->gotoAndStop(1);
    if (table_.watcher == Watcher::Walking) {
        supervisor_state = kApproaching;
        if (supervisor_mc) supervisor_mc->x = table_.approachStart;
    } else {
        supervisor_timer = kWarningMs;
        supervisor_state = kApproaching;
    }
    if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_add();
    sound_sfx_alert_play();
}

// ---- the frame ------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::update() {
    if (ingame_isActive != 0) return;
    std::erase_if(oneShots_, [](const std::unique_ptr<Music>& m) { return !m->isPlaying; });

    if (table_.ambientSounds) ambientStep();

    if (orla_isKeepCounting && orla_mc) {
        plat::Clip* inside = orla_inside();
        if (inside && inside->currentFrame() >= inside->totalFrames()) orla_resetAnimation();
    }

    if (ingame_state == 1 && tasks_taskCurrent) {
        tasks_taskCurrent->update();
        if (hasLeft()) return;
    }

    if (table_.watcher == Watcher::Walking)
        walkingStep();
    else
        timedStep();
    if (hasLeft()) return;

    if (supervisor_state != kCaught) {
        ingame_timecounter -= kTick;
        if (TarrowbyAndroid_StateUI* o = ui())
            o->update_timer(ingame_timerProcess(std::max(ingame_timecounter, 0)));
        if (ingame_timecounter <= 0) timeUp();
    }
}

void TarrowbyAndroid_OfficeIngame::ambientStep() {
    sound_sfx_effect_timer -= kTick;
    if (sound_sfx_effect_timer <= 0) {
        sound_sfx_effect_timer = kSplashMs;
        sound_sfx_effect_play();
    }
    if (orla_currentAnimation != 4 || !orla_mc) return;
    const plat::Clip* inside = orla_inside();
    if (!inside) return;
    const int f = inside->currentFrame();
    if (std::find(std::begin(kKissFrames), std::end(kKissFrames), f) != std::end(kKissFrames))
        sound_sfx_effect_kiss_play();
}

void TarrowbyAndroid_OfficeIngame::walkingStep() {
    switch (supervisor_state) {
        case kAway:
            supervisor_timer -= kTick;
            if (supervisor_timer <= 0) watcherStart();
            break;
        case kApproaching: {
            if (!supervisor_mc) break;
            supervisor_mc->x += supervisor_mc->x <= table_.approachFastLimit ? 8 : 4;
            if (supervisor_mc->x < table_.arrive) break;
            sound_sfx_alert_stop();
            if (ingame_state == 0) {
                supervisor_state = kWatching;
                supervisor_mc->gotoAndStop(2);
                supervisor_timer = kWatchMs;
                orla_resetAnimation(table_.watchedPose, false);
            } else {
                caughtWhileWorking();
            }
            break;
        }
        case kWatching:
            supervisor_timer -= kTick;
            if (supervisor_timer <= 0) {
                if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_remove();
                supervisor_state = kLeaving;
                if (supervisor_mc) supervisor_mc->gotoAndStop(1);
                orla_resetAnimation();
            }
            break;
        case kLeaving:
            if (!supervisor_mc) break;
            supervisor_mc->x += supervisor_mc->x <= table_.leaveSlowLimit ? 4 : 8;
            if (supervisor_mc->x >= table_.gone) {
                supervisor_state = kAway;
                supervisor_mc->x = table_.awayX;
                supervisor_timer = static_cast<int>(draw() * kAwaySpread) + kWalkAwayBase;
            }
            break;
        case kCaught:
            caughtStep();
            break;
        default:
            break;
    }
}

// After being caught the scene holds for a moment, then the game-over screen takes over.
void TarrowbyAndroid_OfficeIngame::caughtStep() {
    supervisor_timer -= kTick;
    if (supervisor_timer > 0) return;
    handOver();
    onExit();
    if (MiniGameBase* m = minigame(); m && m->state_gameover) m->state_gameover->onEnter();
}

void TarrowbyAndroid_OfficeIngame::timedStep() {
    switch (supervisor_state) {
        case kAway:
            supervisor_timer -= kTick;
            if (supervisor_timer <= 0) watcherStart();
            break;
        case kApproaching:
            supervisor_timer -= kTick;
            if (supervisor_timer > 0) break;
            sound_sfx_alert_stop();
            if (ingame_state == 0) {
                supervisor_state = kWatching;
                if (supervisor_mc) supervisor_mc->gotoAndStop(2);
                supervisor_timer = kWatchMs;
                orla_resetAnimation(table_.watchedPose, false);
                if (table_.sideGame && !sidegame_workprogressbar_isDone) sidegameOpen();
            } else {
                caughtWhileWorking();
            }
            break;
        case kWatching:
            if (sidegame_isOpen()) {
                sidegameStep();
                if (hasLeft()) return;
            }
            supervisor_timer -= kTick;
            if (supervisor_timer <= 0) {
                if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_remove();
                supervisor_state = kAway;
                if (supervisor_mc) supervisor_mc->gotoAndStop(1);
                orla_resetAnimation();
                supervisor_timer = table_.awayBase + static_cast<int>(draw() * kAwaySpread);
                if (table_.sideGame && !sidegame_workprogressbar_isDone) sidegameClose();
            }
            break;
        case kCaught:
            caughtStep();
            break;
        default:
            break;
    }
}

// ---- input ----------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::mouseDown(int x, int y) {
    if (sidegame_isOpen() && ingame_isActive == 0 && ingame_state == 0 && orla_mc &&
        orla_mc->hitTestPoint(x, y)) {
        sidegame_state = 1;
        sound_sfx_kiss_play();
        sidegame_sfx_counter = kKissMs;
        orla_resetAnimation(kKissingPose, false);
    }
    if (ingame_state == 1 && tasks_taskCurrent) tasks_taskCurrent->mouseDown(x, y);
}

void TarrowbyAndroid_OfficeIngame::mouseMove(int x, int y) {
    if (ingame_isActive != 0) return;
    if (sidegame_isOpen() && sidegame_pointer) {
        sidegame_pointer->x = x;
        sidegame_pointer->y = y;
    }
    if (ingame_state == 1 && tasks_taskCurrent) tasks_taskCurrent->mouseMove(x, y);
}

bool TarrowbyAndroid_OfficeIngame::mouseUp(int x, int y) {
    TarrowbyAndroid_StateUI* o = ui();
    if (ingame_isActive == 1) {
        if (!o) return false;
        if (ScreenClip::hits(o->buttonStart.get(), x, y)) {
            ingame_isActive = 0;
            Data::sound_sfx_click_play();
            o->pause_remove();
        } else if (ScreenClip::hits(o->buttonHome.get(), x, y)) {
            ingame_isActive = 0;
            Data::sound_sfx_click_play();
            o->pause_remove();
            onExit();
            if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
            if (Main::game && Main::game->state_map) Main::game->state_map->onEnter();
            if (MiniGameBase* m = minigame()) m->onExit();
        } else if (ScreenClip::hits(o->buttonReplay.get(), x, y)) {
            onExit();
            onEnter();
        }
        return false;
    }
    if (ingame_isActive != 0) return false;

    if (ingame_state == 0) {
        if (sidegame_state == 1) {
            // Letting go of Orla ends the kiss; the hidden board takes no tap meanwhile.
            sidegame_state = 0;
            orla_resetAnimation();
        } else if (!sidegame_isOpen()) {
            for (int i = 0; i < TASK_TOTAL; ++i) {
                if (tasks_state[i] == 1) continue;
                if (!ScreenClip::hits(tasks_buttons[i].get(), x, y)) continue;
                Data::sound_sfx_click_play();
                if (supervisor_state != kWatching)
                    openTask(i);
                else
                    caughtByTap();
                break;
            }
        }
    } else if (ingame_state == 1) {
        if (ScreenClip::hits(tasks_buttonClose.get(), x, y)) {
            bankOrCloseTask();
            if (!table_.sideGame && tasks_doneTotal >= TASK_TOTAL) allDone();
        } else if (tasks_taskCurrent) {
            tasks_taskCurrent->mouseUp(x, y);
        }
    }
    if (hasLeft()) return false;

    if (ScreenClip::hits(button_pause.get(), x, y)) {
        Data::sound_sfx_click_play();
        if (o) o->pause_add(true);
        ingame_isActive = 1;
        if (ingame_state == 1) closeTaskUnbanked();
    } else if (ScreenClip::hits(button_sound.get(), x, y)) {
        Data::sound_config(!Data::sound_isPlaying, false);
        if (Data::sound_isPlaying) {
            if (Music* m = minigameMusic()) m->resume();
            button_sound->gotoAndStop(1);
            if (tasks_taskCurrent) tasks_taskCurrent->sound_on();
            if (supervisor_state == kApproaching) sound_sfx_alert_play();
        } else {
            sound_sfx_alert_stop();
            if (Music* m = minigameMusic()) m->pause();
            button_sound->gotoAndStop(2);
            if (tasks_taskCurrent) tasks_taskCurrent->sound_off();
        }
    }
    return false;
}

void TarrowbyAndroid_OfficeIngame::keyboardDown(plat::KeyEvent& e) {
    if (!e.back) return;
    e.handled = true;
    if (ingame_isActive == 1) {
        ingame_isActive = 0;
        if (TarrowbyAndroid_StateUI* o = ui()) o->pause_remove();
    }
    if (ingame_state == 1) closeTaskUnbanked();
    onExit();
    if (MiniGameBase* m = minigame(); m && m->state_mainmenu) m->state_mainmenu->onEnter();
}

void TarrowbyAndroid_OfficeIngame::pause(const plat::AppEvent&) {
    if (ingame_isActive == 0) {
        if (TarrowbyAndroid_StateUI* o = ui()) o->pause_add(false);
        ingame_isActive = 1;
        if (ingame_state == 1) closeTaskUnbanked();
    }
    sound_sfx_alert_stop();
    if (Music* m = minigameMusic()) m->pause();
}

void TarrowbyAndroid_OfficeIngame::resume(const plat::AppEvent&) {
    if (!Data::sound_isPlaying) return;
    if (Music* m = minigameMusic()) m->resume();
    if (supervisor_state == kApproaching) sound_sfx_alert_play();
}

// ---- the board ------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::openTask(int index) {
    tasks_taskCurrentIndex = index;
    tasks_taskCurrent = tasks_taskList[index].get();
    tasks_taskCurrent->onEnter();
    tasks_taskbg->visible = true;
    displayContainer.addChild(tasks_buttonClose.get());
    ingame_state = 1;
}

void TarrowbyAndroid_OfficeIngame::closeTaskUnbanked() {
    if (tasks_taskCurrent) tasks_taskCurrent->onExit();
    takeTaskOff();
}

// The board again: backdrop and close button gone, no task open.
void TarrowbyAndroid_OfficeIngame::takeTaskOff() {
    tasks_taskbg->visible = false;
    if (displayContainer.contains(tasks_buttonClose.get()))
        displayContainer.removeChild(tasks_buttonClose.get());
    tasks_taskCurrent = nullptr;
    tasks_taskCurrentIndex = -1;
    ingame_state = 0;
}

void TarrowbyAndroid_OfficeIngame::bankOrCloseTask() {
    Data::sound_sfx_click_play();
    TaskBase* task = tasks_taskCurrent;
    const int index = tasks_taskCurrentIndex;
    if (task) task->onExit();
    if (task && task->task_isDone && index >= 0) {
        tasks_state[index] = 1;
        tasks_buttons[index]->gotoAndStop(3);
        ingame_score += ingame_timecounter / 100;
        if (TarrowbyAndroid_StateUI* o = ui()) o->update_score(ingame_score, true);
        ++tasks_doneTotal;
    }
    takeTaskOff();
}

void TarrowbyAndroid_OfficeIngame::taskDone() {
    if (hasLeft()) return;
    if (table_.sideGame) {
        cinemaTaskDone();
        return;
    }
    if (table_.approachAchievement && supervisor_state == kApproaching) Data::achievement_award(3);
    if (tasks_doneTotal != TASK_TOTAL - 1) return;
    if (table_.completeAchievement >= 0) Data::achievement_award(table_.completeAchievement);
    bankOrCloseTask();
    if (tasks_doneTotal >= TASK_TOTAL) {
        sound_sfx_alert_stop();
        allDone();
    }
}

void TarrowbyAndroid_OfficeIngame::cinemaTaskDone() {
    if (tasks_doneTotal == TASK_TOTAL - 1 && tasks_taskCurrent && sidegame_workprogressbar_isDone)
        bankOrCloseTask();
    if (tasks_doneTotal >= TASK_TOTAL && sidegame_workprogressbar_isDone) {
        Data::achievement_award(18);
        sound_sfx_alert_stop();
        allDone();
    }
}

void TarrowbyAndroid_OfficeIngame::handOver() {
    Data::ingame_score = ingame_score;
    Data::ingame_taskdonetotal = tasks_doneTotal;
}

void TarrowbyAndroid_OfficeIngame::allDone() {
    bonus_score = 7 * (ingame_timecounter / 100);
    ingame_score += bonus_score;
    handOver();
    onExit();
    if (MiniGameBase* m = minigame(); m && m->state_congratulations)
        m->state_congratulations->onEnter();
}

void TarrowbyAndroid_OfficeIngame::timeUp() {
    ingame_timecounter = 0;
    handOver();
    if (ingame_state == 1) closeTaskUnbanked();
    onExit();
    if (MiniGameBase* m = minigame(); m && m->state_gameover) m->state_gameover->onEnter();
}

// ---- being caught ---------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::achievement_gettingCaught() {
    if (table_.caughtRecord >= 0)
        Data::achievement_record(table_.caughtRecord, tasks_taskCurrentIndex);
}

void TarrowbyAndroid_OfficeIngame::caughtByTap() {
    achievement_gettingCaught();
    ingame_state = 2;
    supervisor_state = kCaught;
    supervisor_timer = kCaughtMs;
    caughtCommon();
}

void TarrowbyAndroid_OfficeIngame::caughtWhileWorking() {
    achievement_gettingCaught();
    ingame_state = 2;
    if (tasks_taskCurrent) tasks_taskCurrent->onExit();
    tasks_buttonClose->gotoAndStop(1);
    if (displayContainer.contains(tasks_buttonClose.get()))
        displayContainer.removeChild(tasks_buttonClose.get());
    tasks_taskbg->visible = false;
    tasks_taskCurrent = nullptr;
    tasks_taskCurrentIndex = -1;
    supervisor_state = kCaught;
    supervisor_timer = kCaughtMs;
    caughtCommon();
}

void TarrowbyAndroid_OfficeIngame::caughtCommon() {
    if (supervisor_mc) supervisor_mc->gotoAndStop(3);
    orla_resetAnimation(kCaughtPose, false);
    sound_sfx_alert_stop();
    sound_sfx_angry_play();
}

// ---- the heroine ----------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::orla_resetAnimation(int newAnim, bool isKeepCountingNew) {
    if (newAnim == -1) {
        if (orla_currentAnimation == 1) {
            const int n = orla_mc ? orla_mc->totalFrames() : 3;
            orla_currentAnimation = static_cast<int>(draw() * (n - table_.randomSpan)) + 2;
        } else {
            orla_currentAnimation = 1;
        }
    } else {
        orla_currentAnimation = newAnim;
    }
    if (orla_mc) orla_mc->gotoAndStop(orla_currentAnimation);
    orla_isKeepCounting = isKeepCountingNew;
}

plat::Clip* TarrowbyAndroid_OfficeIngame::orla_inside() const {
    if (!orla_mc) return nullptr;
    if (plat::Clip* inside = orla_mc->childClip("objectInside")) return inside;
    // The library keeps child names unique per symbol, so each frame's animation carries the
    // frame number after the shared name.
    return orla_mc->childClip("objectInside" + std::to_string(orla_mc->currentFrame()));
}

// ---- timer text -----------------------------------------------------------------------------

std::string TarrowbyAndroid_OfficeIngame::ingame_timerProcess(int time) {
    const int cc = (time / 10) % 100;
    const int ss = (time / 1000) % 60;
    const int mm = time / 60000;
    return addZeroToLeft(std::to_string(mm), 2) + ":" + addZeroToLeft(std::to_string(ss), 2) + ":" +
           addZeroToLeft(std::to_string(cc), 2);
}

std::string TarrowbyAndroid_OfficeIngame::addZeroToLeft(const std::string& input, int width) {
    const auto w = static_cast<std::size_t>(std::max(width, 0));
    if (input.size() >= w) return input.substr(0, w);
    return std::string(w - input.size(), '0') + input;
}

// ---- sounds ---------------------------------------------------------------------------------

void TarrowbyAndroid_OfficeIngame::sound_sfx_alert_play() {
    if (!Data::sound_isPlaying || sound_sfx_alert->isPlaying) return;
    sound_sfx_alert->play(true);
}

void TarrowbyAndroid_OfficeIngame::sound_sfx_alert_stop() {
    sound_sfx_alert->stop();
}

void TarrowbyAndroid_OfficeIngame::sound_sfx_angry_play() {
    if (Data::sound_isPlaying) sound_sfx_angry->play(false);
}

void TarrowbyAndroid_OfficeIngame::playFresh(const char* sound) {
    if (!Data::sound_isPlaying) return;
    auto m = std::make_unique<Music>(sound);
    m->play(false);
    if (m->isPlaying) oneShots_.push_back(std::move(m));
}

void TarrowbyAndroid_OfficeIngame::sound_sfx_effect_play() {
    playFresh("sfx_water_splash2");
}
void TarrowbyAndroid_OfficeIngame::sound_sfx_effect_kiss_play() {
    playFresh("sfx_kiss");
}
void TarrowbyAndroid_OfficeIngame::sound_sfx_kiss_play() {
    playFresh("sfx_kiss");
}

// ---- the Cinema 2 kiss side game ------------------------------------------------------------

bool TarrowbyAndroid_OfficeIngame::sidegame_isOpen() const {
    return table_.sideGame && supervisor_state == kWatching && !sidegame_workprogressbar_isDone;
}

void TarrowbyAndroid_OfficeIngame::sidegameEnter() {
    sidegame_workprogressbar_current = 0;
    sidegame_workprogressbar_end = 0;
    sidegame_workprogressbar_isDone = false;
    sidegame_workprogressbar_mc->gotoAndStop(1);
    sidegame_workprogressbar_mc->visible = false;
    sidegame_pointer->visible = false;
    sidegame_pointer->x = kPointerHomeX;
    sidegame_pointer->y = kPointerHomeY;
    sidegame_pointer->gotoAndStop(1);
    sidegame_state = 0;
    sidegame_counter = 0;
    tasks_button_container.visible = true;
    sidegame_sfx_counter = kKissMs;
}

void TarrowbyAndroid_OfficeIngame::sidegameOpen() {
    sidegame_pointer->x = kPointerHomeX;
    sidegame_pointer->y = kPointerHomeY;
    sidegame_pointer->visible = true;
    sidegame_workprogressbar_mc->visible = true;
    if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_remove();
    tasks_button_container.visible = false;
}

void TarrowbyAndroid_OfficeIngame::sidegameStep() {
    int& cur = sidegame_workprogressbar_current;
    cur = cur + 2 < sidegame_workprogressbar_end ? cur + 2 : sidegame_workprogressbar_end;
    cur = std::min(cur, 100);
    sidegame_workprogressbar_mc->gotoAndStop(std::max(cur, 1));
    if (cur == 100) {
        sidegameComplete();
        return;
    }
    if (sidegame_state != 1) return;
    sidegame_counter = std::min(sidegame_counter + 1, SIDEGAME_MAX);
    sidegame_sfx_counter -= kTick;
    if (sidegame_sfx_counter <= 0) {
        sidegame_sfx_counter = kKissMs;
        sound_sfx_kiss_play();
    }
    sidegame_pointer->nextFrame();
    if (sidegame_pointer->currentFrame() >= sidegame_pointer->totalFrames())
        sidegame_pointer->gotoAndStop(1);
    sidegame_workprogressbar_end = std::clamp(sidegame_counter * 100 / SIDEGAME_MAX, 1, 100);
}

void TarrowbyAndroid_OfficeIngame::sidegameComplete() {
    sidegame_workprogressbar_isDone = true;
    sidegame_workprogressbar_mc->visible = false;
    sidegame_pointer->visible = false;
    sidegame_pointer->gotoAndStop(1);
    sidegame_pointer->x = kPointerHomeX;
    sidegame_pointer->y = kPointerHomeY;
    tasks_button_container.visible = true;
    if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_add();
    orla_resetAnimation(1, false);
    sidegame_state = 0;
    taskDone();
    // The kiss award follows even when that callback has just won the game.
    Data::achievement_award(17);
}

void TarrowbyAndroid_OfficeIngame::sidegameClose() {
    sidegame_workprogressbar_mc->gotoAndStop(std::max(sidegame_workprogressbar_current, 1));
    sidegame_workprogressbar_mc->visible = false;
    sidegame_pointer->visible = false;
    sidegame_pointer->x = kPointerHomeX;
    sidegame_pointer->y = kPointerHomeY;
    sidegame_pointer->gotoAndStop(1);
    tasks_button_container.visible = true;
    sidegame_state = 0;
    orla_resetAnimation();
}
