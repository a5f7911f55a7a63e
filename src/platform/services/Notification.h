#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace plat {

// One local notification as handed to the notification service.
struct Notification {
    int id = 0;
    std::string title;
    std::string body;
    double delaySeconds = 0;  // from the moment of scheduling
    int repeatInterval = 0;   // the service's repeat-interval code
    bool vibrate = false;
    bool sound = false;
    std::string iconType;
    int count = 0;

    nlohmann::json toJson() const {
        return {{"id", id},
                {"title", title},
                {"body", body},
                {"delaySeconds", delaySeconds},
                {"repeatInterval", repeatInterval},
                {"vibrate", vibrate},
                {"sound", sound},
                {"iconType", iconType},
                {"count", count}};
    }
};

}  // namespace plat
