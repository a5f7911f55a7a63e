#pragma once

#include "platform/CallLog.h"
#include "platform/services/SecondAdvertService.h"

namespace plat {

// A desktop has no second network: calls are recorded and nothing is ever cached.
class DesktopSecondAdvertService : public SecondAdvertService {
  public:
    explicit DesktopSecondAdvertService(CallLog& calls) : calls_(calls) {}

    void start(const std::string& appId, const std::string& signature) override;
    void setOrientation(const std::string& orientation) override;
    void cacheInterstitial() override;
    void showInterstitial() override;
    int onInterstitialCached(InterstitialCached callback) override;

  private:
    CallLog& calls_;
    int lastSubscription_ = 0;
};

}  // namespace plat
