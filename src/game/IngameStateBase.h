#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Music.h"
#include "game/StateBase.h"
#include "platform/display/Clip.h"

// What every in-game state does alike around its own play: the sound and pause buttons, the
// pause overlay's Start, Home and Replay, the back key, losing and regaining focus, the
// mini-game's music, and one-shot sounds kept until they end. Each game adds its own part of
// these moments through the hooks below.
class IngameStateBase : public StateBase {
  public:
    // ingame_isActive: in play, under the pause overlay, or left.
    enum class Activity { Playing = 0, Paused = 1, Left = 2 };

    void keyboardDown(plat::KeyEvent& e) final;
    void pause(const plat::AppEvent& e) final;
    void resume(const plat::AppEvent& e) final;

    // Whether play has ended or been left in the current update.
    bool hasLeft() const;
    // A fresh voice of the sound, while sound is on; kept until it has finished.
    void playFresh(const std::string& sound);

    // Made by each game where its layout puts them.
    std::unique_ptr<plat::Clip> button_sound;
    std::unique_ptr<plat::Clip> button_pause;
    Activity ingame_isActive = Activity::Playing;

  protected:
    explicit IngameStateBase(plat::Container* parent);

    // A release while the pause overlay shows, taken by Start, Home or Replay. True when the
    // overlay showed, so the release was its own.
    bool overlayMouseUp(int x, int y);
    // A release on the pause or the sound button; true when one of them took it.
    bool buttonsMouseUp(int x, int y);
    bool hitsButton(int x, int y) const;

    // The pause overlay comes up (by the pause button or by losing focus) and play stops.
    void pausePlay(bool byButton);
    Music* minigameMusic() const;
    // Lets go of the one-shot sounds that have finished.
    void sweepOneShots();

    // Play has just been paused.
    virtual void ingame_paused() = 0;
    // The overlay's Start has put play back.
    virtual void ingame_started() {}
    // The overlay's Home has left the state: where the game goes next.
    virtual void ingame_home() = 0;
    // The back key, the overlay already gone: the game leaves for its title or map.
    virtual void ingame_back() = 0;
    // The sound button has turned sound on or off; the music and the button are done.
    virtual void ingame_sound(bool on) = 0;
    // Focus is lost, after the pause.
    virtual void ingame_focusLost() {}
    // Focus is back with sound on; the music has resumed.
    virtual void ingame_focusBack() {}

  private:
    std::vector<std::unique_ptr<Music>> oneShots_;
};
