/*
 * Holds the constant tables behind the kissing game's title, result screens and stages. A stage's
 * place in the array is its number, and stepMax climbs by 100 a stage, from 300 to 700. Watcher
 * rows are filled by position, so their twelve values must keep the order of Watcher's fields, and
 * each range starts on the frame after the one before it ends: in the first row, entering is 2 to
 * 28 and stay 29 to 36. Since Stage holds a std::vector, stages is filled at program start, and
 * another file's static initialiser must not rely on it.
 */
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"

namespace TarrowbyAndroid_Kissing_Tables {

// Designated initialisers must follow the order in which Table declares its fields; a field left
// out takes its default.
const TarrowbyAndroid_OfficeMainMenu::Table title = {
    .className = "TarrowbyAndroid_Kissing_StateMainMenu",
    .bgSymbol = "kiss_mainmenu_bg",
    .viewName = "Tarrowby_Kissing_MainMenu",
};

// Slot 5 is the number the mini-game factory maps to this game; its other number, 6, is not used
// in either result table.
const TarrowbyAndroid_OfficeResult::Table gameOver = {
    .className = "TarrowbyAndroid_Kissing_StateGameOver",
    .slot = 5,
    .background = "kiss_gameover_bg",
    .viewName = "Tarrowby_Kissing_GameOver",
    .isCongratulations = false,
    .slotOpened = -1,
    .raisesRating = false,
    .nextToEnding = false,
};

// Of the flags, only isCongratulations differs from gameOver. The -1 in slotOpened matches no slot
// the factory can make.
const TarrowbyAndroid_OfficeResult::Table congratulations = {
    .className = "TarrowbyAndroid_Kissing_StateCongratulations",
    .slot = 5,
    .background = "kiss_congratulations_bg",
    .viewName = "Tarrowby_Kissing_Congratulations",
    .isCongratulations = true,
    .slotOpened = -1,
    .raisesRating = false,
    .nextToEnding = false,
};

// clang-format off
const std::array<Stage, STAGE_TOTAL> stages = {{
    {.background = "kiss_ingame_bg0", .stepMax = 300,
     .supervisor_stay_min = 300, .supervisor_stay_random = 0,
     .supervisor_idle_min = 3000, .supervisor_idle_random = 3000,
     .watchers = {
         {2, 28, 29, 36, 37, 37, 38, 38, 500, 1500, "sfx_shutter", "sfx_warning"},
     }},
    {.background = "kiss_ingame_bg1", .stepMax = 400,
     .supervisor_stay_min = 2000, .supervisor_stay_random = 3000,
     .supervisor_idle_min = 2500, .supervisor_idle_random = 2500,
     .watchers = {
         {2, 13, 14, 35, 36, 45, 46, 46, 3000, 1500, "sfx_boing", "sfx_giggle"},
         {2, 105, 106, 113, 114, 252, 253, 294, 0, 100, "", "sfx_angry"},
     }},
    {.background = "kiss_ingame_bg2", .stepMax = 500,
     .supervisor_stay_min = 1000, .supervisor_stay_random = 2000,
     .supervisor_idle_min = 1000, .supervisor_idle_random = 2000,
     .watchers = {
         {2, 15, 16, 24, 25, 39, 40, 47, 2000, 1000, "", "sfx_angry_male"},
         {2, 10, 11, 20, 21, 30, 31, 31, 2500, 1000, "sfx_boing", "sfx_giggle"},
         {2, 143, 144, 152, 153, 226, 227, 232, 0, 5, "", "sfx_angry"},
     }},
    {.background = "kiss_ingame_bg3", .stepMax = 600,
     .supervisor_stay_min = 500, .supervisor_stay_random = 2500,
     .supervisor_idle_min = 500, .supervisor_idle_random = 2500,
     .watchers = {
         {2, 10, 11, 19, 20, 28, 29, 36, 1000, 2500, "", "sfx_angry"},
         {2, 13, 14, 23, 24, 33, 34, 34, 1500, 1000, "sfx_boing", "sfx_giggle"},
         {2, 89, 90, 106, 107, 193, 194, 199, 0, 75, "", "sfx_angry_male"},
     }},
    {.background = "kiss_ingame_bg4", .stepMax = 700,
     .supervisor_stay_min = 500, .supervisor_stay_random = 2000,
     .supervisor_idle_min = 500, .supervisor_idle_random = 2000,
     .watchers = {
         {2, 79, 80, 115, 116, 155, 156, 161, 0, 0, "", "sfx_angry_male"},
         {2, 13, 14, 23, 24, 33, 34, 34, 1500, 1000, "sfx_boing", "sfx_giggle"},
         {2, 8, 9, 17, 18, 26, 27, 34, 1000, 2500, "", "sfx_angry"},
         {2, 15, 16, 24, 25, 39, 40, 47, 2000, 500, "", "sfx_angry_male"},
     }},
}};
// clang-format on

}  // namespace TarrowbyAndroid_Kissing_Tables
