/*
 * Offers boxes after levels, counts down the kept one and works out the rewards.
 * IsRandomShowOneBox sets the pending type, from which AddBoxIntoList draws a table row into the
 * waiting list and GetOnlineBoxRewardAds draws one for the video. In the menu a timer lowers the
 * remaining seconds; EnterBattleSaveBoxTime and ReturnMainRefreshBoxTime bridge a battle with a
 * time stamp. Opening is split in two: DrawOnlineBoxRewardByOpenTime draws the reward, and
 * TakeOpenedBox later removes the box.
 */
#include "game/models/DataUIOnlineBox.h"

#include <algorithm>

#include "game/data/progress/ProgressValueText.h"
#include "game/data/tables/DROnlineBox.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/core/GameUtility.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

void DataUIOnlineBox::OnLoad()
{
    m_LineBoxInfoList.clear();
    if (PlayerDataCenter* store = GetPlayerData()) {
        const std::string text = store->GetOnlineBox();
        int dropped = 0;
        m_LineBoxInfoList = OnlineBoxRecord::ParseList(text, &dropped);
        if (dropped > 0)
            GameLog::LogError("DataUIOnlineBox: {} unreadable box record(s) dropped from '{}'", dropped, text);
    }
    // Cleared before filling, since a second load would otherwise list each row twice. The map
    // holds bare pointers into the data table, so the table's rows must outlive it.
    m_LineBoxDic.clear();
    const fw::DataTableComponent* tables = GameManager::DataTable();
    if (const auto* table = tables->GetDataTable<DROnlineBox>()) {
        for (const DROnlineBox* row : table->GetAllDataRows()) m_LineBoxDic[row->GFOnlineBoxType()].push_back(row);
    }
    // The countdown does not start with the load; UpdateOnlineBoxTime starts it.
    CancelBoxTimer();
}

bool DataUIOnlineBox::IsRandomShowOneBox()
{
    // Reset before the checks, so a refused offer leaves no pending type from an earlier level
    // behind.
    m_Temp_OnlineBox_Type = 0;
    if (!RemoteSwitches::Instance().IsOnlineBoxLevelReached()) return false;
    const DataLevel* level = GetDataManager<DataLevel>();
    const int winStreak = level != nullptr ? level->BattleWinTimes() : 0;
    const double now = static_cast<double>(GameUtility::GetUtcSeconds());
    // Only odd win streaks pass; a streak of 0 counts as even and is refused.
    if (now - m_CurOnlineBox_Time < OFFER_INTERVAL_SECONDS || winStreak % 2 == 0) return false;
    if (m_Random.Range(0, 100) > ONLINE_BOX_RATE) return false;
    const bool highWaiting =
        std::any_of(m_LineBoxInfoList.begin(), m_LineBoxInfoList.end(),
                    [](const OnlineBoxRecord& box) { return box.BoxType == ONLINE_BOX_TYPE_HIGH; });
    // While a high box waits, the offer is a normal one without a type draw.
    if (highWaiting) {
        m_Temp_OnlineBox_Type = ONLINE_BOX_TYPE_NORMAL;
        return true;
    }
    const int typeDraw = m_Random.Range(0, ONLINE_BOX_TYPE_RATE_NORMAL + ONLINE_BOX_TYPE_RATE_HIGH);
    // Of the 100 possible draws, 0 to 69 give a normal box and 70 to 99 a high one.
    m_Temp_OnlineBox_Type = typeDraw < ONLINE_BOX_TYPE_RATE_NORMAL ? ONLINE_BOX_TYPE_NORMAL : ONLINE_BOX_TYPE_HIGH;
    m_CurOnlineBox_Time = now;
    return m_Temp_OnlineBox_Type > 0;
}

const DROnlineBox* DataUIOnlineBox::GetDROnlineBoxRandom() { return DrawRowOfType(m_Temp_OnlineBox_Type); }

