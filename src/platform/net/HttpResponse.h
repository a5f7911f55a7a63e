#pragma once

#include <string>

namespace plat {

// What a finished GET hands its caller: ok when the transfer succeeded with a 2xx status.
struct HttpResponse {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

}  // namespace plat
