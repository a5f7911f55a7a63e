/*
 * Describes a second office mini-game in the same record type: three task tables, then game(),
 * which joins them with the screens, the watcher settings and the board. Only some tasks are
 * driven by a table here; the others are listed in the board by class name alone. The office board
 * reads the slots in order, derives each button's art from the slot's class name and calls its
 * make function to create the task.
 */
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"

#include "game/TarrowbyAndroid_Achievement.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskRacing.h"

using Ingame = TarrowbyAndroid_OfficeIngame;

namespace TarrowbyAndroid_VDay2015_Tables {

// The objects, goals and animation_frame lists have six entries each, one per step, and must stay
// the same length. The frames rise from 16 to 149 at uneven distances (20, 16, 17, 18, 62), so
// they have to follow the animation's art. The sound cue of step 0 sits at frame 3, ahead of that
// step's entry of 16.
const TarrowbyAndroid_TaskDecorationStepOrderFamily::Table decorationStepOrder = {
    .className = "TarrowbyAndroid_VDay2015_TaskDecorationStepOrder",
    .objects = {{.className = "vday2015_ingame_task_decorationsteporder_object0"},
                {.className = "vday2015_ingame_task_decorationsteporder_object1"},
                {.className = "vday2015_ingame_task_decorationsteporder_object2"},
                {.className = "vday2015_ingame_task_decorationsteporder_object3"},
                {.className = "vday2015_ingame_task_decorationsteporder_object4"},
                {.className = "vday2015_ingame_task_decorationsteporder_object5"}},
    .goals = {{.className = "vday2015_ingame_task_decorationsteporder_goal0"},
              {.className = "vday2015_ingame_task_decorationsteporder_goal1"},
              {.className = "vday2015_ingame_task_decorationsteporder_goal2"},
              {.className = "vday2015_ingame_task_decorationsteporder_goal3"},
              {.className = "vday2015_ingame_task_decorationsteporder_goal4"},
              {.className = "vday2015_ingame_task_decorationsteporder_goal5"}},
    .animation_frame = {16, 36, 52, 69, 87, 149},
    .animation = "vday2015_ingame_task_decorationsteporder_animation",
    .instruction = "vday2015_ingame_task_decorationsteporder_instruction",
    .bg = "",
    .guide = "",
    .cues = {{.step = 0, .frame = 3, .sound = "sfx_squish"}},
    .pour = {},
};

// REPEAT has indexes 0 to 2, so a clickRepeatTool of -1 equals none of them. The award limit of
// 7000 is in milliseconds, seven seconds.
const TarrowbyAndroid_TaskMatchActionFamily::Table matchAction = {
    .className = "TarrowbyAndroid_VDay2015_TaskMatchAction",
    .prefix = "vday2015_ingame_task_matchaction_",
    .REPEAT = {1, 2, 8},
    .clickRepeatTool = -1,
    .CLICKREPEAT_NUM = 8,
    .matchBeforeToolTest = true,
    .achievement = TarrowbyAndroid_Achievement::READY_IN_A_FLASH,
    .achievementMs = 7000,
};

// Fifteen frames, listed because no formula gives them: they advance by 7 up to 70, then by 8 to
// 78, and the last step is 10, from 99 to 109. Multiplying by 7 would already be wrong at the
// eleventh entry, 77 instead of 78.
const TarrowbyAndroid_VDay2015_TaskClickRepeat::Table clickRepeat = {
    .className = "TarrowbyAndroid_VDay2015_TaskClickRepeat",
    .bg = "vday2015_ingame_task_clickrepeat_bg",
    .OBJECT_FRAME = {7, 14, 21, 28, 35, 42, 49, 56, 63, 70, 78, 85, 92, 99, 109},
    .instruction = "vday2015_ingame_task_clickrepeat_instruction",
    .instructionCount = 3,
    .biteSound = "sfx_munch",
    .achievement = TarrowbyAndroid_Achievement::SO_ROMANTIC,
};

// The watcher is Timed, so the walking positions are left out and keep their defaults. Both
// results name slot 1, slotOpened 2 and raisesRating, and need to stay in step. Four of the seven
// slots pass a class name instead of a table; the part after "_Task" has to match the button art,
// so "..._TaskMaze" goes with "vday2015_ingame_task_maze".
const TarrowbyAndroid_OfficeTables& game() {
    static const TarrowbyAndroid_OfficeTables tables = {
        .className = "TarrowbyAndroid_VDay2015_MiniGame",
        .music = "vday_bgm",
        .title =
            {
                .className = "TarrowbyAndroid_VDay2015_StateMainMenu",
                .bgSymbol = "vday2015_mainmenu_anim_bg",
                .viewName = "Tarrowby_Valentine'sDay2015_MainMenu",
            },
        .gameOver =
            {
                .className = "TarrowbyAndroid_VDay2015_StateGameOver",
                .slot = 1,
                .background = "vday2015_gameover_bg",
                .viewName = "Tarrowby_Valentine'sDay2015_GameOver",
                .isCongratulations = false,
                .slotOpened = 2,
                .raisesRating = true,
                .nextToEnding = false,
            },
        .congratulations =
            {
                .className = "TarrowbyAndroid_VDay2015_StateCongratulations",
                .slot = 1,
                .background = "vday2015_congratulations_bg",
                .viewName = "Tarrowby_Valentine'sDay2015_Congratulations",
                .isCongratulations = true,
                .slotOpened = 2,
                .raisesRating = true,
                .nextToEnding = false,
            },
        .ingame =
            {
                .className = "TarrowbyAndroid_VDay2015_StateIngame",
                .prefix = "vday2015",
                .viewName = "Tarrowby_Valentine'sDay2015_Ingame",
                .timeStart = 180000,
                .watcher = TarrowbyAndroid_OfficeIngame::Watcher::Timed,
                .angrySound = "sfx_angry_male",
                .randomSpan = 3,
                .watchedPose = 4,
                .completeAchievement = TarrowbyAndroid_Achievement::VALENTINES_DAY_DALLYING_2015,
                .ambientSounds = true,
                // The board, in slot order.
                .board = {{
                    Ingame::slot<TarrowbyAndroid_TaskMatchActionFamily>(matchAction),
                    Ingame::slot<TarrowbyAndroid_VDay2015_TaskClickRepeat>(clickRepeat),
                    Ingame::slot<TarrowbyAndroid_VDay2015_TaskRacing>(
                        "TarrowbyAndroid_VDay2015_TaskRacing"),
                    Ingame::slot<TarrowbyAndroid_VDay2015_TaskFacebook>(
                        "TarrowbyAndroid_VDay2015_TaskFacebook"),
                    Ingame::slot<TarrowbyAndroid_TaskDecorationStepOrderFamily>(
                        decorationStepOrder),
                    Ingame::slot<TarrowbyAndroid_VDay2015_TaskClickTrace>(
                        "TarrowbyAndroid_VDay2015_TaskClickTrace"),
                    Ingame::slot<TarrowbyAndroid_VDay2015_TaskMaze>(
                        "TarrowbyAndroid_VDay2015_TaskMaze"),
                }},
            },
    };
    // A function-local static, created once on first use; the reference stays valid for the rest
    // of the run.
    return tables;
}

}  // namespace TarrowbyAndroid_VDay2015_Tables
