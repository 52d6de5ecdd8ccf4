#pragma once
// The screen that closes every level. The level controller opens it with {success, true}.
//
// A won level shows its reward by kind, the progress towards the next unlock box and the two
// claims; when the level just reached is a box level the bar fills, the claims are withdrawn, and
// 0.5 s of real time after the bar the box form of the row's item opens. Each box (and the unlock
// pop-up a claim opens) ends with UnlockFormClosedEventArgs (false), after which the bar starts
// empty, the next box shows and the claims come back. A claim flies the coins to the coin bar
// with UnlockFormClosedEventArgs (true) as its follow-up, and that follow-up leaves the level.
// A lost level shows no reward: no-thanks leaves at once, again restarts, and a due try-gun offer
// replaces again with a try by rewarded video.
//
// One claim per opening: the first claim that pays, leaves or restarts holds; later taps and
// video answers do nothing but log (a video's answer is still reported). A video answer counts
// only for the request that is pending in the same opening. Everything the form starts (the
// bar's tween, the box timer, the picture load, a video request) is dropped when it closes.
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/progress/UnlockType.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/ui/menu/ClaimLatch.h"
#include "platform/engine/Random.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class CanvasGroup;
class Image;
class Node;
class RawImage;
class Text;
}  // namespace ui

namespace game {

class ButtonCustom;
class DataLevel;
class DataTryGun;
class DataUnlock;
class GunBuildInfo;
class StateAnimator;
class TimerTask;
class UIGunInfoShow;

class UIResultForm : public UGuiForm {
public:
    static constexpr int AD_MULTIPLIER = 2;
    static constexpr float BOX_BAR_WIDTH = 320.0f;
    static constexpr float BOX_BAR_HEIGHT = 45.64f;
    // Unscaled seconds of the bar's run: towards an unlock, and otherwise.
    static constexpr float BOX_UNLOCK_TIME = 0.8333333f;
    static constexpr float BOX_PROGRESS_TIME = 1.0f;
    // Real seconds from the full bar to the box form.
    static constexpr float BOX_OPEN_DELAY = 0.5f;
    static constexpr int SCENE_PICTURE_COUNT = 4;
    // The shade's opacity while a try gun is offered.
    static constexpr float OFFER_SHADE_ALPHA = 0.55f;
    static constexpr const char* DOUBLE_CLAIM_KEY = "result_double";
    static constexpr const char* PLAIN_CLAIM_KEY = "result_plain";
    // Animator states.
    static constexpr const char* REWARD_STATE = "reward";
    static constexpr const char* BOX_UNLOCKING_STATE = "unlocking";
    static constexpr const char* BOX_PROGRESSING_STATE = "progressing";
    static constexpr const char* BOX_IDLE_STATE = "idle";
    static constexpr const char* AD_CLAIM_STATE = "pulse";

    UIResultForm();
    ~UIResultForm() override;

    // Cancels a pending box and opens the box of the item that many real seconds from now.
    void OpenBox(float seconds, UnlockType type, int id);

    bool IsSuccess() const { return m_Success; }
    int LevelId() const { return m_LevelId; }
    int TargetCount() const { return m_TargetCount; }
    int HeadKills() const { return m_HeadKills; }
    int DoubleKills() const { return m_DoubleKills; }
    int KillReward() const { return m_KillReward; }
    int HeadKillReward() const { return m_HeadKillReward; }
    int DoubleKillReward() const { return m_DoubleKillReward; }
    float TotalReward() const { return m_TotalReward; }
    bool IsOfferShown() const { return m_OfferShown; }
    bool IsClaimed() const { return m_Claim.IsClaimed(); }
    bool IsVideoPending() const { return m_Claim.IsVideoPending(); }
    bool IsBoxPending() const { return m_BoxTimer != nullptr; }
    const std::string& ScenePicture() const { return m_ScenePicture; }
    std::optional<int> TopCoinSerialId() const { return m_TopCoinSerialId; }
    // The offered try gun's attributes; on the tip layer while the offer shows.
    UIGunInfoShow* AttributePanel() const { return m_AttrPanel.Get(); }
    // The stream the scene picture is drawn from.
    eng::Random& PictureRandom() { return m_PictureRandom; }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void SetUpFrame();
    void PlayResultSound();
    void ShowPanels();
    void ShowLevelStrip();
    void ComputeRewards();
    void ShowRewards();
    void ShowBoxProgress();
    void OnBoxProgressStep();
    void OnBoxProgressDone();
    void PlayBoxAnim(bool unlocks);
    void OpenBoxForm(UnlockType type, int id);
    void OnUnlockFormClosed(bool leave);
    void ResumeAfterBox();
    // The form's content hidden (and not touched) while the box chain's forms stand over it.
    void SetCovered(bool covered);
    void ResetBoxProgress();
    void SetClaimButtons(bool offered);
    void PlayRewardAnim(float normalizedTime);
    void ApplyRendererOrder();
    void StopTimersAndTweens();

