/*
 * Keeps the answer callbacks of shown alerts on a stack until the script closes them, and delivers
 * each answer through the event queue.
 */
#include "platform/services/RecordingAlertService.h"

namespace plat {

bool RecordingAlertService::isAvailable() {
    calls_.record("alert", "isAvailable");
    return available_;
}

void RecordingAlertService::show(const std::string& title, const std::string& message,
                                 const std::string& yesLabel, const std::string& noLabel,
                                 Answer answer) {
    calls_.record("alert", "show", {title, message, yesLabel, noLabel});
    // An alert that cannot be shown answers no at once, as the desktop's does.
    if (!available_) {
        post(std::move(answer), false);
        return;
    }
    open_.push_back(std::move(answer));
}

bool RecordingAlertService::answer(bool yes) {
    if (open_.empty()) return false;
    // Taken from the back: with alerts A and then B open, the first answer goes to B and the next
    // to A.
    Answer a = std::move(open_.back());
    open_.pop_back();
    post(std::move(a), yes);
    return true;
}

void RecordingAlertService::post(Answer answer, bool yes) {
    // An alert shown without a callback still opens and closes like the others; it just has
    // nothing to queue.
    if (!answer) return;
    events_.post([alive = std::weak_ptr<bool>(alive_), answer = std::move(answer), yes] {
        if (!alive.expired()) answer(yes);
    });
}

}  // namespace plat
