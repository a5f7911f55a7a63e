/*
 * Lets the player drag pieces onto a goal picture, where a hidden slot clip appears in place of
 * each piece dropped. mouseDown hands a free piece to drag, mouseMove carries it or sends it home
 * when it leaves the task box, and mouseUp either claims a slot or sends it home. update plays the
 * claimed slots and completes the task when the last of them has arrived. Piece states are 0 for
 * free and 1 for placed; slot states are 0 for empty, 1 for arriving and 2 for arrived. Pieces
 * share their index with table.sources and slots with table.destinations.
 */
#include "game/tasks/TarrowbyAndroid_VDay2014_TaskPlacing.h"

#include "game/Assets.h"
#include "platform/library/Library.h"

namespace {

const plat::Rect kTaskBox{0, 280, 640, 680};

}  // namespace

TarrowbyAndroid_VDay2014_TaskPlacing::TarrowbyAndroid_VDay2014_TaskPlacing(TaskHost& host,
                                                                           const Table& table_)
    : TaskBase(host),
      table(table_),
      ornaments_destination_mc(host.library().create(table_.goal)),
      drag(kTaskBox),
      instruction(host.library(), table_.instruction),
      guide_mc(host.library().create(table_.guide)),
      sound_sfx_pop(host, "sfx_pop") {
    ornaments_source_container.name = "ornaments_source_container";
    for (const TaskPlacing_SourceData& s : table.sources) {
        ornaments_source_mc.push_back(host.library().create(s.source_name));
        ornaments_source_mc.back()->name = "ornaments_source_mc";
        ornaments_source_container.addChild(ornaments_source_mc.back().get());
        ornaments_source_state.push_back(0);
    }
    ornaments_destination_mc->name = "ornaments_destination_mc";
    ornaments_destination_mc->x = table.goalX;
    ornaments_destination_mc->y = table.goalY;
    // The three lists for slots stay in table order, which is also the order in which mouseUp
    // searches for an empty one.
    for (const TaskPlacing_DestinationData& d : table.destinations) {
        ornaments_destination_object.push_back(
            &Assets::childClip(*ornaments_destination_mc, d.destination_object));
        ornaments_destination_state.push_back(0);
    }
    guide_mc->name = "guide_mc";
    guide_mc->gotoAndStop(1);
    displayContainer.addChild(ornaments_destination_mc.get());
    displayContainer.addChild(&ornaments_source_container);
    displayContainer.addChild(guide_mc.get());
}

TarrowbyAndroid_VDay2014_TaskPlacing::~TarrowbyAndroid_VDay2014_TaskPlacing() = default;

void TarrowbyAndroid_VDay2014_TaskPlacing::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    drag.letGo();
    TaskPlacing_returnPieces(ornaments_source_container, ornaments_source_mc, table.sources,
                             ornaments_source_state);
    for (size_t s = 0; s < ornaments_destination_object.size(); ++s) {
        ornaments_destination_state[s] = 0;
        ornaments_destination_object[s]->gotoAndStop(SLOT_FIRST_FRAME);
        ornaments_destination_object[s]->visible = false;
    }
    guide_mc->gotoAndStop(1);
    ornaments_hover = nullptr;
    ornaments_hoverIndex = -1;
    ornaments_source_rightPositionTotal = 0;
    instruction.enter(displayContainer, table.instructionCount);
}

void TarrowbyAndroid_VDay2014_TaskPlacing::onExit() {
    // Must run before the base leaves, while drag still knows its piece, so that a piece held at
    // closing goes back to its home position.
    snapBack();
    drag.task_boxState = 0;
    TaskBase::onExit();
}

void TarrowbyAndroid_VDay2014_TaskPlacing::snapBack() {
    // With nothing held, currentIndex names no piece to look up, so the call does nothing and
    // onExit can make it at any time.
    if (!drag.isHolding()) return;
    const TaskPlacing_SourceData& home = table.sources[static_cast<size_t>(drag.currentIndex)];
    drag.snapBack(ornaments_source_container, home.source_positionX, home.source_positionY);
}

