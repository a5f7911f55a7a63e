#pragma once

#include <memory>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/DeviceInfoService.h"
#include "platform/services/Listeners.h"

namespace plat {

// Records every call. A read is answered on the next delivery of platform events, unless the
// script holds automatic answers back and answers itself (or never does).
class RecordingDeviceInfoService : public DeviceInfoService {
  public:
    RecordingDeviceInfoService(EventQueue& events, CallLog& calls)
        : events_(events), calls_(calls) {}

    int onPropertiesRead(PropertiesRead callback) override;
    void offPropertiesRead(int subscription) override;
    void setDebug(bool debug) override;
    void readProperties() override;

    // Script side.
    void setAutoAnswer(bool on) { autoAnswer_ = on; }
    bool pending() const { return pending_; }
    // Queues the answer to the pending read; false when no read is pending.
    bool answer();

    // What the recording device reports.
    static Properties properties() { return {{"platform", "recording"}}; }

  private:
    EventQueue& events_;
    CallLog& calls_;
    Listeners<const Properties&> read_;
    bool autoAnswer_ = true;
    bool pending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
