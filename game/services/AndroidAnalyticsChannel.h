#pragma once
#include <memory>
#include <string_view>

#include "game/core/GameSingleton.h"
#include "game/services/AndroidEventSender.h"

namespace game {

class AnalyticsEventMap;

// The game's door to the analytics of the Android side: one call per event (its name, the keys
// and the values in order) and the three level reports with the level id as decimal text.
class AndroidAnalyticsChannel : public GameSingleton<AndroidAnalyticsChannel> {
public:
    // Makes the event sender; events before it are dropped.
    void Init();
    bool IsInit() const { return m_Sender != nullptr; }
    // A new run: no sender until Init.
    void ResetForRun() { m_Sender.reset(); }

    void SendEvent(std::string_view name, const AnalyticsEventMap& map);
    void ReportLevelStart(std::string_view levelId);
    void ReportLevelComplete(std::string_view levelId);
    void ReportLevelFail(std::string_view levelId);

private:
    friend class GameSingleton<AndroidAnalyticsChannel>;
    AndroidAnalyticsChannel() = default;

    std::unique_ptr<AndroidEventSender> m_Sender;
};

}  // namespace game
