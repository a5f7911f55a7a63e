#pragma once

#include <memory>
#include <utility>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/DeviceInfoService.h"
#include "platform/services/Listeners.h"
#include "platform/services/ServiceLog.h"

namespace plat {

// Reads what SDL knows of the machine and answers on the next delivery of platform events, as a
// device's asynchronous read would.
class DesktopDeviceInfoService : public DeviceInfoService {
  public:
    DesktopDeviceInfoService(EventQueue& events, CallLog& calls, ServiceLog log = {})
        : events_(events), calls_(calls), log_(std::move(log)) {}

    int onPropertiesRead(PropertiesRead callback) override;
    void offPropertiesRead(int subscription) override;
    void setDebug(bool debug) override;
    void readProperties() override;

  private:
    EventQueue& events_;
    CallLog& calls_;
    ServiceLog log_;
    Listeners<const Properties&> read_;
    bool debug_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
