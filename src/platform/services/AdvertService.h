#pragma once

#include <functional>
#include <string>

namespace plat {

// The first advert network: a banner and held interstitials.
class AdvertService {
  public:
    // Whether the received advert is an interstitial, and a printable description of it.
    using AdReceived = std::function<void(bool isInterstitial, const std::string& description)>;

    virtual ~AdvertService() = default;

    virtual bool isSupported() = 0;
    virtual void start(const std::string& bannerUnitId) = 0;
    // sizeCode e.g. "smart-banner"; horizontal e.g. "center"; vertical e.g. "bottom".
    virtual void createBanner(const std::string& sizeCode, const std::string& horizontal,
                              const std::string& vertical) = 0;
    // "" on success, otherwise the failure's message.
    virtual std::string setBannerVisible(bool visible) = 0;
    virtual void requestInterstitial(const std::string& unitId) = 0;
    virtual bool isInterstitialReady() = 0;
    // Shows the held interstitial: "" on success, otherwise the failure's message.
    virtual std::string showInterstitial() = 0;
    // Reports arrive as queued platform events; returns the subscription's id.
    virtual int onAdReceived(AdReceived callback) = 0;
};

}  // namespace plat
