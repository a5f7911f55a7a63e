#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"

#include "game/TarrowbyAndroid_Achievement.h"

using Ingame = TarrowbyAndroid_OfficeIngame;

namespace TarrowbyAndroid_Cinema2_Tables {

// The instruction symbol starts with vday2014, not cinema2, so it cannot be formed from the prefix
// and has to be given in full.
const TarrowbyAndroid_TaskTextingFamily::Table texting = {
    .className = "TarrowbyAndroid_Cinema2_TaskTexting",
    .prefix = "cinema2_ingame_task_texting_",
    .TEXT = "this movie is \nboring",
    .instruction = "vday2014_ingame_task_texting_instruction",
};

// The watcher named here is the click-hold family's own enum, separate from the Timed watcher that
// game() sets for the play loop.
const TarrowbyAndroid_TaskClickHoldFamily::Table clickHold = {
    .className = "TarrowbyAndroid_Cinema2_TaskClickHold",
    .watcher = TarrowbyAndroid_TaskClickHoldFamily::Watcher::InScene,
    .bg = "cinema2_ingame_task_clickhold_bg",
    .object = "cinema2_ingame_task_clickhold_object",
    .progressbar = "cinema2_ingame_task_clickhold_progressbar",
    .instruction = "cinema2_ingame_task_clickhold_instruction",
    .pressByShape = true,
};

// Growing from zero by 2.2, a count reaches 169.4 after 77 steps and passes COUNTER_MAXFRAME with
// the 78th, at 171.6. No object position is given, so the family's default applies.
const TarrowbyAndroid_TaskLeftRightFamily::Table leftRightOnce = {
    .className = "TarrowbyAndroid_Cinema2_TaskLeftRightOnce",
    .prefix = "cinema2_ingame_task_leftrightonce_",
    .hasBg = false,
    .COUNTER_MAXFRAME = 171,
    .COUNTER_INCREMENT = 2.2,
    .display = TarrowbyAndroid_TaskLeftRightFamily::Display::Frame,
    .finish = TarrowbyAndroid_TaskLeftRightFamily::Finish::PlayOn,
    .sound = "sfx_explosion",
    .soundFresh = true,
};

// The 8 is written twice, as the last entry of REPEAT and as CLICKREPEAT_NUM; changing one leaves
// the other as it was.
const TarrowbyAndroid_TaskMatchActionFamily::Table matchAction = {
    .className = "TarrowbyAndroid_Cinema2_TaskMatchAction",
    .prefix = "cinema2_ingame_task_matchaction_",
    .REPEAT = {1, 1, 8},
    .clickRepeatTool = 1,
    .CLICKREPEAT_NUM = 8,
    .matchBeforeToolTest = false,
    .achievement = -1,
    .achievementMs = 7000,
};

// The three rows of animationFrame list 6, 7 and 6 frames, so they differ in length. Frames rise
// within a row, mostly 6 apart, but the last gap is longer: 31 to 42, 37 to 47 and 32 to 41.
const TarrowbyAndroid_Cinema2_TaskClickRepeat::Table clickRepeat = {
    .className = "TarrowbyAndroid_Cinema2_TaskClickRepeat",
    .bg = "cinema2_ingame_task_clickrepeat_bg",
    .animationFrame = {{7, 13, 19, 25, 31, 42},
                       {7, 13, 19, 25, 31, 37, 47},
                       {7, 13, 19, 25, 32, 41}},
    .counter = "cinema2_ingame_task_clickrepeat_object0_list",
    .counterX = -15,
    .counterY = 275,
    .instruction = "cinema2_ingame_task_clickrepeat_instruction",
    .instructionCount = 3,
    .biteSound = "sfx_munch",
    .eatenSound = "sfx_pop",
};

const TarrowbyAndroid_Cinema2_TaskClickTime::Table clickTime = {
    .className = "TarrowbyAndroid_Cinema2_TaskClickTime",
    .bg = "cinema2_ingame_task_clicktime_bg",
    .objects = 6,
    .CLICKNUM = 5,
    .SPEED = {3, 6, 5, 7, 4},
    .powerLow = 37,
    .powerHigh = 66,
    .objectSpacing = 120,
    .conveyorStep = 5,
    .conveyorWrap = 700,
    .aimLeft = 100,
    .aimRight = 420,
    .powerbar = "cinema2_ingame_task_clicktime_powerbar",
    .powerbarX = 0,
    .powerbarY = -10,
    .progressbar = "cinema2_ingame_task_clicktime_progressbar",
    .progressbarX = 300,
    .progressbarY = 410,
    .instruction = "cinema2_ingame_task_clicktime_instruction",
    .instructionCount = 2,
    .achievement = TarrowbyAndroid_Achievement::SPLAT,
    .squirtSound = "sfx_squish",
};

// The counter offset, -15 and 275, matches the one in clickRepeat but is a separate value, so
// moving one counter leaves the other in place.
const TarrowbyAndroid_Cinema2_TaskDifference::Table difference = {
    .className = "TarrowbyAndroid_Cinema2_TaskDifference",
    .bg = "cinema2_ingame_task_difference_bg",
    .counter = "cinema2_ingame_task_difference_object0_list",
    .counterX = -15,
    .counterY = 275,
    .instruction = "cinema2_ingame_task_difference_instruction",
    .instructionCount = 1,
    .markSound = "sfx_pop",
};

const TarrowbyAndroid_OfficeTables& game() {
    static const TarrowbyAndroid_OfficeTables tables = {
        .className = "TarrowbyAndroid_Cinema2_MiniGame",
        .music = "cinema_bgm",
        .title =
            {
                .className = "TarrowbyAndroid_Cinema2_StateMainMenu",
                .bgSymbol = "cinema2_mainmenu_anim_bg",
                .viewName = "Tarrowby_Cinema2_MainMenu",
            },
        .gameOver =
            {
                .className = "TarrowbyAndroid_Cinema2_StateGameOver",
                .slot = 4,
                .background = "cinema2_gameover_bg",
                .viewName = "Tarrowby_Cinema2_GameOver",
                .isCongratulations = false,
                .slotOpened = -1,
                .raisesRating = false,
                .nextToEnding = true,
            },
        .congratulations =
            {
                .className = "TarrowbyAndroid_Cinema2_StateCongratulations",
                .slot = 4,
                .background = "cinema2_congratulations_bg",
                .viewName = "Tarrowby_Cinema2_Congratulations",
                .isCongratulations = true,
                .slotOpened = -1,
                .raisesRating = false,
                .nextToEnding = true,
            },
        .ingame =
            {
                .className = "TarrowbyAndroid_Cinema2_StateIngame",
                .prefix = "cinema2",
                .viewName = "Tarrowby_Cinema2_Ingame",
                .timeStart = 210000,
                .watcher = TarrowbyAndroid_OfficeIngame::Watcher::Timed,
                .angrySound = "sfx_angry_male",
                .randomSpan = 3,
                .watchedPose = 1,
                .caughtAchievement = TarrowbyAndroid_Achievement::WORST_GIRLFRIEND_EVER,
                .sideGame = true,
                // The board, in slot order.
                .board = {{
                    Ingame::slot<TarrowbyAndroid_TaskTextingFamily>(texting),
                    Ingame::slot<TarrowbyAndroid_Cinema2_TaskClickRepeat>(clickRepeat),
                    Ingame::slot<TarrowbyAndroid_TaskMatchActionFamily>(matchAction),
                    Ingame::slot<TarrowbyAndroid_Cinema2_TaskClickTime>(clickTime),
                    Ingame::slot<TarrowbyAndroid_TaskLeftRightFamily>(leftRightOnce),
                    Ingame::slot<TarrowbyAndroid_Cinema2_TaskDifference>(difference),
                    Ingame::slot<TarrowbyAndroid_TaskClickHoldFamily>(clickHold),
                }},
            },
    };
    return tables;
}

}  // namespace TarrowbyAndroid_Cinema2_Tables
