/*
 * Checks how clips step through frames and how their named children come and go with them. The
 * fixture fills a Library with small symbols, and tests create clips from it by name, then move
 * them directly or by stage ticks. A tick is beginTick followed by advanceSelfPlaying, and it
 * reaches only clips attached to the stage. Children are owned by their clip, so the tests may
 * hold plain pointers to them across frames where they are absent. The last test covers parent
 * links between bare containers.
 */
#include <gtest/gtest.h>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

namespace plat {
namespace {

// Frames count from 1 and both ends belong to the range, so 3 and 5 mean the child is there on 3,
// 4 and 5.
SymbolChild clipChild(const std::string& name, const std::string& symbol, int first, int last) {
    SymbolChild c;
    c.name = name;
    c.symbol = symbol;
    c.firstFrame = first;
    c.lastFrame = last;
    return c;
}

// A symbol with playing set gives clips that run without a call to play(); the others stand on
// frame 1 until told to move.
Symbol symbol(const std::string& name, int frames, bool playing = false,
              std::vector<SymbolChild> children = {}) {
    Symbol s;
    s.name = name;
    s.width = 10;
    s.height = 10;
    s.frames = frames;
    s.playing = playing;
    s.svg = {"<svg/>"};
    s.children = std::move(children);
    return s;
}

// A ten-frame holder: "a" on every frame, "b" only on frames 3..5, a label on 1..2.
class ClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        lib.add(symbol("inner", 4));
        lib.add(symbol("spinner", 3, true));
        SymbolChild label;
        label.kind = SymbolChild::Kind::Text;
        label.name = "label";
        label.text = "hi";
        label.firstFrame = 1;
        label.lastFrame = 2;
        lib.add(symbol("holder", 10, false,
                       {clipChild("a", "inner", 1, 10), clipChild("b", "inner", 3, 5), label}));
        // The spinner is missing on frame 1, so each time the holder wraps round it leaves and
        // later returns.
        lib.add(symbol("loop", 3, false, {clipChild("spin", "spinner", 2, 3)}));
    }
    Library lib;
};

