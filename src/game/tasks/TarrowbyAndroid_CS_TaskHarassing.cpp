/*
 * Runs a pop-up game as two small state machines stepped by the same update: ingamestate for the
 * pointer's miss animation and characters_state for the kid on show. A press either moves the kid
 * into its hit sequence or starts a miss, and update carries both to their ends. Kids still in
 * play are listed in characters_exsistedIndex, and each finished one is erased until none is left
 * and the task completes. Symbols, positions, sounds and key frames come from the table, which is
 * copied into the task.
 */
#include "game/tasks/TarrowbyAndroid_CS_TaskHarassing.h"

#include <cmath>

#include "game/Config.h"
#include "game/tasks/TaskClipStepper.h"
#include "platform/library/Library.h"

namespace {
constexpr int FRAME_OPEN = 1;
constexpr int FRAME_CLOSED = 2;
constexpr int FRAME_HIT = 3;
}  // namespace

TarrowbyAndroid_CS_TaskHarassing::TarrowbyAndroid_CS_TaskHarassing(TaskHost& host,
                                                                   const Table& table_)
    : TaskBase(host),
      table(table_),
      bg(host.library().create(table_.bg)),
      sound_sfx_blow(host, table_.pressSound),
      sound_sfx_pop(host, table_.popSound),
      sound_sfx_escape(host, table_.escapeSound) {
    bg->name = "bg";
    displayContainer.addChild(bg.get());
    for (int i = 0; i < KIDS; ++i) {
        std::unique_ptr<plat::Clip> kid = host.library().create(getClassFromObject(i));
        kid->name = "characters";
        kid->x = table.kidX[static_cast<size_t>(i)];
        kid->y = table.kidY[static_cast<size_t>(i)];
        kid->gotoAndStop(FRAME_CLOSED);
        displayContainer.addChild(kid.get());
        characters.push_back(std::move(kid));
    }
    pointer = host.library().create(table.pointer);
    pointer->name = "pointer";
    pointer->gotoAndStop(1);
    // Added last so that the pointer draws above the backdrop and the kids.
    displayContainer.addChild(pointer.get());
}

TarrowbyAndroid_CS_TaskHarassing::~TarrowbyAndroid_CS_TaskHarassing() = default;

std::string TarrowbyAndroid_CS_TaskHarassing::getClassFromObject(int index) const {
    if (index < 0 || index >= KIDS) return {};
    return table.kids[static_cast<size_t>(index)];
}

int TarrowbyAndroid_CS_TaskHarassing::drawSpell() {
    return static_cast<int>(host().random() * 1000 + 1000);
}

// Picks a place in the list of remaining kids, not a kid number. With kids 0 and 2 left, a random
// value of 0.6 gives 1.2, so place 1, which is kid 2. The list must not be empty, and the random
// value must stay below 1 or the place would fall past the end.
void TarrowbyAndroid_CS_TaskHarassing::openKid() {
    const double pick = host().random() * static_cast<double>(characters_exsistedIndex.size());
    characters_currentIndex = static_cast<int>(std::floor(pick));
    currentKid().gotoAndStop(FRAME_OPEN);
}

// Looks up the place first and the kid second. It may be called only in states 1 to 4, since
// characters_currentIndex is -1 while all are closed.
plat::Clip& TarrowbyAndroid_CS_TaskHarassing::currentKid() const {
    const int kid = characters_exsistedIndex[static_cast<size_t>(characters_currentIndex)];
    return *characters[static_cast<size_t>(kid)];
}

void TarrowbyAndroid_CS_TaskHarassing::pointerHome() {
    pointer->x = table.pointerHomeX;
    pointer->y = table.pointerHomeY;
    pointer->visible = true;
}

void TarrowbyAndroid_CS_TaskHarassing::onEnter() {
    TaskBase::onEnter();
    characters_labeledTotal = 0;
    characters_exsistedIndex.clear();
    for (int i = 0; i < KIDS; ++i) {
        characters_exsistedIndex.push_back(i);
        characters[static_cast<size_t>(i)]->gotoAndStop(FRAME_CLOSED);
    }
    // The task opens with one kid showing: the kid is drawn first, then its spell.
    characters_state = 1;
    openKid();
    characters_timer = drawSpell();
    pointerHome();
    pointer->gotoAndStop(1);
    ingamestate = 0;
}

