#pragma once

#include "platform/CallLog.h"
#include "platform/services/LinkService.h"

namespace plat {

// Records every call and opens nothing; it answers as the desktop would for the link.
class RecordingLinkService : public LinkService {
  public:
    explicit RecordingLinkService(CallLog& calls) : calls_(calls) {}

    bool open(const std::string& url, const std::string& windowName) override;

  private:
    CallLog& calls_;
};

}  // namespace plat
