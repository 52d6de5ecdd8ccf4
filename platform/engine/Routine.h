#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"

namespace eng {

// Work spread over frames: each Step does one frame's part and says whether another follows.
class Routine {
public:
    virtual ~Routine() = default;
    // True: step again next frame; false: the routine is over.
    virtual bool Step() = 0;
};

// Runs the routines started on it: the first step at once, inside Start, then one step a frame
// (after the behaviours' Update) until a step answers false. A step that throws ends its routine
// and is reported to the error handler; the other routines go on. Main thread only.
class RoutineRunner {
public:
    using ErrorHandler = std::function<void(std::string_view what)>;

    explicit RoutineRunner(Engine& engine);
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    void SetErrorHandler(ErrorHandler handler) { m_OnError = std::move(handler); }
    void Start(std::unique_ptr<Routine> routine);
    void StopAll() { m_Running.clear(); }
    std::size_t RunningCount() const { return m_Running.size(); }

private:
    // Steps one routine, reporting what it throws; false when it is over.
    bool StepSafely(Routine& routine);
    void StepAll();

    Engine& m_Engine;
    HookId m_Hook = 0;
    ErrorHandler m_OnError;
    std::vector<std::unique_ptr<Routine>> m_Running;
};

}  // namespace eng
