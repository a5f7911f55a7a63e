/*
 * Runs a painting puzzle in which moves set the hover, presses act on it and updates play the
 * finishing animation. A press on a swatch changes the active colour, which the next press on a
 * part stores and shows. When the stored colours match the answer, the task is marked done, the
 * brush is taken away and the host is called. The hover and the active colour are the state that
 * the move and press handlers share, so a press without an earlier move does nothing.
 */
#include "game/tasks/TarrowbyAndroid_CS_TaskColoring.h"

#include <string>

#include "game/Assets.h"
#include "game/CollisionCheck/CollisionCheck_Rectangle.h"
#include "platform/library/Library.h"

TarrowbyAndroid_CS_TaskColoring::TarrowbyAndroid_CS_TaskColoring(TaskHost& host)
    : TaskBase(host),
      bg(host.library().create("cs_ingame_task_coloring_bg")),
      pointer(host.library().create("cs_ingame_task_coloring_pointer")),
      animation(host.library().create("cs_ingame_task_coloring_animation")),
      instruction(host.library(), "cs_ingame_task_coloring_instruction"),
      sound_sfx_pop(host, "sfx_pop") {
    bg->name = "bg";
    // One index ties together a part, its inside clip, its painted colour and its entry in
    // PART_ANSWER, so the children path0 to path3 must be read in this order.
    for (int i = 0; i < PART_NUMBER; ++i) {
        plat::Clip& part = Assets::childClip(*bg, "path" + std::to_string(i));
        objectpart_mc.push_back(&part);
        objectpart_mcInside.push_back(&Assets::childClip(part, "objectInside"));
    }
    pallete_container.name = "pallete_container";
    for (int i = 0; i < PALETTE_NUMBER; ++i) {
        pallete_mc.push_back(host.library().create(getPalleteFromIndex(i)));
        const plat::Point p = pallete_position(i);
        pallete_mc.back()->x = p.x;
        pallete_mc.back()->y = p.y;
        pallete_mc.back()->name = "pallete_mc" + std::to_string(i);
        pallete_container.addChild(pallete_mc.back().get());
    }
    pointer->name = "pointer";
    animation->name = "animation";
    animation->gotoAndStop(1);
    // Added from back to front: picture, animation, palette. The brush is left out because
    // mouseMove adds it on entering the task box, which puts it above all three.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(animation.get());
    displayContainer.addChild(&pallete_container);
}

TarrowbyAndroid_CS_TaskColoring::~TarrowbyAndroid_CS_TaskColoring() = default;

// The index is not checked, so callers must keep it from 0 to PALETTE_NUMBER - 1.
const char* TarrowbyAndroid_CS_TaskColoring::getPalleteFromIndex(int i) {
    static const char* const names[PALETTE_NUMBER] = {
        "cs_ingame_task_coloring_palette0", "cs_ingame_task_coloring_palette1",
        "cs_ingame_task_coloring_palette2", "cs_ingame_task_coloring_palette3"};
    return names[i];
}

// Lays the swatches out two to a row, relying on integer division for the row: index 3 gives x =
// 95 + 90 * 1 = 185 and y = 690 + 90 * 1 = 780.
plat::Point TarrowbyAndroid_CS_TaskColoring::pallete_position(int i) {
    return {95.0 + 90.0 * (i % 2), 690.0 + 90.0 * (i / 2)};
}

void TarrowbyAndroid_CS_TaskColoring::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    for (int i = 0; i < PART_NUMBER; ++i) {
        objectpart_mc[static_cast<size_t>(i)]->gotoAndStop(1);
        objectpart_mcInside[static_cast<size_t>(i)]->gotoAndStop(1);
        objectpart_state[static_cast<size_t>(i)] = 0;
    }
    for (auto& swatch : pallete_mc) swatch->gotoAndStop(1);
    // Cleared along with the frame resets, so a hover from an earlier visit cannot decide the
    // first press.
    hovered = nullptr;
    pallete_active = 1;
    pointer->x = POINTER_START_X;
    pointer->y = POINTER_START_Y;
    pointer->gotoAndStop(1);
    instruction.enter(displayContainer, INSTRUCTION_COUNT, TaskInstruction::Start::RestartPlaying,
                      true);
    animation->gotoAndStop(1);
    ingamestate = 0;
}

void TarrowbyAndroid_CS_TaskColoring::onExit() {
    pointerOff();
    TaskBase::onExit();
}

// Does nothing unless the brush is showing, so it can run at completion and again from onExit.
void TarrowbyAndroid_CS_TaskColoring::pointerOff() {
    if (task_boxState != 1) return;
    if (plat::Container* p = pointer->parent()) p->removeChild(pointer.get());
    task_boxState = 0;
}

