/*
 * Appends calls to one vector and answers questions about it, with the same mutex held for each
 * operation. Queries return copies, so a result stays valid and unchanged when the game records
 * more or the log is cleared.
 */
#include "platform/android/CallLog.h"

#include <algorithm>

namespace android {

void CallLog::Record(CallRecord call)
{
    const std::lock_guard lock(m_Mutex);
    m_Calls.push_back(std::move(call));
}

void CallLog::Clear()
{
    const std::lock_guard lock(m_Mutex);
    m_Calls.clear();
}

std::vector<CallRecord> CallLog::Calls() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Calls;
}

std::vector<CallRecord> CallLog::Calls(std::string_view name) const
{
    const std::lock_guard lock(m_Mutex);
    std::vector<CallRecord> out;
    // Copies in recorded order; a name never recorded gives an empty list.
    std::copy_if(m_Calls.begin(), m_Calls.end(), std::back_inserter(out),
                 [name](const CallRecord& c) { return c.Name == name; });
    return out;
}

std::size_t CallLog::Count() const
{
    const std::lock_guard lock(m_Mutex);
    return m_Calls.size();
}

std::size_t CallLog::Count(std::string_view name) const
{
    const std::lock_guard lock(m_Mutex);
    return static_cast<std::size_t>(
        std::count_if(m_Calls.begin(), m_Calls.end(), [name](const CallRecord& c) { return c.Name == name; }));
}

std::optional<CallRecord> CallLog::Last(std::string_view name) const
{
    const std::lock_guard lock(m_Mutex);
    // Searching from the back finds the newest match: for "load" after "load", "show", "load" it
    // is the third record.
    const auto it =
        std::find_if(m_Calls.rbegin(), m_Calls.rend(), [name](const CallRecord& c) { return c.Name == name; });
    if (it == m_Calls.rend()) return std::nullopt;
    return *it;
}

}  // namespace android
