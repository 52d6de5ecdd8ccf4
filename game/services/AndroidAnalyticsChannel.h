#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "game/core/GameSingleton.h"

namespace game {

// The analytics channel to the Android side.
class AndroidAnalyticsChannel : public GameSingleton<AndroidAnalyticsChannel> {
public:
    // The separator of value lists sent to the Android side.
    static constexpr std::string_view LIST_SEPARATOR = "|";

    // Makes the channel ready to carry events.
    void Init();
    bool IsInit() const { return m_IsInit; }
    const std::string& ListSeparator() const { return m_ListSeparator; }

    // The level reports, each one call with the level id as decimal text.
    static constexpr const char* LEVEL_START = "level_start";
    static constexpr const char* LEVEL_COMPLETE = "level_complete";
    static constexpr const char* LEVEL_FAIL = "level_fail";
    void ReportLevelStart(std::string_view levelId) { Report(LEVEL_START, levelId); }
    void ReportLevelComplete(std::string_view levelId) { Report(LEVEL_COMPLETE, levelId); }
    void ReportLevelFail(std::string_view levelId) { Report(LEVEL_FAIL, levelId); }

    // (report, level id text); until the Android side takes the reports they go to the debug log.
    using LevelReportSender = std::function<void(std::string_view report, std::string_view levelId)>;
    LevelReportSender SetLevelReportSender(LevelReportSender sender);

private:
    friend class GameSingleton<AndroidAnalyticsChannel>;
    AndroidAnalyticsChannel() = default;

    void Report(std::string_view report, std::string_view levelId) const;

    LevelReportSender m_LevelSender;

    bool m_IsInit = false;
    std::string m_ListSeparator;
};

}  // namespace game
