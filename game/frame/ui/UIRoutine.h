#pragma once

namespace game {

// A routine of the interface that runs a little every frame (a fade, a close after a fade).
// UIRoutineRunner calls Step once when the routine starts and then once a frame; the routine ends
// when Step answers false.
class UIRoutine {
public:
    UIRoutine() = default;
    UIRoutine(const UIRoutine&) = delete;
    UIRoutine& operator=(const UIRoutine&) = delete;
    virtual ~UIRoutine() = default;

    virtual bool Step() = 0;
};

}  // namespace game
