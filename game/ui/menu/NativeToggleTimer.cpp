/*
 * Keeps a native switch on by restarting one timer at each request, and switches it off when that
 * timer runs out.
 */
#include "game/ui/menu/NativeToggleTimer.h"

#include <exception>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/services/NativeBridge.h"

namespace game {

NativeToggleTimer::NativeToggleTimer(Switch nativeSwitch) : m_Switch(std::move(nativeSwitch))
{
    if (!m_Switch) m_Switch = [](bool on) { NativeBridge::SetNativeSwitch(on); };
}

// The pending callback holds this object's bare pointer, so it must not outlive it.
NativeToggleTimer::~NativeToggleTimer() { GameUtility::CancelTimer(m_Timer); }

void NativeToggleTimer::Call(bool on)
{
    try {
        m_Switch(on);
    } catch (const std::exception& e) {
        GameLog::LogError("NativeToggleTimer: the native switch failed: {}", e.what());
    } catch (...) {
        GameLog::LogError("NativeToggleTimer: the native switch failed");
    }
}

void NativeToggleTimer::HoldOn(float seconds)
{
    // Restarting replaces the old deadline: HoldOn(5) at second 0 and again at second 3 switches
    // off at second 8, with a single native on call.
    GameUtility::CancelTimer(m_Timer);
    m_Timer.reset();
    if (!m_On) {
        Call(true);
        m_On = true;
    }
    if (TimerComponent* timers = GameManager::Timer()) m_Timer = timers->AddTimer(seconds, [this] { SwitchOff(); });
}

void NativeToggleTimer::SwitchOff()
{
    GameUtility::CancelTimer(m_Timer);
    m_Timer.reset();
    if (!m_On) return;
    // Off means off: the switch's off call passes false.
    Call(false);
    // Cleared even after a failed call, since Call swallows the exception.
    m_On = false;
}

}  // namespace game
