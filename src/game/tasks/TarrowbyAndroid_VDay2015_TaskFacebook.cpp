/*
 * Plays a posting page as a fixed chain of releases: the upload button, the picture, one release
 * per typed character, then Send. mouseUp picks the handler from ingame_state and text_isComplete,
 * and each handler puts the next step's clips on display. The clips are built once and kept by the
 * task, so a step only attaches or detaches them. onEnter rewinds the text, counters and flags and
 * onExit strips the display, which together let the task be played again.
 */
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskFacebook.h"

#include "game/Assets.h"
#include "game/tasks/TaskTextLayout.h"
#include "platform/library/Library.h"

TarrowbyAndroid_VDay2015_TaskFacebook::TarrowbyAndroid_VDay2015_TaskFacebook(TaskHost& host)
    : TaskBase(host),
      bg(host.library().create("vday2015_ingame_task_facebook_bg")),
      bgfront(host.library().create("vday2015_ingame_task_facebook_bgfront")),
      buttonUpload(host.library().create("vday2015_ingame_task_facebook_buttonupload")),
      buttonImage(host.library().create("vday2015_ingame_task_facebook_buttonimage")),
      post(host.library().create("vday2015_ingame_task_facebook_post")),
      cursor(host.library().create("vday2015_ingame_task_facebook_cursor")),
      buttonSend(host.library().create("vday2015_ingame_task_facebook_buttonsend")),
      sound_sfx_typing(host, "sfx_typing") {
    bg->name = "bg";
    bgfront->name = "bgfront";
    buttonUpload->name = "buttonUpload";
    buttonImage->name = "buttonImage";
    post->name = "post";
    cursor->name = "cursor";
    buttonSend->name = "buttonSend";
    buttonUpload->x = UPLOAD_X;
    buttonUpload->y = UPLOAD_Y;
    buttonUpload->gotoAndStop(1);
    buttonImage->gotoAndStop(1);
    post->gotoAndStop(1);
    buttonSend->gotoAndStop(1);
    // The post's parts the task drives; the art must give all four.
    Assets::childText(*post, "smstext");
    Assets::childText(*post, "smstypedtext");
    Assets::child(*post, "sentSign");
    Assets::child(*post, "instruction");
    displayContainer.addChild(bg.get());
    displayContainer.addChild(bgfront.get());
}

TarrowbyAndroid_VDay2015_TaskFacebook::~TarrowbyAndroid_VDay2015_TaskFacebook() = default;

// The four accessors dereference without a check, relying on the constructor having looked up the
// same names. A part renamed in the art has to be renamed in both places.
plat::TextField& TarrowbyAndroid_VDay2015_TaskFacebook::smstext() const {
    return *post->childText("smstext");
}

plat::TextField& TarrowbyAndroid_VDay2015_TaskFacebook::smstypedtext() const {
    return *post->childText("smstypedtext");
}

plat::DisplayObject& TarrowbyAndroid_VDay2015_TaskFacebook::sentSign() const {
    return *post->child("sentSign");
}

plat::DisplayObject& TarrowbyAndroid_VDay2015_TaskFacebook::instructionChild() const {
    return *post->child("instruction");
}

// The membership test lets onExit name every step's clip whatever step was reached; at the upload
// page, for instance, only buttonUpload is there to remove. The clip itself lives on in its
// unique_ptr.
void TarrowbyAndroid_VDay2015_TaskFacebook::takeOff(plat::Clip& clip) {
    if (displayContainer.contains(&clip)) displayContainer.removeChild(&clip);
}

void TarrowbyAndroid_VDay2015_TaskFacebook::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    text_full = TEXT_POST;
    text_indexCurrent = 0;
    // The full text goes into smstext from the start because the cursor is placed by that field's
    // characters, while smstypedtext grows with the releases.
    smstypedtext().setText("");
    smstext().setText(text_full);
    text_isComplete = false;
    ingame_state = 0;
    bgfront->gotoAndStop(1);
    // Keeps the button from being added twice if onEnter runs again with no onExit between.
    if (!displayContainer.contains(buttonUpload.get()))
        displayContainer.addChild(buttonUpload.get());
    buttonUpload->gotoAndStop(1);
    sentSign().visible = false;
    instructionChild().visible = true;
    instruction_counter = INSTRUCTION_COUNT;
    instruction_isAdded = true;
}

