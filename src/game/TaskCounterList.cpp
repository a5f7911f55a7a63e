/*
 * Keeps a row of counters, each a record in objects_list_data and a clip at the same index in
 * objects_list_mc. Both lists grow together in objects_list_add, and the other methods rely on
 * their equal length.
 */
#include "TaskCounterList.h"

#include "platform/display/TextField.h"
#include "platform/library/Library.h"

TaskCounterList::TaskCounterList() {
    objects_list_container.name = "objects_list_container";
}

TaskCounterList::~TaskCounterList() = default;

// The list owns the clip and the container gets a plain pointer. The record is moved last, after
// its class name has been read. The count text is not written until a reset or a matching part.
void TaskCounterList::objects_list_add(TaskClickRepeat_ListData record, double x, double y) {
    std::unique_ptr<plat::Clip> clip = plat::newClip(record.nameListClass);
    clip->name = "objects_list_mc";
    clip->x = x;
    clip->y = y;
    objects_list_container.addChild(clip.get());
    objects_list_data.push_back(std::move(record));
    objects_list_mc.push_back(std::move(clip));
}

void TaskCounterList::show(size_t i) {
    plat::Clip& clip = *objects_list_mc[i];
    const TaskClickRepeat_ListData& record = objects_list_data[i];
    const bool done = record.isDone();
    // Only the done frame is chosen here: a count run past 0 leaves the clip where it stands.
    if (done) clip.gotoAndStop(2);
    if (plat::TextField* t = clip.childText("numText"))
        t->setText(done ? std::string() : std::to_string(record.numCurrent));
}

void TaskCounterList::objects_list_reset() {
    for (size_t i = 0; i < objects_list_data.size(); ++i) {
        objects_list_data[i].reset();
        // Frame 1 and the count, even for a record built with nothing to count.
        objects_list_mc[i]->gotoAndStop(1);
        if (plat::TextField* t = objects_list_mc[i]->childText("numText"))
            t->setText(std::to_string(objects_list_data[i].numCurrent));
    }
}

void TaskCounterList::objects_list_partDone(int p) {
    for (size_t i = 0; i < objects_list_data.size(); ++i) {
        // There is no early exit, so one finished part lowers every record that counts it.
        if (!objects_list_data[i].counts(p)) continue;
        objects_list_data[i].reduce();
        show(i);
    }
}
