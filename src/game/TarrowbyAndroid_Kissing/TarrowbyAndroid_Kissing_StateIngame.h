#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Music.h"
#include "game/StateBase.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// One stage of the kissing game. Orla kisses Lev while a finger is held anywhere; each update
// spent kissing while no watcher stays counts a step, and the stage's step goal wins it. Watchers
// take turns to come and look: one who arrives while she kisses, or a press while one looks,
// costs one of three lives. Time or lives running out loses the stage; a win plays the stage's
// trophy and records it.
class TarrowbyAndroid_Kissing_StateIngame : public StateBase {
  public:
    // One watcher: its clip (a child of the stage background) stepped through its frame ranges.
    class Data_Supervisor {
      public:
        static constexpr int IDLE = 0, ENTERING = 1, STAYING = 2, EXITING = 3, CAUGHT = 4;
        Data_Supervisor(plat::Clip* mc, const TarrowbyAndroid_Kissing_Tables::Watcher& row);

        void idle();
        void enter();
        void stay();
        void exit();
        void caught();
        void reset() { idle(); }
        // One frame on within the current range, holding on its last frame.
        void update();
        // The announce time for one announcement, from the shared random source.
        int warningTime() const;

        plat::Clip* mc;
        int state = IDLE;
        int frame_idleStart = 1, frame_idleStop = 1;
        int frame_enteringStart, frame_enteringStop;
        int frame_stayStart, frame_stayStop;
        int frame_exitingStart, frame_exitingStop;
        int frame_caughtStart, frame_caughtStop;
        int warning_min, warning_random;
        std::string arrivalSound;
        std::string caughtSound;
    };

    // One stage: its background with Orla and the watchers, its goal and its watcher times.
    struct Data_Stage {
        std::unique_ptr<plat::Clip> bg;
        plat::Clip* orla = nullptr;
        int stepMax = 0;
        int supervisor_stay_min = 0, supervisor_stay_random = 0;
        int supervisor_idle_min = 0, supervisor_idle_random = 0;
        std::vector<Data_Supervisor> supervisor_data;
    };

    // Phases of ingame_state.
    static constexpr int PHASE_PLAY = 0, PHASE_CAUGHT = 1, PHASE_COUNTDOWN = 2, PHASE_TROPHY = 6,
                         PHASE_CLOSING = 7;
    // Watcher machine states (stage_supervisorState).
    static constexpr int MACHINE_IDLE = 0, MACHINE_ENTERING = 1, MACHINE_STAYING = 2,
                         MACHINE_CAUGHT = 4, MACHINE_ANNOUNCED = 5;
    static constexpr int LIVES = 3;
    static constexpr int TROPHY_FRAMES = 28;
    static constexpr int INSTRUCTION_STEPS = 50;

    explicit TarrowbyAndroid_Kissing_StateIngame(plat::Container* parent);
    ~TarrowbyAndroid_Kissing_StateIngame() override;
    const char* className() const override { return "TarrowbyAndroid_Kissing_StateIngame"; }

    void onEnter() override;
    void onExit() override;
    void update() override;
    void mouseDown(int x, int y) override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;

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
    std::unique_ptr<plat::Clip> button_sound;
    std::unique_ptr<plat::Clip> button_pause;
    std::unique_ptr<plat::Clip> trophy;
    std::unique_ptr<plat::Clip> workprogressbar_mc;
    std::unique_ptr<plat::Clip> instruction_mc;

    std::vector<Data_Stage> stage_data;
    int stage_current = 0;
    Data_Stage* stage_dataCurrent = nullptr;

    int ingame_state = PHASE_COUNTDOWN;
    int ingame_isActive = 0;
    int stage_state = 0;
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

    int stage_supervisorState = MACHINE_IDLE;
    int stage_supervisorTimer = 0;
    int stage_supervisorCurrentIdx = -1;
    Data_Supervisor* stage_supervisorCurrentData = nullptr;
    std::vector<int> stage_supervisorAvailableList;

    std::unique_ptr<Music> sound_sfx_kiss;
    std::unique_ptr<Music> sound_sfx_alert;
    std::unique_ptr<Music> sound_sfx_warning;
    std::unique_ptr<Music> sound_sfx_honking;

  private:
    void countdownStep();
    void playStep();
    void caughtStep();
    void trophyStep();
    void closingStep();
    void supervisorFrameStep();
    void supervisorMachineStep();
    void supervisorAnnounce();
    void win();
    void lose();
    void handOver(int taskDoneTotal);
    void trophy_record();
    void kissStop();
    void pauseLoops();
    void resumeLoops();
    void toStageMap();
    bool hasLeft() const;
    int drawTime(int min, int random) const;
    void playFresh(const std::string& sound);
    Music* minigameMusic() const;

    // One-shot sounds kept until they have finished.
    std::vector<std::unique_ptr<Music>> oneShots_;
};
