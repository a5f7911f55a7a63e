#pragma once

#include <functional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat {

// A display object holding an ordered list of children, drawn bottom (index 0) to top.
class Container : public DisplayObject {
  public:
    Container() = default;
    ~Container() override;

    // Adds on top; an object already here moves to the top; one elsewhere leaves its old parent.
    DisplayObject* addChild(DisplayObject* child);
    DisplayObject* addChildAt(DisplayObject* child, int index);
    // Removes a child of this container; anything else is ignored.
    void removeChild(DisplayObject* child);
    void removeChildren();
    bool contains(const DisplayObject* child) const;      // direct child
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* getChildAt(int index) const;
    // First direct child with that instance name.
    DisplayObject* getChildByName(const std::string& childName) const;
    const std::vector<DisplayObject*>& children() const { return children_; }

    Rect contentBounds() const override;
    Rect boundsUnder(const Matrix& m) const override;
    bool hitShapeLocal(double lx, double ly) const override;
    const char* kind() const override { return "container"; }

    // Depth-first walk, this first, then children bottom to top.
    void walk(const std::function<void(DisplayObject&)>& fn);

  protected:
    // The container's own drawing under m, below its children (nothing for a plain container).
    virtual Rect ownBoundsUnder(const Matrix& m) const;

  private:
    std::vector<DisplayObject*> children_;
};

}  // namespace plat
