#pragma once

#include "platform/services/Notification.h"

namespace plat {

// Local notifications of the game. Scheduling under an id replaces what that id held.
class NotificationService {
  public:
    virtual ~NotificationService() = default;

    virtual void cancelAll() = 0;
    virtual void schedule(const Notification& notification) = 0;
};

}  // namespace plat
