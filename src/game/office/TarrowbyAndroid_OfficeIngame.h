#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/IngameStateBase.h"
#include "game/Music.h"
#include "game/TaskBase.h"
#include "game/office/TarrowbyAndroid_OfficeBoard.h"
#include "game/office/TarrowbyAndroid_OfficeSideGame.h"
#include "game/office/TarrowbyAndroid_OfficeWatcher.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// The in-game state shared by the five office mini-games: the board of seven tasks under a scene
// with Orla and her watcher, the countdown, the all-done bonus, the two ways of being caught,
// pause, sound, Home, Replay and Back. The board, the watcher and the Cinema 2 side game are parts
// of their own; what differs between the five games lives in a Table.
class TarrowbyAndroid_OfficeIngame : public IngameStateBase {
  public:
    static constexpr int TASK_TOTAL = TarrowbyAndroid_OfficeBoard::TASK_TOTAL;

    // ingame_state: the board shows, a task is open, or Orla has been caught.
    enum class Mode { Board = 0, Task = 1, Caught = 2 };

    enum class Watcher { Walking, Timed };

    // Builds the task of one board slot for the board's task host.
    using TaskMaker = std::function<std::unique_ptr<TaskBase>(TaskHost&)>;
    struct Slot {
        const char* taskClass;  // the task's class name: gives the button symbol
        TaskMaker make;
    };
    // A slot played by task class T with its table (which names the class).
    template <typename T>
    static Slot slot(const typename T::Table& table) {
        return {table.className, [&table](TaskHost& host) -> std::unique_ptr<TaskBase> {
                    return std::make_unique<T>(host, table);
                }};
    }
    // A slot played by a task class that needs no table.
    template <typename T>
    static Slot slot(const char* className) {
        return {className, [](TaskHost& host) -> std::unique_ptr<TaskBase> {
                    return std::make_unique<T>(host);
                }};
    }

    struct Table {
        const char* className;
        std::string prefix;
        std::string viewName;
        int timeStart = 180000;
        Watcher watcher = Watcher::Walking;
        // Walking supervisor, in scene units.
        int approachStart = 0;
        int approachFastLimit = 0;
        int arrive = 0;
        int leaveSlowLimit = 0;
        int gone = 0;
        int awayX = 0;
        // Timed watcher: away time is awayBase + floor(random x 10800).
        int awayBase = 7580;
        std::string angrySound = "sfx_angry_male";
        // The chooser's random pick is floor(random x (N - randomSpan)) + 2.
        int randomSpan = 2;
        int watchedPose = 1;
        int completeAchievement = -1;      // earned with the seventh task, -1 for none
        bool approachAchievement = false;  // WATCH_OUT for a task finished as he approaches
        int caughtAchievement = -1;        // the seven-slot record marked by a catch while working
        bool ambientSounds = false;
        bool sideGame = false;
        std::array<Slot, TASK_TOTAL> board;
    };

    TarrowbyAndroid_OfficeIngame(plat::Container* parent, const Table& table);
    ~TarrowbyAndroid_OfficeIngame() override;

    const char* className() const override { return table_.className; }
    const Table& table() const { return table_; }

    void onEnter() override;
    void onExit() override;
    void update() override;
    void mouseDown(int x, int y) override;
    void mouseMove(int x, int y) override;
    bool mouseUp(int x, int y) override;

    // A task of the board has finished (its host's call).
    void taskDone();
    void achievement_gettingCaught();
    void orla_resetAnimation(int newAnim = -1, bool isKeepCountingNew = true);
    static std::string ingame_timerProcess(int time);
    static std::string addZeroToLeft(const std::string& input, int width);

    void sound_sfx_effect_play();
    void sound_sfx_effect_kiss_play();
    void sound_sfx_kiss_play();

    // The animation inside the heroine's current frame; nullptr when that frame has none.
    plat::Clip* orla_inside() const;
    // Whether the Cinema 2 kiss side game is open now.
    bool sidegame_isOpen() const;
    // The watcher arrived while a task was open.
    void caughtWhileWorking();
    // The hold after a catch is over: the game-over screen takes over.
    void caughtOver();

  private:
    // First, so the parts below can read it while they are built.
    Table table_;

  public:
    // Scene, bottom to top: the background with Orla and the watcher, the board, the buttons,
    // the side game.
    std::unique_ptr<plat::Clip> bg;
    plat::Clip* orla_mc = nullptr;
    TarrowbyAndroid_OfficeBoard board;
    TarrowbyAndroid_OfficeWatcher watcher;
    // Cinema 2 only.
    std::unique_ptr<TarrowbyAndroid_OfficeSideGame> sidegame;

    Mode ingame_state = Mode::Board;
    int ingame_timecounter = 0;
    int ingame_score = 0;
    int bonus_score = 0;
    int orla_currentAnimation = -1;
    bool orla_isKeepCounting = true;
    // Valentine's Day 2015: time to the next splash; kept across games of one visit.
    int sound_sfx_effect_timer = 0;

    // Has what play can lead to rasterised ahead: the tasks still to do, the task frame and the
    // two result screens. Asked again as each task closes.
    void warmAhead();

  private:
    void ingame_paused() override;
    void ingame_home() override;
    void ingame_back() override;
    void ingame_sound(bool on) override;
    void ingame_focusLost() override;
    void ingame_focusBack() override;

    void handOver();
    void allDone();
    void timeUp();
    void caughtByTap();
    void ambientStep();
    void cinemaTaskDone();
};
