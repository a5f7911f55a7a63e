/*
 * Keeps the ordered child list and the parent links in step, and answers bounds and hit queries by
 * recursing through the children. The list holds plain pointers and owns nothing, so each path
 * that drops a child also clears its parent_. Bounds carry a matrix down the tree, while hit tests
 * carry a point down by inverting each child's transform.
 */
#include "platform/display/Container.h"

#include <algorithm>

namespace plat {

namespace {

Rect unite(const Rect& a, const Rect& b) {
    // An empty box is skipped so that a child with no content cannot stretch the union toward its
    // position.
    if (b.isEmpty()) return a;
    if (a.isEmpty()) return b;
    return a.united(b);
}

}  // namespace

Container::~Container() {
    // Children may outlive the container, and their destructors call removeChild through parent_,
    // so the link must be cleared here.
    for (DisplayObject* c : children_) c->parent_ = nullptr;
    children_.clear();
}

DisplayObject* Container::addChild(DisplayObject* child) {
    return addChildAt(child, numChildren());
}

DisplayObject* Container::addChildAt(DisplayObject* child, int index) {
    if (!child || child == this) return child;
    // Refuse to make an ancestor its own descendant: the tree would become a loop.
    for (const DisplayObject* a = this; a; a = a->parent_) {
        if (a == child) return child;
    }
    if (child->parent_) child->parent_->removeChild(child);
    // Clamped after the child has left its old parent, as that may be this container. Re-adding A
    // to A, B, C through addChild passes index 3, which becomes 2 and gives B, C, A.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    return child;
}

void Container::removeChild(DisplayObject* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
}

void Container::removeChildren() {
    for (DisplayObject* c : children_) c->parent_ = nullptr;
    children_.clear();
}

bool Container::contains(const DisplayObject* child) const {
    return getChildIndex(child) >= 0;
}

int Container::getChildIndex(const DisplayObject* child) const {
    auto it = std::find(children_.begin(), children_.end(), child);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0) return;
    children_.erase(children_.begin() + from);
    // The index counts positions with the child already taken out, so the last valid one is the
    // shortened list's size.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
}

DisplayObject* Container::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

DisplayObject* Container::getChildByName(const std::string& childName) const {
    for (DisplayObject* c : children_) {
        if (c->name == childName) return c;
    }
    return nullptr;
}

Rect Container::contentBounds() const {
    return boundsUnder(Matrix{});
}

Rect Container::boundsUnder(const Matrix& m) const {
    Rect r = ownBoundsUnder(m);
    // The child's matrix is on the right: its own transform applies first, then m.
    for (const DisplayObject* c : children_) r = unite(r, c->boundsUnder(m * c->localMatrix()));
    return r;
}

Rect Container::ownBoundsUnder(const Matrix&) const {
    return {};
}

bool Container::hitShapeLocal(double lx, double ly) const {
    // Goes from top to bottom and stops at the first hit.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Point p = (*it)->localMatrix().inverted().apply({lx, ly});
        if ((*it)->hitShapeLocal(p.x, p.y)) return true;
    }
    return false;
}

void Container::walk(const std::function<void(DisplayObject&)>& fn) {
    fn(*this);
    // A copy, so the callback may add or remove children without upsetting the walk.
    std::vector<DisplayObject*> list = children_;
    // A child removed during the walk is still visited, so it must stay alive until the loop ends.
    for (DisplayObject* c : list) {
        if (auto* k = dynamic_cast<Container*>(c)) {
            k->walk(fn);
        } else {
            fn(*c);
        }
    }
}

}  // namespace plat
