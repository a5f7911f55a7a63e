#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

// The texting task: a fixed message of up to three lines, typed one character per release
// wherever it lands, with a cursor on the next character. Once everything is typed a send
// button replaces the cursor; a tap on it sends the message and completes the task. The
// mini-games' classes are this behaviour with their own message and symbols.
class TarrowbyAndroid_TaskTextingFamily : public TaskBase {
  public:
    struct Table {
        const char* className;
        std::string prefix;  // the symbols are prefix + bg, cursor, buttonsend
        std::string TEXT;    // the message; its lines are split by line feeds
        std::string instruction;
    };
    static constexpr int INSTRUCTION_COUNT = 3;
    static constexpr double SEND_X = 15;
    static constexpr double SEND_Y = 420;

    TarrowbyAndroid_TaskTextingFamily(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_TaskTextingFamily() override;

    void onEnter() override;
    void onExit() override;
    void mouseUp(int x, int y) override;

    void sound_sfx_typing_play();
    void cursor_updatePosition();
    void textfield_updatePosition();

    const std::string TEXT;
    TaskInstruction instruction;
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> cursor;
    std::unique_ptr<plat::Clip> buttonSend;
    TaskFreshSound sound_sfx_typing;

    std::string text_full;
    int text_indexCurrent = 0;
    std::vector<plat::TextField*> text_textfieldList;  // the scene's three line fields
    int text_textfiledIndexActive = 0;
    int text_textfieldIndexStart = 0;
    bool text_isComplete = false;

  private:
    plat::TextField& smstext() const;
    plat::DisplayObject& senttext() const;
    void typeOne();
    void send();
};
