#pragma once

namespace game {

// The daily tasks; each value is the id of its mission row.
enum class TaskType : int {
    None = 0,
    LoginTask = 1,
    KillFoeTask1 = 2,
    PassLevelTask = 3,
    KillFoeTask2 = 4,
    ResurgenceTask = 5,
    FinishAllTask = 6,
};

}  // namespace game
