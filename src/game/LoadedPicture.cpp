#include "game/LoadedPicture.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "game/Main.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "platform/net/HttpClient.h"
#include "platform/render/PictureDecoder.h"

LoadedPicture::LoadedPicture(std::string address, std::function<void()> callback)
    : address_(std::move(address)), callback_(std::move(callback)) {
    if (address_.empty()) {
        if (callback_) callback_();
        return;
    }
    attempt();
}

LoadedPicture::~LoadedPicture() {
    if (requestId_ != 0 && Main::hasPlatform() && Main::platform().http)
        Main::platform().http->cancel(requestId_);
}

void LoadedPicture::attempt() {
    if (!Main::hasPlatform() || !Main::platform().http) return;
    // Our platform draws any picture it decoded, so no cross-domain policy is asked for first.
    // The bytes are decoded beside the game, so even the largest picture costs it no frame.
    auto decoded = std::make_shared<std::shared_ptr<plat::PixelImage>>();
    requestId_ = Main::platform().http->get(
        address_, plat::HttpKind::Picture,
        [this, alive = std::weak_ptr<bool>(alive_), decoded](const plat::HttpResponse& r) {
            if (alive.expired()) return;
            loaded(r, std::move(*decoded));
        },
        [decoded](plat::HttpResponse& r) {
            *decoded = plat::decodePicture(r.body);
            r.body = std::string();
        });
}

void LoadedPicture::loaded(const plat::HttpResponse& response,
                           std::shared_ptr<plat::PixelImage> image) {
    requestId_ = 0;
    if (!response.ok) {
        ++attempts_;
        TarrowbyAndroid_StateLog::writeLog("loaded pic error attempt #" +
                                           std::to_string(attempts_));
        if (attempts_ < ATTEMPTS_MAX)
            attempt();
        else
            settle();
        return;
    }
    // Bytes that arrived but are no picture are not a transport failure: nothing is drawn and
    // the picture stays unsettled, so no screen ever shows it.
    if (!image) return;
    setImage(std::move(image));
    settle();
}

void LoadedPicture::settle() {
    isLoadedCompletely = true;
    if (callback_) callback_();
}

nlohmann::json LoadedPicture::toJson() const {
    const auto& img = image();
    return {{"address", address_},
            {"isLoadedCompletely", isLoadedCompletely},
            {"attempts", attempts_},
            {"width", img ? img->width : 0},
            {"height", img ? img->height : 0}};
}