const DROnlineBox* DataUIOnlineBox::DrawRowOfType(int type)
{
    const auto it = m_LineBoxDic.find(type);
    const std::vector<const DROnlineBox*>* rows = it != m_LineBoxDic.end() ? &it->second : nullptr;
    int total = 0;
    if (rows != nullptr) {
        // Negative weights count as 0 here, in step with the loop below that skips them; otherwise
        // the total would not match the rows that can win.
        for (const DROnlineBox* row : *rows) total += std::max(0, row->GFRate());
    }
    // A type without rows also ends here, as its total stays 0, so rows is not null further down.
    if (total <= 0) {
        GameLog::LogError("DataUIOnlineBox: no box row of type {} has a positive weight", type);
        return nullptr;
    }
    // r in [0, W): row i wins exactly w_i of the W draws; rows of weight 0 or less never win.
    int r = m_Random.Range(0, total);
    // With weights 20, 0 and 30 and r = 25, the first row leaves r = 5, the second is skipped and
    // the third wins because 5 is below 30.
    for (const DROnlineBox* row : *rows) {
        if (row->GFRate() <= 0) continue;
        if (r < row->GFRate()) return row;
        r -= row->GFRate();
    }
    return nullptr;
}

bool DataUIOnlineBox::AddBoxIntoList()
{
    if (m_Temp_OnlineBox_Type <= 0 || static_cast<int>(m_LineBoxInfoList.size()) >= ONLINE_BOX_MAX_COUNT) return false;
    const DROnlineBox* row = GetDROnlineBoxRandom();
    if (row == nullptr) return false;
    // The last value, -1, marks the box as not stamped by a battle. The pending type stays set
    // after the box is kept, until the next offer check or SetTempOnlineBoxType changes it.
    m_LineBoxInfoList.push_back(OnlineBoxRecord{row->Id(), m_Temp_OnlineBox_Type, row->GFCostTime(),
                                                row->GFRewardTime(), row->GFRewardAds(), -1.0});
    return true;
}

game::OnlineBoxReward DataUIOnlineBox::GetOnlineBoxRewardAds()
{
    // A waiting box that ran out while its form was open offers the video with no offer pending.
    int type = m_Temp_OnlineBox_Type;
    if (type <= 0 && !m_LineBoxInfoList.empty()) type = m_LineBoxInfoList.front().BoxType;
    // The row is drawn afresh from the type, so it need not be the row of the waiting box. Each
    // call that finds a row draws and reports again.
    const DROnlineBox* row = DrawRowOfType(type);
    if (row == nullptr) return {};
    const game::OnlineBoxReward reward = OnlineBoxReward(row->GFRewardAds());
    AnalyticsEvents::Instance().BoxPopAds(row->Id(), reward.Amount);
    return reward;
}

std::optional<game::OnlineBoxReward> DataUIOnlineBox::DrawOnlineBoxRewardByOpenTime(int index)
{
    if (index < 0 || index >= static_cast<int>(m_LineBoxInfoList.size())) return std::nullopt;
    // A range in the text is drawn anew on each call, so the amount shown has to be kept and
    // passed on to TakeOpenedBox.
    return OnlineBoxReward(m_LineBoxInfoList[static_cast<std::size_t>(index)].TimeReward);
}

bool DataUIOnlineBox::TakeOpenedBox(int index, int boxId, const game::OnlineBoxReward& reward)
{
    if (index < 0 || index >= static_cast<int>(m_LineBoxInfoList.size())) return false;
    // The list may have changed since the reward was drawn. Comparing the row id keeps a stale
    // index from removing a box of another row.
    if (m_LineBoxInfoList[static_cast<std::size_t>(index)].BoxId != boxId) return false;
    m_LineBoxInfoList.erase(m_LineBoxInfoList.begin() + index);
    AnalyticsEvents::Instance().BoxPopTime(boxId, reward.Amount, false);
    return true;
}

// The method shares its name with the reward type, so inside the class the type has to be written
// with its namespace.
game::OnlineBoxReward DataUIOnlineBox::OnlineBoxReward(std::string_view rewardText)
{
    const DataLevel* level = GetDataManager<DataLevel>();
    // Without level data the factor is 0, so a coin reward comes out as 0 while other kinds keep
    // their amount.
    const double oneTarget = level != nullptr ? level->GetOneTargetReward() : 0.0;
    if (std::optional<game::OnlineBoxReward> reward = ParseRewardText(rewardText, oneTarget, m_Random)) return *reward;
    GameLog::LogError("DataUIOnlineBox: reward text '{}' cannot be read", rewardText);
    return {};
}

