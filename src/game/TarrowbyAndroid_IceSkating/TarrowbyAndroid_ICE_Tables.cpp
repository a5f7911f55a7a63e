/*
 * Holds the data that turns the shared office mini-game and task families into the Ice Skating
 * game. The task tables come first, and game() then gathers them with the title, result and
 * in-game settings into one object. Behaviour lives in the family classes, so a change here alters
 * names, positions and timing but not logic. Initialisers are designated, which means members must
 * stay in the order their struct declares them, and a member left out takes its default.
 */
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"

#include "game/TarrowbyAndroid_Achievement.h"
#include "game/tasks/TarrowbyAndroid_ICE_TaskRacingDodging.h"

using Ingame = TarrowbyAndroid_OfficeIngame;

namespace TarrowbyAndroid_ICE_Tables {

// The board builds the family class itself with this table, so className is plain text that the
// compiler does not check against any type. TEXT is 20 characters long, counting the space before
// the line break and the break itself.
const TarrowbyAndroid_TaskTextingFamily::Table texting = {
    .className = "TarrowbyAndroid_ICE_TaskTexting",
    .prefix = "ice_ingame_task_texting_",
    .TEXT = "brrr its so \ncold xx",
    .instruction = "ice_ingame_task_texting_instruction",
};

// The four lanes lie 90 apart, from 510 to 780, and speed has four entries too, so a lane added or
// removed means changing both lists. The left edge is negative, which puts it outside x = 0.
const TarrowbyAndroid_TaskClickManyMovingFamily::Table clickManyMoving = {
    .className = "TarrowbyAndroid_ICE_TaskClickManyMoving",
    .bg = "ice_ingame_task_clickmanymoving_bg",
    .pointer = "ice_ingame_task_clickmanymoving_pointer",
    .counter = "ice_ingame_task_clickmanymoving_object0_list",
    .laneY = {510, 600, 690, 780},
    .speed = {10, 12, 15, 14},
    .leftEdge = -45,
    .rightEdge = 700,
    .popFrame = 9,
    .counterX = 0,
    .counterY = 0,
    .pointerShownWhileWaiting = false,
    .achievement = TarrowbyAndroid_Achievement::LET_IT_SNOW,
};

// This task uses the OwnClip watcher setting and names its own supervisor clip, placed at 310,
// 630. That is separate from the Walking watcher which game() sets for the whole board.
const TarrowbyAndroid_TaskClickHoldFamily::Table clickHold = {
    .className = "TarrowbyAndroid_ICE_TaskClickHold",
    .watcher = TarrowbyAndroid_TaskClickHoldFamily::Watcher::OwnClip,
    .bg = "ice_ingame_task_clickhold_bg",
    .supervisor = "ice_ingame_task_clickhold_supervisor",
    .supervisorX = 310,
    .supervisorY = 630,
    .object = "ice_ingame_task_clickhold_object",
    .progressbar = "ice_ingame_task_clickhold_progressbar",
    .instruction = "ice_ingame_task_clickhold_instruction",
    .pressByShape = false,
    .achievement = TarrowbyAndroid_Achievement::MELTING_HEARTS,
};

// Names art only; unlike the two tables above it sets no achievement, so that member, if the
// family has one, keeps its default.
const TarrowbyAndroid_TaskLipsFamily::Table lips = {
    .className = "TarrowbyAndroid_ICE_TaskLips",
    .bg = "ice_ingame_task_lips_bg",
    .object = "ice_ingame_task_lips_object",
    .progressbar = "ice_ingame_task_lips_progressbar",
    .pointer = "ice_ingame_task_lips_pointer",
    .instruction = "ice_ingame_task_lips_instruction",
};

// The name says arrow order, but game() hands this table to the left-right family, so a change to
// that family's code reaches this task as well.
const TarrowbyAndroid_TaskLeftRightFamily::Table arrowOrderRepeat = {
    .className = "TarrowbyAndroid_ICE_TaskArrowOrderRepeat",
    .prefix = "ice_ingame_task_arroworderrepeat_",
    .hasBg = true,
    .objectX = 325,
    .objectY = 680,
    .COUNTER_MAXFRAME = 90,
    .COUNTER_INCREMENT = 0.6,
    .display = TarrowbyAndroid_TaskLeftRightFamily::Display::Eased,
    .finish = TarrowbyAndroid_TaskLeftRightFamily::Finish::HideButtons,
    .sound = "",
    .soundFresh = false,
    .achievement = -1,
    .achievementGoal = 0,
    .barAfterWork = true,
};

// Objects, goals and animation_frame have three entries apiece and should change together. The
// sound frames fit between the animation frames: the pour on step 0 runs from 16 to 63, below 78,
// and the cue on step 1 is at 93, between 78 and 125. Moving an animation frame means checking
// both sounds.
const TarrowbyAndroid_TaskDecorationStepOrderFamily::Table decorationStepOrder = {
    .className = "TarrowbyAndroid_ICE_TaskDecorationStepOrder",
    .objects = {{.className = "ice_ingame_task_decorationsteporder_object0"},
                {.className = "ice_ingame_task_decorationsteporder_object1"},
                {.className = "ice_ingame_task_decorationsteporder_object2"}},
    .goals = {{.className = "ice_ingame_task_decorationsteporder_goal0"},
              {.className = "ice_ingame_task_decorationsteporder_goal1"},
              {.className = "ice_ingame_task_decorationsteporder_goal2"}},
    .animation_frame = {78, 125, 141},
    .animation = "ice_ingame_task_decorationsteporder_animation",
    .instruction = "ice_ingame_task_decorationsteporder_instruction",
    .bg = "ice_ingame_task_decorationsteporder_bg",
    .guide = "ice_ingame_task_decorationsteporder_guide",
    .cues = {{.step = 1, .frame = 93, .sound = "sfx_stretch"}},
    .pour = {.sound = "sfx_water_poured", .step = 0, .from = 16, .to = 63},
};

// The game over and congratulations entries share slot 2, slotOpened 3 and both false flags; they
// differ in names, background and isCongratulations. The watcher's positions rise from
// approachStart at -1150 through -700, -215 and 180 to gone at 730, with awayX at -1400 further
// left still, so an edited value should keep that order.
const TarrowbyAndroid_OfficeTables& game() {
    // A function-local static is built on the first call, once even if threads race for it. The
    // first board slot takes just a class name, as its task has no table in this namespace; the
    // other six take the tables defined above.
    static const TarrowbyAndroid_OfficeTables tables = {
        .className = "TarrowbyAndroid_ICE_MiniGame",
        .music = "ice_bgm",
        .title =
            {
                .className = "TarrowbyAndroid_ICE_StateMainMenu",
                .bgSymbol = "ice_mainmenu_anim_bg",
                .viewName = "Tarrowby_IceSkating_MainMenu",
            },
        .gameOver =
            {
                .className = "TarrowbyAndroid_ICE_StateGameOver",
                .slot = 2,
                .background = "ice_gameover_bg",
                .viewName = "Tarrowby_IceSkating_GameOver",
                .isCongratulations = false,
                .slotOpened = 3,
                .raisesRating = false,
                .nextToEnding = false,
            },
        .congratulations =
            {
                .className = "TarrowbyAndroid_ICE_StateCongratulations",
                .slot = 2,
                .background = "ice_congratulations_bg",
                .viewName = "Tarrowby_IceSkating_Congratulations",
                .isCongratulations = true,
                .slotOpened = 3,
                .raisesRating = false,
                .nextToEnding = false,
            },
        .ingame =
            {
                .className = "TarrowbyAndroid_ICE_StateIngame",
                .prefix = "ice",
                .viewName = "Tarrowby_IceSkating_Ingame",
                .timeStart = 180000,
                .watcher = TarrowbyAndroid_OfficeIngame::Watcher::Walking,
                .approachStart = -1150,
                .approachFastLimit = -700,
                .arrive = -215,
                .leaveSlowLimit = 180,
                .gone = 730,
                .awayX = -1400,
                .angrySound = "sfx_angry_male",
                .randomSpan = 2,
                .watchedPose = 1,
                .completeAchievement = TarrowbyAndroid_Achievement::ICE_SKATING_DALLYING,
                // The board, in slot order.
                .board = {{
                    Ingame::slot<TarrowbyAndroid_ICE_TaskRacingDodging>(
                        "TarrowbyAndroid_ICE_TaskRacingDodging"),
                    Ingame::slot<TarrowbyAndroid_TaskClickManyMovingFamily>(clickManyMoving),
                    Ingame::slot<TarrowbyAndroid_TaskLeftRightFamily>(arrowOrderRepeat),
                    Ingame::slot<TarrowbyAndroid_TaskDecorationStepOrderFamily>(
                        decorationStepOrder),
                    Ingame::slot<TarrowbyAndroid_TaskClickHoldFamily>(clickHold),
                    Ingame::slot<TarrowbyAndroid_TaskLipsFamily>(lips),
                    Ingame::slot<TarrowbyAndroid_TaskTextingFamily>(texting),
                }},
            },
    };
    // The reference stays good until static objects are destroyed at program exit, and later calls
    // return the same object.
    return tables;
}

}  // namespace TarrowbyAndroid_ICE_Tables
