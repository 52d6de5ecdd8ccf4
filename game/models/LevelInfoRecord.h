#pragma once
#include <vector>

namespace game {

// The debug form's timing record of one level: the aim times of its session and its battle time,
// both in seconds.
class LevelInfoRecord {
public:
    int LevelId = 0;
    std::vector<double> AimTime;
    double LevelTime = 0.0;

    friend bool operator==(const LevelInfoRecord&, const LevelInfoRecord&) = default;
};

}  // namespace game
