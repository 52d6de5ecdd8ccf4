/*
 * Splits an event's map into a key list and a value list, then hands both to the Android bridge
 * with the name, keeping nothing between events.
 */
#include "game/services/AndroidEventSender.h"

#include "game/services/AnalyticsEventMap.h"
#include "platform/android/Bridge.h"

namespace game {

std::pair<std::vector<std::string>, std::vector<std::string>> AndroidEventSender::SplitPairs(
    const AnalyticsEventMap& map)
{
    return {map.Keys(), map.Values()};
}

void AndroidEventSender::Send(std::string_view name, const AnalyticsEventMap& map) const
{
    const auto [keys, values] = SplitPairs(map);
    android::Bridge::Get().SendAnalyticsEvent(name, keys, values);
}

}  // namespace game
