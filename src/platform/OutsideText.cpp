/*
 * Handles text from outside: measures JSON nesting in one pass without recursing, rewrites control
 * and reordering characters as visible escapes, and dumps JSON without failing on bad UTF-8.
 */
#include "platform/OutsideText.h"

namespace plat {

bool jsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets in a string are plain text, so only its closing quote matters here; the
        // character after a backslash is skipped, which keeps an escaped quote from ending the
        // string.
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                // With maxDepth 2, [[1]] passes, while the third bracket of [[[1]]] returns false
                // at once and leaves the rest unread.
                if (++depth > maxDepth) return false;
                break;
            case ']':
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    return true;
}

namespace {

// The code point of a character that must not reach a log line raw, encoded in UTF-8 at text[i]
// (its length in length); 0 for anything else. C1 controls, the line and paragraph separators,
// and the bidirectional embeddings, overrides and isolates, which reorder what follows them.
char32_t hiddenCharacter(std::string_view text, std::size_t i, std::size_t& length) {
    // Reads past the end give 0, which fails the tests below, so a sequence cut short counts as
    // nothing hidden.
    const auto byte = [&](std::size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    if (byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
        length = 2;
        return byte(1);
    }
    if (byte(0) != 0xE2 || (byte(1) != 0x80 && byte(1) != 0x81) || (byte(2) & 0xC0) != 0x80)
        return 0;
    // E2 80 AE gives 0x2000 + 0 + 0x2E = 0x202E, the end of the first range.
    const char32_t c = 0x2000 + ((byte(1) & 0x3F) << 6) + (byte(2) & 0x3F);
    if ((c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) {
        length = 3;
        return c;
    }
    return 0;
}

}  // namespace

std::string escapeControls(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        if (const char32_t hidden = c >= 0x80 ? hiddenCharacter(text, i, length) : 0) {
            out += "\\u";
            for (int shift = 12; shift >= 0; shift -= 4) out.push_back(hex[(hidden >> shift) & 15]);
            // The loop's own ++i covers the last byte of the sequence.
            i += length - 1;
            continue;
        }
        // Bytes from 0x80 up pass unchanged here, so ordinary multi-byte UTF-8 stays whole.
        if (c >= 0x20 && c != 0x7f) {
            out.push_back(static_cast<char>(c));
            continue;
        }
        out.push_back('\\');
        switch (c) {
            case '\n':
                out.push_back('n');
                break;
            case '\r':
                out.push_back('r');
                break;
            case '\t':
                out.push_back('t');
                break;
            default:
                out.push_back('x');
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string dumpJson(const nlohmann::json& value, int indent) {
    // The false keeps non-ASCII characters as UTF-8 instead of turning them into escapes.
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plat