std::optional<game::OnlineBoxReward> DataUIOnlineBox::ParseRewardText(std::string_view rewardText,
                                                                      double oneTargetReward, eng::Random& random)
{
    using Text = ProgressValueText;
    const std::vector<std::string_view> parts = Text::Split(rewardText, '|');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<int> kind = Text::ParseInt(parts[0]);
    const std::vector<std::string_view> range = Text::Split(parts[1], '~');
    std::optional<int> amount;
    if (range.size() == 1) {
        amount = Text::ParseInt(range[0]);
    } else if (range.size() == 2) {
        const std::optional<int> low = Text::ParseInt(range[0]);
        const std::optional<int> high = Text::ParseInt(range[1]);
        // A range that is empty or reversed gives its first number.
        if (low && high) amount = *high > *low ? random.Range(*low, *high) : *low;
    }
    if (!kind || !amount) return std::nullopt;
    game::OnlineBoxReward reward{*kind, *amount};
    // With a one-target reward of 100, "1|2~5" draws 2 to 4, and a 3 pays 300 coins. The cast
    // drops fractions, so 10.5 times 3 pays 31. Other kinds skip this: "2|7" stays 7.
    if (reward.Kind == REWARD_KIND_COINS) reward.Amount = static_cast<int>(oneTargetReward * reward.Amount);
    return reward;
}

void DataUIOnlineBox::CancelBoxTimer()
{
    if (auto timer = m_BoxTimer.lock()) timer->Cancel();
    m_BoxTimer.reset();
}

bool DataUIOnlineBox::IsTimerRunning() const
{
    const auto timer = m_BoxTimer.lock();
    return timer != nullptr && !timer->IsFinished();
}

void DataUIOnlineBox::CountDownOnce()
{
    for (OnlineBoxRecord& box : m_LineBoxInfoList) {
        // Stops at 0 and leaves the box in the list, where it waits to be opened.
        if (box.RemainSeconds > 0) box.RemainSeconds -= 1;
    }
}

void DataUIOnlineBox::UpdateOnlineBoxTime()
{
    if (m_LineBoxInfoList.empty()) return;
    // A timer left over from an earlier call would count alongside the new one and take two
    // seconds off per second.
    CancelBoxTimer();
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return;
    m_BoxTimer = timers->AddTimer(
        1.0f, [this] { CountDownOnce(); }, nullptr, true, true);
}

void DataUIOnlineBox::EnterBattleSaveBoxTime()
{
    CancelBoxTimer();
    const double now = static_cast<double>(GameUtility::GetUtcSeconds());
    for (OnlineBoxRecord& box : m_LineBoxInfoList) {
        // Boxes already at 0 have nothing left to lose, so they get no stamp.
        if (box.RemainSeconds > 0) box.StampTime = now;
    }
}

void DataUIOnlineBox::ReturnMainRefreshBoxTime()
{
    CancelBoxTimer();
    const double now = static_cast<double>(GameUtility::GetUtcSeconds());
    for (OnlineBoxRecord& box : m_LineBoxInfoList) {
        if (box.RemainSeconds <= 0) continue;
        // An unstamped box (after a restart, or no battle since) loses only the one-second step;
        // a clock set back never adds time.
        const double away = box.StampTime >= 0.0 ? std::max(0.0, now - box.StampTime) : 0.0;
        // Clearing the stamp keeps a second call from taking the same absence off again.
        box.StampTime = -1.0;
        // With 100 s left, a stamp of 1000 and a return at 1030, the box has 100 - 30 - 1 = 69 s
        // left. A longer absence stops at 0.
        box.RemainSeconds = std::max(0, box.RemainSeconds - static_cast<int>(away) - 1);
    }
}

// The pending offer and the time of the last offer are not stored, so a new run starts with no
// offer and an open 80 s gate.
void DataUIOnlineBox::SaveOnlineBox()
{
    // Only writes: any save (a purchase saves at once) runs this, and the countdown goes on.
    if (PlayerDataCenter* store = GetPlayerData()) store->SetOnlineBox(OnlineBoxRecord::ListToText(m_LineBoxInfoList));
}

}  // namespace game
