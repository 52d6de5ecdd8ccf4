#pragma once
// The coins of one opened online box, shown at the opening and paid by one tap. Opened with
// [by ad, index]: by ad, a reward drawn from the box rows for a watched video; otherwise the time
// reward of the waiting box at the index, which leaves the waiting list only as it is paid, so a
// form closed without the tap (a level's start, a quit) leaves the box waiting.
#include <any>
#include <optional>
#include <string_view>

#include "game/frame/ui/UGuiForm.h"
#include "game/models/OnlineBoxRecord.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
class Text;
}  // namespace ui

namespace game {

class DataUIOnlineBox;

class UIGetBoxRewardForm : public UGuiForm {
public:
    static constexpr const char* FLY_COIN_KEY = "online_box";
    static constexpr std::string_view NATIVE_SCENE = "box_reward_form";

    UIGetBoxRewardForm();
    ~UIGetBoxRewardForm() override;

    void ShowCoinAward(int coins);
    void OnCoinAwardClick();
    void CloseForm();

    int AwardCoins() const { return m_AwardCoins; }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    DataUIOnlineBox* m_OnlineBox = nullptr;
    int m_AwardCoins = 0;
    bool m_ByAd = false;
    int m_Index = 0;
    // The waiting box whose reward is shown; none for a reward by video.
    std::optional<int> m_BoxId;
    OnlineBoxReward m_Reward;
    // Shown and not yet paid.
    bool m_Unpaid = false;
    // Opened with nothing to pay: closes at its first frame.
    bool m_CloseAtOnce = false;

    ui::WeakRef<ui::Node> m_AwardGroup;
    ui::WeakRef<ui::Text> m_AwardLabel;
    ui::WeakRef<ui::Node> m_AwardButton;
};

}  // namespace game
