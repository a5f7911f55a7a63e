#pragma once

#include <memory>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/AdvertService.h"
#include "platform/services/Listeners.h"

namespace plat {

// Records every call; its reports come from the script. Supported by default, and an
// interstitial is ready only after a received-interstitial report, until it is shown.
class RecordingAdvertService : public AdvertService {
  public:
    RecordingAdvertService(EventQueue& events, CallLog& calls) : events_(events), calls_(calls) {}

    bool isSupported() override;
    void start(const std::string& bannerUnitId) override;
    void createBanner(const std::string& sizeCode, const std::string& horizontal,
                      const std::string& vertical) override;
    std::string setBannerVisible(bool visible) override;
    void requestInterstitial(const std::string& unitId) override;
    bool isInterstitialReady() override;
    std::string showInterstitial() override;
    int onAdReceived(AdReceived callback) override;

    // Script side. The report is delivered as a queued event, which also makes a received
    // interstitial ready.
    void setSupported(bool supported) { supported_ = supported; }
    void receive(bool isInterstitial, std::string description);
    bool bannerVisible() const { return bannerVisible_; }

  private:
    EventQueue& events_;
    CallLog& calls_;
    Listeners<bool, const std::string&> received_;
    bool supported_ = true;
    bool bannerCreated_ = false;
    bool bannerVisible_ = false;
    bool interstitialReady_ = false;
    // Queued reports check it, so a report never reaches a service that is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
