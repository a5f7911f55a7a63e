#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace plat {

// The subscribers of one service report. Every subscription counts on its own, so subscribing
// twice hears every report twice, as the game's callers expect of a device's listeners.
template <typename... Args>
class Listeners {
  public:
    using Callback = std::function<void(Args...)>;

    int add(Callback callback) {
        entries_.push_back({++lastId_, std::move(callback)});
        return lastId_;
    }
    void remove(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    bool empty() const { return entries_.empty(); }

    // Walks a copy so a listener may subscribe or unsubscribe while being called; a listener
    // removed by an earlier one in the same walk is not called.
    void call(Args... args) {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            bool present = std::any_of(entries_.begin(), entries_.end(),
                                       [&](const Entry& x) { return x.id == e.id; });
            if (present && e.callback) e.callback(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Callback callback;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace plat
