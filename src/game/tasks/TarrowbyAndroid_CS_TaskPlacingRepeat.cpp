/*
 * Runs a drag-and-drop game in which moves find a piece or a goal, a press picks up the hovered
 * piece and a release gives it to the marked goal. One hover pair serves both searches, meaning a
 * piece while the hand is empty and a goal while something is held, so it is cleared at every
 * change between the two. Releases only start a goal's arrival frames; update plays them, opens
 * the goal to its next piece and completes the task once every goal is full.
 */
#include "game/tasks/TarrowbyAndroid_CS_TaskPlacingRepeat.h"

#include "platform/library/Library.h"

namespace {

const plat::Rect kTaskBox{0, 280, 640, 680};

}  // namespace

TarrowbyAndroid_CS_TaskPlacingRepeat::TarrowbyAndroid_CS_TaskPlacingRepeat(TaskHost& host,
                                                                           const Table& table_)
    : TaskBase(host),
      table(table_),
      drag(kTaskBox),
      instruction(host.library(), table_.instruction),
      sound_sfx_pop(host, "sfx_pop") {
    ornaments_source_container.name = "ornaments_source_container";
    ornaments_destination_container.name = "ornaments_destination_container";
    // Pieces keep the order of table.sources, so one index finds a piece's clip, its state and its
    // home position. Goals follow table.destinations in the same way.
    for (const TaskPlacingRepeat_SourceData& s : table.sources) {
        ornaments_source_mc.push_back(host.library().create(s.source_name));
        ornaments_source_mc.back()->name = "ornaments_source_mc";
        ornaments_source_container.addChild(ornaments_source_mc.back().get());
        ornaments_source_state.push_back(0);
    }
    for (const TaskPlacingRepeat_DestinationData& d : table.destinations) {
        ornaments_destination_mc.push_back(host.library().create(d.destination_name));
        plat::Clip& goal = *ornaments_destination_mc.back();
        goal.name = "ornaments_destination_mc";
        goal.x = d.destination_positionX;
        goal.y = d.destination_positionY;
        goal.gotoAndStop(1);
        ornaments_destination_container.addChild(&goal);
        ornaments_destination_state.push_back(0);
    }
    // Goals go in first so that the pieces draw above them.
    displayContainer.addChild(&ornaments_destination_container);
    displayContainer.addChild(&ornaments_source_container);
}

TarrowbyAndroid_CS_TaskPlacingRepeat::~TarrowbyAndroid_CS_TaskPlacingRepeat() = default;

