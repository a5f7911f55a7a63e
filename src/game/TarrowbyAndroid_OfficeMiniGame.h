#pragma once

#include <memory>
#include <string>

#include "MiniGameBase.h"

// The wrapper of an office mini-game: owns its title, game-over, congratulations and in-game
// screens in that order, opens on the title with its own music looping at half volume, and on
// leaving exits every screen and stops the music. Each mini-game's MiniGame class builds its own
// screens and hands them here.
class TarrowbyAndroid_OfficeMiniGame : public MiniGameBase {
  public:
    static constexpr double MUSIC_VOLUME = 0.5;

    TarrowbyAndroid_OfficeMiniGame(plat::Container* parent, const char* className,
                                   const std::string& music);
    ~TarrowbyAndroid_OfficeMiniGame() override;
    const char* className() const override { return className_; }

    void onEnter() override;
    void onExit() override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;

  protected:
    // Takes the four screens in list order, title first.
    void install(std::unique_ptr<StateBase> mainmenu, std::unique_ptr<StateBase> gameover,
                 std::unique_ptr<StateBase> congratulations, std::unique_ptr<StateBase> ingame);
    // Builds the four screens one by one, so they come to be in list order, and installs them.
    template <typename Title, typename GameOver, typename Congratulations, typename Ingame>
    void installScreens(plat::Container* parent) {
        auto mainmenu = std::make_unique<Title>(parent);
        auto gameover = std::make_unique<GameOver>(parent);
        auto congratulations = std::make_unique<Congratulations>(parent);
        auto ingame = std::make_unique<Ingame>(parent);
        install(std::move(mainmenu), std::move(gameover), std::move(congratulations),
                std::move(ingame));
    }

  private:
    const char* className_;
};
