#pragma once

#include <string>

namespace plat {

// What the installed-application lookup knows of one installed package.
struct AppRecord {
    std::string applicationName;
    std::string packageName;
    std::string versionCode;
    std::string versionName;
};

}  // namespace plat
