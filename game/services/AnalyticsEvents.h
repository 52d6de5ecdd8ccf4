#pragma once
// The analytics facade. So far only its session record, which the progress loads and saves.
#include <memory>

#include "game/frame/procedures/GameSingleton.h"
#include "game/services/AnalyticsSessionData.h"

namespace game {

class AnalyticsEvents : public GameSingleton<AnalyticsEvents> {
public:
    // Made on first use and kept for the run.
    AnalyticsSessionData& GetSessionData();

private:
    friend class GameSingleton<AnalyticsEvents>;
    AnalyticsEvents() = default;

    std::unique_ptr<AnalyticsSessionData> m_SessionData;
};

}  // namespace game
