#pragma once

namespace fw {

// Update order of the framework's components within a frame, lowest first. The gaps leave room for
// components that come later; components with equal priority run in the order they were added.
namespace ComponentPriority {
inline constexpr int Dispatcher = 0;   // the game's main-thread queue drains before anything else
inline constexpr int Event = 100;      // event delivery
inline constexpr int Procedure = 200;  // procedure OnUpdate
inline constexpr int Fsm = 300;        // state machines
inline constexpr int Entity = 400;
inline constexpr int UI = 500;  // UI forms
inline constexpr int Sound = 600;
inline constexpr int Resource = 700;  // resource load completions
inline constexpr int Scene = 750;
inline constexpr int WebRequest = 800;  // web-request completions
inline constexpr int Download = 850;
inline constexpr int Default = 1000;  // components with nothing to do per frame
}  // namespace ComponentPriority

// Base of every framework component held by FrameworkHost.
class FrameworkComponent {
public:
    FrameworkComponent() = default;
    FrameworkComponent(const FrameworkComponent&) = delete;
    FrameworkComponent& operator=(const FrameworkComponent&) = delete;
    virtual ~FrameworkComponent();

    virtual int Priority() const { return ComponentPriority::Default; }
    // Once a frame, with game time and real time.
    virtual void Update(float elapseSeconds, float realElapseSeconds);
    // When the framework closes, in reverse update order.
    virtual void Shutdown();
};

}  // namespace fw
