#pragma once
#include <string>
#include <string_view>

#include "game/core/GameSingleton.h"

namespace game {

// The analytics channel to the Android side. So far its start.
class AndroidAnalyticsChannel : public GameSingleton<AndroidAnalyticsChannel> {
public:
    // The separator of value lists sent to the Android side.
    static constexpr std::string_view LIST_SEPARATOR = "|";

    // Makes the channel ready to carry events.
    void Init();
    bool IsInit() const { return m_IsInit; }
    const std::string& ListSeparator() const { return m_ListSeparator; }

private:
    friend class GameSingleton<AndroidAnalyticsChannel>;
    AndroidAnalyticsChannel() = default;

    bool m_IsInit = false;
    std::string m_ListSeparator;
};

}  // namespace game
