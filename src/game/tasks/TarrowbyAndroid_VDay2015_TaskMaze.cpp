/*
 * Walks a figure over a cell grid toward a treasure, with drags and updates meeting in the
 * object_input flags. mouseDown on the figure opens reading and mouseMove rewrites the flags;
 * update, according to ingamestate, either lets tryStart pick the next cell from them or lets
 * walkStep move the figure toward it. object_row and object_col name the cell being walked to as
 * soon as a walk starts, before the figure has moved. The map, through isWalkable, decides which
 * steps are open.
 */
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskMaze.h"

#include "game/Assets.h"
#include "platform/library/Library.h"

namespace {

// One try per standing update, in this order (it differs from the zones' order).
struct Way {
    int zone;
    int dRow;
    int dCol;
    double rotation;
    // walkStep switches on this to know from which side the goal is approached; a walk whose code
    // has no case there would never arrive.
    int code;  // the arrow-key code of the walk
};
constexpr Way kWays[] = {
    {TarrowbyAndroid_VDay2015_TaskMaze::LEFT, 0, -1, 180, 37},
    {TarrowbyAndroid_VDay2015_TaskMaze::RIGHT, 0, 1, 0, 39},
    {TarrowbyAndroid_VDay2015_TaskMaze::DOWN, 1, 0, 90, 40},
    {TarrowbyAndroid_VDay2015_TaskMaze::UP, -1, 0, -90, 38},
};

}  // namespace

// 1 hedge, 2 path, 3 closed-in flower beds.
const std::array<std::array<int, TarrowbyAndroid_VDay2015_TaskMaze::OBSTACLE_COL>,
                 TarrowbyAndroid_VDay2015_TaskMaze::OBSTACLE_ROW>
    TarrowbyAndroid_VDay2015_TaskMaze::OBSTACLE_MAP = {{
        {1, 1, 1, 1, 3, 3, 3, 1, 1, 1, 1, 1, 3},
        {1, 2, 2, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1},
        {1, 1, 2, 1, 2, 2, 2, 2, 1, 1, 2, 2, 1},
        {3, 1, 2, 2, 2, 1, 1, 2, 2, 1, 2, 1, 3},
        {1, 1, 2, 1, 2, 1, 1, 1, 1, 1, 2, 1, 1},
        {1, 2, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1, 3},
        {1, 1, 2, 2, 1, 1, 2, 2, 1, 2, 1, 3, 3},
        {3, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 3, 3},
        {1, 2, 2, 2, 1, 2, 2, 2, 2, 2, 1, 3, 3},
        {1, 1, 1, 1, 3, 1, 1, 1, 1, 1, 3, 3, 3},
    }};

