/*
 * Lays text out into lines and answers questions about sizes, lines and character boxes from that
 * cached result. A setter that changes a value marks the layout dirty and calls touch(); getters
 * that depend on the layout call layout() first, which returns at once when nothing has changed.
 * One pass cuts the text into runs, measures them, lets autosize settle the box and only then
 * places the lines. Indices count code points of the whole text, not bytes.
 */
#include "platform/display/TextField.h"

#include <algorithm>

#include "platform/display/Fonts.h"
#include "platform/display/Utf8.h"

namespace plat {

namespace {

bool isBreak(std::uint32_t c) {
    return c == '\n' || c == '\r';
}

}  // namespace

TextField::TextField() = default;

void TextField::setText(const std::string& utf8) {
    if (utf8 == text_) return;
    text_ = utf8;
    dirty_ = true;
    touch();
}

void TextField::setFormat(const TextFormat& f) {
    if (f == format_) return;
    format_ = f;
    dirty_ = true;
    touch();
}

void TextField::setBox(double width, double height) {
    if (width == boxWidth_ && height == boxHeight_) return;
    boxWidth_ = width;
    boxHeight_ = height;
    dirty_ = true;
    touch();
}

void TextField::setWordWrap(bool on) {
    if (on == wordWrap_) return;
    wordWrap_ = on;
    dirty_ = true;
    touch();
}

void TextField::setMultiline(bool on) {
    if (on == multiline_) return;
    multiline_ = on;
    dirty_ = true;
    touch();
}

void TextField::setAutoSize(AutoSize a) {
    if (a == autoSize_) return;
    autoSize_ = a;
    dirty_ = true;
    touch();
}

// Scrolling needs a new layout because each line's y already includes the scroll.
void TextField::setScrollY(double s) {
    if (s == scrollY_) return;
    scrollY_ = s;
    dirty_ = true;
    touch();
}

const std::vector<TextField::Line>& TextField::lines() const {
    layout();
    return lines_;
}

double TextField::textWidth() const {
    layout();
    return textWidth_;
}

double TextField::textHeight() const {
    layout();
    return textHeight_;
}

int TextField::length() const {
    return static_cast<int>(Utf8::decode(text_).size());
}

void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    lines_.clear();

    const Fonts::LineMetrics lm = Fonts::lineMetrics(format_);
    const double lineH = lm.lineSkip + format_.leading;
    const std::vector<std::uint32_t> cps = Utf8::decode(text_);
    // Has one entry more than cps, so at[n] is valid and marks the end of the text.
    const std::vector<size_t> at = Utf8::offsets(text_);
    const int n = static_cast<int>(cps.size());
    const double avail = boxWidth_ - 2 * kGutter;

    // Each laid-out line is a run of code points with their advances; alignment comes later,
    // once autosize has settled the box.
    struct Run {
        int first, count;
        std::vector<double> adv;
        double width;  // without trailing spaces, which hang past the edge
    };
    std::vector<Run> runs;
    // first indexes the whole text, while advFrom indexes the advances of the current paragraph.
    auto emit = [&](int first, int count, const std::vector<double>& adv, int advFrom) {
        Run r{first, count, {adv.begin() + advFrom, adv.begin() + advFrom + count}, 0};
        // Trailing spaces keep their advances, and so their character boxes, but do not count in
        // the width: "ab  " is centred just as "ab" is.
        int visible = count;
        while (visible > 0 && cps[first + visible - 1] == ' ') --visible;
        for (int k = 0; k < visible; ++k) r.width += r.adv[k];
        runs.push_back(std::move(r));
    };

