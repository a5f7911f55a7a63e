#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TaskClickRepeat_ListData.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// The counter clips of a task with their records: each clip counts down the parts of its record
// and shows frame 2 with an empty text once they are all finished. A task inherits it so the
// members carry their usual names (objects_list_data, objects_list_mc, objects_list_container).
class TaskCounterList {
  public:
    TaskCounterList();
    virtual ~TaskCounterList();

    // One counter: its record and a clip of the record's symbol at (x, y) in the counter layer.
    void objects_list_add(TaskClickRepeat_ListData record, double x, double y);
    // An opening: every record back to its count, every clip on frame 1 showing it.
    void objects_list_reset();
    // Part p has finished: every record that counts it goes down by one.
    void objects_list_partDone(int p);

    std::vector<TaskClickRepeat_ListData> objects_list_data;
    std::vector<std::unique_ptr<plat::Clip>> objects_list_mc;
    plat::Container objects_list_container;

  private:
    void show(size_t i);
};
