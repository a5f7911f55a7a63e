/*
 * Checks the boxes and hit tests of display objects, built by hand from small symbols and nested
 * in containers that move, scale and rotate them. Expected rectangles are worked out on paper and
 * compared through expectRect with a tiny tolerance. Point tests come in two strengths: against
 * the bounding box, or, with the third argument true, against the drawn shape, whose alpha comes
 * from the installed ShapeSource for a clip and from the pixels for a picture.
 */
#include <gtest/gtest.h>

#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/ShapeSource.h"
#include "platform/display/Stage.h"

namespace plat {
namespace {

// The origin is the registration point's place within the drawing: box(100, 50, 50, 25) covers
// -50..50 by -25..25 in its own units. With draws false the symbol keeps its size but has no
// drawing.
std::shared_ptr<const Symbol> box(double w, double h, double ox, double oy, bool draws = true) {
    auto s = std::make_shared<Symbol>();
    s->name = "box";
    s->width = w;
    s->height = h;
    s->originX = ox;
    s->originY = oy;
    if (draws) s->svg = {"<svg/>"};
    return s;
}

void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(BoundsTest, NestedRotationAndScaleInStageUnits) {
    Stage stage;
    Container group;
    group.x = 10;
    group.scaleX = group.scaleY = 2;
    stage.addChild(&group);

    Clip bar(box(100, 50, 50, 25));  // centred on its registration point
    bar.x = 200;
    bar.y = 100;
    bar.rotation = 90;
    Clip dot(box(10, 10, 0, 0));
    group.addChild(&bar);
    group.addChild(&dot);

    // Turned by 90 degrees, the bar covers 175..225 by 50..150 in the group. Doubling and adding
    // 10 to x gives 360..460 by 100..300 on the stage.
    expectRect(bar.getBounds(), 360, 100, 100, 200);
    expectRect(dot.getBounds(), 10, 0, 20, 20);
    // The union of the bar and the dot, which covers 10..30 by 0..20, so it spans 10..460 by
    // 0..300.
    expectRect(group.getBounds(), 10, 0, 450, 300);
    expectRect(bar.getBounds(&group), 175, 50, 50, 100);
    // Width and height include the clip's own rotation but not the group's scale, hence 50 and not
    // 100.
    EXPECT_NEAR(bar.width(), 50, 1e-9);
    EXPECT_NEAR(bar.height(), 100, 1e-9);

    // A 45-degree group takes the tight box of its rotated parts, not the box of its box.
    Container tilted;
    tilted.rotation = 45;
    Clip square(box(10, 10, 5, 5));
    tilted.addChild(&square);
    stage.addChild(&tilted);
    // The square's corners lie 5 * sqrt(2), about 7.07, from its centre, and the turn puts them on
    // the axes.
    double half = 5 * std::sqrt(2.0);
    expectRect(tilted.getBounds(), -half, -half, 2 * half, 2 * half);

    // Hidden children still count.
    square.visible = false;
    expectRect(tilted.getBounds(), -half, -half, 2 * half, 2 * half);
}

TEST(BoundsTest, HolderWithoutDrawingIsItsChildrenOnly) {
    Clip holder(box(500, 500, 0, 0, false));
    EXPECT_TRUE(holder.getBounds().isEmpty());
    EXPECT_FALSE(holder.hitTestPoint(1, 1));
    Clip inner(box(10, 10, 0, 0));
    inner.x = 100;
    holder.addChild(&inner);
    expectRect(holder.getBounds(), 100, 0, 10, 10);
}

TEST(BoundsTest, HiddenAndTransparentObjectsAreStillHitByBounds) {
    struct Case {
        bool visible;
        double alpha;
    };
    for (Case k : {Case{true, 1}, {false, 1}, {true, 0}, {false, 0}}) {
        Stage stage;
        Clip c(box(20, 20, 0, 0));
        c.x = 100;
        c.visible = k.visible;
        c.alpha = k.alpha;
        stage.addChild(&c);
        EXPECT_TRUE(c.hitTestPoint(110, 10)) << k.visible << " " << k.alpha;
        EXPECT_TRUE(c.hitTestPoint(110, 10, true));
        EXPECT_FALSE(c.hitTestPoint(90, 10));
    }
}

TEST(BoundsTest, HitTestObjectComparesStageBoxes) {
    Stage stage;
    Clip a(box(20, 20, 0, 0)), b(box(20, 20, 0, 0));
    stage.addChild(&a);
    stage.addChild(&b);
    b.x = 15;
    // The boxes span 0..20 and 15..35 and overlap; with b at 25 there is a gap of 5.
    EXPECT_TRUE(a.hitTestObject(b));
    b.x = 25;
    EXPECT_FALSE(a.hitTestObject(b));
}

// Opaque on the left half of the drawing only.
class LeftHalf : public ShapeSource {
  public:
    std::uint8_t alphaAt(const Symbol&, int frame, double lx, double) override {
        lastFrame = frame;
        // lx counts from the registration point, which the tested clip has at its centre, so its
        // left half is negative.
        return lx < 0 ? 255 : 0;
    }
    int lastFrame = 0;
};

TEST(BoundsTest, DrawnShapeTestReadsTheInstalledAlpha) {
    Stage stage;
    Clip c(box(40, 20, 20, 10));
    c.x = 100;
    c.y = 100;
    stage.addChild(&c);

    EXPECT_TRUE(c.hitTestPoint(110, 100, true));  // no source: the drawing's box
    LeftHalf shape;
    ShapeSource::install(&shape);
    EXPECT_TRUE(c.hitTestPoint(90, 100, true));
    EXPECT_FALSE(c.hitTestPoint(110, 100, true));
    EXPECT_TRUE(c.hitTestPoint(110, 100, false));
    EXPECT_FALSE(c.hitTestPoint(130, 100, true));
    // Frames count from 1, so a value other than the initial 0 also shows that the source was
    // asked.
    EXPECT_EQ(shape.lastFrame, 1);

    // A scaled parent maps the point into the clip's own units.
    Container big;
    big.scaleX = 2;
    stage.addChild(&big);
    big.addChild(&c);  // the clip now spans x 160..240, its centre at 200
    // Stage x 190 halves to 95 in the parent, which is -5 from the clip's centre and opaque; 210
    // becomes +5 and clear.
    EXPECT_TRUE(c.hitTestPoint(190, 100, true));
    EXPECT_FALSE(c.hitTestPoint(210, 100, true));
    EXPECT_TRUE(big.hitTestPoint(190, 100, true));
    // The source is a local object installed for the whole process, so it must be taken out before
    // it dies.
    ShapeSource::install(nullptr);
}

TEST(BoundsTest, PictureBoundsAndAlpha) {
    Picture p;
    EXPECT_TRUE(p.getBounds().isEmpty());
    auto img = std::make_shared<PixelImage>();
    img->width = 2;
    img->height = 1;
    img->rgba = {255, 0, 0, 255, 0, 0, 0, 0};  // opaque, then clear
    std::uint64_t rev = p.revision();
    p.setImage(img);
    EXPECT_GT(p.revision(), rev);
    expectRect(p.getBounds(), 0, 0, 2, 1);
    EXPECT_TRUE(p.hitTestPoint(0.5, 0.5, true));
    // x 1.5 falls in the second pixel, whose alpha is 0; only the box test below accepts it.
    EXPECT_FALSE(p.hitTestPoint(1.5, 0.5, true));
    EXPECT_TRUE(p.hitTestPoint(1.5, 0.5, false));
}

}  // namespace
}  // namespace plat
