/*
 * Checks the path from SDL events to the events the game reads. fromSdl turns an SDL event into a
 * RawInput in pixels, or into nothing if the event is of no use, and map turns that into zero or
 * more InputEvents in whole design units. The mapper remembers what earlier input did, such as
 * which finger is down, and the pointer's place is kept on the Stage, so the order of calls within
 * a test matters. A flag given at construction chooses whether fingers or mouse buttons press.
 */
#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/input/InputMapper.h"

namespace {

using plat::InputEvent;
using plat::RawInput;

// The finger keeps its default id; a test that needs a second finger sets one itself.
RawInput raw(RawInput::Kind kind, double px = 0, double py = 0, int key = 0) {
    RawInput r;
    r.kind = kind;
    r.px = px;
    r.py = py;
    r.key = key;
    return r;
}

// Kinds and points of the passes, for whole-sequence comparisons.
std::string describe(const std::vector<InputEvent>& events) {
    // Indexed by the event's kind, so the order must follow the enum's.
    static const char* names[] = {"move",     "press",      "release", "key",
                                  "activate", "deactivate", "quit"};
    std::string out;
    for (auto& e : events) {
        if (!out.empty()) out += ", ";
        out += names[e.kind];
        // Relies on move, press and release being the first kinds, as these carry the points shown
        // here.
        if (e.kind <= InputEvent::Release)
            out += " " + std::to_string(e.x) + "," + std::to_string(e.y);
    }
    return out;
}

class InputMapperTest : public ::testing::Test {
  protected:
    // A screen twice the design size: pixels halve into design units.
    void SetUp() override { stage.setScreenSize(1280, 1920); }
    plat::Stage stage;
};

TEST_F(InputMapperTest, DeviceModeTouchLandsWithAMoveOnlyWhereThePointerIsNot) {
    // true selects device mode, where fingers press and mouse buttons do not; false is the
    // reverse.
    plat::InputMapper m(stage, true);
    // The pointer starts at 0,0, away from the touch, so a move comes first and the press finds
    // the pointer in place.
    EXPECT_EQ(describe(m.map(raw(RawInput::FingerDown, 200, 300))), "move 100,150, press 100,150");
    EXPECT_EQ(stage.mouseX, 100);
    EXPECT_EQ(stage.mouseY, 150);
    // In this mode a finger's motion yields nothing; the mouse move at the same point carries it.
    EXPECT_EQ(describe(m.map(raw(RawInput::FingerMove, 400, 500))), "");
    EXPECT_EQ(describe(m.map(raw(RawInput::MouseMove, 400, 500))), "move 200,250");
    EXPECT_EQ(describe(m.map(raw(RawInput::FingerUp, 400, 500))), "release 200,250");
    // The pointer is already at 200,250, so no move is needed before the press.
    EXPECT_EQ(describe(m.map(raw(RawInput::FingerDown, 400, 500))), "press 200,250");
    EXPECT_EQ(describe(m.map(raw(RawInput::FingerUp, 410, 520))), "release 205,260");
    EXPECT_EQ(stage.mouseX, 200) << "a lift does not move the pointer";
}

TEST_F(InputMapperTest, EachModeIgnoresTheOtherKindOfPress) {
    plat::InputMapper device(stage, true);
    EXPECT_EQ(describe(device.map(raw(RawInput::MouseDown, 20, 20))), "");
    EXPECT_EQ(describe(device.map(raw(RawInput::MouseUp, 20, 20))), "");
    // An ignored press must leave the pointer alone too.
    EXPECT_EQ(stage.mouseX, 0);

    plat::InputMapper mouse(stage, false);
    EXPECT_EQ(describe(mouse.map(raw(RawInput::FingerDown, 20, 20))), "");
    EXPECT_EQ(describe(mouse.map(raw(RawInput::FingerUp, 20, 20))), "");
    EXPECT_EQ(describe(mouse.map(raw(RawInput::MouseDown, 20, 20))), "move 10,10, press 10,10");
    EXPECT_EQ(describe(mouse.map(raw(RawInput::MouseUp, 20, 20))), "release 10,10");
    // A mouse release elsewhere does bring the pointer along, unlike the finger's lift in device
    // mode.
    EXPECT_EQ(describe(mouse.map(raw(RawInput::MouseUp, 60, 80))), "move 30,40, release 30,40");
    // A plain move is passed on even when the pointer is already there.
    EXPECT_EQ(describe(mouse.map(raw(RawInput::MouseMove, 60, 80))), "move 30,40");
}

TEST_F(InputMapperTest, SecondFingerDoesNotPressWhileTheFirstIsDown) {
    plat::InputMapper m(stage, true);
    RawInput first = raw(RawInput::FingerDown, 20, 20), second = raw(RawInput::FingerDown, 80, 80);
    second.finger = 2;
    m.map(first);
    // Only the finger that pressed first can release; the second one's touch and lift both vanish.
    EXPECT_EQ(describe(m.map(second)), "");
    second.kind = RawInput::FingerUp;
    EXPECT_EQ(describe(m.map(second)), "");
    first.kind = RawInput::FingerUp;
    EXPECT_EQ(describe(m.map(first)), "release 10,10");
    // A lift lost with the window's focus must not block the next touch.
    m.map(raw(RawInput::FingerDown, 20, 20));
    // Losing focus forgets the finger that is down, so the other finger can press next.
    m.map(raw(RawInput::FocusLost));
    second.kind = RawInput::FingerDown;
    EXPECT_EQ(describe(m.map(second)), "move 40,40, press 40,40");
}

TEST(InputMapperUnits, PositionsAreCutTowardZero) {
    plat::Stage stage;
    // Twice as wide as the design area, relatively: centred across, one pixel per unit, so
    // x = 0 lies 320 pixels in.
    stage.setScreenSize(1280, 960);
    struct Case {
        double px, py;
        int x, y;
    };
    // With an offset of 320 and a scale of 1, 319.1 becomes -0.9 and is cut to 0, where rounding
    // down would give -1. Points outside the design area are not clamped: 2000.2 gives 2000.
    const Case cases[] = {
        {320.9, 0.9, 0, 0},    {319.1, 959.99, 0, 959},     {319.0, 10, -1, 10},
        {100, -5.5, -220, -5}, {1279.7, 2000.2, 959, 2000},
    };
    for (const Case& c : cases) {
        plat::InputMapper m(stage, false);
        auto out = m.map(raw(RawInput::MouseMove, c.px, c.py));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].x, c.x) << c.px;
        EXPECT_EQ(out[0].y, c.y) << c.py;
    }
}

