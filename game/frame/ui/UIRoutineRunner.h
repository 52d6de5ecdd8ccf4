#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/Component.h"

namespace ui {
class Node;
}

namespace game {

class UIRoutine;

// Runs routines on a node: a routine's first step runs as it starts, the next ones once a frame in
// the UI's update, from the frame after the one it started in. Hiding the node (or destroying it)
// stops every routine on it, as it stops everything else the node does.
class UIRoutineRunner : public ui::Component {
public:
    using RoutineId = std::uint64_t;

    // Starts the routine on the node, adding a runner there when it has none. Answers the id of the
    // running routine, or 0 when it ended at its first step or could not start (a hidden node:
    // nothing runs there, and that is logged).
    static RoutineId Start(ui::Node& node, std::unique_ptr<UIRoutine> routine);
    // Stops every routine of the node's runner; nothing when it has none.
    static void StopAll(ui::Node& node);

    RoutineId Run(std::unique_ptr<UIRoutine> routine);
    bool Stop(RoutineId id);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    int RunningCount() const;

protected:
    void OnUpdate(float dt, float unscaledDt) override;
    void OnDisable() override;

private:
    struct Entry {
        RoutineId id;
        std::unique_ptr<UIRoutine> routine;
        long startFrame;
        bool stopped = false;
    };

    std::vector<std::shared_ptr<Entry>> m_Entries;
    RoutineId m_NextId = 1;
};

}  // namespace game
