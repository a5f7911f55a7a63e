/*
 * Types a fixed message tap by tap in four boards' texting tasks, calling mouseUp on the task
 * directly. Each tap copies the next character into the current line's field and moves the cursor
 * along the message; the last one swaps the cursor for the send button. Only a tap on that button
 * completes the task, which reports through the host to onDone. Closing and reopening the same
 * object must bring back the starting state, whichever stage it was closed in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"
#include "platform/display/TextField.h"

namespace {

using Family = TarrowbyAndroid_TaskTextingFamily;

// One task class serves all the boards and the table passed to make sets the message and art, so
// the helpers work on any of them.
class Texting : public TaskWorld {
  protected:
    std::unique_ptr<Family> make(const Family::Table& table) {
        return std::make_unique<Family>(host, table);
    }
    static plat::TextField& sms(Family& t) { return *t.bg->childText("smstext"); }
    static std::string line(Family& t, int i) {
        return t.text_textfieldList[static_cast<size_t>(i)]->text();
    }
    // The cursor stands on the top-left corner of character i of the message.
    static void expectCursorOn(Family& t, int i) {
        const plat::Rect box = sms(t).getCharBoundaries(i);
        // A failed assertion leaves only this helper, and the calling test carries on. An empty
        // box would make the position checks below meaningless.
        ASSERT_FALSE(box.isEmpty()) << i;
        // Character boxes are relative to the text field, so the field's own position is added.
        EXPECT_DOUBLE_EQ(t.cursor->x, sms(t).x + box.x) << i;
        EXPECT_DOUBLE_EQ(t.cursor->y, sms(t).y + box.y) << i;
    }
    // Asks whether the object is in the task's container, not whether its visible flag is set; the
    // sent text is checked by that flag instead.
    static bool showing(Family& t, const plat::DisplayObject* o) {
        return t.displayContainer.contains(o);
    }
    // Finds the button by its bounds, so it aims at the right spot even when the button is not
    // showing.
    static void tapSend(Family& t) {
        const plat::Rect b = t.buttonSend->getBounds();
        t.mouseUp(static_cast<int>(b.x + b.width / 2), static_cast<int>(b.y + b.height / 2));
    }
};

TEST_F(Texting, CandyStoreTypesOneCharacterPerTapAndPassesTheLineBreak) {
    std::unique_ptr<Family> t = make(TarrowbyAndroid_CS_Tables::texting);
    t->onEnter();
    EXPECT_EQ(sms(*t).text(), "omg this candy \nis so sweet");
    expectCursorOn(*t, 0);
    EXPECT_TRUE(showing(*t, t->cursor.get()));
    EXPECT_FALSE(showing(*t, t->buttonSend.get()));
    EXPECT_FALSE(t->bg->child("senttext")->visible);

    const std::string first = "omg this candy";
    // After tap n the cursor stands on character n, the next to be typed. After the fourteenth
    // that is the space at the end of the first line.
    for (int tap = 1; tap <= 14; ++tap) {
        t->mouseUp(600, 900);
        rt.tick();
        EXPECT_EQ(line(*t, 0), first.substr(0, static_cast<size_t>(tap)));
        expectCursorOn(*t, tap);
    }
    t->mouseUp(600, 900);  // the space and the break in one tap
    EXPECT_EQ(line(*t, 0), "omg this candy");
    EXPECT_EQ(line(*t, 1), "");
    EXPECT_EQ(t->text_textfiledIndexActive, 1);
    // The first line has 14 letters, then the space at 14 and the break at 15, so the second line
    // starts at 16.
    EXPECT_EQ(t->text_textfieldIndexStart, 16);
    expectCursorOn(*t, 16);  // the "i" of the second line

    for (int tap = 16; tap <= 25; ++tap) {
        t->mouseUp(0, 0);
        rt.tick();  // taps a frame apart, as a player's are
    }
    EXPECT_EQ(line(*t, 1), "is so swee");
    EXPECT_FALSE(t->text_isComplete);
    // The eleventh letter of the second line is the 26th tap: 14 letters, one tap for the space
    // and break, then 11 more.
    t->mouseUp(0, 0);
    EXPECT_EQ(line(*t, 1), "is so sweet");
    EXPECT_EQ(line(*t, 2), "");
    EXPECT_TRUE(t->text_isComplete);
    EXPECT_FALSE(showing(*t, t->cursor.get()));
    EXPECT_TRUE(showing(*t, t->buttonSend.get()));
    // The tap that passes the space and break makes one sound like any other, so sounds equal
    // taps, not characters.
    EXPECT_EQ(started("sfx_typing"), 26);

    // Each typed line starts level with its line of the message.
    for (int i : {0, 1}) {
        plat::TextField& field = *t->text_textfieldList[static_cast<size_t>(i)];
        // Index of the line's first character within the whole message.
        const int start = i == 0 ? 0 : 16;
        EXPECT_DOUBLE_EQ(field.x + field.getCharBoundaries(0).x,
                         sms(*t).x + sms(*t).getCharBoundaries(start).x);
    }
}

TEST_F(Texting, EveryBoardTypesItsMessageThenSendsInContractOrder) {
    const struct {
        // Held as a function so that each task is built only when its row's turn comes.
        std::function<std::unique_ptr<Family>()> make;
        const char* text;
        int taps;
        const char* bg;
        const char* instruction;
    } rows[] = {
        {[this] { return make(TarrowbyAndroid_CS_Tables::texting); },
         "omg this candy \nis so sweet", 26, "cs_ingame_task_texting_bg",
         "cs_ingame_task_texting_instruction"},
        {[this] { return make(TarrowbyAndroid_ICE_Tables::texting); }, "brrr its so \ncold xx", 19,
         "ice_ingame_task_texting_bg", "ice_ingame_task_texting_instruction"},
        {[this] { return make(TarrowbyAndroid_VDay2014_Tables::texting); }, "be my valentine \nx",
         17, "vday2014_ingame_task_texting_bg", "vday2014_ingame_task_texting_instruction"},
        {[this] { return make(TarrowbyAndroid_Cinema2_Tables::texting); }, "this movie is \nboring",
         20, "cinema2_ingame_task_texting_bg", "vday2014_ingame_task_texting_instruction"},
    };
    for (const auto& row : rows) {
        Family* self = nullptr;
        std::vector<std::string> seen;
        // Set again for each row, because it refers to that row's own self and seen.
        onDone = [&] {
            // Records the state at the moment of the call: the done flag, the mark and the sent
            // text must all be in place before the host hears of it.
            seen.push_back(std::string(self->task_isDone ? "done" : "not done") +
                           (cleared() ? " cleared" : " not cleared") +
                           (self->bg->child("senttext")->visible ? " sent" : " unsent"));
            self->onExit();  // the host may close the task inside the callback
        };
        std::unique_ptr<Family> t = row.make();
        self = t.get();
        EXPECT_EQ(t->bg->symbolName(), row.bg);
        EXPECT_EQ(t->instruction.mc->symbolName(), row.instruction);
        EXPECT_EQ(t->buttonSend->x, 15);
        EXPECT_EQ(t->buttonSend->y, 420);
        t->onEnter();
        EXPECT_EQ(t->TEXT, row.text);
        // Stops one tap short, so the next checks prove that the listed count is exact, not just
        // enough.
        for (int i = 0; i < row.taps - 1; ++i) {
            t->mouseUp(0, 0);
            rt.tick();  // taps a frame apart, as a player's are
        }
        EXPECT_FALSE(t->text_isComplete) << row.bg;
        t->mouseUp(0, 0);
        EXPECT_TRUE(t->text_isComplete) << row.bg;
        // The index counts the space and the break separately, so it ends one above the taps: 27
        // characters against 26 taps for the first row.
        EXPECT_EQ(t->text_indexCurrent, static_cast<int>(std::string(row.text).size()));
        EXPECT_TRUE(seen.empty());
        tapSend(*t);
        // A single entry also shows that the send tap reported once.
        EXPECT_EQ(seen, std::vector<std::string>({"done cleared sent"})) << row.bg;
        EXPECT_FALSE(area.contains(&t->displayContainer));
        // Leaving a finished task takes its mark away.
        EXPECT_FALSE(cleared());
        EXPECT_FALSE(showing(*t, t->buttonSend.get()));
        EXPECT_EQ(started("sfx_typing"), row.taps);  // the send tap plays nothing
    }
}

TEST_F(Texting, OnlyTheButtonSendsAndNothingActsOnceDone) {
    int calls = 0;
    onDone = [&] { ++calls; };
    std::unique_ptr<Family> t = make(TarrowbyAndroid_VDay2014_Tables::texting);
    t->onEnter();
    t->mouseUp(90, 470);  // where the send button will stand: types like any other tap
    EXPECT_EQ(t->text_indexCurrent, 1);
    // Sixteen more taps make 17 and finish the message. The last lands where the button then
    // appears, yet it does not send.
    for (int i = 1; i < 17; ++i) t->mouseUp(90, 470);
    ASSERT_TRUE(t->text_isComplete);
    // Empties the list, so the taps away from the button can be shown to make no sound.
    sounds();
    t->mouseUp(600, 900);
    t->mouseUp(0, 0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(sounds().empty());
    tapSend(*t);  // the eighteenth tap
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t->task_isDone);
    // With the task done, a second tap on the button must not report again.
    tapSend(*t);
    t->mouseUp(0, 0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cleared());
    t->onExit();
    EXPECT_FALSE(cleared());
}

TEST_F(Texting, ReopeningStartsAfreshWhileTheHintStaysWithAFullCount) {
    std::unique_ptr<Family> t = make(TarrowbyAndroid_ICE_Tables::texting);
    t->onEnter();
    t->mouseUp(0, 0);
    EXPECT_EQ(t->instruction.counter, 2);
    // Stands in for a mark this task did not set, which an unfinished exit must leave alone.
    Main::game->state_ui->cleared_add();  // another task's mark
    t->onExit();
    EXPECT_TRUE(cleared());  // closed unfinished: the mark stays as it was
    Main::game->state_ui->cleared_remove();
    t->onEnter();
    EXPECT_TRUE(showing(*t, t->instruction.mc.get()));
    // The count is back at 3, although one tap had been spent before closing.
    EXPECT_EQ(t->instruction.counter, 3);
    EXPECT_EQ(line(*t, 0), "");
    expectCursorOn(*t, 0);

    for (int i = 0; i < 3; ++i) t->mouseUp(0, 0);
    EXPECT_FALSE(showing(*t, t->instruction.mc.get()));  // gone with the third tap
    // Taps 4 to 19 finish this message, whose 20 characters include the space and break taken
    // together.
    for (int i = 3; i < 19; ++i) t->mouseUp(0, 0);
    ASSERT_TRUE(showing(*t, t->buttonSend.get()));
    // Closing at this point is the harder case: the button has replaced the cursor, and the next
    // entry has to reverse that.
    t->onExit();  // closed with the send button showing
    EXPECT_FALSE(showing(*t, t->buttonSend.get()));
    t->onEnter();
    EXPECT_FALSE(t->text_isComplete);
    EXPECT_EQ(t->text_indexCurrent, 0);
    EXPECT_EQ(line(*t, 0), "");
    EXPECT_EQ(line(*t, 1), "");
    EXPECT_TRUE(showing(*t, t->cursor.get()));
    EXPECT_TRUE(showing(*t, t->instruction.mc.get()));
    EXPECT_FALSE(showing(*t, t->buttonSend.get()));
    EXPECT_FALSE(t->bg->child("senttext")->visible);
}

TEST_F(Texting, EachTapStartsItsOwnSoundAndNoneWithTheSoundOff) {
    std::unique_ptr<Family> t = make(TarrowbyAndroid_Cinema2_Tables::texting);
    t->onEnter();
    t->mouseUp(0, 0);
    t->mouseUp(0, 0);
    EXPECT_EQ(started("sfx_typing"), 2);  // two overlapping voices in one frame
    // The flag is static and shared by the whole game, so it is switched back right after the one
    // muted tap.
    TarrowbyAndroid_Data::sound_isPlaying = false;
    t->mouseUp(0, 0);
    TarrowbyAndroid_Data::sound_isPlaying = true;
    // A tick with sound on again shows that the muted tap was dropped, not held back. Its
    // character is still typed, so the index reaches 3.
    rt.tick();
    EXPECT_EQ(started("sfx_typing"), 0);
    EXPECT_EQ(t->text_indexCurrent, 3);
}

}  // namespace