    int p = 0;
    // Each pass emits a paragraph even when it is empty, so empty text gives one line and "a\n"
    // gives two.
    while (true) {
        int e = p;
        while (e < n && !isBreak(cps[e])) ++e;
        std::string para = text_.substr(at[p], at[e] - at[p]);
        // The code below indexes adv by code point, so it needs one advance for each code point of
        // para.
        std::vector<double> adv = Fonts::advances(format_, para);
        const int m = e - p;
        if (!wordWrap_) {
            emit(p, m, adv, 0);
        } else {
            int start = 0;
            // The body runs before the test so that an empty paragraph still makes its line.
            do {
                double w = 0;
                int lastBreak = -1, i = start, end = m;
                for (; i < m; ++i) {
                    std::uint32_t c = cps[p + i];
                    // A space never starts a new line; it hangs past the edge. The i > start test
                    // puts at least one code point on each line, so the loop ends even in a box
                    // narrower than a glyph.
                    if (c != ' ' && i > start && w + adv[i] > avail) {
                        // Breaks after the last space, or inside the word if the line has none.
                        // With avail 50 and advances of 10, "abc defgh" overflows at "e" and
                        // splits into "abc " and "defgh".
                        end = lastBreak > start ? lastBreak : i;
                        break;
                    }
                    w += adv[i];
                    if (c == ' ') lastBreak = i + 1;
                }
                emit(p + start, end - start, adv, start);
                start = end;
            } while (start < m);
        }
        if (e >= n) break;
        // A CR LF pair is one break.
        p = e + ((cps[e] == '\r' && e + 1 < n && cps[e + 1] == '\n') ? 2 : 1);
    }

    textWidth_ = 0;
    for (const Run& r : runs) textWidth_ = std::max(textWidth_, r.width);
    textHeight_ = lineH * static_cast<double>(runs.size());

    laidW_ = boxWidth_;
    laidH_ = boxHeight_;
    boxX_ = 0;
    if (autoSize_ != AutoSize::None) {
        laidH_ = textHeight_ + 2 * kGutter;
        // Wrapped text was broken to fit boxWidth_, so only its height adapts. Unwrapped, a box
        // 100 wide around text 56 wide becomes 60 wide, with its left edge at 20 for Center and 40
        // for Right.
        if (!wordWrap_) {
            laidW_ = textWidth_ + 2 * kGutter;
            if (autoSize_ == AutoSize::Center) boxX_ = (boxWidth_ - laidW_) / 2;
            if (autoSize_ == AutoSize::Right) boxX_ = boxWidth_ - laidW_;
        }
    }

    const double inner = laidW_ - 2 * kGutter;
    const double alignK = format_.align == TextAlign::Center  ? 0.5
                          : format_.align == TextAlign::Right ? 1.0
                                                              : 0.0;
    double y = kGutter - scrollY_;
    for (Run& r : runs) {
        Line l;
        l.text = text_.substr(at[r.first], at[r.first + r.count] - at[r.first]);
        l.firstChar = r.first;
        l.numChars = r.count;
        l.width = r.width;
        l.height = lineH;
        // The max keeps a line wider than the box at the left gutter instead of pushing it out to
        // the left. With inner 96 and a width of 56, centring adds 20.
        l.x = boxX_ + kGutter + std::max(0.0, inner - r.width) * alignK;
        l.y = y;
        double cx = l.x;
        l.charX.reserve(r.count);
        // The advances move into the line here, so r.adv must not be read after this.
        l.charW = std::move(r.adv);
        for (double a : l.charW) {
            l.charX.push_back(cx);
            cx += a;
        }
        y += lineH;
        lines_.push_back(std::move(l));
    }
}

Rect TextField::getCharBoundaries(int index) const {
    layout();
    for (const Line& l : lines_) {
        // Line breaks belong to no line, so their index matches nothing and falls through to the
        // empty Rect.
        if (index < l.firstChar || index >= l.firstChar + l.numChars) continue;
        int k = index - l.firstChar;
        // Leading is space between lines, so it is taken off the character's height.
        return {l.charX[k], l.y, l.charW[k], l.height - format_.leading};
    }
    return {};
}

Rect TextField::textBox() const {
    layout();
    return {boxX_, 0, laidW_, laidH_};
}

Rect TextField::contentBounds() const {
    Rect b = textBox();
    return b.isEmpty() ? Rect{} : b;
}

// The whole laid-out box takes the hit, not just the glyphs.
bool TextField::hitShapeLocal(double lx, double ly) const {
    Rect b = textBox();
    return !b.isEmpty() && b.contains(lx, ly);
}

}  // namespace plat
