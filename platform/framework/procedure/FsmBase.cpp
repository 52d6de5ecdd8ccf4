/*
 * Looks up, widens and removes the named values a state machine keeps.
 */
#include "platform/framework/procedure/FsmBase.h"

namespace fw {

FsmBase::~FsmBase() = default;

bool FsmBase::RemoveData(std::string_view name)
{
    auto it = m_Data.find(name);
    if (it == m_Data.end()) return false;
    m_Data.erase(it);
    return true;
}

bool FsmBase::Read(std::string_view name, std::int64_t& out) const
{
    auto it = m_Data.find(name);
    if (it == m_Data.end()) return false;
    // Either width comes out as int64, so GetData alone decides whether it fits an int.
    out = std::visit([](auto v) { return static_cast<std::int64_t>(v); }, it->second);
    return true;
}

}  // namespace fw
