#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"

using Ingame = TarrowbyAndroid_OfficeIngame;

namespace TarrowbyAndroid_VDay2014_Tables {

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

const TarrowbyAndroid_TaskTextingFamily::Table texting = {
    .className = "TarrowbyAndroid_VDay2014_TaskTexting",
    .prefix = "vday2014_ingame_task_texting_",
    .TEXT = "be my valentine \nx",
    .instruction = "vday2014_ingame_task_texting_instruction",
};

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
    .award = 13,
    .awardGoal = 5,
};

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
                .completeAchievement = 14,
                .caughtRecord = 12,
                // The board, in slot order; an unbuilt slot shows a card that can never be
                // finished.
                .board = {{
                    Ingame::slot<TarrowbyAndroid_TaskLeftRightFamily>(leftRight),
                    Ingame::unbuilt("TarrowbyAndroid_VDay2014_TaskClickManyMoving"),
                    Ingame::unbuilt("TarrowbyAndroid_VDay2014_TaskClickRepeatBar"),
                    Ingame::unbuilt("TarrowbyAndroid_VDay2014_TaskPlacing"),
                    Ingame::slot<TarrowbyAndroid_TaskClickRepeatFamily>(clickRepeat),
                    Ingame::unbuilt("TarrowbyAndroid_VDay2014_TaskLips"),
                    Ingame::slot<TarrowbyAndroid_TaskTextingFamily>(texting),
                }},
            },
    };
    return tables;
}

}  // namespace TarrowbyAndroid_VDay2014_Tables
