#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/models/OnlineBoxRecord.h"
#include "platform/engine/Random.h"

namespace game {

class DROnlineBox;
class TimerTask;

// Online boxes: after some won levels a box is offered; the player takes an immediate reward by
// watching a video, or keeps the box, which then waits with a countdown and opens for its time
// reward at 0. At most one box waits. The countdown runs on real time in the menu only; a battle
// stamps the boxes and the time away is taken off back in the menu. Offer times and stamps are
// UTC seconds, so summer time never shortens or stretches them.
// The progress saver calls the save hook before the progress is stored.
class DataUIOnlineBox : public GameDataBase {
public:
    static constexpr int ONLINE_BOX_TYPE_NORMAL = 1;
    static constexpr int ONLINE_BOX_TYPE_HIGH = 2;
    static constexpr int ONLINE_BOX_TYPE_RATE_NORMAL = 70;
    static constexpr int ONLINE_BOX_TYPE_RATE_HIGH = 30;
    static constexpr int ONLINE_BOX_MAX_COUNT = 1;
    static constexpr int ONLINE_BOX_RATE = 70;
    // Seconds between two offers at least.
    static constexpr double OFFER_INTERVAL_SECONDS = 80.0;
    static constexpr int REWARD_KIND_COINS = 1;

    // After a level: whether a box is offered, and of which type (kept as the pending type).
    bool IsRandomShowOneBox();
    // Keeps the offered box: a row of the pending type joins the waiting list; false when no offer
    // is pending, a box already waits, or the type has no row to draw.
    bool AddBoxIntoList();
    // A row of the pending type, each row drawn in proportion to its weight; none without rows of
    // positive weight.
    const DROnlineBox* GetDROnlineBoxRandom();
    // The video claim's reward of a row of the pending type, or, with no offer pending, of the
    // first waiting box's type; kind 0, amount 0 when there is no row to draw.
    game::OnlineBoxReward GetOnlineBoxRewardAds();
    // The time reward of the waiting box at that index, drawn once for the reward form to show;
    // the box keeps waiting until TakeOpenedBox. None for an index outside the list.
    std::optional<game::OnlineBoxReward> DrawOnlineBoxRewardByOpenTime(int index);
    // Takes the opened box out of the list as its reward is paid, and reports it; false, and
    // nothing changes, when no box of that row waits at the index any more.
    bool TakeOpenedBox(int index, int boxId, const game::OnlineBoxReward& reward);
    // "kind|amount" or "kind|min~max" (min inclusive, max exclusive); coins are multiplied by the
    // current level's one-target reward. An unreadable text gives kind 0, amount 0.
    game::OnlineBoxReward OnlineBoxReward(std::string_view rewardText);
    // The reading itself, with the one-target reward given; none for an unreadable text.
    static std::optional<game::OnlineBoxReward> ParseRewardText(std::string_view rewardText, double oneTargetReward,
                                                                eng::Random& random);
    // In the menu: the one-second countdown on real time, while boxes wait.
    void UpdateOnlineBoxTime();
    // Before a battle: the countdown stops and waiting boxes are stamped.
    void EnterBattleSaveBoxTime();
    // Back in the menu: waiting boxes lose the time since their stamp, then the one-second step.
    void ReturnMainRefreshBoxTime();
    // Stores the waiting boxes; the countdown is left running.
    virtual void SaveOnlineBox();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::OnlineBox; }
    void OnSave() override { SaveOnlineBox(); }

    // The type of the pending offer; 0 when none is pending.
    int TempOnlineBoxType() const { return m_Temp_OnlineBox_Type; }
    void SetTempOnlineBoxType(int type) { m_Temp_OnlineBox_Type = type; }
    std::vector<OnlineBoxRecord>& LineBoxInfoList() { return m_LineBoxInfoList; }
    const std::vector<OnlineBoxRecord>& LineBoxInfoList() const { return m_LineBoxInfoList; }
    bool IsTimerRunning() const;
    // The draws of offers, rows and amounts.
    eng::Random& Random() { return m_Random; }

protected:
    void OnLoad() override;

private:
    void CancelBoxTimer();
    void CountDownOnce();
    // A row of the type, each row drawn in proportion to its weight.
    const DROnlineBox* DrawRowOfType(int type);

    int m_Temp_OnlineBox_Type = 0;
    double m_CurOnlineBox_Time = 0.0;
    std::weak_ptr<TimerTask> m_BoxTimer;
    std::map<int, std::vector<const DROnlineBox*>> m_LineBoxDic;
    std::vector<OnlineBoxRecord> m_LineBoxInfoList;
    eng::Random m_Random{0xB0Bu};
};

}  // namespace game
