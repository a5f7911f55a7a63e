#pragma once

#include <cstdint>
#include <string>

#include "platform/Geometry.h"

namespace plat {

class Container;
class Stage;

// A node of the display tree. Positions are in the parent's units; the stage's units are design
// units (640 x 960 design area). Objects do not own each other: whoever creates an object owns
// it, and an object that dies leaves its parent on its own.
class DisplayObject {
  public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // Instance name: the automation interface finds objects by it.
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  // degrees, clockwise
    double alpha = 1;
    bool visible = true;
    // An overlay that may come in a frame or two late rather than stall the frame it appears
    // in: while some of its art is still being rasterised off the frame, a renderer with worker
    // threads leaves it out (with every other such overlay appearing beside it, for a few
    // frames at most) and shows it whole once its art is in. Once shown, it is drawn as usual.
    bool showWhenReady = false;
    // A modal's translucent backdrop over the whole screen: while what lies beneath it (the
    // backdrop included) draws the same from one frame to the next, the renderer composes it
    // once and reuses that picture, so a still modal costs its own size, not a screen of
    // blending, each frame.
    bool dimmer = false;

    Container* parent() const { return parent_; }
    Stage* stage() const;
    bool onStage() const { return stage() != nullptr; }

    // Local transform (position, scale, rotation) and the transform into stage units.
    Matrix localMatrix() const;
    Matrix stageMatrix() const;
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Box of the content in the object's own units, children included. Empty for an object with
    // nothing to show.
    virtual Rect contentBounds() const = 0;
    // Bounds of the transformed content in stage units (or in the topmost ancestor's units when
    // the object is not on the stage).
    Rect getBounds() const;
    // Bounds in the coordinate space of `space` (nullptr: stage units).
    Rect getBounds(const DisplayObject* space) const;
    // Size in the parent's units, like the familiar width/height properties.
    double width() const;
    double height() const;
    // Box of the content carried through m (own units -> target units). Containers map each
    // child's content on its own, so a rotated group gets the tight box of its parts.
    virtual Rect boundsUnder(const Matrix& m) const;

    // Point in stage units. By bounds unless shapeFlag, then by the drawn pixels. Visibility and
    // opacity are ignored.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Box against box, in stage units.
    bool hitTestObject(const DisplayObject& other) const;

    // Drawn-shape test at a point in the object's own units; containers ask their children.
    virtual bool hitShapeLocal(double lx, double ly) const = 0;

    // What the automation interface reports as the object's symbol ("" for plain objects).
    virtual std::string symbolName() const { return {}; }
    virtual const char* kind() const = 0;

    // Bumps whenever something that changes the drawing changes (renderers cache by it).
    std::uint64_t revision() const { return revision_; }

  protected:
    void touch() { ++revision_; }

  private:
    friend class Container;
    Container* parent_ = nullptr;
    std::uint64_t revision_ = 0;
};

}  // namespace plat
