/*
 * Walks UTF-8 text one sequence at a time. decode and offsets both step with next, so entry i of
 * each describes the same code point even in malformed text; a change to the stepping must reach
 * both.
 */
#include "platform/display/Utf8.h"

namespace plat {

namespace {

// Length of the sequence starting at s[i] and its code point; 1 byte and U+FFFD when malformed.
size_t next(const std::string& s, size_t i, std::uint32_t* cp) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // The lead byte's high bits give the length; a stray continuation byte gives 0.
    size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 1) {
        *cp = c;
        return 1;
    }
    if (len == 0 || i + len > s.size()) {
        *cp = 0xFFFD;
        return 1;
    }
    // The mask keeps the lead byte's payload: for E2 82 AC it leaves 2, and the loop builds 0x82,
    // then 0x20AC.
    std::uint32_t v = c & (0x7F >> len);
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) {
            *cp = 0xFFFD;
            // Only the lead byte is consumed, so a good character right after a broken sequence is
            // still read.
            return 1;
        }
        v = (v << 6) | (b(i + k) & 0x3F);
    }
    *cp = v;
    return len;
}

}  // namespace

std::vector<std::uint32_t> Utf8::decode(const std::string& s) {
    std::vector<std::uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        std::uint32_t cp;
        i += next(s, i, &cp);
        out.push_back(cp);
    }
    return out;
}

std::vector<size_t> Utf8::offsets(const std::string& s) {
    std::vector<size_t> out;
    out.reserve(s.size() + 1);
    for (size_t i = 0; i < s.size();) {
        out.push_back(i);
        std::uint32_t cp;
        i += next(s, i, &cp);
    }
    out.push_back(s.size());
    return out;
}

std::string Utf8::asciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace plat
