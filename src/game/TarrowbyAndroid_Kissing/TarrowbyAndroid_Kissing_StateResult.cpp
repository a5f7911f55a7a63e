#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateResult.h"

#include <string>

#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateIngame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"
#include "platform/display/TextField.h"

using Data = TarrowbyAndroid_Data;

// Three lives give frame 4, one or two give frame 3, and none gives frame 2; frame 1 is left for
// the losing screen.
int TarrowbyAndroid_Kissing_StateResult::stars_frameForLives(int lives) {
    if (lives >= 3) return 4;
    if (lives >= 1) return 3;
    return 2;
}

TarrowbyAndroid_Kissing_StateResult::TarrowbyAndroid_Kissing_StateResult(plat::Container* parent,
                                                                         const Table& table)
    : TarrowbyAndroid_OfficeResult(parent, table) {}

void TarrowbyAndroid_Kissing_StateResult::onEnter() {
    StateBase::onEnter();
    if (plat::TextField* score = bg->childText("textyourscoreis"))
        score->setText(std::to_string(Data::ingame_score));
    bg->gotoAndStop(Data::trophy_stage + 1);
    stars->gotoAndStop(table().isCongratulations ? stars_frameForLives(Data::ingame_taskdonetotal)
                                                 : 1);
    buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    if (!table().isCongratulations) {
        // A stage lost on time has no time left; one lost on the third catch still has some.
        TarrowbyAndroid_Kissing_MiniGame* m = TarrowbyAndroid_Kissing_MiniGame::current();
        auto* play =
            m ? dynamic_cast<TarrowbyAndroid_Kissing_StateIngame*>(m->state_ingame) : nullptr;
        showLossReason(play && play->stage_timer > 0);
    }
    Data::goolgeAnalytics_track(table().viewName);
    ads_fill();
    Data::interstatialAds_call();
    // Next or Home to the stage map, Replay to the stage again.
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current())
        warmNext({m->state_map, m->state_ingame});
}

bool TarrowbyAndroid_Kissing_StateResult::mouseUp(int x, int y) {
    if (Data::houseadverts_interstatial_isActive) return false;
    // The sound button comes first, as on the office screens.
    if (ScreenClip::hits(buttonSound, x, y)) return TarrowbyAndroid_OfficeResult::mouseUp(x, y);
    TarrowbyAndroid_Kissing_MiniGame* m = TarrowbyAndroid_Kissing_MiniGame::current();
    if (ScreenClip::hits(buttonHome, x, y)) {
        Data::sound_sfx_click_play();
        Screens::change(*this, m ? m->state_map : nullptr);
        return false;
    }
    // trophy_stage is left untouched, so the same stage is played again.
    if (ScreenClip::hits(buttonReplay, x, y)) {
        Data::sound_sfx_click_play();
        Screens::change(*this, m ? m->state_ingame : nullptr);
        return false;
    }
    // More games and the icon frames behave as on the office screens.
    return TarrowbyAndroid_OfficeResult::mouseUp(x, y);
}
