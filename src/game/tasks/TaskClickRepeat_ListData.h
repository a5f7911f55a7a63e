#pragma once

#include <string>
#include <vector>

// The record behind one counter clip: which parts count toward it, how many there are at the
// start of a visit and how many are left.
class TaskClickRepeat_ListData {
  public:
    TaskClickRepeat_ListData(std::string nameListClass, std::vector<int> indexObject, int numMax);

    void reset();
    // No floor: a record reduced past 0 is no longer done, as the counter it mirrors.
    void reduce();
    bool isDone() const;
    bool counts(int partIndex) const;

    std::string nameListClass;
    std::vector<int> indexObject;
    int numMax = 0;
    // Nothing is left to count until the first reset of a visit.
    int numCurrent = 0;
};
