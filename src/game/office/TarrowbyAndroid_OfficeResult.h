#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/StateBase.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

class MiniGameBase;

// The game-over and congratulations screens of the five office mini-games: one behaviour, told
// apart by a row of the table. Entering shows the score and the stars the tasks done earn,
// opens the next map entry from one star up, keeps the best stars of the entry, fills the
// house-advert icon panel from the shared rotation and takes one interstitial turn.
class TarrowbyAndroid_OfficeResult : public StateBase {
  public:
    // One row: which map entry the screen belongs to and what sets it apart.
    struct Table {
        const char* className;
        int slot;
        const char* background;
        const char* viewName;
        bool isCongratulations;
        // The map entry opened from one star up; -1 opens none.
        int slotOpened;
        // Opening the next entry asks the map for the rating prompt.
        bool raisesRating;
        // Next leads on to the ending instead of the map.
        bool nextToEnding;
    };
    static constexpr int ADS_TOTAL = 3;

    // The stars frame (1..4, n - 1 stars) that a game with that many tasks done earns.
    static int stars_frameFor(int taskDoneTotal);

    TarrowbyAndroid_OfficeResult(plat::Container* parent, const Table& table);
    ~TarrowbyAndroid_OfficeResult() override;

    void onEnter() override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;
    const char* className() const override { return table_.className; }

    const Table& table() const { return table_; }

    // Display, bottom to top.
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> buttonSound;
    std::unique_ptr<plat::Clip> buttonHome;
    std::unique_ptr<plat::Clip> buttonReplay;
    std::unique_ptr<plat::Clip> buttonPlaymoregames;
    std::unique_ptr<plat::Clip> stars;
    plat::Container ads_containerback;
    plat::Container ads_container;
    std::vector<std::unique_ptr<plat::Clip>> ads_mc;
    // The icon-list index each slot was given at the last filling.
    std::array<int, ADS_TOTAL> ads_indexList{};

    // Places the next three pictures of the shared rotation; nothing while the list is empty.
    void ads_fill();

  protected:
    // A game-over background says how the game was lost: time up, or caught.
    void showLossReason(bool caught);

  private:
    // The mini-game this screen belongs to, as the game object holds it now.
    static MiniGameBase* minigame();
    // Leaves the mini-game for the map or the ending, resuming the main music on the way.
    void leaveTo(StateBase* next);
    // Where Home leads: the map, or the ending after the last game.
    StateBase* homeScreen() const;
    bool releaseOnIcons(int x, int y);

    const Table& table_;
};
