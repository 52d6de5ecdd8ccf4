#pragma once
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/CallRecord.h"

namespace android {

// Every call into the Android side, in the order made. Safe to read from any thread while the
// game writes to it.
class CallLog {
public:
    void Record(CallRecord call);
    void Clear();

    std::vector<CallRecord> Calls() const;
    std::vector<CallRecord> Calls(std::string_view name) const;
    std::size_t Count() const;
    std::size_t Count(std::string_view name) const;
    std::optional<CallRecord> Last(std::string_view name) const;

private:
    mutable std::mutex m_Mutex;
    std::vector<CallRecord> m_Calls;
};

}  // namespace android
