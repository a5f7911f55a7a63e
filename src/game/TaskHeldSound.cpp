/*
 * Starts one held sound only while the game's sound switch is on; stopping ignores the switch.
 */
#include "TaskHeldSound.h"

#include "TarrowbyAndroid_Data.h"

TaskHeldSound::TaskHeldSound(std::string sound) : music(std::move(sound)) {}

void TaskHeldSound::play(bool isLooping) {
    if (TarrowbyAndroid_Data::sound_isPlaying) music.play(isLooping);
}

void TaskHeldSound::stop() {
    music.stop();
}
