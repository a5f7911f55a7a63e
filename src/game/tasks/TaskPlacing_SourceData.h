#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// One piece of a placing task: its symbol, which is also its kind (pieces of one symbol are
// interchangeable), and its home.
struct TaskPlacing_SourceData {
    std::string source_name;
    int source_positionX = 0;
    int source_positionY = 0;
};

// Every piece back home, shown, on its first frame and not placed: back in table order, so of
// two stacked pieces the later one lies on top again.
inline void TaskPlacing_returnPieces(plat::Container& pieces,
                                     const std::vector<std::unique_ptr<plat::Clip>>& mcs,
                                     const std::vector<TaskPlacing_SourceData>& sources,
                                     std::vector<int>& state) {
    for (std::size_t i = 0; i < mcs.size(); ++i) {
        plat::Clip& piece = *mcs[i];
        pieces.addChild(&piece);
        piece.x = sources[i].source_positionX;
        piece.y = sources[i].source_positionY;
        piece.visible = true;
        piece.gotoAndStop(1);
        state[i] = 0;
    }
}
