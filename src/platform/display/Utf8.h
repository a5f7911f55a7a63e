#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// UTF-8 to code points; text is indexed by code point throughout the display tree.
class Utf8 {
  public:
    // A malformed byte becomes U+FFFD and decoding goes on with the next byte.
    static std::vector<std::uint32_t> decode(const std::string& s);
    // Byte offset where each code point starts, plus the end offset as the last entry.
    static std::vector<size_t> offsets(const std::string& s);
    // A-Z lowered to a-z, every other byte left as it is (lower-casing for display never
    // touches letters beyond ASCII).
    static std::string asciiLower(std::string s);
};

}  // namespace plat
