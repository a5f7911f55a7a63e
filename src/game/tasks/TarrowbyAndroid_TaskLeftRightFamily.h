#pragma once

#include <memory>
#include <string>

#include "game/TaskBase.h"
#include "game/tasks/TaskAlternateInput.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskHeldSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/display/Clip.h"

// The alternate-button task: each release on the button other than the one counted last buys
// 200 ms of work, and every update of work moves the object's counter on by a fixed amount until
// it reaches its end. The mini-games' classes are this behaviour with their own table: how the
// object shows the work, the sound, and what the finish adds.
class TarrowbyAndroid_TaskLeftRightFamily : public TaskBase {
  public:
    // How the object clip shows the work done.
    enum class Display {
        Frame,     // frame floor(object_counter + 1)
        KissPose,  // frame 2 while bought work is left, else frame 1
        Eased,     // one frame per update while behind object_counter + 1
    };
    // What the finish adds before the done call.
    enum class Finish {
        PlayOn,       // the object plays its remaining frames, then the finish sound
        CountAward,   // one more toward a counted award
        HideButtons,  // both buttons hidden
    };

    struct Table {
        const char* className;
        std::string prefix;  // the symbols are prefix + object, buttonLeft, ..., bg
        bool hasBg = false;
        double objectX = 0;
        double objectY = 0;
        double barX = 300;
        double barY = 410;
        int COUNTER_MAXFRAME = 76;
        double COUNTER_INCREMENT = 0.75;
        Display display = Display::Frame;
        Finish finish = Finish::PlayOn;
        std::string sound;        // "" for none
        bool soundFresh = false;  // a new voice per play, so plays overlap
        int achievement = -1;     // the counted award and its goal (Finish::CountAward)
        int achievementGoal = 0;
        bool barAfterWork = false;  // the bar steps after the work step instead of before
    };
    static constexpr int WORK_MS = 200;
    static constexpr int INSTRUCTION_COUNT = 6;
    static constexpr int SOUND_REPEAT_MS = 750;

    TarrowbyAndroid_TaskLeftRightFamily(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_TaskLeftRightFamily() override;

    void onEnter() override;
    void onExit() override;
    void mouseUp(int x, int y) override;
    void update() override;

    void sound_play();

    const Table table;
    std::unique_ptr<plat::Clip> bg;
    int counter = 0;
    double object_counter = 0;
    std::unique_ptr<plat::Clip> object;
    int ingamestate = 0;
    TaskInstruction instruction;
    TaskProgressBar workprogressbar;
    TaskAlternateInput input;
    TaskHeldSound sound_held;
    TaskFreshSound sound_fresh;
    int sound_counter = SOUND_REPEAT_MS;

  private:
    void workStep();
    void complete();
};
