/*
 * Types a fixed message into three line fields, one character per accepted release, and then waits
 * for a tap on the send button. onEnter resets the typing state, mouseUp hands each release to
 * typeOne until the text is complete and to the button test after that, and send ends the task.
 * text_indexCurrent, an index into the whole message with its line feeds, drives it all: the slice
 * shown in the active field, the cursor's place and the end of typing.
 */
#include "game/tasks/TarrowbyAndroid_TaskTextingFamily.h"

#include "game/Assets.h"
#include "game/tasks/TaskTextLayout.h"
#include "platform/library/Library.h"

TarrowbyAndroid_TaskTextingFamily::TarrowbyAndroid_TaskTextingFamily(TaskHost& host,
                                                                     const Table& table)
    : TaskBase(host),
      TEXT(table.TEXT),
      instruction(host.library(), table.instruction),
      bg(host.library().create(table.prefix + "bg")),
      cursor(host.library().create(table.prefix + "cursor")),
      buttonSend(host.library().create(table.prefix + "buttonsend")),
      sound_sfx_typing(host, "sfx_typing") {
    bg->name = "bg";
    cursor->name = "cursor";
    buttonSend->name = "buttonSend";
    buttonSend->x = SEND_X;
    buttonSend->y = SEND_Y;
    buttonSend->gotoAndStop(1);
    // These two results are dropped; smstext() and senttext() look the same names up again on
    // every call and dereference what they find without a test.
    Assets::childText(*bg, "smstext");
    Assets::child(*bg, "senttext");
    for (int i = 0; i < 3; ++i)
        text_textfieldList.push_back(&Assets::childText(*bg, "smstypedtext" + std::to_string(i)));
    displayContainer.addChild(bg.get());
}

TarrowbyAndroid_TaskTextingFamily::~TarrowbyAndroid_TaskTextingFamily() = default;

plat::TextField& TarrowbyAndroid_TaskTextingFamily::smstext() const {
    return *bg->childText("smstext");
}

plat::DisplayObject& TarrowbyAndroid_TaskTextingFamily::senttext() const {
    return *bg->child("senttext");
}

void TarrowbyAndroid_TaskTextingFamily::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    text_full = TEXT;
    text_indexCurrent = 0;
    for (plat::TextField* field : text_textfieldList) field->setText("");
    text_textfiledIndexActive = 0;
    text_textfieldIndexStart = 0;
    // The full message must be in this field before cursor_updatePosition runs, because the cursor
    // is placed on one of its characters.
    smstext().setText(text_full);
    text_isComplete = false;
    displayContainer.addChild(cursor.get());
    cursor_updatePosition();
    cursor->gotoAndPlay(1);
    buttonSend->gotoAndStop(1);
    senttext().visible = false;
    // The hint stands where it stood since the last visit; its animation goes on.
    instruction.enter(displayContainer, INSTRUCTION_COUNT, TaskInstruction::Start::RunsItself,
                      true);
}

void TarrowbyAndroid_TaskTextingFamily::onExit() {
    // The button is in the container only between the last typed character and the send, so
    // leaving at another moment finds nothing to remove.
    if (displayContainer.contains(buttonSend.get())) displayContainer.removeChild(buttonSend.get());
    // The base takes the cleared mark away when the task was done, then leaves the task area.
    TaskBase::onExit();
}

void TarrowbyAndroid_TaskTextingFamily::mouseUp(int x, int y) {
    if (task_isDone) return;
    if (!text_isComplete) {
        // The release that types the last character returns here too, so sending takes a further
        // release, inside the button's bounds.
        typeOne();
        return;
    }
    if (buttonSend->getBounds().contains(x, y)) send();
}

void TarrowbyAndroid_TaskTextingFamily::typeOne() {
    sound_sfx_typing_play();
    const int length = static_cast<int>(text_full.size());
    // A line break never takes a tap of its own: the tap that types a line's last character
    // passes the break and makes the next line active.
    do {
        ++text_indexCurrent;
        if (text_indexCurrent < length &&
            text_full[static_cast<size_t>(text_indexCurrent)] == '\n') {
            // Each line feed passed raises this index into a list of three fields, so a message
            // may hold at most two.
            ++text_textfiledIndexActive;
            // The start counts from the beginning of the message: in "ab\ncd" the break is at 2,
            // so the second line starts at 3. Its last release has the index at 5 and shows
            // substr(3, 2), "cd".
            text_textfieldIndexStart = text_indexCurrent + 1;
        }
    } while (text_indexCurrent < length &&
             text_full[static_cast<size_t>(text_indexCurrent)] == '\n');

    plat::TextField& active = *text_textfieldList[static_cast<size_t>(text_textfiledIndexActive)];
    const int start = text_textfieldIndexStart;
    active.setText(text_full.substr(static_cast<size_t>(start),
                                    static_cast<size_t>(std::max(0, text_indexCurrent - start))));
    // Runs after setText, since the alignment measures the field's own first character.
    textfield_updatePosition();
    instruction.count();
    if (text_indexCurrent >= length) {
        displayContainer.removeChild(cursor.get());
        displayContainer.addChild(buttonSend.get());
        text_isComplete = true;
    } else {
        cursor_updatePosition();
    }
}

void TarrowbyAndroid_TaskTextingFamily::send() {
    buttonSend->gotoAndStop(1);
    displayContainer.removeChild(buttonSend.get());
    senttext().visible = true;
    task_complete();
}

void TarrowbyAndroid_TaskTextingFamily::sound_sfx_typing_play() {
    sound_sfx_typing.play();
}

void TarrowbyAndroid_TaskTextingFamily::cursor_updatePosition() {
    // At the end of the message there is no next character to stand on, so the cursor keeps its
    // place.
    if (text_indexCurrent >= static_cast<int>(TEXT.size())) return;
    TaskTextLayout::placeOnCharacter(*cursor, smstext(), text_indexCurrent);
}

void TarrowbyAndroid_TaskTextingFamily::textfield_updatePosition() {
    plat::TextField& active = *text_textfieldList[static_cast<size_t>(text_textfiledIndexActive)];
    // An empty field has no first character to align: it keeps its place.
    if (active.length() == 0) return;
    const plat::TextField& sms = smstext();
    const plat::Rect lineStart = sms.getCharBoundaries(text_textfieldIndexStart);
    // Puts the field's first character at the x where its line starts in smstext. With sms.x 10, a
    // line start at 40 and an own offset of 2, the field goes to 48.
    active.x = sms.x + lineStart.x - active.getCharBoundaries(0).x;
}
