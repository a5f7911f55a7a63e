/*
 * Declares the advert service for platforms without adverts, which needs nothing but a call log to
 * write to.
 */
#pragma once

#include "platform/CallLog.h"
#include "platform/services/AdvertService.h"

namespace plat {

// A desktop has no advert network: not supported, nothing is ever received.
class DesktopAdvertService : public AdvertService {
  public:
    explicit DesktopAdvertService(CallLog& calls) : calls_(calls) {}

    bool isSupported() override;
    void start(const std::string& bannerUnitId) override;
    void createBanner(const std::string& sizeCode, const std::string& horizontal,
                      const std::string& vertical) override;
    std::string setBannerVisible(bool visible) override;
    void requestInterstitial(const std::string& unitId) override;
    bool isInterstitialReady() override;
    std::string showInterstitial() override;
    int onAdReceived(AdReceived callback) override;

    // The failure message that both showing a banner and showing an interstitial return.
    static constexpr const char* kNotSupported = "not supported";

  private:
    // Held by reference, so the log must outlive the service.
    CallLog& calls_;
    // The last id handed out; 0 means nobody has subscribed yet.
    int lastSubscription_ = 0;
};

}  // namespace plat
