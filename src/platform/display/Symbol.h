#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

namespace plat {

// A number of a frame's SVG template, keyframed across frames: piecewise linear between
// keyframes, held before the first and after the last.
struct SymbolVar {
    std::vector<std::pair<int, double>> keys;  // (frame, value), sorted by frame
    std::vector<std::string> steps;            // or one text per frame (clamped to the last)
    std::string valueAt(int frame) const;
    double numberAt(int frame) const;
};

// A named child placed by a symbol: a clip of another symbol or a text field, present on the
// frames firstFrame..lastFrame.
struct SymbolChild {
    enum class Kind { Clip, Text };
    Kind kind = Kind::Clip;
    std::string name;
    std::string symbol;  // Kind::Clip
    int firstFrame = 1;
    int lastFrame = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    // Position, opacity, uniform scale and rotation keyframed across the parent's frames (keys
    // empty: the fixed values above), so a part can move, fade, grow or spin without the parent
    // redrawing all of its own drawing.
    SymbolVar xKeys, yKeys, alphaKeys, scaleKeys, rotationKeys;
    // Kind::Text
    TextFormat format;
    double boxWidth = 100, boxHeight = 30;  // the box's top-left is (x, y)
    std::string text;
    bool wordWrap = false;
    bool multiline = true;
    std::string autoSize = "none";  // none | left | center | right
};

// One library symbol as the manifest describes it.
struct Symbol {
    std::string name;
    std::string sourceFile;           // manifest file it came from, for messages
    double width = 0, height = 0;     // the drawing's box in design units
    double originX = 0, originY = 0;  // registration point inside that box (local 0,0)
    int frames = 1;
    bool playing = false;  // self-playing: loops on its own
    // SVG per frame: either one template for all frames or one per frame (the last repeats).
    std::vector<std::string> svg;
    std::map<std::string, SymbolVar> vars;
    std::vector<SymbolChild> children;
    // Optional separate hit shape (SVG, same box) for drawn-shape tests.
    std::optional<std::string> hitSvg;

    // The SVG text of a frame with its template numbers filled in; empty when it draws nothing.
    std::string frameSvg(int frame) const;
    // Whether the frame has a drawing of its own (a pure holder of children has none).
    bool drawsFrame(int frame) const;
    // The name inside "{{ name }}", spaces trimmed; the loader checks names the same way.
    static std::string trimmedPlaceholder(const std::string& inner);
    // The local box of the drawing: (-originX, -originY, width, height).
    Rect drawingBox() const { return {-originX, -originY, width, height}; }
};

}  // namespace plat
