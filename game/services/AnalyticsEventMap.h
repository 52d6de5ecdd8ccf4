#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// One analytics event's fields: text keys to text values, leaving in insertion order; setting a
// key that is there replaces its value in place.
class AnalyticsEventMap {
public:
    void Set(std::string_view key, std::string value);
    const std::vector<std::pair<std::string, std::string>>& Pairs() const { return m_Pairs; }
    std::vector<std::string> Keys() const;
    std::vector<std::string> Values() const;
    bool Empty() const { return m_Pairs.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> m_Pairs;
};

}  // namespace game
