/*
 * Keeps open alerts as a stack and turns each choice into a queued event. A shown alert waits in
 * the stack until the window side calls the answering method, which pops the newest; without a
 * window it skips the stack and is answered no.
 */
#include "platform/services/DesktopAlertService.h"

namespace plat {

namespace {
constexpr const char* kService = "alert";
}  // namespace

bool DesktopAlertService::isAvailable() {
    calls_.record(kService, "isAvailable");
    return windowed_;
}

void DesktopAlertService::show(const std::string& title, const std::string& message,
                               const std::string& yesLabel, const std::string& noLabel,
                               Answer answer) {
    calls_.record(kService, "show", {title, message, yesLabel, noLabel});
    // An alert that cannot be shown answers no, as one closed without a choice does.
    if (!windowed_) {
        post(std::move(answer), false);
        return;
    }
    open_.push_back({title, message, yesLabel, noLabel, std::move(answer)});
}

bool DesktopAlertService::answer(bool yes) {
    if (open_.empty()) return false;
    // Moved out first, because pop_back destroys the alert that holds it.
    Answer a = std::move(open_.back().answer);
    open_.pop_back();
    post(std::move(a), yes);
    return true;
}

void DesktopAlertService::post(Answer answer, bool yes) {
    if (!answer) return;
    // Captured weakly: a shared pointer would keep the flag alive, and the test at delivery could
    // not fail.
    events_.post([alive = std::weak_ptr<bool>(alive_), answer = std::move(answer), yes] {
        if (!alive.expired()) answer(yes);
    });
}

}  // namespace plat
