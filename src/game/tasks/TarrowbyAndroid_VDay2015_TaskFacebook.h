#pragma once

#include <memory>
#include <string>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

// The social post: tap the upload button, tap the picture the page offers, type the post one
// character per release wherever it lands, then tap Send. The post's sent sign shows and the
// task is complete. Its hint is a child of the post, hidden once three characters are typed.
class TarrowbyAndroid_VDay2015_TaskFacebook : public TaskBase {
  public:
    static constexpr const char* TEXT_POST = "i love my lev";
    static constexpr int INSTRUCTION_COUNT = 3;
    static constexpr double UPLOAD_X = 230;
    static constexpr double UPLOAD_Y = 705;

    explicit TarrowbyAndroid_VDay2015_TaskFacebook(TaskHost& host);
    ~TarrowbyAndroid_VDay2015_TaskFacebook() override;

    void onEnter() override;
    void onExit() override;
    void mouseUp(int x, int y) override;

    void sound_sfx_typing_play();
    void cursor_updatePosition();

    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> bgfront;
    std::unique_ptr<plat::Clip> buttonUpload;
    std::unique_ptr<plat::Clip> buttonImage;
    std::unique_ptr<plat::Clip> post;
    std::unique_ptr<plat::Clip> cursor;
    std::unique_ptr<plat::Clip> buttonSend;
    TaskFreshSound sound_sfx_typing;

    int ingame_state = 0;  // 0 upload offered, 1 picture offered, 2 typing or sent
    std::string text_full;
    int text_indexCurrent = 0;
    bool text_isComplete = false;
    int instruction_counter = 0;
    bool instruction_isAdded = false;

  private:
    plat::TextField& smstext() const;
    plat::TextField& smstypedtext() const;
    plat::DisplayObject& sentSign() const;
    plat::DisplayObject& instructionChild() const;
    void upload();
    void choosePicture();
    void typeOne();
    void send();
    void takeOff(plat::Clip& clip);
};
