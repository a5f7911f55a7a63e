/*
 * Each test writes JSON manifests beside small SVG drawings in a temporary folder, loads that
 * folder through Library and checks what comes out. One test feeds in a table of faulty manifests
 * and compares the file, symbol and field carried by the AssetError. The other loads two good
 * manifests, then follows the data from symbol definitions and per-frame SVG text to a created
 * clip with its children.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/display/TextField.h"
#include "platform/library/Library.h"

namespace plat {
namespace {

namespace fs = std::filesystem;

// A fresh library folder per test with one drawing, svg/dot.svg, to refer to.
class LibraryTest : public ::testing::Test {
  protected:
    // The process id and test name keep test processes running side by side out of each other's
    // folders. The folder is cleared first because a crashed run skips TearDown and its process id
    // can come round again.
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("lib_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "svg");
        // This drawing needs a value for r, so a symbol that uses it without such a variable is
        // faulty, which the "placeholder" row relies on. plain.svg has no placeholder and loads
        // without variables.
        write("svg/dot.svg", R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="{{r}}"/></svg>)");
        write("svg/plain.svg", R"(<svg viewBox="0 0 10 10"><rect width="10" height="10"/></svg>)");
    }
    void TearDown() override { fs::remove_all(dir); }
    // The name is relative to the test folder. The temporary stream closes at the end of the
    // statement, so the text is on disk before a following load reads it.
    void write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
    }
    fs::path dir;
};

// An empty symbol in a row means the fault belongs to the file as a whole, and an empty field
// means no single field is to blame. List positions in a field count from zero, so svg[1] is the
// drawing of frame 2.
TEST_F(LibraryTest, RejectsEachFaultNamingFileSymbolAndField) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;
        std::string file, symbol, field;
    };
    // Spliced into the rows that test something other than the size, so that the intended fault is
    // the only one the loader can report.
    const std::string ok = R"("size": [10, 10])";
    // Where two files are at fault together, the later one is named: the second definition of a
    // duplicate, and the clip reference in b.json that closes the cycle p, q, p. The "range" row
    // places a child on frames 1 to 3 of a symbol with only 2.
    const std::vector<Case> cases = {
        {"bad json", {{"a.json", R"({"symbols": {)"}}, "a.json", "", ""},
        {"no size", {{"a.json", R"({"symbols": {"s": {"frames": 2}}})"}}, "a.json", "s", "size"},
        {"flat size",
         {{"a.json", R"({"symbols": {"s": {"size": [0, 10]}}})"}},
         "a.json",
         "s",
         "size"},
        {"size text",
         {{"a.json", R"({"symbols": {"s": {"size": "big"}}})"}},
         "a.json",
         "s",
         "size"},
        {"no frames",
         {{"a.json", R"({"symbols": {"s": {)" + ok + R"(, "frames": 0}}})"}},
         "a.json",
         "s",
         "frames"},
        {"typo",
         {{"a.json", R"({"symbols": {"s": {)" + ok + R"(, "frame": 2}}})"}},
         "a.json",
         "s",
         "frame"},
        {"top typo", {{"a.json", R"({"symbol": {}})"}}, "a.json", "", "symbol"},
        {"child typo",
         {{"a.json", R"({"symbols": {"s": {)" + ok +
                         R"(, "children": [{"name": "t", "text": "", "colour": "#fff"}]}}})"}},
         "a.json",
         "s",
         "children[0].colour"},
        {"unknown clip",
         {{"a.json",
           R"({"symbols": {"s": {)" + ok + R"(, "children": [{"name": "c", "clip": "ghost"}]}}})"}},
         "a.json",
         "s",
         "children[0].clip"},
        {"range",
         {{"a.json",
           R"({"symbols": {"t": {)" + ok + R"(}, "s": {)" + ok +
               R"(, "frames": 2, "children": [{"name": "c", "clip": "t", "frames": [1, 3]}]}}})"}},
         "a.json",
         "s",
         "children[0].frames"},
        {"missing svg",
         {{"a.json", R"({"symbols": {"s": {)" + ok + R"(, "svg": "nope.svg"}}})"}},
         "a.json",
         "s",
         "svg"},
        {"missing frame svg",
         {{"a.json", R"({"symbols": {"s": {)" + ok +
                         R"(, "frames": 2, "svg": ["plain.svg", "nope.svg"]}}})"}},
         "a.json",
         "s",
         "svg[1]"},
        {"placeholder",
         {{"a.json", R"({"symbols": {"s": {)" + ok + R"(, "svg": "dot.svg"}}})"}},
         "a.json",
         "s",
         "svg"},
        {"colour",
         {{"a.json", R"({"symbols": {"s": {)" + ok +
                         R"(, "children": [{"name": "t", "text": "", "color": "#ffff"}]}}})"}},
         "a.json",
         "s",
         "children[0].color"},
        {"duplicate",
         {{"a.json", R"({"symbols": {"s": {)" + ok + "}}}"},
          {"b.json", R"({"symbols": {"s": {)" + ok + "}}}"}},
         "b.json",
         "s",
         ""},
        {"cycle",
         {{"a.json",
           R"({"symbols": {"p": {)" + ok + R"(, "children": [{"name": "q", "clip": "q"}]}}})"},
          {"b.json",
           R"({"symbols": {"q": {)" + ok + R"(, "children": [{"name": "p", "clip": "p"}]}}})"}},
         "b.json",
         "q",
         "children[0].clip"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Manifests of the previous row must go, or a b.json from a two-file row would be loaded
        // with a later row's a.json. The iterator does not descend into subfolders, so the
        // drawings in svg stay.
        for (const auto& e : fs::directory_iterator(dir)) {
            if (e.path().extension() == ".json") fs::remove(e.path());
        }
        for (const auto& [name, text] : k.files) write(name, text);
        Library lib;
        try {
            lib.load(dir.string());
            // Reached only if load returned without throwing. The failure is recorded without
            // leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            // Only the last path component is compared, so the error may carry the folder as well.
            EXPECT_EQ(fs::path(e.file).filename(), k.file) << e.what();
            EXPECT_EQ(e.symbol, k.symbol) << e.what();
            EXPECT_EQ(e.field, k.field) << e.what();
        }
        EXPECT_TRUE(lib.names().empty());  // a failed load adds nothing
    }
}

TEST_F(LibraryTest, LoadsAGoodManifest) {
    // Variable keys are pairs of frame and value. For w, frame 2 lies a third of the way from key
    // 1 (value 0) to key 4 (value 1), which gives 0.333. The steps of c give red on frame 1 and
    // blue from frame 2 on.
    write("ui.json", R"({"symbols": {
      "bar": {"size": [100, 20], "origin": [0, 10], "frames": 5,
              "svg": "<svg viewBox=\"0 0 100 20\"><rect width=\"{{w}}\" height=\"20\" fill=\"{{c}}\"/><!--{{frame}}--></svg>",
              "vars": {"w": [[1, 0], [4, 1], [5, 100]], "c": {"steps": ["red", "blue"]}}},
      "ball": {"size": [10, 10], "svg": "dot.svg", "vars": {"r": [[1, 2.5]]}, "playing": true,
               "hit": "plain.svg"},
      "flip": {"size": [10, 10], "frames": 3, "svg": ["plain.svg", "dot.svg"], "vars": {"r": [[1, 1], [3, 3]]}}
    }})");
    // The button's clip is defined in ui.json, so this also checks that references work across
    // manifests.
    write("screens.json", R"({"symbols": {
      "menu": {"size": [640, 960], "frames": 3, "children": [
        {"name": "btn", "clip": "ball", "x": 5, "y": 6, "scale": [2, 3], "rotation": 45,
         "alpha": 0.5, "visible": false, "frames": [2, 3]},
        {"name": "score", "text": "0", "x": 1, "y": 2, "box": [200, 40], "face": "DejaVuSans-Bold",
         "size": 28, "color": "#f80", "align": "right", "wrap": true, "multiline": false,
         "autosize": "center", "leading": 3}
      ]}
    }})");
    Library lib;
    lib.load(dir.string());
    // Names come back sorted, not in the order of definition: bar is written before ball.
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"ball", "bar", "flip", "menu"}));

    auto bar = lib.find("bar");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->frames, 5);
    // The box is measured from the symbol's origin, so an origin 10 below the top edge puts the
    // top at -10.
    Rect box = bar->drawingBox();
    EXPECT_EQ(box.y, -10);
    EXPECT_NE(bar->frameSvg(1).find(R"(width="0" height="20" fill="red"/><!--1-->)"),
              std::string::npos);
    // Linear between keys, at most three decimals; steps hold their last; the frame clamps.
    EXPECT_NE(bar->frameSvg(2).find(R"(width="0.333" height="20" fill="blue"/><!--2-->)"),
              std::string::npos);
    // Frame 9 is past the last of 5, so it is drawn as frame 5, where w reaches 100.
    EXPECT_NE(bar->frameSvg(9).find(R"(width="100")"), std::string::npos);
    EXPECT_NE(bar->frameSvg(9).find("<!--5-->"), std::string::npos);

    auto ball = lib.find("ball");
    EXPECT_TRUE(ball->playing);
    EXPECT_NE(ball->frameSvg(1).find(R"(r="2.5")"), std::string::npos);
    // The hit area holds the SVG text read from the file, not the file name.
    ASSERT_TRUE(ball->hitSvg);
    EXPECT_NE(ball->hitSvg->find("<rect"), std::string::npos);

    auto flip = lib.find("flip");
    // Two drawings serve three frames. Frame 1 uses the drawing without a placeholder, so r has no
    // effect until frame 2.
    EXPECT_NE(flip->frameSvg(1).find("<rect"), std::string::npos);
    EXPECT_NE(flip->frameSvg(3).find(R"(r="3")"), std::string::npos);  // the last file repeats

    // A new clip stands on frame 1. The button is placed on frames 2 to 3 and is therefore absent,
    // while the text has no frame range and is there from the start.
    auto menu = lib.create("menu");
    EXPECT_EQ(menu->child("btn"), nullptr);
    TextField* score = menu->childText("score");
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->text(), "0");
    // Each digit of the short form is doubled, so #f80 becomes ff8800.
    EXPECT_EQ(score->format().color, 0xff8800u);
    EXPECT_EQ(score->format().align, TextAlign::Right);
    EXPECT_EQ(score->format().leading, 3);
    EXPECT_EQ(score->format().face, "DejaVuSans-Bold");
    EXPECT_EQ(score->boxWidth(), 200);
    EXPECT_TRUE(score->wordWrap());
    EXPECT_EQ(score->autoSize(), AutoSize::Center);
    EXPECT_EQ(score->x, 1);

    // Moving to frame 2 brings the button in with its placement from the manifest. It plays
    // because its symbol, ball, is marked as playing; the placement itself says nothing about
    // that.
    menu->gotoAndStop(2);
    Clip* btn = menu->childClip("btn");
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->symbolName(), "ball");
    EXPECT_TRUE(btn->isPlaying());
    EXPECT_EQ(btn->scaleY, 3);
    EXPECT_EQ(btn->rotation, 45);
    EXPECT_EQ(btn->alpha, 0.5);
    EXPECT_FALSE(btn->visible);

    EXPECT_THROW(lib.create("ghost"), AssetError);
    EXPECT_FALSE(lib.has("ghost"));
}

}  // namespace
}  // namespace plat
