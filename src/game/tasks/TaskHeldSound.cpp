/*
 * Lets the host's sound switch decide whether its one Music starts; a stop always goes through.
 */
#include "game/tasks/TaskHeldSound.h"

#include "game/MusicMaker.h"

TaskHeldSound::TaskHeldSound(TaskHost& host, std::string sound)
    : music(host.sounds().device(), std::move(sound)), host_(host) {}

void TaskHeldSound::play(bool isLooping) {
    if (host_.soundOn()) music.play(isLooping);
}

void TaskHeldSound::stop() {
    music.stop();
}
