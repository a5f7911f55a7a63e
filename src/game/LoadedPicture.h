#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/display/Picture.h"
#include "platform/net/HttpResponse.h"

// A picture fetched from an address and drawn into itself at its own size, top-left at the
// origin. A transport failure is tried again at once, three attempts in all; the picture is
// settled once drawn or given up. The empty address loads nothing and never settles.
class LoadedPicture : public plat::Picture {
  public:
    static constexpr int ATTEMPTS_MAX = 3;

    explicit LoadedPicture(std::string address = "", std::function<void()> callback = {});
    ~LoadedPicture() override;

    // True once drawn, or once the third attempt has failed (then nothing is drawn).
    bool isLoadedCompletely = false;

    const std::string& address() const { return address_; }
    int attempts() const { return attempts_; }
    // Settled with pixels: what a screen may show (a given-up picture is empty).
    bool isDrawn() const { return image() != nullptr; }
    // Whether a request of this picture is still out.
    bool isLoading() const { return requestId_ != 0; }

    // The picture as the automation dump shows it.
    nlohmann::json toJson() const;

  private:
    void attempt();
    void loaded(const plat::HttpResponse& response, std::shared_ptr<plat::PixelImage> image);
    void settle();

    std::string address_;
    std::function<void()> callback_;
    int attempts_ = 0;
    int requestId_ = 0;
    // Completions check it, so a picture dropped with its list never hears its late answer.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
