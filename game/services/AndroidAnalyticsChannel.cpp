#include "game/services/AndroidAnalyticsChannel.h"

#include <utility>

#include "game/core/GameLog.h"

namespace game {

void AndroidAnalyticsChannel::Init()
{
    m_ListSeparator = std::string(LIST_SEPARATOR);
    m_IsInit = true;
}

AndroidAnalyticsChannel::LevelReportSender AndroidAnalyticsChannel::SetLevelReportSender(LevelReportSender sender)
{
    return std::exchange(m_LevelSender, std::move(sender));
}

void AndroidAnalyticsChannel::Report(std::string_view report, std::string_view levelId) const
{
    if (m_LevelSender) {
        m_LevelSender(report, levelId);
        return;
    }
    GameLog::LogDebug("android analytics {} {}", report, levelId);
}

}  // namespace game