    void OnDoubleClaimClick();
    void OnDoubleClaimAdDone(bool rewarded);
    void OnNoThanksClick();
    void OnAgainClick();
    void OnTryGunClick();
    void OnTryGunAdDone(bool rewarded);
    void FlyReward(float amount, const ui::Node* from, const char* key);
    void LeaveLevel();
    void Dismiss();

    void ShowTryGunOffer();
    void ShowTryGun(bool shown);
    void ShowTryGunAttrs();
    void ReportTryGun(bool used, bool byAd);
    void ShowScenePicture(int level);
    void ReleaseScenePicture();

    DataLevel* m_DataLevel = nullptr;
    DataUnlock* m_DataUnlock = nullptr;
    DataTryGun* m_DataTryGun = nullptr;

    bool m_Success = false;
    int m_LevelId = 1;
    int m_TargetCount = 0;
    int m_HeadKills = 0;
    int m_DoubleKills = 0;
    int m_KillReward = 0;
    int m_HeadKillReward = 0;
    int m_DoubleKillReward = 0;
    float m_TotalReward = 0.0f;
    std::shared_ptr<const GunBuildInfo> m_Offer;
    bool m_OfferShown = false;
    bool m_BoxUnlocks = false;
    std::optional<int> m_ResultSound;
    std::optional<int> m_TopCoinSerialId;
    std::string m_ScenePicture;
    eng::Random m_PictureRandom{0x2E5u};
    std::shared_ptr<TimerTask> m_BoxTimer;
    tween::Tween m_BoxTween;

    bool m_Leaving = false;
    // The claim, leave or restart that holds for this opening, and its video requests.
    ClaimLatch m_Claim{"UIResultForm"};

    std::vector<fw::SubscriptionId> m_Subscriptions;

    // Widgets, found by name after the build.
    ui::WeakRef<ui::CanvasGroup> m_Content;
    ui::WeakRef<ui::Image> m_Shade;
    StateAnimator* m_RewardAnimator = nullptr;
    std::vector<ui::WeakRef<ui::Text>> m_RewardTexts;  // count and reward of each kind, then the total
    std::vector<ui::WeakRef<ui::Node>> m_WinObjects;
    std::vector<ui::WeakRef<ui::Node>> m_LoseObjects;
    ui::WeakRef<ui::Node> m_WinArrow;
    ui::WeakRef<ui::Node> m_LoseArrow;
    std::vector<ui::WeakRef<ui::Text>> m_LevelTexts;
    std::vector<ui::WeakRef<ui::Node>> m_PreviousLevelObjects;
    ui::WeakRef<ui::Node> m_AttrHolder;
    ui::WeakRef<ui::Node> m_AttrHome;
    ui::WeakRef<UIGunInfoShow> m_AttrPanel;
    ui::WeakRef<ui::Node> m_TipLayer;
    ui::WeakRef<ui::Node> m_GunPicture;
    ui::WeakRef<ui::RawImage> m_ScenePictureImage;
    ui::WeakRef<ui::Node> m_BoxGroup;
    ui::WeakRef<ui::Node> m_BoxBar;
    ui::WeakRef<ui::Text> m_BoxPercent;
    StateAnimator* m_BoxAnimator = nullptr;
    ui::WeakRef<ButtonCustom> m_AdClaimButton;
    StateAnimator* m_AdClaimAnimator = nullptr;
    ui::WeakRef<ui::Button> m_NoThanksButton;
    ui::WeakRef<ui::Button> m_AgainButton;
    ui::WeakRef<ui::Button> m_TryGunButton;
    ui::WeakRef<ui::Text> m_MultiplierLabel;
    std::vector<ui::WeakRef<ui::Node>> m_OfferObjects;
    ui::WeakRef<ui::Node> m_AgainObject;
    ui::WeakRef<ui::Node> m_TryGunObject;
    std::vector<ui::WeakRef<ui::Node>> m_Renderers;  // canvases drawn above the form
};

}  // namespace game