TEST_F(ClipTest, FramesClampToTheirRange) {
    auto c = lib.create("holder");
    struct Case {
        int asked, shown;
    };
    for (Case k : {Case{0, 1}, {-5, 1}, {1, 1}, {7, 7}, {10, 10}, {11, 10}, {999, 10}}) {
        c->gotoAndStop(k.asked);
        EXPECT_EQ(c->currentFrame(), k.shown) << "asked " << k.asked;
    }
    // Stepping by hand stops at either end, unlike playing, which wraps from the last frame to the
    // first.
    c->gotoAndStop(10);
    c->nextFrame();
    EXPECT_EQ(c->currentFrame(), 10);
    c->gotoAndStop(1);
    c->prevFrame();
    EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(ClipTest, ChildrenKeepIdentityAndAreAbsentOffTheirRange) {
    auto c = lib.create("holder");
    EXPECT_EQ(c->child("b"), nullptr);
    ASSERT_NE(c->childText("label"), nullptr);
    EXPECT_EQ(c->childText("label")->text(), "hi");

    // Frame 3 brings "b" in and drops the label, whose range ends at 2.
    c->gotoAndStop(3);
    Clip* b = c->childClip("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->parent(), c.get());
    EXPECT_EQ(c->child("label"), nullptr);
    // The symbol's list order holds: "b" is drawn above "a".
    EXPECT_LT(c->getChildIndex(c->child("a")), c->getChildIndex(b));

    c->gotoAndStop(6);
    EXPECT_EQ(c->child("b"), nullptr);
    // The clip has left the tree but still exists, so the old pointer may be read.
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(c->contains(b));

    c->gotoAndStop(4);
    // The same object returns, not a new one, and takes its old place above "a".
    EXPECT_EQ(c->childClip("b"), b);
    EXPECT_LT(c->getChildIndex(c->child("a")), c->getChildIndex(b));
    EXPECT_EQ(c->child("nothing"), nullptr);
}

TEST_F(ClipTest, AppearingChildrenRestartWhileStayingOnesKeepTheirState) {
    auto c = lib.create("holder");
    c->gotoAndStop(3);
    Clip* a = c->childClip("a");
    Clip* b = c->childClip("b");
    // Frames other than 1 are chosen here, so that a restart would show.
    a->gotoAndStop(3);
    b->gotoAndStop(4);

    c->gotoAndStop(4);  // b stays present
    EXPECT_EQ(b->currentFrame(), 4);
    c->gotoAndStop(6);
    c->gotoAndStop(3);  // b comes back
    // "b" was away on frame 6 and starts again at 1, while "a" is present on all ten frames and
    // keeps its 3.
    EXPECT_EQ(b->currentFrame(), 1);
    EXPECT_EQ(a->currentFrame(), 3);

    // Asking for the shown frame is not a change: nothing restarts and the drawing stands.
    b->gotoAndStop(2);
    // Taken after b's own move, so that only the holder's call can change it.
    std::uint64_t rev = c->revision();
    c->gotoAndStop(3);
    EXPECT_EQ(b->currentFrame(), 2);
    EXPECT_EQ(c->revision(), rev);
    c->gotoAndStop(4);
    EXPECT_GT(c->revision(), rev);
}

TEST_F(ClipTest, SelfPlayingClipsLoopOnStageOnly) {
    Stage stage;
    auto on = lib.create("spinner");
    auto off = lib.create("spinner");
    stage.addChild(on.get());
    ASSERT_TRUE(on->isPlaying());
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        stage.beginTick(), stage.advanceSelfPlaying();
        seen.push_back(on->currentFrame());
    }
    // The first tick already moves on from frame 1, and after 3 the clip wraps to 1.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3}));
    // This clip was never added to the stage, so the five ticks passed it by.
    EXPECT_EQ(off->currentFrame(), 1);

    on->stop();
    stage.beginTick(), stage.advanceSelfPlaying();
    EXPECT_EQ(on->currentFrame(), 3);
}

TEST_F(ClipTest, GotoAndPlayShowsItsFrameForTheWholeTick) {
    Stage stage;
    auto c = lib.create("holder");
    stage.addChild(c.get());
    stage.beginTick(), stage.advanceSelfPlaying();
    EXPECT_EQ(c->currentFrame(), 1);  // not playing

    // Called during the tick's update, after the stage stepped the clips.
    c->gotoAndPlay(9);
    EXPECT_EQ(c->currentFrame(), 9);
    stage.beginTick(), stage.advanceSelfPlaying();
    EXPECT_EQ(c->currentFrame(), 10);
    stage.beginTick(), stage.advanceSelfPlaying();
    EXPECT_EQ(c->currentFrame(), 1);

    // Stopping and starting again between ticks neither loses nor skips a frame.
    c->stop();
    c->play();
    EXPECT_EQ(c->currentFrame(), 1);
    stage.beginTick(), stage.advanceSelfPlaying();
    EXPECT_EQ(c->currentFrame(), 2);
}

TEST_F(ClipTest, ChildThatAppearsDuringATickStartsAtFrameOne) {
    Stage stage;
    auto c = lib.create("loop");
    stage.addChild(c.get());
    c->gotoAndPlay(1);
    EXPECT_EQ(c->child("spin"), nullptr);
    stage.beginTick(), stage.advanceSelfPlaying();
    Clip* spin = c->childClip("spin");
    ASSERT_NE(spin, nullptr);
    // The holder's step to frame 2 created this child within the tick, and the child must not be
    // stepped in that same tick, or its first frame would never be seen.
    EXPECT_EQ(spin->currentFrame(), 1);
    stage.beginTick(), stage.advanceSelfPlaying();
    EXPECT_EQ(spin->currentFrame(), 2);
    stage.beginTick(), stage.advanceSelfPlaying();  // the holder loops to 1 and the spinner leaves
    EXPECT_EQ(c->child("spin"), nullptr);
    stage.beginTick(), stage.advanceSelfPlaying();
    EXPECT_EQ(spin->currentFrame(), 1);  // it came back fresh, after idling while detached
}

TEST_F(ClipTest, KeyframedChildrenMoveAndFadeWithTheParentsFrame) {
    SymbolChild part = clipChild("part", "inner", 1, 5);
    part.x = 7;
    // Values run evenly between keys: frame 3 is halfway from 1 to 5, so y is 20 of 40 and alpha
    // is 0.5. x has no keys and stays at 7.
    part.yKeys.keys = {{1, 0}, {5, 40}};
    part.alphaKeys.keys = {{1, 0}, {5, 1}};
    // The plain fields start at the value of frame 1, so the child is right before any frame
    // change.
    part.y = part.yKeys.numberAt(1);
    part.alpha = part.alphaKeys.numberAt(1);
    lib.add(symbol("slider", 5, false, {part}));
    auto c = lib.create("slider");
    DisplayObject* p = c->child("part");
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(p->y, 0);
    c->gotoAndStop(3);
    EXPECT_DOUBLE_EQ(p->x, 7);
    EXPECT_DOUBLE_EQ(p->y, 20);
    EXPECT_DOUBLE_EQ(p->alpha, 0.5);
    c->gotoAndStop(9);  // clamped to the last frame
    EXPECT_DOUBLE_EQ(p->y, 40);
    EXPECT_DOUBLE_EQ(p->alpha, 1);
}

TEST(ContainerTest, OwnershipAndParentLinks) {
    Container a, b;
    auto child = std::make_unique<Container>();
    a.addChild(child.get());
    b.addChild(child.get());  // moves
    EXPECT_FALSE(a.contains(child.get()));
    EXPECT_EQ(child->parent(), &b);
    child.reset();  // a dying object leaves its parent
    // Containers hold children without owning them, so a destroyed child has to take itself off
    // the list, or b would keep a dangling pointer.
    EXPECT_EQ(b.numChildren(), 0);

    Container orphan;
    {
        Container holder;
        // The holder dies first, at the end of this block, and must clear the link in the child
        // that outlives it.
        holder.addChild(&orphan);
    }
    EXPECT_EQ(orphan.parent(), nullptr);

    // Nothing can hold its own ancestor.
    Container outer, inner;
    outer.addChild(&inner);
    // Accepting this would close a ring of parents, so the call has no effect and outer stays
    // without a parent.
    inner.addChild(&outer);
    EXPECT_EQ(outer.parent(), nullptr);
}

}  // namespace
}  // namespace plat
