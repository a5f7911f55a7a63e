#pragma once

#include <memory>
#include <vector>

#include "game/Music.h"
#include "game/StateBase.h"

// A mini-game: a state that owns its sub-states and its music, and forwards pause, resume,
// input and frames to the sub-states in list order under the same pass rules as the game.
class MiniGameBase : public StateBase {
  public:
    explicit MiniGameBase(plat::Container* parent);
    ~MiniGameBase() override;

    std::vector<StateBase*> state_list;
    StateBase* state_mainmenu = nullptr;
    StateBase* state_gameover = nullptr;
    StateBase* state_congratulations = nullptr;
    StateBase* state_ingame = nullptr;
    std::unique_ptr<Music> sound_bgm;

    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;
    void mouseMove(int x, int y) override;
    void mouseDown(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    bool mouseUp(int x, int y) override;
    void update() override;

    nlohmann::json subStates() const override;

  protected:
    // Sub-states are owned here; the wrapper's constructor adds them in forwarding order.
    template <typename T>
    T* own(std::unique_ptr<T> s) {
        T* raw = s.get();
        owned_.push_back(std::move(s));
        state_list.push_back(raw);
        return raw;
    }

  private:
    std::vector<std::unique_ptr<StateBase>> owned_;
};
