/*
 * Passes events to a sender that exists only from Init until ResetForRun, while the level reports
 * go straight to the Android bridge and so work without Init.
 */
#include "game/services/AndroidAnalyticsChannel.h"

#include "game/core/GameLog.h"
#include "game/services/AnalyticsEventMap.h"
#include "platform/android/Bridge.h"

namespace game {

// A repeated call replaces the sender, which has no fields, so no state is lost.
void AndroidAnalyticsChannel::Init() { m_Sender = std::make_unique<AndroidEventSender>(); }

void AndroidAnalyticsChannel::SendEvent(std::string_view name, const AnalyticsEventMap& map)
{
    if (!m_Sender) {
        GameLog::LogDebug("analytics event {} before the channel started; dropped", name);
        return;
    }
    m_Sender->Send(name, map);
}

void AndroidAnalyticsChannel::ReportLevelStart(std::string_view levelId)
{
    android::Bridge::Get().ReportLevelStart(levelId);
}

void AndroidAnalyticsChannel::ReportLevelComplete(std::string_view levelId)
{
    android::Bridge::Get().ReportLevelPassed(levelId);
}

void AndroidAnalyticsChannel::ReportLevelFail(std::string_view levelId)
{
    android::Bridge::Get().ReportLevelFailed(levelId);
}

}  // namespace game
