/*
 * Shows the map's seven entries, starts the one tapped and keeps icons, stars and path points in
 * step with the stored progress. A newly opened entry goes from MAP_NEWLY_OPENED to MAP_OPEN:
 * reveals_start sets its animation going, and update plays it to the end and saves the change,
 * while showProgress draws the locked and open ones. The same slot number indexes kEntries,
 * minigame_data, minigame_mapPoints and the stored arrays, so their orders must agree. ingamestate
 * names the window that is open; mouseUp gives it the taps before anything else, and onExit takes
 * it down.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"

#include <functional>
#include <string>

#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/MusicMaker.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievement.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"
#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "platform/library/Library.h"

using Data = TarrowbyAndroid_Data;

// One entry of the map: its icon, the stars beneath it and how it starts.
struct Map_MiniGame {
    Map_MiniGame(std::unique_ptr<plat::Clip> icon, plat::Container* layer, int x, int y,
                 std::function<void()> start, bool showStars)
        : mc(std::move(icon)),
          containerMC(layer),
          positionX(x),
          positionY(y),
          isShowStars(showStars),
          createCallFunction(std::move(start)) {
        // Uses mc and not icon, which is empty after the move in the initialiser list.
        mc->x = x;
        mc->y = y;
        // The layer gets a bare pointer while this entry keeps ownership; the stars below are
        // handled the same way.
        layer->addChild(mc.get());
        mc->gotoAndStop(1);
        stars = plat::newClip("map_stars");
        stars->x = x;
        // The stars sit 95 units under the icon's position: slot 0 at 140, 575 has them at 140,
        // 670.
        stars->y = y + 95;
        layer->addChild(stars.get());
        stars->gotoAndStop(1);
        // Hidden until showProgress or the end of a reveal finds the entry open.
        stars->visible = false;
    }

    std::unique_ptr<plat::Clip> mc;
    std::unique_ptr<plat::Clip> stars;
    plat::Container* containerMC;
    // Kept so that reveals_start can place its effect where the icon stands.
    int positionX;
    int positionY;
    // False for the bonus game and the trophy room, whose stars therefore stay hidden even when
    // open.
    bool isShowStars;
    // Run by mouseUp on a tap; the map binds it to entry_start with the entry's slot.
    std::function<void()> createCallFunction;
};

namespace {

struct EntryRow {
    const char* symbol;
    int x, y;
    bool showStars;
};
// Slot order: the five office games on the path, then the kissing game and its trophy room.
constexpr EntryRow kEntries[Data::MAP_TOTAL] = {
    {"map_game_candystore", 140, 575, true}, {"map_game_valentineday2015", 510, 575, true},
    {"map_game_iceskating", 390, 445, true}, {"map_game_valentineday2014", 90, 365, true},
    {"map_game_cinema2", 270, 250, true},    {"map_game_bonus", 480, 145, false},
    {"map_game_award", 260, 65, false}};

}  // namespace

TarrowbyAndroid_StateMap::TarrowbyAndroid_StateMap(plat::Container* parent) : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StateMap";
    const int wp = Data::SCREEN_WIDTHPLUS;
    const int hp = Data::SCREEN_HEIGHTPLUS;

    bg = ScreenClip::make("map_bg", "map_bg", 0, 0);
    for (int k = 0; k < Data::MAP_TOTAL; ++k) {
        plat::Clip* point = bg->childClip("object" + std::to_string(k));
        if (point) point->gotoAndStop(1);
        // A missing point is stored as null so that the later ones keep their slot numbers. Every
        // use tests for it.
        minigame_mapPoints.push_back(point);
    }
    displayContainer.addChild(bg.get());

    minigame_container.name = "minigame_container";
    displayContainer.addChild(&minigame_container);
    for (int k = 0; k < Data::MAP_TOTAL; ++k) {
        const EntryRow& row = kEntries[k];
        auto icon = plat::newClip(row.symbol);
        icon->name = row.symbol;
        // k is captured by value, so each entry keeps its own slot after the loop has moved on.
        minigame_data.push_back(std::make_unique<Map_MiniGame>(
            std::move(icon), &minigame_container, row.x, row.y, [this, k] { entry_start(k); },
            row.showStars));
        minigame_data.back()->stars->name = "stars" + std::to_string(k);
    }

    effects_container.name = "effects_container";
    // Reveal effects are drawn over the icons but under the front picture, and the buttons added
    // later lie above both.
    displayContainer.addChild(&effects_container);
    front = ScreenClip::make("map_front", "map_front", 0, 0);
    displayContainer.addChild(front.get());

    buttonPlaymoregames = ScreenClip::make("mainmenu_more", "buttonPlaymoregames", -wp, 665 + hp);
    buttonSound = ScreenClip::make("ingame_main_buttonsound", "buttonSound", 55 - wp, 55 - hp);
    buttonHome = ScreenClip::make("mainmenu_home", "buttonHome", 300 + wp / 2, 725 + hp);
    buttonAwards = ScreenClip::make("mainmenu_awards", "buttonAwards", 480 + wp, 725 + hp);
    // Built here but not added to the display: showProgress does that while the bonus game is
    // locked.
    buttonUnlock = ScreenClip::make("mainmenu_unlock", "buttonUnlock", 400, 60);
    displayContainer.addChild(buttonPlaymoregames.get());
    displayContainer.addChild(buttonSound.get());
    displayContainer.addChild(buttonAwards.get());
    displayContainer.addChild(buttonHome.get());

    sound_sfx_honking = MusicMaker::running().make("sfx_honking");
}

// Defined here, where Map_MiniGame is a complete type, as destroying the entries in minigame_data
// requires.
TarrowbyAndroid_StateMap::~TarrowbyAndroid_StateMap() = default;

// k must be from 0 to MAP_TOTAL - 1, as nothing checks it here. The map keeps ownership of the
// clip.
plat::Clip* TarrowbyAndroid_StateMap::entryIcon(int k) const {
    return minigame_data[static_cast<std::size_t>(k)]->mc.get();
}

plat::Clip* TarrowbyAndroid_StateMap::entryStars(int k) const {
    return minigame_data[static_cast<std::size_t>(k)]->stars.get();
}

// Every entry as the stored progress has it: locked, open with its stars, the bonus game's
// unlock button. Entries being revealed are left to the reveal.
void TarrowbyAndroid_StateMap::showProgress() {
    for (int k = 0; k < Data::MAP_TOTAL; ++k) {
        Map_MiniGame& e = *minigame_data[static_cast<std::size_t>(k)];
        plat::Clip* point = minigame_mapPoints[static_cast<std::size_t>(k)];
        // A third value, MAP_NEWLY_OPENED, matches neither branch below, which is how an entry
        // under reveal keeps its current frame.
        const int lock = Data::achievement_map_lock[static_cast<std::size_t>(k)];
        if (lock == Data::MAP_LOCKED) {
            e.mc->gotoAndStop(1);
            e.stars->visible = false;
            if (point) point->gotoAndStop(1);
        } else if (lock == Data::MAP_OPEN) {
            e.mc->gotoAndStop(REVEAL_FRAME_OPEN);
            if (e.isShowStars) {
                e.stars->visible = true;
                // Frame 1 stands for no stars, hence the 1 added: 3 stars show frame 4.
                e.stars->gotoAndStop(Data::achievement_map_stars[static_cast<std::size_t>(k)] + 1);
            }
            if (point) point->gotoAndStop(REVEAL_FRAME_OPEN);
        }
    }
    // Slot 5 is the bonus game. buttonUnlock_isShown records whether its button is on the display,
    // so repeated calls neither add it twice nor remove it when it is not there.
    const bool bonusLocked = Data::achievement_map_lock[5] == Data::MAP_LOCKED;
    if (bonusLocked && !buttonUnlock_isShown) {
        displayContainer.addChild(buttonUnlock.get());
        buttonUnlock_isShown = true;
    } else if (!bonusLocked && buttonUnlock_isShown) {
        displayContainer.removeChild(buttonUnlock.get());
        buttonUnlock_isShown = false;
    }
}

void TarrowbyAndroid_StateMap::warmArt() {
    // Comes before the base call, so the entries already stand on the frames for the stored
    // progress when warming begins.
    showProgress();
    StateBase::warmArt();
}

void TarrowbyAndroid_StateMap::onEnter() {
    StateBase::onEnter();
    buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    Data::goolgeAnalytics_track("Tarrowby_Map");
    // The office titles come next: their art is rasterised while the map shows.
    if (const plat::Platform& p = Main::platform(); p.warm)
        for (int k = 0; k < Data::MAP_TOTAL; ++k)
            if (const TarrowbyAndroid_OfficeTables* t =
                    TarrowbyAndroid_MiniGameFactory::officeTables(k))
                p.warm(t->title.bgSymbol.c_str());
    // So is the award book, behind the Awards button.
    if (Main::game && Main::game->state_achievement) Main::game->state_achievement->warmArt();

    // Effects left from the last visit are taken off the display before their owner, effects_mc,
    // destroys them.
    for (auto& fx : effects_mc) effects_container.removeChild(fx.get());
    effects_mc.clear();

    // showProgress settles the locked and open entries and passes over the newly opened ones,
    // which reveals_start then puts on their first frame.
    showProgress();
    reveals_start();

    // windows_close drops the clips but leaves ingamestate as it was, so a fresh visit must clear
    // it or taps would still go to a window that is gone.
    ingamestate = WINDOW_NONE;
    if (Data::rating_open) {
        // The prompt is shown once per request, whatever the player then chooses.
        Data::rating_open = false;
        ratingwindow_generate();
        ingamestate = WINDOW_RATING;
    }
}

void TarrowbyAndroid_StateMap::onExit() {
    // A window's clips belong to one visit; leaving by any route takes them down here.
    windows_close();
    StateBase::onExit();
}

void TarrowbyAndroid_StateMap::update() {
    ScreenClip::stepEffects(effects_container, effects_mc);
    for (int k = 0; k < Data::MAP_TOTAL; ++k) {
        if (Data::achievement_map_lock[static_cast<std::size_t>(k)] != Data::MAP_NEWLY_OPENED)
            continue;
        Map_MiniGame& e = *minigame_data[static_cast<std::size_t>(k)];
        // One frame for each update until REVEAL_FRAME_OPEN. Entries under reveal advance
        // independently, so several can run at once.
        e.mc->nextFrame();
        if (e.mc->currentFrame() < REVEAL_FRAME_OPEN) continue;
        // Goes through gotoAndStop even when already on that frame, so the icon stops there.
        e.mc->gotoAndStop(REVEAL_FRAME_OPEN);
        if (plat::Clip* point = minigame_mapPoints[static_cast<std::size_t>(k)])
            point->gotoAndStop(REVEAL_FRAME_OPEN);
        if (e.isShowStars) {
            e.stars->visible = true;
            e.stars->gotoAndStop(Data::achievement_map_stars[static_cast<std::size_t>(k)] + 1);
        }
        // Saved as the reveal ends, so a reveal cut short plays again on the next visit.
        Data::achievement_map_lock[static_cast<std::size_t>(k)] = Data::MAP_OPEN;
        // Saved for each entry as it finishes, after its lock has changed; two that end in the
        // same update save twice.
        Data::achievement_save();
    }
}

// Every entry still to reveal starts afresh; the reveal sound is one voice, so reveals that
// start together are heard once.
void TarrowbyAndroid_StateMap::reveals_start() {
    for (int k = 0; k < Data::MAP_TOTAL; ++k) {
        if (Data::achievement_map_lock[static_cast<std::size_t>(k)] != Data::MAP_NEWLY_OPENED)
            continue;
        Map_MiniGame& e = *minigame_data[static_cast<std::size_t>(k)];
        // Back to the first frame, from which update counts the reveal forward.
        e.mc->gotoAndStop(1);
        effect_add(e.positionX, e.positionY);
        sound_sfx_honking_play();
        if (plat::Clip* point = minigame_mapPoints[static_cast<std::size_t>(k)])
            point->gotoAndStop(1);
    }
}

// Only creates the effect; update steps it through ScreenClip::stepEffects along with the others.
void TarrowbyAndroid_StateMap::effect_add(int x, int y) {
    auto fx = ScreenClip::make("map_new", "map_new", x, y);
    fx->gotoAndStop(1);
    effects_container.addChild(fx.get());
    effects_mc.push_back(std::move(fx));
}

void TarrowbyAndroid_StateMap::sound_sfx_honking_play() {
    if (Data::sound_isPlaying) sound_sfx_honking->play(false);
}

bool TarrowbyAndroid_StateMap::mouseUp(int x, int y) {
    // Taps under a showing house advert belong to it, the closing tap included.
    if (Data::houseadverts_interstatial_isActive) return false;
    // While a window is open only its own buttons take taps.
    switch (ingamestate) {
        case WINDOW_RATING:
            ratingwindow_mouseUp(x, y);
            return false;
        case WINDOW_FEEDBACK:
            feedback_mouseUp(x, y);
            return false;
        case WINDOW_UNLOCK:
            unlock_mouseUp(x, y);
            return false;
        default:
            break;
    }

    // The buttons are tested before the entries, so a button lying over an icon gets the tap.
    if (ScreenClip::hits(buttonPlaymoregames, x, y)) {
        Data::sound_sfx_click_play();
        Data::link_open(Data::sponsor_plumfieldlink, "_blank");
        return false;
    }
    if (ScreenClip::hits(buttonSound, x, y)) {
        Data::sound_config(!Data::sound_isPlaying);
        buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
        return false;
    }
    if (ScreenClip::hits(buttonHome, x, y)) {
        Data::sound_sfx_click_play();
        Screens::change(*this, Screens::mainmenu());
        return false;
    }
    if (ScreenClip::hits(buttonAwards, x, y)) {
        Data::sound_sfx_click_play();
        // Without a game object there is no target, and null is passed on.
        Screens::change(*this, Main::game ? Main::game->state_achievement : nullptr);
        return false;
    }
    // The clip exists and keeps its position even when off the display, so the flag must be tested
    // before the hit.
    if (buttonUnlock_isShown && ScreenClip::hits(buttonUnlock, x, y)) {
        Data::sound_sfx_click_play();
        unlock_generate();
        ingamestate = WINDOW_UNLOCK;
        return false;
    }
    for (int k = 0; k < Data::MAP_TOTAL; ++k) {
        // Only locked entries refuse a tap. A newly opened one can be started in the middle of its
        // reveal, which then plays again on the next visit.
        if (Data::achievement_map_lock[static_cast<std::size_t>(k)] == Data::MAP_LOCKED) continue;
        Map_MiniGame& e = *minigame_data[static_cast<std::size_t>(k)];
        if (!e.mc->hitTestPoint(x, y)) continue;
        if (e.createCallFunction) e.createCallFunction();
        // At most one entry starts for a tap; where two icons overlap, the lower slot wins.
        break;
    }
    return false;
}

void TarrowbyAndroid_StateMap::entry_start(int k) {
    TarrowbyAndroid_Game* game = Main::game;
    if (!game) return;
    Data::sound_sfx_click_play();
    // Slot 6 is the trophy room. The flag is set before the factory call, so it already holds
    // while the room is being made.
    if (k == 6) Data::trophy_isOpen = true;
    game->ingameRegister(TarrowbyAndroid_MiniGameFactory::make(k, &game->container_state));
    // The map leaves, closing any window, before the new screen is entered.
    onExit();
    if (Data::sound_bgm) Data::sound_bgm->pause();
    // Entered before the interstitial turn is asked for, so the game is already in place when an
    // advert comes up.
    if (game->state_ingame) game->state_ingame->onEnter();
    // The trophy room is a look at the shelf, not a game: it takes no interstitial turn.
    if (k != 6) Data::interstatialAds_call();
}

void TarrowbyAndroid_StateMap::keyboardDown(plat::KeyEvent& e) {
    // While a house advert shows, the key is left unhandled here. Otherwise back leads to the main
    // menu even with a window open.
    if (Data::houseadverts_interstatial_isActive || !e.back) return;
    e.handled = true;
    Data::sound_sfx_click_play();
    Screens::change(*this, Screens::mainmenu());
}

void TarrowbyAndroid_StateMap::pause(const plat::AppEvent&) {
    if (Data::sound_bgm) Data::sound_bgm->pause();
}

void TarrowbyAndroid_StateMap::resume(const plat::AppEvent&) {
    // Sound switched off stays off: the music goes on only if the setting allows it.
    if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
}

// ---- the windows ---------------------------------------------------------------------------

std::unique_ptr<plat::Clip> TarrowbyAndroid_StateMap::windowAdd(std::unique_ptr<plat::Clip> clip) {
    // The display gets a bare pointer, so the caller must store the returned clip for as long as
    // the window is shown.
    displayContainer.addChild(clip.get());
    return clip;
}

void TarrowbyAndroid_StateMap::windowDrop(std::unique_ptr<plat::Clip>& clip) {
    // An empty pointer is accepted, so a clean method may be called for a window already taken
    // down.
    if (!clip) return;
    // Removed from the display before reset destroys it.
    displayContainer.removeChild(clip.get());
    clip.reset();
}

void TarrowbyAndroid_StateMap::ratingwindow_generate() {
    // The background goes in first so that the icon and buttons lie on top of it. The other two
    // windows are built in the same order.
    ratingwindow_bg = windowAdd(ScreenClip::make("rating_bg", "ratingwindow_bg", 25, 175));
    ratingwindow_icon = windowAdd(ScreenClip::make("mainmenu_icon", "ratingwindow_icon", 90, 350));
    ratingwindow_close =
        windowAdd(ScreenClip::make("rating_close", "ratingwindow_close", 535, 175));
    ratingwindow_14star =
        windowAdd(ScreenClip::make("rating_14stars", "ratingwindow_14star", 50, 580));
    ratingwindow_5star =
        windowAdd(ScreenClip::make("rating_5stars", "ratingwindow_5star", 400, 580));
}

void TarrowbyAndroid_StateMap::ratingwindow_clean() {
    windowDrop(ratingwindow_bg);
    windowDrop(ratingwindow_icon);
    windowDrop(ratingwindow_close);
    windowDrop(ratingwindow_14star);
    windowDrop(ratingwindow_5star);
}

void TarrowbyAndroid_StateMap::feedback_generate() {
    feedbackwindow_bg = windowAdd(ScreenClip::make("feedback_bg", "feedbackwindow_bg", 25, 270));
    feedbackwindow_close =
        windowAdd(ScreenClip::make("rating_close", "feedbackwindow_close", 535, 270));
    feedbackwindow_emailus =
        windowAdd(ScreenClip::make("feedback_emailus", "feedbackwindow_emailus", 400, 535));
    feedbackwindow_notnow =
        windowAdd(ScreenClip::make("feedback_notnow", "feedbackwindow_notnow", 50, 535));
}

void TarrowbyAndroid_StateMap::feedback_clean() {
    windowDrop(feedbackwindow_bg);
    windowDrop(feedbackwindow_close);
    windowDrop(feedbackwindow_emailus);
    windowDrop(feedbackwindow_notnow);
}

void TarrowbyAndroid_StateMap::unlock_generate() {
    unlock_windowbg = windowAdd(ScreenClip::make("map_unlock_window", "unlock_windowbg", 0, 0));
    unlock_buttonCancel =
        windowAdd(ScreenClip::make("mainmenu_cancel", "unlock_buttonCancel", 190, 525));
    unlock_buttonUnlock =
        windowAdd(ScreenClip::make("mainmenu_unlock", "unlock_buttonUnlock", 450, 525));
}

void TarrowbyAndroid_StateMap::unlock_clean() {
    windowDrop(unlock_windowbg);
    windowDrop(unlock_buttonCancel);
    windowDrop(unlock_buttonUnlock);
}

// Relies on ingamestate to know which clips exist, so whoever opens a window must set it as well.
void TarrowbyAndroid_StateMap::windows_close() {
    switch (ingamestate) {
        case WINDOW_RATING:
            ratingwindow_clean();
            break;
        case WINDOW_FEEDBACK:
            feedback_clean();
            break;
        case WINDOW_UNLOCK:
            unlock_clean();
            break;
        default:
            break;
    }
}

// A tap that hits none of the three buttons leaves the window open.
void TarrowbyAndroid_StateMap::ratingwindow_mouseUp(int x, int y) {
    if (ScreenClip::hits(ratingwindow_close, x, y)) {
        Data::sound_sfx_click_play();
        ratingwindow_clean();
        ingamestate = WINDOW_NONE;
    } else if (ScreenClip::hits(ratingwindow_14star, x, y)) {
        Data::sound_sfx_click_play();
        ratingwindow_clean();
        // The lower rating opens the feedback window in place of this one; only the five-star
        // button leads to the rating link.
        feedback_generate();
        ingamestate = WINDOW_FEEDBACK;
    } else if (ScreenClip::hits(ratingwindow_5star, x, y)) {
        Data::sound_sfx_click_play();
        ratingwindow_clean();
        // The window is gone and the state cleared before the link opens, so the map is ready for
        // taps when the player comes back.
        ingamestate = WINDOW_NONE;
        Data::link_open(Data::rating_link, "_blank");
    }
}

void TarrowbyAndroid_StateMap::feedback_mouseUp(int x, int y) {
    // The cross and Not now do the same.
    if (ScreenClip::hits(feedbackwindow_close, x, y) ||
        ScreenClip::hits(feedbackwindow_notnow, x, y)) {
        Data::sound_sfx_click_play();
        feedback_clean();
        ingamestate = WINDOW_NONE;
    } else if (ScreenClip::hits(feedbackwindow_emailus, x, y)) {
        Data::sound_sfx_click_play();
        feedback_clean();
        ingamestate = WINDOW_NONE;
        Data::link_open(Data::rating_mail, "_blank");
    }
}

void TarrowbyAndroid_StateMap::unlock_mouseUp(int x, int y) {
    if (ScreenClip::hits(unlock_buttonCancel, x, y)) {
        Data::sound_sfx_click_play();
        unlock_clean();
        ingamestate = WINDOW_NONE;
        return;
    }
    if (!ScreenClip::hits(unlock_buttonUnlock, x, y)) return;
    Data::sound_sfx_click_play();
    // Outside device mode the game opens with no check at all. On a device the companion
    // application must be installed.
    if (!Data::DEVICE_MODE || Data::checkAppExisted(Data::UNLOCK_APP_PACKAGE)) {
        unlock_open();
        return;
    }
    // Not installed: the companion's store page, and the window waits for the next try.
    const std::string link = Data::store_detailsLink(Data::UNLOCK_APP_PACKAGE);
    // An empty link opens nothing. In either case ingamestate stays WINDOW_UNLOCK, so the player
    // can press Unlock again after installing the companion.
    if (!link.empty()) Data::link_open(link, "");
}

void TarrowbyAndroid_StateMap::unlock_open() {
    ingamestate = WINDOW_NONE;
    unlock_clean();
    // showProgress is not run here, so the button on the map has to be removed by hand, together
    // with its flag.
    if (buttonUnlock_isShown) {
        displayContainer.removeChild(buttonUnlock.get());
        buttonUnlock_isShown = false;
    }
    // The bonus game brings the trophy room, slot 6, with it; both are marked for a reveal instead
    // of being opened outright.
    Data::achievement_map_lock[5] = Data::MAP_NEWLY_OPENED;
    Data::achievement_map_lock[6] = Data::MAP_NEWLY_OPENED;
    // Saved before the reveal starts, so leaving the map early loses only the animation: the next
    // visit finds both entries newly opened and plays it again.
    Data::achievement_save();
    // The map is already on show and onEnter will not run, so the reveal has to be started from
    // here.
    reveals_start();
}
