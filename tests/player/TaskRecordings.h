#pragma once

#include <string>

namespace player {

// The recorded moves of a task class (automation lines), or nullptr.
const char* recordingFor(const std::string& taskClass);

}  // namespace player
