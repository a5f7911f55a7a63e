#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "game/Music.h"
#include "game/StateBase.h"
#include "platform/display/Clip.h"

// The award notice above every screen: shows each queued achievement in turn, with its earned
// icon, its title and the award sound, one notice at a time and oldest first.
class TarrowbyAndroid_StateAchievementNotification : public StateBase {
  public:
    static constexpr int GAMESTATE_IDLE = 0;
    static constexpr int GAMESTATE_PLAYING = 1;

    explicit TarrowbyAndroid_StateAchievementNotification(plat::Container* parent);
    ~TarrowbyAndroid_StateAchievementNotification() override;
    const char* className() const override {
        return "TarrowbyAndroid_StateAchievementNotification";
    }

    void onEnter() override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;
    void update() override;
    // Queues an achievement index (0..19); callable at any time, also while a notice plays.
    void addIcon(int iconIdx);

    std::unique_ptr<plat::Clip> icons_mc;
    int gameState = GAMESTATE_IDLE;
    std::deque<int> icons_waitingID;
    // The latest notice's sound; a new one per notice, so award sounds may overlap.
    std::unique_ptr<Music> sound_sfx_awards;

  private:
    void rest();
    void show(int k);
    // Earlier notices' sounds play out here instead of being cut off by the next notice.
    std::vector<std::unique_ptr<Music>> soundsPlayingOut_;
};
