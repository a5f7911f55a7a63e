#pragma once

#include <memory>
#include <vector>

#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/services/AlertService.h"

namespace plat {

// Records every call; an alert stays open until the script answers it. Alerts stack as on a
// device: the answer goes to the newest open one.
class RecordingAlertService : public AlertService {
  public:
    RecordingAlertService(EventQueue& events, CallLog& calls) : events_(events), calls_(calls) {}

    bool isAvailable() override;
    void show(const std::string& title, const std::string& message, const std::string& yesLabel,
              const std::string& noLabel, Answer answer) override;

    // Script side.
    void setAvailable(bool available) { available_ = available; }
    std::size_t openAlerts() const { return open_.size(); }
    // Closes the newest open alert and queues its answer; false when none is open.
    bool answer(bool yes);

  private:
    void post(Answer answer, bool yes);

    EventQueue& events_;
    CallLog& calls_;
    bool available_ = true;
    std::vector<Answer> open_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace plat
