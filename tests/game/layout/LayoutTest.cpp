// What overlays leave in sight: no sign, pill, hint or award notice over the words and buttons
// under it, and every front-end panel inside the screen, at both supported aspects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutWorld.h"
#include "game/TarrowbyAndroid_Data.h"
#include "player/Driver.h"
#include "player/Look.h"

namespace {

// One name can match several objects on a screen. The text is compared whole, so a label row
// stands for one caption, and if that caption is reworded the row finds nothing to keep and fails.
struct Target {
    std::string name;
    std::string text;  // a text field with this text only; empty: every object of the name
};

// The screen must be a name from layout::screens(); an unknown one throws before anything is
// measured.
struct Row {
    std::string screen;
    std::string overlay;
    std::vector<Target> kept;  // what the overlay must leave in sight
    std::string holder = "";   // when set, only an overlay inside this visible clip counts
};

// Gives an empty list, not a failure, when nothing matches, so callers have to check for that
// themselves.
std::vector<player::Seen> seen(player::Driver& d, const Target& t) {
    std::vector<player::Seen> out;
    for (const player::Seen& s : player::look(d, t.name))
        if (s.visible && s.bw > 0 && s.bh > 0 && (t.text.empty() || s.text == t.text))
            out.push_back(s);
    return out;
}

// Strict comparisons let boxes share an edge: one spanning x 0 to 100 and one starting at x 100 do
// not overlap, since 100 < 100 is false.
bool overlaps(const player::Seen& a, const player::Seen& b) {
    return a.bx < b.bx + b.bw && b.bx < a.bx + a.bw && a.by < b.by + b.bh && b.by < a.by + a.bh;
}

// Edges may coincide here, so a child that exactly fills its holder still counts as inside.
bool inside(const player::Seen& a, const player::Seen& b) {
    return a.bx >= b.bx && a.by >= b.by && a.bx + a.bw <= b.bx + b.bw && a.by + a.bh <= b.by + b.bh;
}

// The overlay objects of a row; a child reports only its own visibility, so one under a hidden
// holder is told apart by the holder.
std::vector<player::Seen> overlays(player::Driver& d, const Row& row) {
    std::vector<player::Seen> out;
    // With no holder asked for, this stays empty and every overlay passes. With a holder that is
    // hidden it is empty too, but then no overlay passes and the row reports its overlay as not
    // showing.
    const auto holders =
        row.holder.empty() ? std::vector<player::Seen>{} : seen(d, {row.holder, ""});
    for (const player::Seen& o : seen(d, {row.overlay, ""})) {
        bool held = row.holder.empty();
        // Belonging is judged by boxes, not by parentage: an overlay that sticks out of every
        // visible holder is dropped.
        for (const player::Seen& h : holders) held = held || inside(o, h);
        if (held) out.push_back(o);
    }
    return out;
}

// Reaches the screen at each supported aspect and hands what it shows to check.
template <class Check>
void atEveryWidth(const std::string& screen, Check check) {
    // The width is part of the configuration, so each aspect gets its own runtime and walks to the
    // screen from the start. A fatal assertion in check leaves only check, and the next width
    // still runs.
    for (int width : {640, 540}) {
        SCOPED_TRACE(screen + " at " + std::to_string(width));
        app::RuntimeConfig c;
        c.width = width;
        app::Runtime rt{c};
        layout::screen(screen).reach(rt);
        player::RuntimeDriver d{rt};
        check(d);
    }
}

TEST(Layout, OverlaysLeaveTheWordsAndButtonsUnderThemInSight) {
    const std::vector<Target> kissUi = {
        {"texttime", ""}, {"button_sound", ""}, {"button_pause", ""}};
    // Shared by screens with different contents. A name that a screen lacks simply matches
    // nothing.
    const std::vector<Target> notice = {{"textyourscoreis", ""},
                                        {"stars", ""},
                                        {"buttonHome", ""},
                                        {"buttonReplay", ""},
                                        {"body", ""},
                                        {"ratingwindow_14star", ""},
                                        {"ratingwindow_5star", ""},
                                        {"unlock_buttonCancel", ""},
                                        {"unlock_buttonUnlock", ""},
                                        {"textpage1", ""},
                                        {"textpage2", ""}};
    const std::vector<Row> rows = {
        {"kiss_stage0", "warning_board", kissUi, "ui_warning"},
        {"kiss_stage1", "warning_board", kissUi, "ui_warning"},
        {"kiss_stage2", "warning_board", kissUi, "ui_warning"},
        {"kiss_stage3", "warning_board", kissUi, "ui_warning"},
        {"kiss_stage4", "warning_board", kissUi, "ui_warning"},
        {"cs_warning",
         "warning_board",
         {{"textscore", ""}, {"texttime", ""}, {"button_sound", ""}, {"button_pause", ""}},
         "supervisorwarning"},
        {"vday2015_matchaction",
         "bubble",
         {{"vday2015_ingame_task_matchaction_tool0", ""},
          {"vday2015_ingame_task_matchaction_tool1", ""},
          {"vday2015_ingame_task_matchaction_tool2", ""}}},
        {"cinema2_matchaction",
         "bubble",
         {{"cinema2_ingame_task_matchaction_tool0", ""},
          {"cinema2_ingame_task_matchaction_tool1", ""},
          {"cinema2_ingame_task_matchaction_tool2", ""}}},
        {"cinema2_clickhold",
         "ingame_task_instruction_hand",
         {{"label", "Hold hands - not when Lev looks!"}}},
        {"ice_clickhold",
         "ingame_task_instruction_hand",
         {{"label", "Hold hands - let go when he turns!"}}},
        {"vday2014_clickrepeatbar",
         "ingame_task_instruction_hand",
         {{"label", "Tap the heart to pump it full!"}}},
        {"map_rating", "objectInside", notice},
        {"map_unlock", "objectInside", notice},
        {"ending", "objectInside", notice},
        {"cs_lost_time", "objectInside", notice},
    };
    for (const Row& row : rows)
        atEveryWidth(row.screen, [&](player::Driver& d) {
            const auto over = overlays(d, row);
            // Without an overlay the loops below would compare nothing and pass, so its absence is
            // itself a failure. The return leaves this width only.
            if (over.empty()) {
                ADD_FAILURE() << row.overlay << " is not showing";
                return;
            }
            int kept = 0;
            for (const Target& t : row.kept)
                for (const player::Seen& k : seen(d, t)) {
                    ++kept;
                    for (const player::Seen& o : over)
                        EXPECT_FALSE(overlaps(o, k))
                            << row.overlay << " [" << o.bx << ", " << o.by << ", " << o.bw << " x "
                            << o.bh << "] covers " << k.name << " [" << k.bx << ", " << k.by << ", "
                            << k.bw << " x " << k.bh << "]";
                }
            // Catches a row whose targets have all gone, for instance after a rename. The count
            // covers the whole row, so one object found among its targets is enough.
            EXPECT_GT(kept, 0) << "nothing under " << row.overlay << " was found";
        });
}

TEST(Layout, FrontEndPanelsLieInsideTheScreen) {
    const struct {
        std::string screen;
        // Pages 0 and 4 are the first and last of the five award pages that screens() offers.
        std::vector<std::string> panels;
    } rows[] = {
        {"awards_page0", {"book"}},
        {"awards_page4", {"book"}},
        {"map_rating", {"ratingwindow_bg"}},
        {"map_unlock", {"card", "unlock_buttonCancel", "unlock_buttonUnlock"}},
    };
    for (const auto& row : rows)
        atEveryWidth(row.screen, [&](player::Driver& d) {
            // The design width always shows whole; taller screens show more above and below.
            const double h = TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS;
            // The allowed area is the same at both widths: x from 0 to 640 without slack, y from
            // -h to 960 + h. A panel starting at y -h just passes.
            for (const std::string& name : row.panels) {
                const auto all = seen(d, {name, ""});
                ASSERT_FALSE(all.empty()) << name;
                for (const player::Seen& p : all) {
                    EXPECT_GE(p.bx, 0) << name;
                    EXPECT_LE(p.bx + p.bw, 640) << name;
                    EXPECT_GE(p.by, -h) << name;
                    EXPECT_LE(p.by + p.bh, 960 + h) << name;
                }
            }
            // The window's buttons stand on its card, clear of the card's thick rim.
            if (row.screen == "map_unlock") {
                // Only the left and right edges are held to the rim. For a card at x 100 and 400
                // wide, a button must lie between x 120 and x 480.
                constexpr double kRim = 20;
                // Taking front() relies on the loop above having asserted that each of these names
                // was found, so all three must stay in the map_unlock row.
                const player::Seen card = seen(d, {"card", ""}).front();
                for (const char* b : {"unlock_buttonCancel", "unlock_buttonUnlock"}) {
                    const player::Seen s = seen(d, {b, ""}).front();
                    EXPECT_GE(s.bx, card.bx + kRim) << b;
                    EXPECT_LE(s.bx + s.bw, card.bx + card.bw - kRim) << b;
                }
            }
        });
}

}  // namespace
