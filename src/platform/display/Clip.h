#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Container.h"
#include "platform/display/Symbol.h"
#include "platform/display/SymbolSource.h"

namespace plat {

class TextField;

// An instance of a library symbol: numbered frames (from 1), the symbol's drawing for the shown
// frame below its named children. Children keep their identity across frame changes; a child
// absent on the shown frame is detached and reported as nullptr.
class Clip : public Container {
  public:
    // Child clips take their symbols from `source`, or from SymbolSource::defaultSource() when
    // it is null; a child symbol found in neither throws std::runtime_error.
    explicit Clip(std::shared_ptr<const Symbol> symbol, const SymbolSource* source = nullptr);
    ~Clip() override;

    const Symbol& symbol() const { return *symbol_; }
    std::shared_ptr<const Symbol> symbolPtr() const { return symbol_; }
    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_->frames; }
    bool isPlaying() const { return playing_; }

    // Frame 0 or less shows frame 1; past the last shows the last. Asking for the shown frame
    // changes nothing.
    void gotoAndStop(int frame);
    // Shows the frame now and advances on its own from the next tick.
    void gotoAndPlay(int frame);
    void play();
    void stop();
    void nextFrame();  // one frame on, stopping at the last
    void prevFrame();

    // A named child of the symbol as it stands on the shown frame, or nullptr.
    DisplayObject* child(const std::string& childName) const;
    Clip* childClip(const std::string& childName) const;
    TextField* childText(const std::string& childName) const;

    // One self-playing step (the stage calls it once per tick for playing clips on stage):
    // the last frame loops to 1.
    void advance();

    bool hitShapeLocal(double lx, double ly) const override;
    std::string symbolName() const override { return symbol_->name; }
    const char* kind() const override { return "clip"; }

    // The tick counter that gotoAndPlay compares with, so a jump shows its frame for the
    // whole tick in which it was made. The stage raises it at the start of every tick.
    static std::uint64_t currentTick;

  protected:
    Rect ownBoundsUnder(const Matrix& m) const override;

  private:
    void showFrame(int frame, bool restartNew);
    // Back to frame 1 and the symbol's own play state, as a fresh instance would be.
    void restart();
    void attachOwned(size_t i);
    int clampFrame(int frame) const;
    std::shared_ptr<const Symbol> symbol_;
    int frame_ = 1;
    bool playing_ = false;
    std::uint64_t jumpTick_ = ~0ull;
    // Owned named children, parallel to symbol_->children.
    std::vector<std::unique_ptr<DisplayObject>> owned_;
    std::vector<bool> present_;  // whether each owned child is on the shown frame
};

}  // namespace plat
