/*
 * Keeps the fields in a plain vector, searched from the front on each Set, which preserves
 * insertion order.
 */
#include "game/services/AnalyticsEventMap.h"

namespace game {

void AnalyticsEventMap::Set(std::string_view key, std::string value)
{
    for (auto& [k, v] : m_Pairs) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    m_Pairs.emplace_back(std::string(key), std::move(value));
}

std::vector<std::string> AnalyticsEventMap::Keys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_Pairs.size());
    for (const auto& pair : m_Pairs) keys.push_back(pair.first);
    return keys;
}

// Walks the pairs in the same order as Keys, so the value at index i belongs to the key at index
// i.
std::vector<std::string> AnalyticsEventMap::Values() const
{
    std::vector<std::string> values;
    values.reserve(m_Pairs.size());
    for (const auto& pair : m_Pairs) values.push_back(pair.second);
    return values;
}

}  // namespace game
