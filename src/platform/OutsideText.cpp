/*
 * Guards text that crosses the program's edge. The nesting check is a flat scan with a counter, so
 * deep input costs no stack and can be turned away before a recursive parser sees it. The other
 * two functions turn text or JSON values into printable output.
 */
#include "platform/OutsideText.h"

namespace plat {

bool jsonNestingWithin(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string.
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
                // With maxDepth 1, "[[" brings depth to 2 at the second bracket and fails there,
                // without reading the rest.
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

std::string escapeControls(std::string_view text) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    // Unsigned, so bytes from 0x80 up compare as large values and UTF-8 sequences pass unchanged.
    for (unsigned char c : text) {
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
                // High four bits first, then low: byte 0x1b gives digits 1 and b, written \x1b.
                out.push_back(hex[c >> 4]);
                out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string dumpJson(const nlohmann::json& value, int indent) {
    return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace plat
