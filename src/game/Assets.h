#pragma once

#include <string>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

// Looking up the named children the code relies on. A child the art lacks is a fault in our own
// files, reported like a missing symbol: one line naming the symbol and the child (exit status 1).
namespace Assets {

[[noreturn]] inline void missing(const plat::Clip& clip, const std::string& child) {
    throw plat::AssetError("assets/library", clip.symbolName(), child, "no such child");
}

inline plat::DisplayObject& child(const plat::Clip& clip, const std::string& name) {
    if (plat::DisplayObject* o = clip.child(name)) return *o;
    missing(clip, name);
}

inline plat::Clip& childClip(const plat::Clip& clip, const std::string& name) {
    if (plat::Clip* o = clip.childClip(name)) return *o;
    missing(clip, name);
}

inline plat::TextField& childText(const plat::Clip& clip, const std::string& name) {
    if (plat::TextField* o = clip.childText(name)) return *o;
    missing(clip, name);
}

}  // namespace Assets
