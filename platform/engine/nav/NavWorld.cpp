#include "platform/engine/nav/NavWorld.h"

#include <cstdio>

#include "platform/engine/nav/NavAgent.h"

namespace eng {

namespace {
void WarnToStderr(std::string_view message)
{
    std::fprintf(stderr, "[engine] warning: %.*s\n", static_cast<int>(message.size()), message.data());
}
}  // namespace

NavWorld::NavWorld() : m_Warn(WarnToStderr) {}

void NavWorld::SetWarningSink(WarningSink sink) { m_Warn = sink ? std::move(sink) : WarningSink(WarnToStderr); }

void NavWorld::Warn(std::string_view message) const { m_Warn(message); }

void NavWorld::Step(float dt)
{
    // By index: an agent made or destroyed by another's step joins or leaves cleanly.
    for (std::size_t i = 0; i < m_Agents.size(); ++i) m_Agents[i]->Step(dt);
}

}  // namespace eng
