#include "platform/input/InputMapper.h"

#include <SDL_hints.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/display/Stage.h"

namespace plat {

namespace {

// Points that come back from design units through pixels land a rounding error off the unit
// they started from; they count as that unit, so truncation does not drop a whole unit.
constexpr double kSnap = 1e-6;

bool samePoint(double ax, double ay, double bx, double by) {
    return std::abs(ax - bx) < kSnap && std::abs(ay - by) < kSnap;
}

// SDL's touch fractions are floats: rounding to a hundredth of a pixel gives back the mouse's
// whole pixel when the touch was made from the mouse, so it lands on the pointer's own point.
double fingerPixel(float fraction, int size) {
    return std::round(static_cast<double>(fraction) * size * 100.0) / 100.0;
}

}  // namespace

std::int32_t InputMapper::toDesignUnit(double v) {
    if (std::isnan(v)) return 0;
    double r = std::round(v);
    if (std::abs(v - r) < kSnap) v = r;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(v, lo, hi)));
}

bool InputMapper::isBackKey(int key) {
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

InputEvent InputMapper::at(InputEvent::Kind kind) const {
    InputEvent e;
    e.kind = kind;
    e.x = toDesignUnit(stage_.mouseX);
    e.y = toDesignUnit(stage_.mouseY);
    return e;
}

void InputMapper::pointerTo(double px, double py, std::vector<InputEvent>& out) {
    Point d = stage_.pixelToDesign(px, py);
    if (samePoint(d.x, d.y, stage_.mouseX, stage_.mouseY)) return;
    stage_.mouseX = d.x;
    stage_.mouseY = d.y;
    out.push_back(at(InputEvent::Move));
}

std::vector<InputEvent> InputMapper::map(const RawInput& raw) {
    std::vector<InputEvent> out;
    switch (raw.kind) {
        case RawInput::MouseMove: {
            // Every motion is a move pass, even one that stays inside the same design unit.
            Point d = stage_.pixelToDesign(raw.px, raw.py);
            stage_.mouseX = d.x;
            stage_.mouseY = d.y;
            out.push_back(at(InputEvent::Move));
            break;
        }
        case RawInput::MouseDown:
        case RawInput::MouseUp:
            if (deviceMode_) break;
            pointerTo(raw.px, raw.py, out);
            out.push_back(
                at(raw.kind == RawInput::MouseDown ? InputEvent::Press : InputEvent::Release));
            break;
        case RawInput::FingerDown:
            // One pointer: a second finger landing while the first is down is not a press. The
            // same finger landing again means its lift was lost, so it presses afresh.
            if (!deviceMode_ || (finger_ && *finger_ != raw.finger)) break;
            finger_ = raw.finger;
            pointerTo(raw.px, raw.py, out);
            out.push_back(at(InputEvent::Press));
            break;
        case RawInput::FingerUp: {
            if (!deviceMode_ || !finger_ || *finger_ != raw.finger) break;
            finger_.reset();
            // The release is where the finger lifts; the pointer follows mouse motion only.
            Point d = stage_.pixelToDesign(raw.px, raw.py);
            InputEvent e;
            e.kind = InputEvent::Release;
            e.x = toDesignUnit(d.x);
            e.y = toDesignUnit(d.y);
            out.push_back(e);
            break;
        }
        case RawInput::FingerMove:
            // SDL moves the mouse with the touch, and the pointer follows the mouse.
            break;
        case RawInput::KeyDown: {
            InputEvent e;
            e.kind = InputEvent::Key;
            e.key = raw.key;
            e.back = isBackKey(raw.key);
            out.push_back(e);
            break;
        }
        case RawInput::FocusLost:
            // A window that loses focus mid-touch may never hear the lift.
            finger_.reset();
            out.push_back({InputEvent::Deactivate, 0, 0, 0, false});
            break;
        case RawInput::FocusGained:
            out.push_back({InputEvent::Activate, 0, 0, 0, false});
            break;
        case RawInput::Quit:
            out.push_back({InputEvent::Quit, 0, 0, 0, false});
            break;
        case RawInput::Wheel:
            if (raw.notches == 0) break;
            out.push_back(at(InputEvent::Wheel));
            out.back().lines = raw.notches * kLinesPerNotch;
            break;
    }
    return out;
}

std::optional<RawInput> InputMapper::fromSdl(const SDL_Event& e, int windowW, int windowH) {
    RawInput r;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            r.kind = RawInput::MouseMove;
            r.px = e.motion.x;
            r.py = e.motion.y;
            return r;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the primary button presses, as only it makes touches in device mode.
            if (e.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            r.kind = e.type == SDL_MOUSEBUTTONDOWN ? RawInput::MouseDown : RawInput::MouseUp;
            r.px = e.button.x;
            r.py = e.button.y;
            return r;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            r.kind = e.type == SDL_FINGERDOWN ? RawInput::FingerDown
                     : e.type == SDL_FINGERUP ? RawInput::FingerUp
                                              : RawInput::FingerMove;
            r.px = fingerPixel(e.tfinger.x, windowW);
            r.py = fingerPixel(e.tfinger.y, windowH);
            // Fingers of different touch devices may share ids; the pair names one finger.
            r.finger =
                static_cast<std::int64_t>(static_cast<std::uint64_t>(e.tfinger.fingerId) ^
                                          (static_cast<std::uint64_t>(e.tfinger.touchId) << 32));
            return r;
        case SDL_KEYDOWN:
            // A held key would otherwise repeat the back key's action many times.
            if (e.key.repeat) return std::nullopt;
            r.kind = RawInput::KeyDown;
            r.key = e.key.keysym.sym;
            return r;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                r.kind = RawInput::FocusLost;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                r.kind = RawInput::FocusGained;
            else
                return std::nullopt;
            return r;
        case SDL_QUIT:
            r.kind = RawInput::Quit;
            return r;
        case SDL_MOUSEWHEEL: {
            // Some systems report the wheel turned the other way round ("natural" scrolling).
            int y = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (y == 0) return std::nullopt;
            r.kind = RawInput::Wheel;
            r.notches = y;
            return r;
        }
        default:
            return std::nullopt;
    }
}

void InputMapper::configureSdlHints(bool deviceMode) {
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, deviceMode ? "1" : "0");
}

}  // namespace plat