void TarrowbyAndroid_VDay2014_TaskPlacing::mouseMove(int x, int y) {
    if (task_isDone) return;
    if (drag.leavesBox(x, y)) snapBack();
    drag.follow(x, y);
}

void TarrowbyAndroid_VDay2014_TaskPlacing::mouseDown(int x, int y) {
    if (task_isDone || drag.isHolding()) return;
    for (size_t i = 0; i < ornaments_source_mc.size(); ++i) {
        // Placed pieces are hidden, but the bounds test below does not look at visible; the state
        // is what keeps them from being picked up again.
        if (ornaments_source_state[i] != 0) continue;
        if (!ornaments_source_mc[i]->getBounds().contains(x, y)) continue;
        drag.pickUp(displayContainer, *ornaments_source_mc[i], static_cast<int>(i));
        host().sound_sfx_click_play();
        // One press takes one piece: where free pieces overlap, the one earliest in the table
        // wins.
        return;
    }
}

void TarrowbyAndroid_VDay2014_TaskPlacing::mouseUp(int x, int y) {
    if (task_isDone || !drag.isHolding()) return;
    ornaments_hover = nullptr;
    ornaments_hoverIndex = -1;
    // Anywhere on the goal picture will do: the first free slot of the kind takes the piece.
    if (ornaments_destination_mc->getBounds().contains(x, y)) {
        const std::string& kind = table.sources[static_cast<size_t>(drag.currentIndex)].source_name;
        for (size_t s = 0; s < ornaments_destination_object.size(); ++s) {
            if (ornaments_destination_state[s] != 0) continue;
            // A slot fits when its destination_class equals the piece's source_name. With slots of
            // kinds A, B, A, B and the first one taken, a piece of kind A gets index 2.
            if (table.destinations[s].destination_class != kind) continue;
            ornaments_hover = ornaments_destination_object[s];
            ornaments_hoverIndex = static_cast<int>(s);
            break;
        }
    }
    // Reached with -1 both when the release missed the goal picture and when no empty slot of the
    // kind was left.
    if (ornaments_hoverIndex == -1) {
        snapBack();
        return;
    }
    ornaments_source_state[static_cast<size_t>(drag.currentIndex)] = 1;
    ornaments_hover->gotoAndStop(SLOT_FIRST_FRAME);
    ornaments_hover->visible = true;
    ornaments_destination_state[static_cast<size_t>(ornaments_hoverIndex)] = 1;
    // The reference is taken before letGo, because the piece is still needed while drag holds it.
    // It goes into the source container hidden, as the slot's clip now stands for it.
    plat::Clip& piece = *drag.current;
    ornaments_source_container.addChild(&piece);
    piece.visible = false;
    drag.letGo();
    ornaments_hover = nullptr;
    ornaments_hoverIndex = -1;
    sound_sfx_pop_play();
    instruction.count();
}

void TarrowbyAndroid_VDay2014_TaskPlacing::update() {
    // Stands before the loop, so the update that completes the task does not move the guide yet;
    // it starts with a later one.
    if (task_isDone && guide_mc->currentFrame() < guide_mc->totalFrames()) guide_mc->nextFrame();
    for (size_t s = 0; s < ornaments_destination_object.size(); ++s) {
        if (ornaments_destination_state[s] != 1) continue;
        plat::Clip& slot = *ornaments_destination_object[s];
        slot.nextFrame();
        if (slot.currentFrame() != slot.totalFrames()) continue;
        // Leaving state 1 makes each slot count once. Several slots can be arriving together, and
        // the task completes when the last arrival ends, not at the last drop.
        ornaments_destination_state[s] = 2;
        ++ornaments_source_rightPositionTotal;
        // The host may close the task here; the rest of this pass needs nothing of it open.
        if (ornaments_source_rightPositionTotal ==
            static_cast<int>(ornaments_destination_object.size()))
            task_complete();
    }
}

void TarrowbyAndroid_VDay2014_TaskPlacing::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}