// Each colour has a pair of brush frames, the odd one for off a part and the even one for over it.
// Colour 3 uses frames 5 and 6.
void TarrowbyAndroid_CS_TaskColoring::brushFrame(bool overPart) {
    pointer->gotoAndStop(2 * (pallete_active - 1) + (overPart ? 2 : 1));
}

void TarrowbyAndroid_CS_TaskColoring::mouseMove(int x, int y) {
    if (task_isDone) return;
    const bool inBox = CollisionCheck_Rectangle::isCollide_point(task_box, x, y);
    if (inBox && task_boxState == 0) {
        task_boxState = 1;
        displayContainer.addChild(pointer.get());
    } else if (!inBox && task_boxState == 1) {
        pointerOff();
    }
    // Swatches by their boxes, then parts by their drawn shapes; a hover is kept while the
    // pointer stays on its clip and is taken only by a clip visited while nothing is hovered.
    for (auto& swatch : pallete_mc) {
        const bool over = swatch->getBounds().contains(x, y);
        if (over && !hovered) {
            hovered = swatch.get();
            swatch->gotoAndStop(2);
        } else if (!over && hovered == swatch.get()) {
            swatch->gotoAndStop(1);
            hovered = nullptr;
        }
    }
    // Swatches were handled first, so a move from a swatch onto a part can release one and take
    // the other at once. Between parts the order counts: going straight from part 2 to part 0,
    // part 0 is tested while part 2 still holds the hover, so it is taken only on the next move.
    for (plat::Clip* part : objectpart_mc) {
        const bool over = part->hitTestPoint(x, y, true);
        if (over && !hovered) {
            hovered = part;
            part->gotoAndStop(2);
            brushFrame(true);
        } else if (!over && hovered == part) {
            part->gotoAndStop(1);
            hovered = nullptr;
            brushFrame(false);
        }
    }
    pointer->x = x;
    pointer->y = y;
}

void TarrowbyAndroid_CS_TaskColoring::mouseDown(int, int) {
    // The press point is not tested: the hover the last move left decides.
    if (task_isDone || !hovered) return;
    bool hit = false;
    for (int i = 0; i < PALETTE_NUMBER && !hit; ++i) {
        if (hovered != pallete_mc[static_cast<size_t>(i)].get()) continue;
        hit = true;
        // Colours count from 1, leaving 0 in objectpart_state to mean unpainted.
        pallete_active = i + 1;
        // The same frame brushFrame(false) would give for the new colour, as the press is on a
        // swatch and not on a part.
        pointer->gotoAndStop(2 * i + 1);
        sound_sfx_pop_play();
    }
    for (int i = 0; i < PART_NUMBER && !hit; ++i) {
        if (hovered != objectpart_mc[static_cast<size_t>(i)]) continue;
        hit = true;
        objectpart_state[static_cast<size_t>(i)] = pallete_active;
        // Frame 1 is the unpainted look, so colour c shows on frame c + 1. A painted part can be
        // painted again, and the last colour counts.
        objectpart_mcInside[static_cast<size_t>(i)]->gotoAndStop(pallete_active + 1);
        sound_sfx_pop_play();
        // All of the task's own state is settled before the host is called, because that call may
        // close the task. Setting ingamestate to 1 lets update start the animation.
        if (objectpart_check()) {
            objectpart_mc[static_cast<size_t>(i)]->gotoAndStop(1);
            hovered = nullptr;
            ingamestate = 1;
            task_markDone();
            pointerOff();
            task_callHost();
            // The host may have closed the task; counting the hint needs nothing of it open.
            break;
        }
    }
    // Picking a colour and painting a part both count toward the hint, even when the colour is
    // wrong.
    if (hit) instruction.count();
}

// Does not test task_isDone, because the animation starts only once the task is done. It moves one
// frame an update and holds on the last.
void TarrowbyAndroid_CS_TaskColoring::update() {
    if (ingamestate == 1 && animation->currentFrame() < animation->totalFrames())
        animation->nextFrame();
}

// An unpainted part fails by itself, since 0 is not among the answers 1 to 4.
bool TarrowbyAndroid_CS_TaskColoring::objectpart_check() const {
    for (int i = 0; i < PART_NUMBER; ++i)
        if (objectpart_state[static_cast<size_t>(i)] != PART_ANSWER[static_cast<size_t>(i)])
            return false;
    return true;
}

void TarrowbyAndroid_CS_TaskColoring::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}