// Scripts give design units that reach the mapper through pixels; at an awkward scale the
// round trip lands a hair short of the unit, which must not cost a whole unit.
TEST(InputMapperUnits, DesignPointsSurviveTheTripThroughPixels) {
    plat::Stage stage;
    stage.setScreenSize(411, 731);
    plat::InputMapper m(stage, false);
    // Negative units matter as well: -50 coming back as -49.9999 would be cut to -49 if nothing
    // made up for the error.
    for (int d = -50; d <= 700; ++d) {
        plat::Point p = stage.designToPixel(d, d);
        auto out = m.map(raw(RawInput::MouseMove, p.x, p.y));
        // ASSERT stops at the first unit that fails, instead of reporting hundreds.
        ASSERT_EQ(out[0].x, d);
        ASSERT_EQ(out[0].y, d);
    }
}

TEST_F(InputMapperTest, KeysFocusAndQuit) {
    plat::InputMapper m(stage, true);
    struct Case {
        int key;
        bool back;
    };
    // Escape, backspace and the Android back key are marked as back; other keys pass through with
    // the mark unset.
    for (Case c : {Case{SDLK_ESCAPE, true}, Case{SDLK_BACKSPACE, true}, Case{SDLK_AC_BACK, true},
                   Case{SDLK_RETURN, false}, Case{SDLK_a, false}}) {
        auto out = m.map(raw(RawInput::KeyDown, 0, 0, c.key));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, InputEvent::Key);
        EXPECT_EQ(out[0].key, c.key);
        EXPECT_EQ(out[0].back, c.back) << c.key;
    }
    EXPECT_EQ(describe(m.map(raw(RawInput::FocusLost))), "deactivate");
    EXPECT_EQ(describe(m.map(raw(RawInput::FocusGained))), "activate");
    EXPECT_EQ(describe(m.map(raw(RawInput::Quit))), "quit");
}

