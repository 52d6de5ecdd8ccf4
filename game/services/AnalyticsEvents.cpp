#include "game/services/AnalyticsEvents.h"

namespace game {

AnalyticsSessionData& AnalyticsEvents::GetSessionData() {
    if (!m_SessionData) m_SessionData = std::make_unique<AnalyticsSessionData>();
    return *m_SessionData;
}

}  // namespace game
