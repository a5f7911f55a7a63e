#pragma once

#include <functional>
#include <string>

namespace plat {

// The native two-button alert. Every shown alert answers exactly once, as a queued platform
// event; one that cannot be shown answers no.
class AlertService {
  public:
    using Answer = std::function<void(bool yes)>;

    virtual ~AlertService() = default;

    virtual bool isAvailable() = 0;
    virtual void show(const std::string& title, const std::string& message,
                      const std::string& yesLabel, const std::string& noLabel, Answer answer) = 0;
};

}  // namespace plat
