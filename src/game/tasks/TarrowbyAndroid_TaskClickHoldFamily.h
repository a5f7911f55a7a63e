#pragma once

#include <memory>
#include <string>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskHeldSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/display/Clip.h"

// The hold task: the player presses the object and keeps holding it while a watcher in the
// task's own picture comes and goes. Every update held while the watcher allows it is one step;
// 100 steps finish the task. Still holding when the watcher looks, or pressing while he forbids
// it, sets the player back 20 steps. Two members: Cinema 2's watcher is drawn in the scene and
// runs on its frames, with a whisper looping while held; Ice Skating's is a timed clip of its
// own with a caught pose, a kiss while holding and an award for finishing uncaught.
class TarrowbyAndroid_TaskClickHoldFamily : public TaskBase {
  public:
    static constexpr int STEP = 100;
    static constexpr int SETBACK = 20;
    static constexpr int INSTRUCTION_COUNT = 30;
    static constexpr double WHISPER_VOLUME = 0.7;
    static constexpr int KISS_EVERY = 1000;

    enum class Watcher {
        InScene,  // the scene's child `supervisor`, moved on by its frames (Cinema 2)
        OwnClip,  // a clip of its own, timed, with a caught pose (Ice Skating)
    };

    struct Table {
        const char* className;
        Watcher watcher = Watcher::InScene;
        std::string bg;
        std::string supervisor = "";  // the watcher's own symbol (OwnClip only)
        double supervisorX = 0;
        double supervisorY = 0;
        std::string object;
        std::string progressbar;
        double progressbarX = 300;
        double progressbarY = 410;
        std::string instruction;
        bool pressByShape = false;  // a press counts on the drawn shape, else on the box
        int achievement = -1;       // one-shot award for finishing without a catch
    };

    TarrowbyAndroid_TaskClickHoldFamily(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_TaskClickHoldFamily() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void mouseUp(int x, int y) override;
    void update() override;
    void sound_on() override;
    void sound_off() override;

    void sound_sfx_whisper_play();
    void sound_sfx_whisper_stop();
    void sound_sfx_kiss_play();
    void sound_sfx_giggle_play();

    const Table table;
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> ownSupervisor;  // the OwnClip watcher; null in the scene case
    plat::Clip* supervisor = nullptr;
    std::unique_ptr<plat::Clip> object;
    TaskProgressBar workprogressbar;
    TaskInstruction instruction;
    TaskHeldSound sound_sfx_whisper;
    TaskFreshSound sound_sfx_kiss;
    TaskFreshSound sound_sfx_giggle;

    int object_state = 0;  // 0 idle, 1 held
    int object_step = 0;
    int supervisor_state = 1;
    int supervisor_counter = 0;
    int object_soundcounter = 0;
    bool achievement_isEverCaught = false;

  private:
    bool pressHits(int x, int y) const;
    bool holdMayStart() const;
    void setback();
    void release();
    void holdStep();
    void watcherStepInScene();
    void watcherStepOwnClip();
};
