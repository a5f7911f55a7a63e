/*
 * Holds the fixed data of one office mini-game: a parameter table for each of its tasks and, in
 * game(), one record joining the title, both result screens and the play state. The board list in
 * game() names the task tables, so control reaches a task through its slot, whose make call the
 * office board uses to build it. The tables are const and shared, so per-play state has to live in
 * the task objects. Designated initializers must follow the order in which the struct declares its
 * fields, and a field left out takes its default.
 */
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"

#include "game/TarrowbyAndroid_Achievement.h"

using Ingame = TarrowbyAndroid_OfficeIngame;

namespace TarrowbyAndroid_VDay2014_Tables {

// The counter and effect symbols carry the cs_ prefix while the background and instruction carry
// vday2014_. This task therefore depends on art shared with another mini-game, and renaming or
// dropping the cs_ symbols would affect it too.
const TarrowbyAndroid_TaskClickRepeatFamily::Table clickRepeat = {
    .className = "TarrowbyAndroid_VDay2014_TaskClickRepeat",
    .bg = "vday2014_ingame_task_clickrepeat_bg",
    .pieces = 15,
    .counter = "cs_ingame_task_clickrepeat_object0_list",
    .effect = "cs_ingame_task_clickrepeat_effect",
    .instruction = "vday2014_ingame_task_clickrepeat_instruction",
    .instructionCount = 3,
    .counterX = -15,
    .counterY = 275,
    .biteSound = "sfx_munch",
};

// The space before the line break is part of TEXT. The string has 18 characters: 16 up to and
// including that space, the break, and the final x. Trimming the space would change both its
// length and the position of everything after it.
const TarrowbyAndroid_TaskTextingFamily::Table texting = {
    .className = "TarrowbyAndroid_VDay2014_TaskTexting",
    .prefix = "vday2014_ingame_task_texting_",
    .TEXT = "be my valentine \nx",
    .instruction = "vday2014_ingame_task_texting_instruction",
};

// laneY and speed hold four values each, so a change in the number of lanes touches both. The
// edges lie 755 apart (620 + 135): covering that takes 151 moves of 5 but only 95 moves of 8,
// which shows how strongly a small speed change is felt.
const TarrowbyAndroid_TaskClickManyMovingFamily::Table clickManyMoving = {
    .className = "TarrowbyAndroid_VDay2014_TaskClickManyMoving",
    .bg = "vday2014_ingame_task_clickmanymoving_bg",
    .pointer = "vday2014_ingame_task_clickmanymoving_pointer",
    .counter = "vday2014_ingame_task_clickmanymoving_object0_list",
    .laneY = {665, 615, 485, 435},
    .speed = {5, 6, 8, 7},
    .leftEdge = -135,
    .rightEdge = 620,
    .popFrame = 18,
    .counterX = -15,
    .counterY = 240,
    .pointerShownWhileWaiting = true,
    .pointerX = 510,
    .pointerY = 770,
    .achievement = TarrowbyAndroid_Achievement::MATCHMAKER,
};

// Every symbol is spelled out in full here, so renaming the art means editing each line, unlike
// the tables that carry a prefix.
const TarrowbyAndroid_TaskLipsFamily::Table lips = {
    .className = "TarrowbyAndroid_VDay2014_TaskLips",
    .bg = "vday2014_ingame_task_lips_bg",
    .object = "vday2014_ingame_task_lips_object",
    .progressbar = "vday2014_ingame_task_lips_progressbar",
    .pointer = "vday2014_ingame_task_lips_pointer",
    .instruction = "vday2014_ingame_task_lips_instruction",
};

// An increment of 0.75 is exact in binary floating point, so repeated adding does not drift: going
// from 1 to 76 takes exactly 100 additions. CountAward comes with an achievementGoal of 5, in line
// with the host's achievement_count, which takes a goal beside the award number; the moving-click
// table names an award without a goal.
const TarrowbyAndroid_TaskLeftRightFamily::Table leftRight = {
    .className = "TarrowbyAndroid_VDay2014_TaskLeftRight",
    .prefix = "vday2014_ingame_task_leftright_",
    .hasBg = true,
    .COUNTER_MAXFRAME = 76,
    .COUNTER_INCREMENT = 0.75,
    .display = TarrowbyAndroid_TaskLeftRightFamily::Display::KissPose,
    .finish = TarrowbyAndroid_TaskLeftRightFamily::Finish::CountAward,
    .sound = "sfx_kiss",
    .soundFresh = false,
    .achievement = TarrowbyAndroid_Achievement::BE_MY_VALENTINE,
    .achievementGoal = 5,
};

// Both lists hold the same eight pieces, five of object0 and three of object1, and source_name
// uses the same strings as destination_class. The orders differ: source 0 is an object0 while
// destination 0 is an object1, so equal indexes do not mean a matching pair. A piece added to one
// list needs a partner of the same kind in the other, with its own destination_object name such as
// object0_5.
const TarrowbyAndroid_VDay2014_TaskPlacing::Table placing = {
    .className = "TarrowbyAndroid_VDay2014_TaskPlacing",
    .sources =
        {
            {.source_name = "vday2014_ingame_task_placing_object0",
             .source_positionX = 480,
             .source_positionY = 485},
            {.source_name = "vday2014_ingame_task_placing_object0",
             .source_positionX = 570,
             .source_positionY = 540},
            {.source_name = "vday2014_ingame_task_placing_object0",
             .source_positionX = 190,
             .source_positionY = 540},
            {.source_name = "vday2014_ingame_task_placing_object1",
             .source_positionX = 75,
             .source_positionY = 545},
            {.source_name = "vday2014_ingame_task_placing_object0",
             .source_positionX = 75,
             .source_positionY = 730},
            {.source_name = "vday2014_ingame_task_placing_object1",
             .source_positionX = 170,
             .source_positionY = 710},
            {.source_name = "vday2014_ingame_task_placing_object1",
             .source_positionX = 470,
             .source_positionY = 675},
            {.source_name = "vday2014_ingame_task_placing_object0",
             .source_positionX = 555,
             .source_positionY = 750},
        },
    .goal = "vday2014_ingame_task_placing_goal",
    .goalX = 330,
    .goalY = 740,
    .destinations =
        {
            {.destination_class = "vday2014_ingame_task_placing_object1",
             .destination_object = "object1_0"},
            {.destination_class = "vday2014_ingame_task_placing_object0",
             .destination_object = "object0_0"},
            {.destination_class = "vday2014_ingame_task_placing_object1",
             .destination_object = "object1_1"},
            {.destination_class = "vday2014_ingame_task_placing_object0",
             .destination_object = "object0_1"},
            {.destination_class = "vday2014_ingame_task_placing_object0",
             .destination_object = "object0_2"},
            {.destination_class = "vday2014_ingame_task_placing_object1",
             .destination_object = "object1_2"},
            {.destination_class = "vday2014_ingame_task_placing_object0",
             .destination_object = "object0_3"},
            {.destination_class = "vday2014_ingame_task_placing_object0",
             .destination_object = "object0_4"},
        },
    .instruction = "vday2014_ingame_task_placing_instruction",
    .instructionCount = 3,
    .guide = "vday2014_ingame_task_placing_guide",
};

// numRepeat and barStep belong together: 20 repeats of 3 add up to 60, so changing either one
// alone changes the total distance of the bar.
const TarrowbyAndroid_VDay2014_TaskClickRepeatBar::Table clickRepeatBar = {
    .className = "TarrowbyAndroid_VDay2014_TaskClickRepeatBar",
    .bg = "vday2014_ingame_task_clickrepeatbar_bg",
    .numRepeat = 20,
    .pointer = "vday2014_ingame_task_clickrepeatbar_pointer",
    .pointerHomeX = 520,
    .pointerHomeY = 760,
    .progressbar = "vday2014_ingame_task_clickrepeatbar_progressbar",
    .barX = 325,
    .barY = 410,
    .barStep = 3,
    .effect = "vday2014_ingame_task_clickrepeatbar_effect",
    .instruction = "vday2014_ingame_task_clickrepeatbar_instruction",
    .instructionCount = 3,
    .hitSound = "sfx_sweeping",
};

// Both result records name slot 3 and slotOpened 4, so winning and losing carry the same map data
// and should be edited together. The walking watcher's positions must keep rising: -950, -500, 85,
// 415, 935. Arrival is 1035 from the start and the exit another 850 further on; awayX repeats
// approachStart. Board order is also screen order, because the office board places its buttons by
// slot index: leftRight is first in the upper row and placing, at index 3, is first in the lower
// row.
const TarrowbyAndroid_OfficeTables& game() {
    static const TarrowbyAndroid_OfficeTables tables = {
        .className = "TarrowbyAndroid_VDay2014_MiniGame",
        .music = "vday_bgm",
        .title =
            {
                .className = "TarrowbyAndroid_VDay2014_StateMainMenu",
                .bgSymbol = "vday2014_mainmenu_anim_bg",
                .viewName = "Tarrowby_Valentine'sDay2014_MainMenu",
            },
        .gameOver =
            {
                .className = "TarrowbyAndroid_VDay2014_StateGameOver",
                .slot = 3,
                .background = "vday2014_gameover_bg",
                .viewName = "Tarrowby_Valentine'sDay2014_GameOver",
                .isCongratulations = false,
                .slotOpened = 4,
                .raisesRating = false,
                .nextToEnding = false,
            },
        .congratulations =
            {
                .className = "TarrowbyAndroid_VDay2014_StateCongratulations",
                .slot = 3,
                .background = "vday2014_congratulations_bg",
                .viewName = "Tarrowby_Valentine'sDay2014_Congratulations",
                .isCongratulations = true,
                .slotOpened = 4,
                .raisesRating = false,
                .nextToEnding = false,
            },
        .ingame =
            {
                .className = "TarrowbyAndroid_VDay2014_StateIngame",
                .prefix = "vday2014",
                .viewName = "Tarrowby_Valentine'sDay2014_Ingame",
                .timeStart = 180000,
                .watcher = TarrowbyAndroid_OfficeIngame::Watcher::Walking,
                .approachStart = -950,
                .approachFastLimit = -500,
                .arrive = 85,
                .leaveSlowLimit = 415,
                .gone = 935,
                .awayX = -950,
                .angrySound = "sfx_angry_male",
                .randomSpan = 2,
                .watchedPose = 1,
                .completeAchievement = TarrowbyAndroid_Achievement::VALENTINES_DAY_DALLYING_2014,
                .caughtAchievement = TarrowbyAndroid_Achievement::HEART_BREAKER,
                // The board, in slot order.
                .board = {{
                    Ingame::slot<TarrowbyAndroid_TaskLeftRightFamily>(leftRight),
                    Ingame::slot<TarrowbyAndroid_TaskClickManyMovingFamily>(clickManyMoving),
                    Ingame::slot<TarrowbyAndroid_VDay2014_TaskClickRepeatBar>(clickRepeatBar),
                    Ingame::slot<TarrowbyAndroid_VDay2014_TaskPlacing>(placing),
                    Ingame::slot<TarrowbyAndroid_TaskClickRepeatFamily>(clickRepeat),
                    Ingame::slot<TarrowbyAndroid_TaskLipsFamily>(lips),
                    Ingame::slot<TarrowbyAndroid_TaskTextingFamily>(texting),
                }},
            },
    };
    // The record is built on the first call and lives until the program ends, so callers may keep
    // the reference, and every call returns the same object.
    return tables;
}

}  // namespace TarrowbyAndroid_VDay2014_Tables
