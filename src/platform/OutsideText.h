#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace plat {

// Deepest nesting of arrays and objects (or XML elements) accepted from outside: far above
// anything our feeds or stores hold, far below what a recursive walk could survive.
inline constexpr int kMaxDocumentDepth = 64;

// Whether the arrays and objects of JSON text nest no deeper than maxDepth. Brackets inside
// strings do not count; malformed text may pass, and is then refused by the parser itself.
bool jsonNestingWithin(std::string_view text, int maxDepth = kMaxDocumentDepth);

// Text from outside made safe for one log line: control characters become visible escapes
// (\n, \r, \t, \xNN; C1 controls, line and paragraph separators and bidirectional embeddings,
// overrides and isolates as \uNNNN), so a hostile field can neither break a line, drive a
// terminal nor reorder how the rest of the line reads.
std::string escapeControls(std::string_view text);

// JSON text that never throws: invalid UTF-8 in strings becomes U+FFFD.
std::string dumpJson(const nlohmann::json& value, int indent = -1);

}  // namespace plat
