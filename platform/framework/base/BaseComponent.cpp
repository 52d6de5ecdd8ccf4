/*
 * Stores game speed and physics step, then pushes the stored values through whichever sinks are
 * connected. Values set before a sink exists are kept and delivered when it is connected.
 */
#include "platform/framework/base/BaseComponent.h"

#include "platform/framework/base/Log.h"

namespace fw {
namespace {

float ClampSpeed(float speed) { return speed > 0.0f ? speed : 0.0f; }  // NaN fails the test too

}  // namespace

void BaseComponent::SetGameSpeed(float speed)
{
    m_GameSpeed = ClampSpeed(speed);
    ApplyTimeScale();
}

void BaseComponent::SetGameFixPhysicsSpeed(float speed)
{
    m_GameSpeed = ClampSpeed(speed);
    // With a default of 0.02, speed 0.5 gives 0.01 and speed 0 gives 0.02.
    m_FixedDeltaTime = m_GameSpeed > 0.0f ? m_DefaultFixdeltaTime * m_GameSpeed : m_DefaultFixdeltaTime;
    ApplyTimeScale();
    ApplyFixedDeltaTime();
}

void BaseComponent::SetDefaultFixdeltaTime(float step)
{
    // Negated so that NaN is refused too.
    if (!(step > 0.0f)) {
        Log::Error("default physics step {} refused; it stays {}", step, m_DefaultFixdeltaTime);
        return;
    }
    // The current step stays until the next SetGameFixPhysicsSpeed.
    m_DefaultFixdeltaTime = step;
}

void BaseComponent::SetTimeScaleSink(FloatSink sink)
{
    m_TimeScaleSink = std::move(sink);
    ApplyTimeScale();
}

void BaseComponent::SetFixedDeltaTimeSink(FloatSink sink)
{
    m_FixedDeltaTimeSink = std::move(sink);
    ApplyFixedDeltaTime();
}

void BaseComponent::ApplyTimeScale() const
{
    if (m_TimeScaleSink) m_TimeScaleSink(m_GameSpeed);
}

void BaseComponent::ApplyFixedDeltaTime() const
{
    if (m_FixedDeltaTimeSink) m_FixedDeltaTimeSink(m_FixedDeltaTime);
}

}  // namespace fw
