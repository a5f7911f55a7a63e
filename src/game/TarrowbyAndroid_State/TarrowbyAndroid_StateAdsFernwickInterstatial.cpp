#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAdsFernwickInterstatial.h"

#include "game/LoadedPicture.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "platform/OutsideText.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/services/Services.h"

namespace {

constexpr double kCloseX = 560;
constexpr double kCloseY = 20;
// The picture is centred on this height, leaving a band at the bottom for the banner.
constexpr double kCentreHeight = 860;

const std::string* linkAt(int index) {
    const auto& links = TarrowbyAndroid_Data::houseadverts_interstatial_imageLinks;
    if (!links || index < 0 || static_cast<std::size_t>(index) >= links->size()) return nullptr;
    return &(*links)[static_cast<std::size_t>(index)];
}

}  // namespace

TarrowbyAndroid_StateAdsFernwickInterstatial::TarrowbyAndroid_StateAdsFernwickInterstatial(
    plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StateAdsFernwickInterstatial";
    bg = plat::newClip("houseads_bg");
    bg->name = "bg";
    // The picture leaves a band free at the foot of the widened screen; the label follows it.
    if (plat::TextField* label = bg->childText("textsponsored"))
        label->y += TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS;
    buttonclose = plat::newClip("houseads_close");
    buttonclose->name = "buttonclose";
    buttonclose->x = kCloseX;
    buttonclose->y = kCloseY;
}

TarrowbyAndroid_StateAdsFernwickInterstatial::~TarrowbyAndroid_StateAdsFernwickInterstatial() {
    // The lent picture belongs to the hub and must not stay in a container that is going.
    displayContainer.removeChildren();
}

LoadedPicture* TarrowbyAndroid_StateAdsFernwickInterstatial::showable() const {
    const auto& images = TarrowbyAndroid_Data::houseadverts_interstatial_image;
    if (!images || adsIndex < 0 || static_cast<std::size_t>(adsIndex) >= images->size())
        return nullptr;
    LoadedPicture* picture = (*images)[static_cast<std::size_t>(adsIndex)].get();
    // A picture given up after its last attempt is as empty as one still loading, and an
    // advert without a link leads nowhere: either would show a tap that opens nothing.
    if (!picture || !picture->isLoadedCompletely || !picture->isDrawn()) return nullptr;
    if (!linkAt(adsIndex)) return nullptr;
    return picture;
}

void TarrowbyAndroid_StateAdsFernwickInterstatial::onEnter() {
    StateBase::onEnter();
    LoadedPicture* picture = showable();
    if (!picture) {
        onExit();
        return;
    }
    TarrowbyAndroid_Data::houseadverts_interstatial_isActive = true;
    // The link came from the advert server: escaped, it stays one line of the log.
    TarrowbyAndroid_StateLog::writeLog("ads interstatial is called " +
                                       plat::escapeControls(*linkAt(adsIndex)));
    displayContainer.addChild(bg.get());
    picture->scaleX = (640.0 + 2 * TarrowbyAndroid_Data::SCREEN_WIDTHPLUS) / 640.0;
    picture->scaleY = (960.0 + 2 * TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS) / 960.0;
    const double w = picture->image()->width * picture->scaleX;
    const double h = picture->image()->height * picture->scaleY;
    picture->x = (640.0 - w) / 2;
    picture->y = (kCentreHeight - h) / 2;
    displayContainer.addChild(picture);
    displayContainer.addChild(buttonclose.get());
}

void TarrowbyAndroid_StateAdsFernwickInterstatial::onExit() {
    TarrowbyAndroid_StateLog::writeLog("ads interstatial Exit is called");
    TarrowbyAndroid_Data::houseadverts_interstatial_isActive = false;
    const auto& images = TarrowbyAndroid_Data::houseadverts_interstatial_image;
    if (images && images->size() > 1)
        adsIndex = static_cast<int>((static_cast<std::size_t>(adsIndex) + 1) % images->size());
    displayContainer.removeChildren();
    StateBase::onExit();
}

bool TarrowbyAndroid_StateAdsFernwickInterstatial::mouseUp(int x, int y) {
    TarrowbyAndroid_Data::sound_sfx_click_play();
    if (!buttonclose->hitTestPoint(x, y)) {
        // Taken before the close moves the index on.
        const std::string* link = linkAt(adsIndex);
        if (link && Main::hasPlatform() && Main::platform().services &&
            Main::platform().services->links) {
            try {
                Main::platform().services->links->open(*link, "_blank");
            } catch (...) {
            }
        }
    }
    onExit();
    // The release that closes the advert belongs to it alone.
    return true;
}

void TarrowbyAndroid_StateAdsFernwickInterstatial::keyboardDown(plat::KeyEvent& e) {
    if (!e.back) return;
    e.handled = true;
    onExit();
}
