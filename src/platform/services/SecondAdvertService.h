#pragma once

#include <functional>
#include <string>

namespace plat {

// The second advert network: interstitials only, cached ahead of showing.
class SecondAdvertService {
  public:
    using InterstitialCached = std::function<void(const std::string& description)>;

    virtual ~SecondAdvertService() = default;

    virtual void start(const std::string& appId, const std::string& signature) = 0;
    virtual void setOrientation(const std::string& orientation) = 0;
    virtual void cacheInterstitial() = 0;
    // No readiness test: whether anything shows is the network's matter.
    virtual void showInterstitial() = 0;
    // Every subscription hears every report (queued platform events); returns its id.
    virtual int onInterstitialCached(InterstitialCached callback) = 0;
};

}  // namespace plat
