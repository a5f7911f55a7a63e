/*
 * Plays a looping alert when the sound switch allows it and draws random whole-number times.
 */
#include "game/WatcherBase.h"

#include "game/Main.h"
#include "game/MusicMaker.h"
#include "game/TarrowbyAndroid_Data.h"
#include "platform/Random.h"

WatcherBase::WatcherBase() : sound_sfx_alert(MusicMaker::running().make("sfx_alert")) {}

WatcherBase::~WatcherBase() = default;

// A repeated call while the alert is sounding leaves the loop running undisturbed.
void WatcherBase::sound_sfx_alert_play() {
    if (!TarrowbyAndroid_Data::sound_isPlaying || sound_sfx_alert->isPlaying) return;
    sound_sfx_alert->play(true);
}

void WatcherBase::sound_sfx_alert_stop() {
    sound_sfx_alert->stop();
}

// With min 1000 and spread 500 the result is 1000 to 1499; min + spread is never reached.
int WatcherBase::drawTime(int min, int spread) {
    return min + static_cast<int>(Main::platform().random->next() * spread);
}
