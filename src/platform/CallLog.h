#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace plat {

// Every service call and HTTP request, in order, as the automation interface's `dump` shows
// them ({service, op, args}). The recording services and the HTTP client append here.
class CallLog {
  public:
    struct Call {
        std::string service;
        std::string op;
        nlohmann::json args;
    };

    void record(std::string service, std::string op,
                nlohmann::json args = nlohmann::json::array()) {
        calls_.push_back({std::move(service), std::move(op), std::move(args)});
    }
    const std::vector<Call>& calls() const { return calls_; }
    // Hands out what was recorded since the last take.
    std::vector<Call> take() {
        std::vector<Call> out;
        out.swap(calls_);
        return out;
    }
    static nlohmann::json toJson(const std::vector<Call>& calls) {
        nlohmann::json a = nlohmann::json::array();
        for (auto& c : calls) a.push_back({{"service", c.service}, {"op", c.op}, {"args", c.args}});
        return a;
    }

  private:
    std::vector<Call> calls_;
};

}  // namespace plat
