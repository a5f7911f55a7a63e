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
    // Space between the box's edges and the text, as in the familiar text field; autosize
    // leaves it around the text too.
    static constexpr double kGutter = 2;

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
    // Kept for the manifest's sake: text set by the program breaks at its line feeds either way,
    // as the familiar dynamic text field does; it only matters for typed input.
    void setMultiline(bool on);
    bool multiline() const { return multiline_; }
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
        std::vector<double> charX;                   // left edge of each code point, local units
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
    // The box as laid out: the set box, or the one autosize made (its left edge may move).
    Rect textBox() const;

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
    mutable double laidW_ = 0, laidH_ = 0;
};

}  // namespace plat
