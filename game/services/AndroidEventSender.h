#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class AnalyticsEventMap;

// Turns one event into a single call of the Android side: the name, the keys, the values.
class AndroidEventSender {
public:
    static std::pair<std::vector<std::string>, std::vector<std::string>> SplitPairs(const AnalyticsEventMap& map);
    void Send(std::string_view name, const AnalyticsEventMap& map) const;
};

}  // namespace game
