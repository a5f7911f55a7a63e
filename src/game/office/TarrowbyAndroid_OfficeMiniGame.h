#pragma once

#include <memory>
#include <string>

#include "game/MiniGameBase.h"

struct TarrowbyAndroid_OfficeTables;

// The wrapper of an office mini-game: owns its title, game-over, congratulations and in-game
// screens in that order, opens on the title with its own music looping at half volume, and on
// leaving exits every screen and stops the music. Each mini-game is this wrapper with its tables.
class TarrowbyAndroid_OfficeMiniGame : public MiniGameBase {
  public:
    static constexpr double MUSIC_VOLUME = 0.5;

    TarrowbyAndroid_OfficeMiniGame(plat::Container* parent,
                                   const TarrowbyAndroid_OfficeTables& tables);
    ~TarrowbyAndroid_OfficeMiniGame() override;
    const char* className() const override { return className_; }

    void onEnter() override;
    void onExit() override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;

  protected:
    // A wrapper whose screens the caller installs (tests build boards of their own this way).
    TarrowbyAndroid_OfficeMiniGame(plat::Container* parent, const char* className,
                                   const std::string& music);
    // Takes the four screens in list order, title first.
    void install(std::unique_ptr<StateBase> mainmenu, std::unique_ptr<StateBase> gameover,
                 std::unique_ptr<StateBase> congratulations, std::unique_ptr<StateBase> ingame);

  private:
    const char* className_;
};
