#pragma once

namespace game {

// The data manager that keeps the player's progress: the hub asks it to save when the application
// is paused or quits, without knowing the manager itself.
class ProgressSaver {
public:
    virtual ~ProgressSaver() = default;
    // Writes every feature's state and the progress record to the settings store.
    virtual void SaveDB() = 0;
};

}  // namespace game
