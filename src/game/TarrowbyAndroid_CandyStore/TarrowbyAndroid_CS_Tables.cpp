/*
 * Holds the Candy Store's fixed data: five task tables at namespace scope, and game(), which joins
 * them with the title, result and in-game settings into one read-only set. Callers start from
 * game(); its board pairs a task type with the table that configures it, or with just a class name
 * for the catching and coloring tasks. Symbols, sounds and class names are plain text, so the
 * compiler catches no misspelling.
 */
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"

#include "game/TarrowbyAndroid_Achievement.h"
#include "game/tasks/TarrowbyAndroid_CS_TaskCatching.h"

using Ingame = TarrowbyAndroid_OfficeIngame;

namespace TarrowbyAndroid_CS_Tables {

// Designated initialisers have to follow the order in which Table declares its fields, so a new
// line goes where the struct has it, not simply at the end. A field left out takes the default
// Table gives it, or an empty or zero value. The same holds for the tables below.
const TarrowbyAndroid_TaskClickRepeatFamily::Table clickRepeat = {
    .className = "TarrowbyAndroid_CS_TaskClickRepeat",
    .bg = "cs_ingame_task_clickrepeat_bg",
    .pieces = 18,
    .counter = "cs_ingame_task_clickrepeat_object0_list",
    .effect = "cs_ingame_task_clickrepeat_effect",
    .instruction = "cs_ingame_task_clickrepeat_instruction",
    .instructionCount = 3,
    .counterX = -15,
    .counterY = 275,
    .biteSound = "sfx_munch",
};

// The line break in TEXT is part of the text, and so is the space before it: 15 characters, the
// break, then 11 more, 27 in all. The prefix ends in an underscore, as in leftRightOnce, while the
// in-game prefix in game() is a bare "cs".
const TarrowbyAndroid_TaskTextingFamily::Table texting = {
    .className = "TarrowbyAndroid_CS_TaskTexting",
    .prefix = "cs_ingame_task_texting_",
    .TEXT = "omg this candy \nis so sweet",
    .instruction = "cs_ingame_task_texting_instruction",
};

// Names no background symbol, in step with hasBg being false. Its sound is also harassing's
// escapeSound, so replacing sfx_escape in the library changes both tasks.
const TarrowbyAndroid_TaskLeftRightFamily::Table leftRightOnce = {
    .className = "TarrowbyAndroid_CS_TaskLeftRightOnce",
    .prefix = "cs_ingame_task_leftrightonce_",
    .hasBg = false,
    .objectX = 175,
    .objectY = 615,
    .COUNTER_MAXFRAME = 76,
    .COUNTER_INCREMENT = 0.75,
    .display = TarrowbyAndroid_TaskLeftRightFamily::Display::Frame,
    .finish = TarrowbyAndroid_TaskLeftRightFamily::Finish::PlayOn,
    .sound = "sfx_escape",
    .soundFresh = false,
};

// The two lists balance: four destinations name two objects each, eight in all, and there are
// eight sources. Object0, object1 and object2 are each wanted twice and so listed twice, both
// copies at one position; object3 and object4 are wanted once. For example, goal0 and goal1 both
// name object2, so dropping one of its sources would leave one of them short. Rename an object in
// both lists, or the tally breaks.
const TarrowbyAndroid_CS_TaskPlacingRepeat::Table placingRepeat = {
    .className = "TarrowbyAndroid_CS_TaskPlacingRepeat",
    .sources =
        {
            {.source_name = "cs_ingame_task_placingrepeat_object0",
             .source_positionX = 95,
             .source_positionY = 480},
            {.source_name = "cs_ingame_task_placingrepeat_object0",
             .source_positionX = 95,
             .source_positionY = 480},
            {.source_name = "cs_ingame_task_placingrepeat_object1",
             .source_positionX = 230,
             .source_positionY = 480},
            {.source_name = "cs_ingame_task_placingrepeat_object1",
             .source_positionX = 230,
             .source_positionY = 480},
            {.source_name = "cs_ingame_task_placingrepeat_object2",
             .source_positionX = 550,
             .source_positionY = 500},
            {.source_name = "cs_ingame_task_placingrepeat_object2",
             .source_positionX = 550,
             .source_positionY = 500},
            {.source_name = "cs_ingame_task_placingrepeat_object3",
             .source_positionX = 450,
             .source_positionY = 500},
            {.source_name = "cs_ingame_task_placingrepeat_object4",
             .source_positionX = 350,
             .source_positionY = 500},
        },
    .destinations =
        {
            {.destination_name = "cs_ingame_task_placingrepeat_goal0",
             .destination_positionX = 90,
             .destination_positionY = 720,
             .destination_objectName = {"cs_ingame_task_placingrepeat_object0",
                                        "cs_ingame_task_placingrepeat_object2"}},
            {.destination_name = "cs_ingame_task_placingrepeat_goal1",
             .destination_positionX = 240,
             .destination_positionY = 720,
             .destination_objectName = {"cs_ingame_task_placingrepeat_object1",
                                        "cs_ingame_task_placingrepeat_object2"}},
            {.destination_name = "cs_ingame_task_placingrepeat_goal2",
             .destination_positionX = 390,
             .destination_positionY = 720,
             .destination_objectName = {"cs_ingame_task_placingrepeat_object0",
                                        "cs_ingame_task_placingrepeat_object3"}},
            {.destination_name = "cs_ingame_task_placingrepeat_goal3",
             .destination_positionX = 540,
             .destination_positionY = 720,
             .destination_objectName = {"cs_ingame_task_placingrepeat_object1",
                                        "cs_ingame_task_placingrepeat_object4"}},
        },
    .instruction = "cs_ingame_task_placingrepeat_instruction",
    .instructionCount = 2,
};

// The lists kids, kidX and kidY run in parallel: index 1 is object1 at 315, 645. Adding or
// reordering a kid means the same change in all three. The achievement's index is 0, a real award,
// so zero cannot be read as "none" here.
const TarrowbyAndroid_CS_TaskHarassing::Table harassing = {
    .className = "TarrowbyAndroid_CS_TaskHarassing",
    .bg = "cs_ingame_task_harassing_bg",
    .kids = {"cs_ingame_task_harassing_object0", "cs_ingame_task_harassing_object1",
             "cs_ingame_task_harassing_object2"},
    .kidX = {120, 315, 495},
    .kidY = {585, 645, 570},
    .pointer = "cs_ingame_task_harassing_pointer",
    .pointerHomeX = 540,
    .pointerHomeY = 800,
    .popFrame = 16,
    .escapeFrame = 26,
    .achievement = TarrowbyAndroid_Achievement::I_LOVE_SOUR_CANDY,
    .achievementGoal = 9,
    .pressSound = "sfx_blow",
    .popSound = "sfx_pop",
    .escapeSound = "sfx_escape",
};

// The set is built on the first call and kept until the program ends; later calls return the same
// object, and the language guards a first call made from two threads at once.
const TarrowbyAndroid_OfficeTables& game() {
    // Both result tables carry slot 0 and slotOpened 1, so a change to either number belongs in
    // both. The watcher's limits rise in the order listed, -1400, -940, -640, 135, 705, with awayX
    // equal to approachStart; moving one past its neighbour would break that order. The board's
    // order sets the slot numbers, from 0 for click-repeat to 6 for texting, so inserting a task
    // in the middle renumbers those after it.
    static const TarrowbyAndroid_OfficeTables tables = {
        .className = "TarrowbyAndroid_CS_MiniGame",
        .music = "cs_bgm",
        .title =
            {
                .className = "TarrowbyAndroid_CS_StateMainMenu",
                .bgSymbol = "cs_mainmenu_anim_bg",
                .viewName = "Tarrowby_CandyStore_MainMenu",
            },
        .gameOver =
            {
                .className = "TarrowbyAndroid_CS_StateGameOver",
                .slot = 0,
                .background = "cs_gameover_bg",
                .viewName = "Tarrowby_CandyStore_GameOver",
                .isCongratulations = false,
                .slotOpened = 1,
                .raisesRating = false,
                .nextToEnding = false,
            },
        .congratulations =
            {
                .className = "TarrowbyAndroid_CS_StateCongratulations",
                .slot = 0,
                .background = "cs_congratulations_bg",
                .viewName = "Tarrowby_CandyStore_Congratulations",
                .isCongratulations = true,
                .slotOpened = 1,
                .raisesRating = false,
                .nextToEnding = false,
            },
        .ingame =
            {
                .className = "TarrowbyAndroid_CS_StateIngame",
                .prefix = "cs",
                .viewName = "Tarrowby_CandyStore_Ingame",
                .timeStart = 180000,
                .watcher = TarrowbyAndroid_OfficeIngame::Watcher::Walking,
                .approachStart = -1400,
                .approachFastLimit = -940,
                .arrive = -640,
                .leaveSlowLimit = 135,
                .gone = 705,
                .awayX = -1400,
                .angrySound = "sfx_angry",
                .randomSpan = 2,
                .watchedPose = 1,
                .completeAchievement = TarrowbyAndroid_Achievement::CANDY_STORE_DALLYING,
                .approachAchievement = true,
                // The board, in slot order.
                .board = {{
                    Ingame::slot<TarrowbyAndroid_TaskClickRepeatFamily>(clickRepeat),
                    Ingame::slot<TarrowbyAndroid_TaskLeftRightFamily>(leftRightOnce),
                    Ingame::slot<TarrowbyAndroid_CS_TaskPlacingRepeat>(placingRepeat),
                    Ingame::slot<TarrowbyAndroid_CS_TaskCatching>(
                        "TarrowbyAndroid_CS_TaskCatching"),
                    Ingame::slot<TarrowbyAndroid_CS_TaskHarassing>(harassing),
                    Ingame::slot<TarrowbyAndroid_CS_TaskColoring>(
                        "TarrowbyAndroid_CS_TaskColoring"),
                    Ingame::slot<TarrowbyAndroid_TaskTextingFamily>(texting),
                }},
            },
    };
    return tables;
}

}  // namespace TarrowbyAndroid_CS_Tables
