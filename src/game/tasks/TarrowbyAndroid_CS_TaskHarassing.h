#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "platform/display/Clip.h"

// Pop-up kids: three kids take turns showing for a random spell; a press on the one showing feeds
// it a sour candy, it plays its sequence (a pop, then an escape) and is out. A press that feeds
// no one plays the pointer's miss and blocks presses until it ends. Every kid fed counts toward
// the sour-candy award.
class TarrowbyAndroid_CS_TaskHarassing : public TaskBase {
  public:
    static constexpr int KIDS = 3;

    struct Table {
        const char* className;
        std::string bg;
        std::array<std::string, KIDS> kids;  // symbols, in the kids' order
        std::array<int, KIDS> kidX;
        std::array<int, KIDS> kidY;
        std::string pointer;
        int pointerHomeX = 540;
        int pointerHomeY = 800;
        int popFrame = 16;
        int escapeFrame = 26;
        int achievement = 0;  // counted, one per kid fed
        int achievementGoal = 9;
        std::string pressSound;
        std::string popSound;
        std::string escapeSound;
    };

    TarrowbyAndroid_CS_TaskHarassing(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_CS_TaskHarassing() override;

    void onEnter() override;
    void mouseDown(int x, int y) override;
    void update() override;

    // The kid symbol for an index, or "" for none.
    std::string getClassFromObject(int index) const;

    void sound_sfx_blow_play();
    void sound_sfx_pop_play();
    void sound_sfx_escape_play();

    const Table table;
    std::unique_ptr<plat::Clip> bg;
    std::vector<std::unique_ptr<plat::Clip>> characters;
    std::unique_ptr<plat::Clip> pointer;

    int ingamestate = 0;  // 0 ready, 1 miss animation playing
    std::vector<int> characters_exsistedIndex;
    // 0 all closed, 1 one kid open, 2 hit (to the pop), 3 to the escape, 4 to the last frame.
    int characters_state = 0;
    int characters_currentIndex = -1;
    int characters_timer = 0;
    int characters_labeledTotal = 0;
    TaskFreshSound sound_sfx_blow;
    TaskFreshSound sound_sfx_pop;
    TaskFreshSound sound_sfx_escape;

  private:
    // A spell of 1000 to 1999 ms from the game's one random source.
    int drawSpell();
    // One of the kids still in the game, uniformly, shown open.
    void openKid();
    plat::Clip& currentKid() const;
    void pointerHome();
};
