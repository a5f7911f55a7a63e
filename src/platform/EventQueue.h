#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace plat {

// Platform events (HTTP completions, picture loads, service reports, sound completions) wait here
// until the game thread delivers them at the start of a tick, each as its own pass, in arrival
// order. Posting is thread-safe because the audio callback posts from its own thread.
class EventQueue {
  public:
    using Event = std::function<void()>;

    void post(Event e) {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.push_back(std::move(e));
    }

    // Delivers the events queued before the call; events posted while delivering wait for the
    // next tick.
    void deliver() {
        std::deque<Event> batch;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            batch.swap(events_);
        }
        for (auto& e : batch) e();
    }

    bool empty() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_.empty();
    }

  private:
    mutable std::mutex mutex_;
    std::deque<Event> events_;
};

}  // namespace plat
