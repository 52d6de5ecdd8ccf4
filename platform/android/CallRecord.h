#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace android {

// One call the game made into the Android side: its name and its arguments as text, in order.
// Number lists are written comma-separated ("0,40,18"), text lists likewise.
struct CallRecord {
    std::string Name;
    std::vector<std::string> Args;

    bool operator==(const CallRecord&) const = default;

    static std::string Join(std::span<const std::int64_t> values);
    static std::string Join(std::span<const int> values);
    static std::string Join(std::span<const std::string> values);
};

}  // namespace android
