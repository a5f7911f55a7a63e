#pragma once

#include <cstddef>

namespace plat {

// Limits of every request a client makes; tests shorten the timeouts.
struct HttpOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 20000;
    std::size_t textLimit = 2 * 1024 * 1024;
    std::size_t pictureLimit = 8 * 1024 * 1024;
    // Transfers run at once; a feed that names thousands of pictures must not open thousands
    // of connections.
    std::size_t maxTransfers = 6;
};

}  // namespace plat