TEST(InputMapperSdl, FingersBecomePixelsAndOnlyWhatTheGameReadsIsKept) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    // 300 / 540 as SDL's float fraction: the pixel must come back whole.
    e.tfinger.x = 300.0f / 540.0f;
    e.tfinger.y = 0.25f;
    auto r = plat::InputMapper::fromSdl(e, 540, 960);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, RawInput::FingerDown);
    EXPECT_DOUBLE_EQ(r->px, 300);
    // 0.25 is exact as a float, so a quarter of 960 needs no correction.
    EXPECT_DOUBLE_EQ(r->py, 240);

    // SDL_Event is a union, so it is cleared before reuse; otherwise bytes of the last event would
    // show through in the new one.
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    // Only the left button counts as a press; the right one gives no input at all.
    EXPECT_FALSE(plat::InputMapper::fromSdl(e, 540, 960));
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 12;
    e.button.y = 34;
    r = plat::InputMapper::fromSdl(e, 540, 960);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, RawInput::MouseDown);
    EXPECT_EQ(r->px, 12);

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    e.key.repeat = 1;
    EXPECT_FALSE(plat::InputMapper::fromSdl(e, 540, 960)) << "a held key does not repeat";
    e.key.repeat = 0;
    ASSERT_TRUE(plat::InputMapper::fromSdl(e, 540, 960));

    e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    EXPECT_EQ(plat::InputMapper::fromSdl(e, 540, 960)->kind, RawInput::FocusLost);
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    // A window event other than a focus change is dropped.
    EXPECT_FALSE(plat::InputMapper::fromSdl(e, 540, 960));
}

}  // namespace

TEST(InputMapperSdl, AWheelNotchScrollsThreeLinesEitherWayRoundAtThePointer) {
    plat::Stage stage;
    stage.setScreenSize(640, 960);
    plat::InputMapper mapper(stage, true);
    // The wheel's own event is given no position here, so the expected 100,200 comes from this
    // move. At this screen size a pixel is one design unit.
    mapper.map({RawInput::MouseMove, 100, 200});
    // A notch is three lines, so -2 gives -6; the flipped direction reverses the sign, turning 1
    // into -3.
    struct Case {
        int y;
        Uint32 direction;
        int lines;
    } cases[] = {{1, SDL_MOUSEWHEEL_NORMAL, 3},
                 {-2, SDL_MOUSEWHEEL_NORMAL, -6},
                 {1, SDL_MOUSEWHEEL_FLIPPED, -3}};
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = c.y;
        e.wheel.direction = c.direction;
        auto r = plat::InputMapper::fromSdl(e, 640, 960);
        ASSERT_TRUE(r);
        auto out = mapper.map(*r);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].kind, plat::InputEvent::Wheel);
        EXPECT_EQ(out[0].lines, c.lines);
        EXPECT_EQ(out[0].x, 100);
        EXPECT_EQ(out[0].y, 200);
    }
    SDL_Event sideways{};
    sideways.type = SDL_MOUSEWHEEL;
    sideways.wheel.x = 1;
    // With only a sideways turn, y is 0 and there is nothing to scroll, so no input results.
    EXPECT_FALSE(plat::InputMapper::fromSdl(sideways, 640, 960));
}
