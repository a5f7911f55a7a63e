#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/RawInput.h"

namespace plat {

class Stage;

// Turns window-system events into the game's input passes. In device mode presses come from
// touches (SDL makes the mouse touch too) and the pointer from mouse motion (SDL moves it with
// the touch too); otherwise presses come from the mouse buttons and touches are ignored.
class InputMapper {
  public:
    // The stage gives the pixel-to-design mapping and keeps the pointer position.
    InputMapper(Stage& stage, bool deviceMode) : stage_(stage), deviceMode_(deviceMode) {}

    // Lines a wheel notch scrolls, as desktops scroll text.
    static constexpr int kLinesPerNotch = 3;

    bool deviceMode() const { return deviceMode_; }
    // The passes one raw event makes, in order; also moves the stage's pointer (mouseX/mouseY).
    std::vector<InputEvent> map(const RawInput& raw);

    // nullopt for events the game does not read. Finger positions, which SDL gives as fractions
    // of the window, become pixels of a window of windowW x windowH.
    static std::optional<RawInput> fromSdl(const SDL_Event& event, int windowW, int windowH);
    // Call before creating the window: in device mode the mouse then also makes touches.
    static void configureSdlHints(bool deviceMode);
    // Escape, Backspace and the Android back key.
    static bool isBackKey(int key);
    // A design coordinate cut toward zero to a whole unit, clamped to the int32 range.
    static std::int32_t toDesignUnit(double v);

  private:
    // A Move first when the point is not where the pointer is; then the pointer is there.
    void pointerTo(double px, double py, std::vector<InputEvent>& out);
    InputEvent at(InputEvent::Kind kind) const;

    Stage& stage_;
    bool deviceMode_;
    std::optional<std::int64_t> finger_;  // the touch that made the press, while it is down
};

}  // namespace plat