void TarrowbyAndroid_VDay2015_TaskFacebook::onExit() {
    // Leaving at any step loses the post: the next opening starts at the upload page.
    takeOff(*buttonSend);
    takeOff(*cursor);
    takeOff(*buttonImage);
    takeOff(*post);
    takeOff(*buttonUpload);
    TaskBase::onExit();
}

void TarrowbyAndroid_VDay2015_TaskFacebook::mouseUp(int x, int y) {
    if (task_isDone) return;
    if (ingame_state == 0) {
        if (buttonUpload->getBounds().contains(x, y)) upload();
    } else if (ingame_state == 1) {
        if (buttonImage->getBounds().contains(x, y)) choosePicture();
    } else if (!text_isComplete) {
        // Tested before Send, so the release that types the last character cannot also send; that
        // takes another release, on the button.
        typeOne();
    } else if (buttonSend->getBounds().contains(x, y)) {
        send();
    }
}

void TarrowbyAndroid_VDay2015_TaskFacebook::upload() {
    ingame_state = 1;
    takeOff(*buttonUpload);
    buttonUpload->gotoAndStop(1);
    bgfront->gotoAndStop(2);
    displayContainer.addChild(buttonImage.get());
    buttonImage->gotoAndStop(1);
    host().sound_sfx_click_play();
}

void TarrowbyAndroid_VDay2015_TaskFacebook::choosePicture() {
    ingame_state = 2;
    // The chosen picture stays, under the post.
    buttonImage->gotoAndStop(3);
    bgfront->gotoAndStop(3);
    displayContainer.addChild(post.get());
    post->gotoAndStop(1);
    host().sound_sfx_click_play();
    // Added after the post so that it lies above it; with nothing typed yet it goes to character
    // 0.
    displayContainer.addChild(cursor.get());
    cursor_updatePosition();
}

void TarrowbyAndroid_VDay2015_TaskFacebook::typeOne() {
    sound_sfx_typing_play();
    const int length = static_cast<int>(text_full.size());
    // A line break is typed along with the character before it, so no release is spent on the
    // break alone: with "a\nb" the first release moves the index from 0 to 2 and the second to 3.
    // The bound is tested before the character is read, which keeps the index inside the text.
    do {
        ++text_indexCurrent;
    } while (text_indexCurrent < length &&
             text_full[static_cast<size_t>(text_indexCurrent)] == '\n');
    smstypedtext().setText(text_full.substr(0, static_cast<size_t>(text_indexCurrent)));
    if (instruction_isAdded) {
        --instruction_counter;
        if (instruction_counter <= 0) {
            // The hint is part of the post: it is hidden, not taken off.
            instructionChild().visible = false;
            instruction_isAdded = false;
        }
    }
    // TEXT_POST has 13 characters and no line break, so the 13th release gets here.
    if (text_indexCurrent >= length) {
        displayContainer.addChild(buttonSend.get());
        buttonSend->gotoAndStop(1);
        takeOff(*cursor);
        text_isComplete = true;
    } else {
        cursor_updatePosition();
    }
}

void TarrowbyAndroid_VDay2015_TaskFacebook::send() {
    takeOff(*buttonSend);
    sentSign().visible = true;
    task_complete();
}

void TarrowbyAndroid_VDay2015_TaskFacebook::sound_sfx_typing_play() {
    sound_sfx_typing.play();
}

void TarrowbyAndroid_VDay2015_TaskFacebook::cursor_updatePosition() {
    if (text_indexCurrent >= static_cast<int>(std::string(TEXT_POST).size())) return;
    // The post stands at the task's origin, so the field's place is a place in the task.
    TaskTextLayout::placeOnCharacter(*cursor, smstext(), text_indexCurrent);
}
