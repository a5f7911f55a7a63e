#pragma once

#include <string>
#include <utility>
#include <vector>

// The terms of service in the twelve languages of the terms window, in its flag order: English,
// Spanish, French, German, Italian, Dutch, Portuguese, Swedish, Indonesian, Polish, Russian and
// Turkish. Bodies are plain text, one paragraph, heading or list item per line.
class TarrowbyAndroid_TermsText {
  public:
    static constexpr int LANGUAGES = 12;

    TarrowbyAndroid_TermsText() = delete;

    // "" or an empty body for a language outside 0..11.
    static const char* title(int language);
    static std::string body(int language);
    // Every [title, body] pair in flag order.
    static std::vector<std::pair<std::string, std::string>> table();
};
