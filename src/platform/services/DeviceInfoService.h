#pragma once

#include <functional>
#include <map>
#include <string>

namespace plat {

// The device's properties, read on request; the answer always comes later, as a queued platform
// event, never inside readProperties.
class DeviceInfoService {
  public:
    using Properties = std::map<std::string, std::string>;
    using PropertiesRead = std::function<void(const Properties&)>;

    virtual ~DeviceInfoService() = default;

    // Returns the subscription's id, for offPropertiesRead.
    virtual int onPropertiesRead(PropertiesRead callback) = 0;
    virtual void offPropertiesRead(int subscription) = 0;
    virtual void setDebug(bool debug) = 0;
    virtual void readProperties() = 0;
};

}  // namespace plat
