/*
 * Supplies the tree node's coordinate conversions, bounds and hit tests, all derived from the
 * parent_ chain and the transform fields at the time of the call. Nothing is cached, so a moved
 * ancestor shows up in the next query.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Container.h"
#include "platform/display/Stage.h"

namespace plat {

DisplayObject::~DisplayObject() {
    if (parent_) parent_->removeChild(this);
}

Stage* DisplayObject::stage() const {
    const DisplayObject* top = this;
    while (top->parent_) top = top->parent_;
    // Gives nullptr when the topmost ancestor is not a Stage, as in a detached subtree.
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(top));
}

Matrix DisplayObject::localMatrix() const {
    return Matrix::fromTransform(x, y, scaleX, scaleY, rotation);
}

Matrix DisplayObject::stageMatrix() const {
    Matrix m;
    // The stage's own units are the design units, so its transform never enters the chain.
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (dynamic_cast<const Stage*>(o)) break;
        // Each ancestor multiplies on the left, so the innermost transform applies first. An
        // object at x 10 in a parent at x 100 with scale 2 has its origin at 120.
        m = o->localMatrix() * m;
    }
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return stageMatrix().apply(p);
}

Point DisplayObject::globalToLocal(Point p) const {
    return stageMatrix().inverted().apply(p);
}

Rect DisplayObject::boundsUnder(const Matrix& m) const {
    Rect c = contentBounds();
    if (c.isEmpty()) return {};
    return m.mapRect(c);
}

Rect DisplayObject::getBounds() const {
    return boundsUnder(stageMatrix());
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    if (!space) return getBounds();
    // Goes from own units to stage units, then back into the units of space.
    return boundsUnder(space->stageMatrix().inverted() * stageMatrix());
}

double DisplayObject::width() const {
    return boundsUnder(localMatrix()).width;
}

double DisplayObject::height() const {
    return boundsUnder(localMatrix()).height;
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        // This is the upright box in stage units, so the empty corners around a rotated object
        // count as hits.
        Rect b = getBounds();
        return !b.isEmpty() && b.contains(stageX, stageY);
    }
    Point p = globalToLocal({stageX, stageY});
    return hitShapeLocal(p.x, p.y);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    Rect a = getBounds(), b = other.getBounds();
    return !a.isEmpty() && !b.isEmpty() && a.intersects(b);
}

}  // namespace plat
