#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/IngameStateBase.h"
#include "game/Music.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Watcher.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// One stage of the kissing game. Orla kisses Lev while a finger is held anywhere; each update
// spent kissing while no watcher stays counts a step, and the stage's step goal wins it. Watchers
// take turns to come and look (the watcher part): one who arrives while she kisses, or a press
// while one looks, costs one of three lives. Time or lives running out loses the stage; a win plays
// the stage's trophy and records it.
class TarrowbyAndroid_Kissing_StateIngame : public IngameStateBase {
  public:
    using Data_Supervisor = TarrowbyAndroid_Kissing_Watcher::Data_Supervisor;

    // One stage: its background with Orla and the watchers, its goal and its watcher times.
    struct Data_Stage {
        std::unique_ptr<plat::Clip> bg;
        plat::Clip* orla = nullptr;
        int stepMax = 0;
        int supervisor_stay_min = 0, supervisor_stay_random = 0;
        int supervisor_idle_min = 0, supervisor_idle_random = 0;
        std::vector<Data_Supervisor> supervisor_data;
    };

    // ingame_state: the stage plays, holds after a catch, counts down, plays its trophy, or
    // holds before the result.
    enum class Phase { Play = 0, Caught = 1, Countdown = 2, Trophy = 6, Closing = 7 };
    // stage_state: whether Orla is kissing now.
    enum class Kiss { Apart = 0, Kissing = 1 };
    static constexpr int LIVES = 3;
    static constexpr int TROPHY_FRAMES = 28;
    static constexpr int INSTRUCTION_STEPS = 50;

    explicit TarrowbyAndroid_Kissing_StateIngame(plat::Container* parent);
    ~TarrowbyAndroid_Kissing_StateIngame() override;
    const char* className() const override { return "TarrowbyAndroid_Kissing_StateIngame"; }

    void onEnter() override;
    void onExit() override;
    // The screen's parts and the stage most likely played next: the highest one open.
    void warmArt() override;
    void update() override;
    void mouseDown(int x, int y) override;
    bool mouseUp(int x, int y) override;

    void stage_prepare();
    void caught();
    // The time limit of a stage, in milliseconds.
    static int timeLimit(int stage) { return 60000 + 5000 * stage; }
    // The score handed to the result screens.
    static int score(int steps, int timeLeft, int lives) {
        return steps * 41 + timeLeft / 50 + lives * 341;
    }
    static std::string ingame_timerProcess(int ms);
    static std::string addZeroToLeft(const std::string& text, int width);

    // Display, bottom to top.
    plat::Container bg_container;
    std::unique_ptr<plat::Clip> ui_health_mc;
    std::unique_ptr<plat::Clip> ui_warning;
    std::unique_ptr<plat::Clip> ui_countdown;
    std::unique_ptr<plat::Clip> trophy;
    std::unique_ptr<plat::Clip> workprogressbar_mc;
    std::unique_ptr<plat::Clip> instruction_mc;

    std::vector<Data_Stage> stage_data;
    int stage_current = 0;
    Data_Stage* stage_dataCurrent = nullptr;

    Phase ingame_state = Phase::Countdown;
    Kiss stage_state = Kiss::Apart;
    int stage_step = 0;
    int stage_timer = 0;
    int stage_timecounter = 0;
    int ui_health = LIVES;
    int ui_health_mc_endFrame = 1;
    int instruction_counter = INSTRUCTION_STEPS;
    bool instruction_isAdded = false;
    int workprogressbar_current = 0;
    int workprogressbar_end = 0;
    bool workprogressbar_isDone = false;

    TarrowbyAndroid_Kissing_Watcher watcher;

    std::unique_ptr<Music> sound_sfx_kiss;
    std::unique_ptr<Music> sound_sfx_warning;
    std::unique_ptr<Music> sound_sfx_honking;

  private:
    void ingame_paused() override;
    void ingame_started() override;
    void ingame_home() override;
    void ingame_back() override;
    void ingame_sound(bool on) override;
    void ingame_focusLost() override;

    void countdownStep();
    void playStep();
    void caughtStep();
    void trophyStep();
    void closingStep();
    void win();
    void lose();
    void handOver(int taskDoneTotal);
    void trophy_record();
    void kissStop();
    void pauseLoops();
    void resumeLoops();
    void toStageMap();
};
