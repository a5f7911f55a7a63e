#pragma once

#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace plat {

enum class AutoSize { None, Left, Center, Right };

// A text box laid out with the font's metrics: line feeds, optional word wrap, alignment in the
// box, autosize, and the box of every character. Local (0,0) is the box's top-left corner.
class TextField : public DisplayObject {
public:
    TextField();

    void setText(const std::string& utf8);
    const std::string& text() const { return text_; }
    void setFormat(const TextFormat& f);
    const TextFormat& format() const { return format_; }
    void setBox(double width, double height);
    double boxWidth() const { return boxWidth_; }
    double boxHeight() const { return boxHeight_; }
    void setWordWrap(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setMultiline(bool on);
    void setAutoSize(AutoSize a);
    AutoSize autoSize() const { return autoSize_; }
    // Vertical scroll of the content inside the box, in design units (0 = top); content
    // outside the box is clipped when clipToBox is on.
    void setScrollY(double s);
    double scrollY() const { return scrollY_; }
    bool clipToBox = false;

    struct Line {
        std::string text;
        int firstChar = 0;  // index of its first code point in the whole text
        int numChars = 0;
        double x = 0, y = 0, width = 0, height = 0;  // local units
        std::vector<double> charX;  // left edge of each code point, local units
        std::vector<double> charW;
    };
    const std::vector<Line>& lines() const;
    int numLines() const { return static_cast<int>(lines().size()); }
    double textWidth() const;
    double textHeight() const;
    int length() const;  // code points
    // Box of the code point at index in local units; empty Rect for an index outside the text
    // or a line feed.
    Rect getCharBoundaries(int index) const;

    Rect contentBounds() const override;
    bool hitShapeLocal(double lx, double ly) const override;
    const char* kind() const override { return "text"; }

private:
    void layout() const;
    std::string text_;
    TextFormat format_;
    double boxWidth_ = 100, boxHeight_ = 30;
    bool wordWrap_ = false;
    bool multiline_ = true;
    AutoSize autoSize_ = AutoSize::None;
    double scrollY_ = 0;
    mutable bool dirty_ = true;
    mutable std::vector<Line> lines_;
    mutable double textWidth_ = 0, textHeight_ = 0;
    mutable double boxX_ = 0;  // autosize may move the box's left edge
};

}  // namespace plat
