#pragma once

#include "platform/Geometry.h"
#include "platform/display/Container.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

namespace plat {

// Every shown object of a tree, with the matrix it is drawn under, parents before children. The
// root is taken even while hidden: a screen's overlay is made ahead of being shown.
template <typename Fn>
void eachShownObject(const DisplayObject& root, const Matrix& rootParent, Fn fn) {
    auto visit = [&](auto& self, const DisplayObject& o, const Matrix& parent, int depth) -> void {
        if (depth > 32 || (depth > 0 && !o.visible)) return;
        const Matrix m = parent * o.localMatrix();
        fn(o, m);
        if (auto* c = dynamic_cast<const Container*>(&o))
            for (const DisplayObject* child : c->children())
                if (child) self(self, *child, m, depth + 1);
    };
    visit(visit, root, rootParent, 0);
}

// The stage's matrix for a frame drawn before any renderer knows its output: the output is
// taken to be the stage's own screen, as a window's first frame is.
inline Matrix stageMatrixBeforeRender(const Stage& stage) {
    const double ps = stage.pixelScale();
    return {ps, 0, 0, ps, stage.offsetX(), stage.offsetY()};
}

}  // namespace plat
