#include "game/tasks/TarrowbyAndroid_TaskClickRepeatFamily.h"

#include "game/Assets.h"
#include "platform/library/Library.h"

TarrowbyAndroid_TaskClickRepeatFamily::TarrowbyAndroid_TaskClickRepeatFamily(TaskHost& host,
                                                                             const Table& table_)
    : TaskBase(host),
      table(table_),
      instruction(host.library(), table_.instruction),
      bg(host.library().create(table_.bg)),
      sound_sfx_munch(host, table_.biteSound) {
    bg->name = "bg";
    for (int i = 0; i < table.pieces; ++i) {
        // A scene missing a piece could never be finished: a broken asset, not a game state.
        objectpart_mc.push_back(&Assets::childClip(*bg, "object" + std::to_string(i)));
        objectpart_data.emplace_back(1);
    }
    std::vector<int> all;
    for (int i = 0; i < table.pieces; ++i) all.push_back(i);
    objects_list.add(TaskClickRepeat_ListData(table.counter, all, table.pieces), table.counterX,
                     table.counterY);

    // Bottom to top: the scene, the counter layer, the effects; the hint goes above on entry.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(&objects_list.container);
    displayContainer.addChild(&effects.container);
}

TarrowbyAndroid_TaskClickRepeatFamily::~TarrowbyAndroid_TaskClickRepeatFamily() = default;

void TarrowbyAndroid_TaskClickRepeatFamily::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    hoverClear();
    for (size_t i = 0; i < objectpart_mc.size(); ++i) {
        objectpart_mc[i]->visible = true;
        objectpart_mc[i]->gotoAndStop(1);
        objectpart_data[i].reset();
    }
    objectpart_done = 0;
    effects.reset();
    objects_list.reset();
    instruction.enter(displayContainer, table.instructionCount);
}

void TarrowbyAndroid_TaskClickRepeatFamily::onExit() {
    TaskBase::onExit();
}

void TarrowbyAndroid_TaskClickRepeatFamily::hoverClear() {
    objectpart_hovered = nullptr;
    objectpart_hoveredIndex = -1;
}

void TarrowbyAndroid_TaskClickRepeatFamily::hoverPick(int x, int y) {
    for (size_t i = 0; i < objectpart_mc.size(); ++i) {
        if (objectpart_data[i].numCurrent == 0) continue;
        plat::Clip* piece = objectpart_mc[i];
        if (piece->getBounds().contains(x, y)) {
            // A hovered piece keeps the hover while the pointer stays on it, even where a
            // lower piece lies under the pointer too.
            if (objectpart_hoveredIndex == -1) {
                objectpart_hovered = piece;
                objectpart_hoveredIndex = static_cast<int>(i);
            }
        } else if (objectpart_hoveredIndex == static_cast<int>(i)) {
            hoverClear();
        }
    }
}

void TarrowbyAndroid_TaskClickRepeatFamily::mouseMove(int x, int y) {
    if (task_isDone) return;
    hoverPick(x, y);
}

void TarrowbyAndroid_TaskClickRepeatFamily::mouseDown(int x, int y) {
    // The press makes no hit test of its own: it eats what the last move left hovered.
    if (task_isDone || objectpart_hoveredIndex == -1) return;
    const int p = objectpart_hoveredIndex;
    objectpart_data[static_cast<size_t>(p)].numCurrent = 0;
    objectpart_hovered->visible = false;
    effects.add(table.effect, x, y);
    sound_sfx_munch_play();
    instruction.count();
    objects_list.partDone(p);
    ++objectpart_done;
    if (objectpart_done == table.pieces) {
        hoverClear();
        // The host may close the task inside the callback; nothing of play follows it.
        task_complete();
        return;
    }
    // A piece lying under the eaten one takes the hover at once.
    hoverClear();
    hoverPick(x, y);
}

void TarrowbyAndroid_TaskClickRepeatFamily::update() {
    effects.update();
}

void TarrowbyAndroid_TaskClickRepeatFamily::sound_sfx_munch_play() {
    sound_sfx_munch.play();
}
