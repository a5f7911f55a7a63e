/*
 * Builds a live subtree from a symbol and moves it through the symbol's frames. The constructor
 * creates every child once, recursing through makeChild for nested clips, and owned_ keeps them
 * until the clip dies. Jumps, single steps and self-playing all end in showFrame, which applies
 * keyed values and attaches or detaches those same objects. A jump records currentTick in
 * jumpTick_, and advance skips a clip whose two values match, so the counter has to rise between
 * ticks for playback to move on.
 */
#include "platform/display/Clip.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/ShapeSource.h"
#include "platform/display/TextField.h"

namespace plat {

std::uint64_t Clip::currentTick = 0;

namespace {

AutoSize parseAutoSize(const std::string& s) {
    if (s == "left") return AutoSize::Left;
    if (s == "center") return AutoSize::Center;
    if (s == "right") return AutoSize::Right;
    return AutoSize::None;
}

// The same source is handed to nested clips, so a whole symbol tree resolves against one library.
// A missing symbol throws, which abandons the outermost clip under construction too.
std::unique_ptr<DisplayObject> makeChild(const SymbolChild& c, const SymbolSource* source) {
    std::unique_ptr<DisplayObject> o;
    if (c.kind == SymbolChild::Kind::Clip) {
        std::shared_ptr<const Symbol> s = source ? source->find(c.symbol) : nullptr;
        if (!s)
            throw std::runtime_error("child '" + c.name + "': unknown symbol '" + c.symbol + "'");
        o = std::make_unique<Clip>(std::move(s), source);
    } else {
        auto t = std::make_unique<TextField>();
        t->setFormat(c.format);
        t->setBox(c.boxWidth, c.boxHeight);
        t->setWordWrap(c.wordWrap);
        t->setMultiline(c.multiline);
        t->setAutoSize(parseAutoSize(c.autoSize));
        t->setText(c.text);
        o = std::move(t);
    }
    o->name = c.name;
    o->x = c.x;
    o->y = c.y;
    o->scaleX = c.scaleX;
    o->scaleY = c.scaleY;
    o->rotation = c.rotation;
    o->alpha = c.alpha;
    o->visible = c.visible;
    return o;
}

}  // namespace

Clip::Clip(std::shared_ptr<const Symbol> symbol, const SymbolSource* source)
    : symbol_(std::move(symbol)) {
    if (!symbol_) throw std::runtime_error("Clip made without a symbol");
    if (!source) source = SymbolSource::defaultSource();
    playing_ = symbol_->playing;
    owned_.reserve(symbol_->children.size());
    for (const SymbolChild& c : symbol_->children) owned_.push_back(makeChild(c, source));
    // Attaching starts only after every child exists, because attachOwned reads both owned_ and
    // present_ by index.
    present_.assign(owned_.size(), false);
    for (size_t i = 0; i < owned_.size(); ++i) {
        const SymbolChild& c = symbol_->children[i];
        if (c.firstFrame <= 1 && 1 <= c.lastFrame) attachOwned(i);
    }
}

Clip::~Clip() {
    // The children leave this clip as they die; the base then has nothing left to detach.
    owned_.clear();
}

int Clip::clampFrame(int frame) const {
    // The inner max keeps the range valid for a symbol with zero frames, since std::clamp needs
    // its low bound not above its high one.
    return std::clamp(frame, 1, std::max(1, totalFrames()));
}

void Clip::attachOwned(size_t i) {
    // Keep the symbol's list order among the owned children, above anything placed before.
    int index = 0;
    // Searches downward for the nearest present sibling and inserts just above it. With children 0
    // and 2 present, attaching 3 lands right after 2. A sibling that was moved to another parent
    // gives -1 and is passed over; if none is found, the child goes to the bottom.
    for (size_t j = i; j-- > 0;) {
        if (!present_[j]) continue;
        int at = getChildIndex(owned_[j].get());
        if (at >= 0) {
            index = at + 1;
            break;
        }
    }
    addChildAt(owned_[i].get(), index);
    present_[i] = true;
}

void Clip::showFrame(int frame, bool restartNew) {
    frame = clampFrame(frame);
    if (frame == frame_) return;
    frame_ = frame;
    touch();
    for (size_t i = 0; i < owned_.size(); ++i) {
        const SymbolChild& c = symbol_->children[i];
        // A keyed property is overwritten on every frame change, while one without keys keeps
        // whatever value the program last gave it.
        if (!c.xKeys.keys.empty()) owned_[i]->x = c.xKeys.numberAt(frame);
        if (!c.yKeys.keys.empty()) owned_[i]->y = c.yKeys.numberAt(frame);
        if (!c.alphaKeys.keys.empty()) owned_[i]->alpha = c.alphaKeys.numberAt(frame);
        if (!c.rotationKeys.keys.empty()) owned_[i]->rotation = c.rotationKeys.numberAt(frame);
        if (!c.scaleKeys.keys.empty())
            owned_[i]->scaleX = owned_[i]->scaleY = c.scaleKeys.numberAt(frame);
        bool in = c.firstFrame <= frame && frame <= c.lastFrame;
        // A child spanning frames 3 to 5 is left alone going from 4 to 5, and is detached going
        // from 5 to 6.
        if (in == present_[i]) continue;
        if (!in) {
            if (owned_[i]->parent() == this) removeChild(owned_[i].get());
            // Cleared even if the program moved the child elsewhere, so that the next frame in its
            // span attaches it here again.
            present_[i] = false;
            continue;
        }
        attachOwned(i);
        if (restartNew) {
            if (auto* k = dynamic_cast<Clip*>(owned_[i].get())) k->restart();
        }
    }
}

void Clip::restart() {
    playing_ = symbol_->playing;
    // A clip that reappears during a tick shows frame 1 for that whole tick.
    jumpTick_ = currentTick;
    if (frame_ != 1) {
        showFrame(1, true);
    }
    // Children that stayed present through frame 1 restart too: the whole instance is fresh.
    for (size_t i = 0; i < owned_.size(); ++i) {
        if (!present_[i]) continue;
        if (auto* k = dynamic_cast<Clip*>(owned_[i].get())) k->restart();
    }
}

void Clip::gotoAndStop(int frame) {
    playing_ = false;
    showFrame(frame, true);
}

void Clip::gotoAndPlay(int frame) {
    playing_ = true;
    jumpTick_ = currentTick;
    showFrame(frame, true);
}

void Clip::play() {
    // Returning early leaves jumpTick_ alone; otherwise a caller using play() every tick would
    // hold the clip on one frame.
    if (playing_) return;
    playing_ = true;
    // The shown frame has been on screen for this tick already; moving on starts next tick.
    jumpTick_ = currentTick;
}

void Clip::stop() {
    playing_ = false;
}

void Clip::nextFrame() {
    gotoAndStop(frame_ + 1);
}

void Clip::prevFrame() {
    gotoAndStop(frame_ - 1);
}

void Clip::advance() {
    if (!playing_ || jumpTick_ == currentTick) return;
    // With three frames, 3 goes to 1. A one-frame clip asks for frame 1 again, which showFrame
    // ignores.
    showFrame(frame_ >= totalFrames() ? 1 : frame_ + 1, true);
}

DisplayObject* Clip::child(const std::string& childName) const {
    for (size_t i = 0; i < owned_.size(); ++i) {
        // The symbol's own names win: a declared child that is off the shown frame gives nullptr,
        // even if an added object has the same name.
        if (symbol_->children[i].name == childName) return present_[i] ? owned_[i].get() : nullptr;
    }
    // Objects the program added itself are found by instance name.
    return getChildByName(childName);
}

Clip* Clip::childClip(const std::string& childName) const {
    return dynamic_cast<Clip*>(child(childName));
}

TextField* Clip::childText(const std::string& childName) const {
    return dynamic_cast<TextField*>(child(childName));
}

Rect Clip::ownBoundsUnder(const Matrix& m) const {
    if (!symbol_->drawsFrame(frame_)) return {};
    Rect box = symbol_->drawingBox();
    if (box.isEmpty()) return {};
    return m.mapRect(box);
}

bool Clip::hitShapeLocal(double lx, double ly) const {
    bool hasShape = symbol_->drawsFrame(frame_) || symbol_->hitSvg.has_value();
    // The box test comes first, so the alpha lookup runs only for points inside it. A miss still
    // falls through to the children.
    if (hasShape && symbol_->drawingBox().contains(lx, ly)) {
        ShapeSource* src = ShapeSource::installed();
        if (!src || src->alphaAt(*symbol_, frame_, lx, ly) > 0) return true;
    }
    return Container::hitShapeLocal(lx, ly);
}

}  // namespace plat
