#include "game/tasks/TaskCounterList.h"

#include "platform/display/TextField.h"
#include "platform/library/Library.h"

TaskCounterList::TaskCounterList(const plat::Library& library) : library_(library) {
    container.name = "objects_list_container";
}

TaskCounterList::~TaskCounterList() = default;

void TaskCounterList::add(TaskClickRepeat_ListData record, double x, double y) {
    std::unique_ptr<plat::Clip> clip = library_.create(record.nameListClass);
    clip->name = "objects_list_mc";
    clip->x = x;
    clip->y = y;
    container.addChild(clip.get());
    data.push_back(std::move(record));
    mc.push_back(std::move(clip));
}

void TaskCounterList::show(size_t i) {
    plat::Clip& clip = *mc[i];
    const TaskClickRepeat_ListData& record = data[i];
    const bool done = record.isDone();
    // Only the done frame is chosen here: a count run past 0 leaves the clip where it stands.
    if (done) clip.gotoAndStop(2);
    if (plat::TextField* t = clip.childText("numText"))
        t->setText(done ? std::string() : std::to_string(record.numCurrent));
}

void TaskCounterList::reset() {
    for (size_t i = 0; i < data.size(); ++i) {
        data[i].reset();
        // Frame 1 and the count, even for a record built with nothing to count.
        mc[i]->gotoAndStop(1);
        if (plat::TextField* t = mc[i]->childText("numText"))
            t->setText(std::to_string(data[i].numCurrent));
    }
}

void TaskCounterList::partDone(int p) {
    for (size_t i = 0; i < data.size(); ++i) {
        if (!data[i].counts(p)) continue;
        data[i].reduce();
        show(i);
    }
}