void TarrowbyAndroid_CS_TaskPlacingRepeat::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    // Any hold is ended before the pieces are sent home, so the drag does not start the new round
    // with a piece.
    drag.letGo();
    TaskPlacing_returnPieces(ornaments_source_container, ornaments_source_mc, table.sources,
                             ornaments_source_state);
    for (size_t g = 0; g < ornaments_destination_mc.size(); ++g) {
        ornaments_destination_state[g] = 0;
        ornaments_destination_mc[g]->gotoAndStop(1);
    }
    hoverClear();
    ornaments_source_rightPositionTotal = 0;
    instruction.enter(displayContainer, table.instructionCount,
                      TaskInstruction::Start::RestartPlaying);
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::onExit() {
    // Must come before the base exit, so that a piece still in hand goes back to its own container
    // instead of staying in displayContainer.
    snapBack();
    drag.task_boxState = 0;
    TaskBase::onExit();
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::hoverClear() {
    ornaments_hover = nullptr;
    ornaments_hoverIndex = -1;
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::snapBack() {
    if (!drag.isHolding()) return;
    // The home position is looked up through drag.currentIndex, so this has to be read while the
    // piece is still held.
    const TaskPlacingRepeat_SourceData& home =
        table.sources[static_cast<size_t>(drag.currentIndex)];
    drag.snapBack(ornaments_source_container, home.source_positionX, home.source_positionY);
    // A goal marked for the piece is unmarked with it.
    hoverClear();
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::hoverSearch(int x, int y) {
    for (size_t i = 0; i < ornaments_source_mc.size(); ++i) {
        // Placed pieces have state 1 and are passed over; they stay in the container but hidden.
        if (ornaments_source_state[i] != 0) continue;
        plat::Clip& piece = *ornaments_source_mc[i];
        const bool over = piece.getBounds().contains(x, y);
        if (over && ornaments_hoverIndex == -1) {
            ornaments_hover = &piece;
            ornaments_hoverIndex = static_cast<int>(i);
            piece.gotoAndStop(2);
        } else if (!over && ornaments_hoverIndex == static_cast<int>(i)) {
            piece.gotoAndStop(1);
            hoverClear();
        }
    }
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::goalMarking(int x, int y) {
    const std::string& kind = table.sources[static_cast<size_t>(drag.currentIndex)].source_name;
    for (size_t g = 0; g < ornaments_destination_mc.size(); ++g) {
        // An even state waits for a piece and an odd one is playing an arrival, while state / 2 is
        // the number of pieces already settled. So 0 waits for the first, 1 plays it, 2 waits for
        // the second, 3 plays it and 4 is full.
        const int state = ornaments_destination_state[g];
        // Only goals waiting for a piece of the held kind are looked at.
        if (state % 2 != 0 || state >= 2 * REPEAT) continue;
        // In state 2 this reads name 1, the second piece wanted. Kinds are compared, not indices,
        // so either of two equal pieces will do.
        if (table.destinations[g].destination_objectName[static_cast<size_t>(state / 2)] != kind)
            continue;
        const bool over = ornaments_destination_mc[g]->getBounds().contains(x, y);
        if (over && ornaments_hoverIndex == -1) {
            ornaments_hover = ornaments_destination_mc[g].get();
            ornaments_hoverIndex = static_cast<int>(g);
        } else if (!over && ornaments_hoverIndex == static_cast<int>(g)) {
            hoverClear();
        }
    }
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::mouseMove(int x, int y) {
    if (task_isDone) return;
    // After a snap back nothing is held, so the same move goes on to look for a piece to hover.
    if (drag.leavesBox(x, y)) snapBack();
    if (!drag.isHolding()) {
        hoverSearch(x, y);
        return;
    }
    // Goals are tested against the pointer, not against the bounds of the held piece.
    goalMarking(x, y);
    drag.follow(x, y);
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::mouseDown(int, int) {
    // Only a piece hovered by an earlier move can be picked up: the press itself tests nothing.
    if (task_isDone || drag.isHolding() || ornaments_hoverIndex == -1) return;
    drag.pickUp(displayContainer, *ornaments_hover, ornaments_hoverIndex);
    host().sound_sfx_click_play();
    // Without this the piece's index would be read as a goal's index by the next move or release.
    hoverClear();
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::mouseUp(int, int) {
    if (task_isDone || !drag.isHolding()) return;
    // The goal marked by the last move takes the piece; the release point is not tested.
    if (ornaments_hoverIndex == -1) {
        snapBack();
        return;
    }
    const size_t g = static_cast<size_t>(ornaments_hoverIndex);
    const size_t p = static_cast<size_t>(drag.currentIndex);
    ornaments_source_state[p] = 1;
    const int step = ornaments_destination_state[g] / 2;
    // Jumps to the first frame of this arrival: step 0 reads entry 0, frame 1, and step 1 reads
    // entry 3, frame 8.
    ornaments_destination_mc[g]->gotoAndStop(GOAL_FRAME[static_cast<size_t>(3 * step)]);
    // The state turns odd, which starts update on the arrival and keeps goalMarking off this goal
    // until it ends.
    ++ornaments_destination_state[g];
    plat::Clip& piece = *drag.current;
    // The piece goes back to its own container and is hidden rather than destroyed, so onEnter can
    // use it again. The reference is taken before letGo ends the hold.
    ornaments_source_container.addChild(&piece);
    piece.visible = false;
    drag.letGo();
    hoverClear();
    sound_sfx_pop_play();
    instruction.count();
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::update() {
    for (size_t g = 0; g < ornaments_destination_mc.size(); ++g) {
        int& state = ornaments_destination_state[g];
        if (state % 2 == 0) continue;
        plat::Clip& goal = *ornaments_destination_mc[g];
        // The last entry of the step's three is where the arrival stops: state 1 reads entry 2,
        // frame 8, and state 3 reads entry 5, frame 16.
        const int stop = GOAL_FRAME[static_cast<size_t>(3 * (state / 2) + 2)];
        goal.nextFrame();
        if (goal.currentFrame() < stop) continue;
        goal.gotoAndStop(stop);
        // Even again: 1 becomes 2 and the goal waits for its second piece, or 3 becomes 4 and it
        // is full.
        ++state;
        if (state != 2 * REPEAT) continue;
        // Each goal is counted once a round, because a full one has an even state and is skipped
        // from then on. The total therefore reaches the number of goals a single time.
        ++ornaments_source_rightPositionTotal;
        // The host may close the task here; the rest of this pass needs nothing of it open.
        if (ornaments_source_rightPositionTotal ==
            static_cast<int>(ornaments_destination_mc.size()))
            task_complete();
    }
}

void TarrowbyAndroid_CS_TaskPlacingRepeat::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}