TarrowbyAndroid_VDay2015_TaskMaze::TarrowbyAndroid_VDay2015_TaskMaze(TaskHost& host)
    : TaskBase(host),
      object(host.library().create("vday2015_ingame_task_maze_object")),
      pointer(host.library().create("vday2015_ingame_task_maze_pointer")),
      treasure(host.library().create("vday2015_ingame_task_maze_goal")),
      instruction(host.library(), "vday2015_ingame_task_maze_instruction"),
      sound_sfx_munch(host, "sfx_munch") {
    object_input.fill(0);
    object->name = "object";
    pointer->name = "pointer";
    treasure->name = "treasure";
    obstacle_container.name = "obstacle_container";
    for (int r = 0; r < OBSTACLE_ROW; ++r) {
        obstacle_mc.emplace_back();
        for (int c = 0; c < OBSTACLE_COL; ++c) {
            auto cell = host.library().create("vday2015_ingame_task_maze_path");
            cell->x = cellX(c);
            cell->y = cellY(r);
            // The map value doubles as the frame number, so a new value has to suit both the
            // cell's drawing and the range in isWalkable.
            cell->gotoAndStop(OBSTACLE_MAP[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            obstacle_container.addChild(cell.get());
            // obstacle_mc owns the cells and the container is handed a bare pointer; moving the
            // unique_ptr leaves the clip where it is, so that pointer stays valid.
            obstacle_mc.back().push_back(std::move(cell));
        }
    }
    object_input_mc[LEFT] = &Assets::childClip(*pointer, "objectLeft");
    object_input_mc[UP] = &Assets::childClip(*pointer, "objectUp");
    object_input_mc[RIGHT] = &Assets::childClip(*pointer, "objectRight");
    object_input_mc[DOWN] = &Assets::childClip(*pointer, "objectDown");
    treasure->x = cellX(TREASURE_COL);
    treasure->y = cellY(TREASURE_ROW);

    displayContainer.addChild(&obstacle_container);
    displayContainer.addChild(treasure.get());
    displayContainer.addChild(object.get());
    displayContainer.addChild(pointer.get());
}

TarrowbyAndroid_VDay2015_TaskMaze::~TarrowbyAndroid_VDay2015_TaskMaze() = default;

// The bounds must be tested first, as a row of -1 cast to size_t would index far outside the map.
// Flower beds, value 3, pass the value test too; the hedge cells around them are what keeps the
// figure out, so map edits must leave those closed.
bool TarrowbyAndroid_VDay2015_TaskMaze::isWalkable(int row, int col) {
    if (row < 0 || row >= OBSTACLE_ROW || col < 0 || col >= OBSTACLE_COL) return false;
    const int v = OBSTACLE_MAP[static_cast<size_t>(row)][static_cast<size_t>(col)];
    return v > 1 && v < 12;
}

void TarrowbyAndroid_VDay2015_TaskMaze::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    ingamestate = 0;
    pointer->visible = false;
    isReadingInput = false;
    object_row = OBJECT_START_ROW;
    object_col = OBJECT_START_COL;
    object->x = cellX(object_col);
    object->y = cellY(object_row);
    object->rotation = 0;
    // The goal and direction fields need no reset: tryStart writes them before walkStep reads
    // them.
    object_lastInput = -1;
    object_input.fill(0);
    for (plat::Clip* zone : object_input_mc) zone->gotoAndStop(1);
    treasure->visible = true;
    instruction.mc->x = object->x;
    instruction.mc->y = object->y;
    instruction.enter(displayContainer, 1, TaskInstruction::Start::HoldFirstFrame);
}

void TarrowbyAndroid_VDay2015_TaskMaze::onExit() {
    TaskBase::onExit();
}

void TarrowbyAndroid_VDay2015_TaskMaze::mouseDown(int x, int y) {
    if (task_isDone) return;
    if (!object->getBounds().contains(x, y)) return;
    // The zones are children of the pointer, so moving it to the press point takes them along. The
    // old flags stand until the first move.
    pointer->x = x;
    pointer->y = y;
    isReadingInput = true;
}

void TarrowbyAndroid_VDay2015_TaskMaze::mouseMove(int x, int y) {
    if (task_isDone || !isReadingInput) return;
    // The zones are tested by their boxes although the pointer is never shown; where they
    // overlap, more than one flag is set.
    for (size_t i = 0; i < object_input_mc.size(); ++i)
        object_input[i] = object_input_mc[i]->getBounds().contains(x, y) ? 1 : 0;
}

void TarrowbyAndroid_VDay2015_TaskMaze::mouseUp(int, int) {
    if (task_isDone || !isReadingInput) return;
    // The flags stay: the figure walks on in the last direction read.
    isReadingInput = false;
}

void TarrowbyAndroid_VDay2015_TaskMaze::update() {
    if (task_isDone) return;
    if (ingamestate == 0)
        tryStart();
    else
        walkStep();
}

void TarrowbyAndroid_VDay2015_TaskMaze::tryStart() {
    for (const Way& w : kWays) {
        if (object_input[static_cast<size_t>(w.zone)] == 0) continue;
        // Only the first set flag is tried: a closed way blocks the others this update.
        const int row = object_row + w.dRow;
        const int col = object_col + w.dCol;
        // From the start cell (3, 2) with LEFT and UP both set, LEFT is tried, finds hedge at (3,
        // 1) and ends the update, though (2, 2) above is open.
        if (!isWalkable(row, col)) return;
        object->rotation = w.rotation;
        object_lastInput = w.code;
        object_directionX = w.dCol;
        object_directionY = w.dRow;
        object_row = row;
        object_col = col;
        // Goals come from the grid and not from the figure's position, so an overshoot does not
        // add up. Walking right from a cell's exact place takes four steps of 12, ending 6 past
        // the 42; the next cell to the right then takes three, 48 + 36 = 84, an exact hit.
        object_goalX = cellX(col);
        object_goalY = cellY(row);
        ingamestate = 1;
        return;
    }
}

void TarrowbyAndroid_VDay2015_TaskMaze::walkStep() {
    object->x += OBJECT_SPEED * object_directionX;
    object->y += OBJECT_SPEED * object_directionY;
    // The unseen zones follow the figure, so later moves of a held finger are judged from where it
    // now stands.
    pointer->x = object->x;
    pointer->y = object->y;
    if (instruction.isAdded && object_col == INSTRUCTION_COL) instruction.remove();
    bool arrived = false;
    // Arrival is tested as an inequality because steps of 12 need not land on multiples of 42.
    switch (object_lastInput) {
        case 37:
            arrived = object->x <= object_goalX;
            break;
        case 39:
            arrived = object->x >= object_goalX;
            break;
        case 40:
            arrived = object->y >= object_goalY;
            break;
        case 38:
            arrived = object->y <= object_goalY;
            break;
        default:
            break;
    }
    if (!arrived) return;
    // The figure stays where the step put it, past the cell by up to half a step.
    ingamestate = 0;
    if (object_row != TREASURE_ROW || object_col != TREASURE_COL) return;
    treasure->visible = false;
    pointer->visible = false;
    sound_sfx_munch_play();
    // The host may close the task inside the callback; nothing of play follows it.
    task_complete();
}

void TarrowbyAndroid_VDay2015_TaskMaze::sound_sfx_munch_play() {
    sound_sfx_munch.play();
}
