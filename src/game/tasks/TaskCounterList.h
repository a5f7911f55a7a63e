#pragma once

#include <memory>
#include <vector>

#include "game/tasks/TaskClickRepeat_ListData.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/library/Library.h"

// The counter clips of a task with their records: each clip counts down the parts of its record
// and shows frame 2 with an empty text once they are all finished. A task holds one as
// `objects_list` and places `objects_list.container` in its display.
class TaskCounterList {
  public:
    // Its clips are made from `library`.
    explicit TaskCounterList(const plat::Library& library);
    ~TaskCounterList();

    // One counter: its record and a clip of the record's symbol at (x, y) in the counter layer.
    void add(TaskClickRepeat_ListData record, double x, double y);
    // An opening: every record back to its count, every clip on frame 1 showing it.
    void reset();
    // Part p has finished: every record that counts it goes down by one.
    void partDone(int p);

    std::vector<TaskClickRepeat_ListData> data;
    std::vector<std::unique_ptr<plat::Clip>> mc;
    plat::Container container;

  private:
    void show(size_t i);

    const plat::Library& library_;
};
