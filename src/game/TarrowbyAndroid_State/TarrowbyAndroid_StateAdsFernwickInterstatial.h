#pragma once

#include <memory>

#include "game/StateBase.h"
#include "platform/display/Clip.h"

class LoadedPicture;

// The house-advert interstitial: one full-screen picture of the house feed on the adverts layer
// with a close button; a tap anywhere else opens the advert's link. Only the interstitial
// rotation enters it, and a turn with nothing to show closes at once.
class TarrowbyAndroid_StateAdsFernwickInterstatial : public StateBase {
  public:
    explicit TarrowbyAndroid_StateAdsFernwickInterstatial(plat::Container* parent);
    ~TarrowbyAndroid_StateAdsFernwickInterstatial() override;
    const char* className() const override {
        return "TarrowbyAndroid_StateAdsFernwickInterstatial";
    }

    void onEnter() override;
    void onExit() override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;

    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> buttonclose;
    // Position in the hub's full-screen lists of the advert to show next; lives for the run.
    int adsIndex = 0;

  private:
    // The settled picture at adsIndex that has a link, or nullptr when this turn shows nothing.
    LoadedPicture* showable() const;
};
