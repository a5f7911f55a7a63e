/*
 * Checks text layout: line breaks, wrapping, character boxes, alignment and automatic sizing,
 * along with the font cache beneath it. Fields are given a format and a box, then text, and the
 * resulting lines and rectangles are compared with one another and with the font's line metrics.
 * Few expected values are fixed numbers, because glyph widths depend on the font. The face
 * DejaVuSans must be present in the font directory.
 */
#include <gtest/gtest.h>

#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"

namespace plat {
namespace {

TextFormat format(double size = 20) {
    TextFormat f;
    f.face = "DejaVuSans";
    f.size = size;
    return f;
}

TEST(TextFieldTest, FontsAreFound) {
    ASSERT_NE(Fonts::face("DejaVuSans", 20), nullptr) << "font dir " << Fonts::fontDir();
    // Comparing the pointers shows that the second request gets the face already open.
    EXPECT_EQ(Fonts::face("DejaVuSans", 20), Fonts::face("DejaVuSans", 20));
    EXPECT_EQ(Fonts::face("NoSuchFace", 20), nullptr);
    Fonts::LineMetrics m = Fonts::lineMetrics(format(20));
    EXPECT_GT(m.lineSkip, 15);
    EXPECT_LT(m.lineSkip, 30);
}

TEST(TextFieldTest, FacesAtManySizesStayFewAndTheOldestReopensWithTheSameMetrics) {
    // A screen's texts at every scale bucket would each keep a face and its glyphs open.
    const double first = Fonts::lineMetrics(format(11)).lineSkip;
    // Opens three times as many faces as may stay open, which pushes out the size 11 face used
    // just before.
    for (int size = 12; size < 12 + 3 * static_cast<int>(Fonts::kMaxOpenFaces); ++size)
        ASSERT_NE(Fonts::face("DejaVuSans-Bold", size), nullptr);
    EXPECT_LE(Fonts::openFaces(), Fonts::kMaxOpenFaces);
    EXPECT_DOUBLE_EQ(Fonts::lineMetrics(format(11)).lineSkip, first);
}

TEST(TextFieldTest, LineFeedsBreakLines) {
    TextField t;
    t.setFormat(format());
    t.setBox(300, 200);
    // By index: a 0, b 1, line feed 2, c 3, d 4, carriage return 5, line feeds 6 and 7, e 8, f 9.
    // The carriage return and its line feed make one break but count as two characters.
    t.setText("ab\ncd\r\n\nef");
    ASSERT_EQ(t.numLines(), 4);
    const auto& l = t.lines();
    EXPECT_EQ(l[0].text, "ab");
    EXPECT_EQ(l[1].text, "cd");
    EXPECT_EQ(l[2].text, "");
    EXPECT_EQ(l[3].text, "ef");
    EXPECT_EQ(l[1].firstChar, 3);
    EXPECT_EQ(l[3].firstChar, 8);
    double lineSkip = Fonts::lineMetrics(format()).lineSkip;
    EXPECT_NEAR(t.textHeight(), 4 * lineSkip, 1e-9);
    EXPECT_TRUE(t.getCharBoundaries(2).isEmpty());  // the line feed
    EXPECT_GT(t.getCharBoundaries(8).y, t.getCharBoundaries(0).y);
    EXPECT_EQ(t.length(), 10);
}

TEST(TextFieldTest, WordWrapBreaksAtSpacesWithinTheBox) {
    const std::string text = "the quick brown fox jumps over the lazy dog again and again";
    TextField t;
    t.setFormat(format());
    t.setBox(130, 100);
    t.setWordWrap(true);
    t.setText(text);
    ASSERT_GT(t.numLines(), 2);
    std::string joined;
    for (const auto& l : t.lines()) {
        // The text has the box's width less a gutter on both sides; the tiny extra allows for
        // rounding.
        EXPECT_LE(l.width, 130 - 2 * TextField::kGutter + 1e-9) << l.text;
        // A space at a break belongs to the line before it. Reading front() also relies on no line
        // being empty.
        EXPECT_NE(l.text.front(), ' ');
        joined += l.text;
    }
    EXPECT_EQ(joined, text);  // breaks lose nothing: the spaces stay at the ends of lines

    // A word longer than the box is cut where it overflows.
    t.setText("supercalifragilisticexpialidocious");
    EXPECT_GT(t.numLines(), 1);
    for (const auto& l : t.lines()) EXPECT_LE(l.width, 130 - 2 * TextField::kGutter + 1e-9);

    // Changing the setting lays the same text out again, with no new call to setText.
    t.setWordWrap(false);
    EXPECT_EQ(t.numLines(), 1);
}

TEST(TextFieldTest, CharacterBoxesTileEachLineByCodePoint) {
    TextField t;
    t.setFormat(format());
    t.setBox(400, 40);
    t.setText("h\xC3\xA9llo \xE2\x86\x92 W");  // "héllo → W": 9 code points, 12 bytes
    ASSERT_EQ(t.length(), 9);
    Rect prev = t.getCharBoundaries(0);
    EXPECT_NEAR(prev.x, TextField::kGutter, 1e-9);
    for (int i = 1; i < t.length(); ++i) {
        Rect r = t.getCharBoundaries(i);
        EXPECT_GT(r.width, 0) << i;
        // A box begins where the one before it ends, so the boxes cover the line with no gap or
        // overlap.
        EXPECT_NEAR(r.x, prev.right(), 1e-9) << i;
        EXPECT_EQ(r.y, prev.y);
        prev = r;
    }
    EXPECT_NEAR(prev.right(), TextField::kGutter + t.textWidth(), 1e-9);
    // Valid indexes are 0 to 8; one past the end and -1 both give an empty box instead of failing.
    EXPECT_TRUE(t.getCharBoundaries(9).isEmpty());
    EXPECT_TRUE(t.getCharBoundaries(-1).isEmpty());
}

TEST(TextFieldTest, AlignmentPlacesLinesInTheBox) {
    TextField t;
    t.setBox(300, 40);
    t.setText("mid");
    // k is the share of the free width that goes to the left of the line: none, half or all of it.
    for (auto [align, k] :
         {std::pair{TextAlign::Left, 0.0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1.0}}) {
        TextFormat f = format();
        f.align = align;
        t.setFormat(f);
        double inner = 300 - 2 * TextField::kGutter;
        EXPECT_NEAR(t.lines()[0].x, TextField::kGutter + (inner - t.textWidth()) * k, 1e-9);
    }
}

TEST(TextFieldTest, AutosizeFitsTheBoxToTheTextAroundItsAnchor) {
    struct Case {
        AutoSize mode;
        double anchor;  // the fraction of the set box that stays put
    };
    for (Case k : {Case{AutoSize::Left, 0.0}, {AutoSize::Center, 0.5}, {AutoSize::Right, 1.0}}) {
        TextField t;
        t.setFormat(format());
        t.setBox(200, 100);
        t.setAutoSize(k.mode);
        // One field takes a long, a short and a two-line text in turn, so a box fitted from the
        // previous fitted box, and not from the one set, would drift.
        for (const char* s : {"a much longer line of text than the box", "x", "two\nlines"}) {
            t.setText(s);
            Rect b = t.getBounds();
            EXPECT_NEAR(b.width, t.textWidth() + 2 * TextField::kGutter, 1e-9) << s;
            EXPECT_NEAR(b.height, t.textHeight() + 2 * TextField::kGutter, 1e-9) << s;
            // For Center the middle stays at 100, for Right the right edge stays at 200, whatever
            // the new width.
            EXPECT_NEAR(b.x + b.width * k.anchor, 200 * k.anchor, 1e-9) << s;
            EXPECT_EQ(b.y, 0);
        }
    }

    // A wrapping field keeps its width and grows downwards.
    TextField w;
    w.setFormat(format());
    w.setBox(100, 10);
    w.setWordWrap(true);
    w.setAutoSize(AutoSize::Center);
    w.setText("one two three four five six");
    Rect b = w.getBounds();
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.width, 100);
    // The height follows the number of lines, with 4 units for the gutters; the height of 10 that
    // was set no longer counts.
    EXPECT_NEAR(b.height, w.numLines() * Fonts::lineMetrics(format()).lineSkip + 4, 1e-9);

    TextField fixed;
    fixed.setBox(50, 20);
    fixed.setText("far too long for fifty units");
    // Without automatic sizing the box stays as set, even when the text is wider.
    EXPECT_EQ(fixed.getBounds().width, 50);
}

TEST(TextFieldTest, ChangesBumpTheRevision) {
    TextField t;
    std::uint64_t r = t.revision();
    t.setText("a");
    EXPECT_GT(t.revision(), r);
    r = t.revision();
    // Setting equal text is not a change, so the revision stands.
    t.setText("a");
    EXPECT_EQ(t.revision(), r);
}

}  // namespace
}  // namespace plat
