#pragma once

#include <memory>
#include <string>

#include "game/Music.h"
#include "game/StateBase.h"
#include "platform/display/Clip.h"

// The overlay above every play scene: the bar with the score (counting up to each new score)
// and the timer text, the task-cleared mark, the watcher warning and the pause overlay with its
// three buttons. It takes no input: the in-game states hit-test the buttons themselves.
class TarrowbyAndroid_StateUI : public StateBase {
  public:
    // A count-up covers its rise in this many updates (one more when the step does not divide it).
    static constexpr int SCORE_STEPS = 23;
    static constexpr int SCORE_STILL = 0;
    static constexpr int SCORE_COUNTING = 1;

    explicit TarrowbyAndroid_StateUI(plat::Container* parent);
    ~TarrowbyAndroid_StateUI() override;
    const char* className() const override { return "TarrowbyAndroid_StateUI"; }

    void onEnter() override;
    void update() override;

    void update_score(int newScore, bool isProgressing);
    void update_timer(const std::string& newtime);
    // Milliseconds as MM:SS:CC (minutes, seconds, hundredths), each two digits at least.
    static std::string timerText(int milliseconds);
    void cleared_add();
    void cleared_remove();
    void supervisorwarning_add();
    void supervisorwarning_remove();
    void pause_add(bool isProgressing = true);
    void pause_remove();
    void bg_add();
    void bg_remove();

    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> cleared;
    std::unique_ptr<plat::Clip> supervisorwarning;
    std::unique_ptr<plat::Clip> pauseOverlay;
    std::unique_ptr<plat::Clip> buttonHome;
    std::unique_ptr<plat::Clip> buttonStart;
    std::unique_ptr<plat::Clip> buttonReplay;
    std::unique_ptr<Music> sound_sfx_done;

    int score_current = 0;
    int score_speed = 0;
    int score_end = 0;
    int score_state = SCORE_STILL;
    bool supervisorwarning_isAdded = false;

  private:
    void showScore(int score);
};
