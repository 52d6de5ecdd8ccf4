#pragma once
#include <functional>
#include <memory>

namespace game {

class TimerTask;

// Holds the Android side's switch on for a span of game time after the last request. A failing
// native call is logged, never thrown on.
class NativeToggleTimer {
public:
    using Switch = std::function<void(bool on)>;

    // The native call; the native bridge's switch without one.
    explicit NativeToggleTimer(Switch nativeSwitch = {});
    ~NativeToggleTimer();
    NativeToggleTimer(const NativeToggleTimer&) = delete;
    NativeToggleTimer& operator=(const NativeToggleTimer&) = delete;

    // On now (when off), and off that many seconds from now unless asked again.
    void HoldOn(float seconds);
    void SwitchOff();
    bool IsOn() const { return m_On; }

private:
    void Call(bool on);

    Switch m_Switch;
    bool m_On = false;
    std::shared_ptr<TimerTask> m_Timer;
};

}  // namespace game
