#pragma once

#include <memory>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/Listeners.h"
#include "platform/services/SecondAdvertService.h"

namespace plat {

// Records every call; a cached interstitial is reported only when the script says so.
class RecordingSecondAdvertService : public SecondAdvertService {
  public:
    RecordingSecondAdvertService(EventQueue& events, CallLog& calls)
        : events_(events), calls_(calls) {}

    void start(const std::string& appId, const std::string& signature) override;
    void setOrientation(const std::string& orientation) override;
    void cacheInterstitial() override;
    void showInterstitial() override;
    int onInterstitialCached(InterstitialCached callback) override;

    // Script side: the report reaches every subscription as one queued event.
    void cached(std::string description);

  private:
    EventQueue& events_;
    CallLog& calls_;
    Listeners<const std::string&> cached_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