void TarrowbyAndroid_CS_TaskHarassing::mouseDown(int x, int y) {
    if (task_isDone || ingamestate != 0) return;
    // Plays for every press that gets this far, hit or miss.
    sound_sfx_blow_play();
    if (characters_state == 1 && currentKid().getBounds().contains(x, y)) {
        currentKid().gotoAndStop(FRAME_HIT);
        // Leaving state 1 stops the countdown, so the kid cannot close in the middle of its
        // sequence, and a second press on it counts as a miss.
        characters_state = 2;
        pointer->gotoAndStop(1);
        pointer->visible = false;
        // The award is counted at the press, before the sequence has played, so leaving the task
        // early does not lose it.
        host().achievement_count(table.achievement, table.achievementGoal);
        return;
    }
    // Presses in a closed spell or during a hit sequence miss too.
    ingamestate = 1;
    pointer->x = x;
    pointer->y = y;
    pointer->visible = true;
    pointer->gotoAndStop(2);
}

void TarrowbyAndroid_CS_TaskHarassing::update() {
    if (task_isDone) return;
    // The miss plays out whatever the kids are doing, and mouseDown refuses presses until
    // ingamestate is back to 0.
    if (ingamestate == 1 && TaskClipStepper::stepToLastFrame(*pointer)) {
        pointer->gotoAndStop(1);
        pointerHome();
        ingamestate = 0;
    }
    switch (characters_state) {
        case 0:
            characters_timer -= static_cast<int>(Config::TIME_UPDATE);
            if (characters_timer <= 0) {
                characters_state = 1;
                // The spell is drawn before the kid here, the reverse of onEnter and of the step
                // after an escape. Swapping the two would hand the same random numbers to
                // different uses.
                characters_timer = drawSpell();
                openKid();
            }
            break;
        case 1:
            characters_timer -= static_cast<int>(Config::TIME_UPDATE);
            if (characters_timer <= 0) {
                characters_state = 0;
                characters_timer = drawSpell();
                currentKid().gotoAndStop(FRAME_CLOSED);
                // Reset only after currentKid() has closed the kid, because that lookup needs the
                // index.
                characters_currentIndex = -1;
            }
            break;
        case 2:
            // The hit starts on frame 3, so with a popFrame of 16 the pop comes on the thirteenth
            // update, and an escapeFrame of 26 follows ten updates later.
            currentKid().gotoAndStop(currentKid().currentFrame() + 1);
            if (currentKid().currentFrame() >= table.popFrame) {
                characters_state = 3;
                // Brings back the pointer that the hit had hidden.
                pointerHome();
                sound_sfx_pop_play();
            }
            break;
        case 3:
            currentKid().gotoAndStop(currentKid().currentFrame() + 1);
            if (currentKid().currentFrame() >= table.escapeFrame) {
                characters_state = 4;
                sound_sfx_escape_play();
            }
            break;
        case 4:
            if (!TaskClipStepper::stepToLastFrame(currentKid())) break;
            // Erases by place, so the index must still be valid here and is dropped straight
            // after. The kid's clip stays on its last frame until onEnter closes it again.
            characters_exsistedIndex.erase(characters_exsistedIndex.begin() +
                                           characters_currentIndex);
            characters_currentIndex = -1;
            ++characters_labeledTotal;
            if (characters_labeledTotal >= KIDS) {
                pointer->visible = false;
                task_complete();
                // Returning here keeps openKid from picking out of an empty list.
                return;
            }
            // The next kid shows at once, with no closed spell between.
            characters_state = 1;
            openKid();
            characters_timer = drawSpell();
            break;
        default:
            break;
    }
}

void TarrowbyAndroid_CS_TaskHarassing::sound_sfx_blow_play() {
    sound_sfx_blow.play();
}

void TarrowbyAndroid_CS_TaskHarassing::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}

void TarrowbyAndroid_CS_TaskHarassing::sound_sfx_escape_play() {
    sound_sfx_escape.play();
}
