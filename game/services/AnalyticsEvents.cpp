#include "game/services/AnalyticsEvents.h"

#include <utility>

#include "game/core/GameLog.h"

namespace game {

AnalyticsSessionData& AnalyticsEvents::GetSessionData() {
    if (!m_SessionData) m_SessionData = std::make_unique<AnalyticsSessionData>();
    return *m_SessionData;
}

void AnalyticsEvents::OpenForm(std::string_view formName, bool opened) {
    Send(OPEN_FORM_EVENT, {FORM_KEY, OPEN_KEY}, {std::string(formName), opened ? TRUE_TEXT : FALSE_TEXT});
}

AnalyticsEvents::EventSender AnalyticsEvents::SetEventSender(EventSender sender) {
    return std::exchange(m_Sender, std::move(sender));
}

void AnalyticsEvents::Send(const std::string& eventName, const std::vector<std::string>& keys,
                           const std::vector<std::string>& values) const {
    if (m_Sender) {
        m_Sender(eventName, keys, values);
        return;
    }
    std::string line = "analytics " + eventName;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) line += " " + keys[i] + "=" + values[i];
    GameLog::LogDebug(std::string_view(line));
}

void AnalyticsEvents::EnterBattle()
{
    AnalyticsSessionData& session = GetSessionData();
    session.AddBattleCount();
    Send(ENTER_BATTLE_EVENT, {BATTLE_COUNT_KEY}, {std::to_string(session.BattleCount())});
}

void AnalyticsEvents::PurchaseSucceed(std::string_view product)
{
    Send(PURCHASE_EVENT, {PRODUCT_KEY}, {std::string(product)});
}

}  // namespace game
