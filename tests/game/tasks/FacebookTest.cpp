/*
 * Takes a social post from upload to sending by mouse releases alone, with no updates between. The
 * first release on the upload button leads from state 0 to 1, one on the picture to state 2, and
 * there each release types one character until the text is full and Send appears. The second test
 * leaves halfway, checks that reopening starts from nothing, and repeats the steps with the sound
 * switch off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"
#include "platform/display/TextField.h"

namespace {

using Task = TarrowbyAndroid_VDay2015_TaskFacebook;

class Facebook : public TaskWorld {
  protected:
    static plat::Point centre(const plat::DisplayObject& o) {
        const plat::Rect b = o.getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Sends just the release, which is what the task acts on. The point comes from the clip's own
    // bounds, so it can also aim at a clip that is not on display yet.
    static void tapOn(Task& t, const plat::DisplayObject& o) {
        const plat::Point c = centre(o);
        t.mouseUp(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    static std::string typed(Task& t) { return t.post->childText("smstypedtext")->text(); }
    // Tests whether the clip is a child of the display, not its visible flag; the hint and the
    // sent sign inside the post are checked by that flag instead.
    bool shows(Task& t, const plat::Clip& c) { return t.displayContainer.contains(&c); }
};

TEST_F(Facebook, UploadPictureTypeSendInOrder) {
    int calls = 0;
    onDone = [&] { ++calls; };
    Task t(host);
    t.onEnter();
    // Clears away the sounds of opening, so that the empty list below speaks for the missed
    // release alone.
    sounds();
    EXPECT_EQ(t.bgfront->currentFrame(), 1);
    EXPECT_TRUE(shows(t, *t.buttonUpload));
    EXPECT_FALSE(shows(t, *t.post));
    EXPECT_EQ(t.buttonUpload->x, 230);
    EXPECT_EQ(t.buttonUpload->y, 705);
    // A release beside the offered button does nothing and plays nothing.
    t.mouseUp(5, 5);
    EXPECT_EQ(t.ingame_state, 0);
    EXPECT_TRUE(sounds().empty());

    tapOn(t, *t.buttonUpload);
    EXPECT_EQ(t.ingame_state, 1);
    EXPECT_FALSE(shows(t, *t.buttonUpload));
    EXPECT_EQ(t.bgfront->currentFrame(), 2);
    EXPECT_TRUE(shows(t, *t.buttonImage));
    EXPECT_EQ(t.buttonImage->currentFrame(), 1);
    EXPECT_EQ(started("sfx_click"), 1);
    t.mouseUp(5, 5);
    EXPECT_EQ(t.ingame_state, 1);
    rt.ticks(10);  // the shared click is a held sound: let the first one end

    tapOn(t, *t.buttonImage);
    EXPECT_EQ(t.ingame_state, 2);
    EXPECT_EQ(t.buttonImage->currentFrame(), 3);
    EXPECT_EQ(t.bgfront->currentFrame(), 3);
    EXPECT_TRUE(shows(t, *t.post));
    EXPECT_TRUE(shows(t, *t.cursor));
    EXPECT_LT(t.displayContainer.getChildIndex(t.buttonImage.get()),
              t.displayContainer.getChildIndex(t.post.get()));
    EXPECT_EQ(started("sfx_click"), 1);
    const plat::TextField& sms = *t.post->childText("smstext");
    EXPECT_EQ(sms.text(), "i love my lev");
    // The cursor stands at the left edge of the next character to type, measured in the full text:
    // index 0 before typing, index 1 after the first release.
    EXPECT_EQ(t.cursor->x, sms.x + sms.getCharBoundaries(0).x);

    // Every release types, wherever it lands: on the picture, on Send's place, anywhere.
    tapOn(t, *t.buttonImage);
    EXPECT_EQ(typed(t), "i");
    EXPECT_EQ(t.cursor->x, sms.x + sms.getCharBoundaries(1).x);
    tapOn(t, *t.buttonSend);  // not shown yet: types like any other tap
    EXPECT_EQ(typed(t), "i ");
    EXPECT_TRUE(t.post->child("instruction")->visible);
    t.mouseUp(600, 900);
    EXPECT_FALSE(t.post->child("instruction")->visible);  // hidden by the third
    EXPECT_TRUE(t.displayContainer.contains(t.post.get()));
    // Three releases have typed already, so nine more make 12 of the 13 characters. One short of
    // the end, the cursor must still be there and Send must not.
    for (int i = 3; i < 12; ++i) t.mouseUp(100, 900);
    EXPECT_EQ(typed(t), "i love my le");
    EXPECT_TRUE(shows(t, *t.cursor));
    EXPECT_FALSE(shows(t, *t.buttonSend));
    t.mouseUp(100, 900);
    EXPECT_EQ(typed(t), "i love my lev");
    EXPECT_FALSE(shows(t, *t.cursor));
    EXPECT_TRUE(shows(t, *t.buttonSend));
    EXPECT_EQ(started("sfx_typing"), 13);

    // Typed: a release beside Send does nothing; Send posts, silently.
    t.mouseUp(5, 5);
    EXPECT_FALSE(t.task_isDone);
    EXPECT_FALSE(t.post->child("sentSign")->visible);
    tapOn(t, *t.buttonSend);
    EXPECT_TRUE(t.task_isDone);
    EXPECT_TRUE(cleared());
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t.post->child("sentSign")->visible);
    EXPECT_FALSE(shows(t, *t.buttonSend));
    // Kept in one list because two names are counted in it.
    const std::vector<std::string> s = sounds();  // the cleared mark's own sound only
    EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_typing"), 0);
    EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_click"), 0);
    t.mouseUp(5, 5);
    EXPECT_EQ(calls, 1);
    t.onExit();
    EXPECT_FALSE(cleared());
}

TEST_F(Facebook, ClosingHalfwayLosesThePost) {
    Task t(host);
    t.onEnter();
    tapOn(t, *t.buttonUpload);
    tapOn(t, *t.buttonImage);
    // Five characters go past the third release, which hides the hint, so text, hint and hint
    // counter all have something to be set back from.
    for (int i = 0; i < 5; ++i) t.mouseUp(100, 900);
    t.onExit();
    t.onEnter();
    EXPECT_EQ(t.ingame_state, 0);
    EXPECT_EQ(t.bgfront->currentFrame(), 1);
    EXPECT_TRUE(shows(t, *t.buttonUpload));
    for (const plat::Clip* c :
         {t.post.get(), t.cursor.get(), t.buttonImage.get(), t.buttonSend.get()})
        EXPECT_FALSE(shows(t, *c));
    EXPECT_EQ(typed(t), "");
    EXPECT_TRUE(t.post->child("instruction")->visible);
    EXPECT_EQ(t.instruction_counter, 3);
    // With the switch off the click and the typing stay silent.
    sounds();
    TarrowbyAndroid_Data::sound_isPlaying = false;
    tapOn(t, *t.buttonUpload);
    tapOn(t, *t.buttonImage);
    t.mouseUp(100, 900);
    // The switch is shared by the whole program, so it is put back for later tests. It goes on
    // before the ticks so that a click or keystroke merely postponed while it was off would be
    // heard.
    TarrowbyAndroid_Data::sound_isPlaying = true;
    rt.ticks(2);
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
