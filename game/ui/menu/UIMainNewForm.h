#pragma once
// The main menu. The navigator opens it with itself as user data. It shows the
// selected gun on the showcase with the gun carousel under it, the current level, the way into a
// battle, the refit form, the test-fire range and the shops, the daily features, a timed online
// box, a flying airdrop button and red notice dots.
//
// A tap on a carousel cell is announced by the cell and handled here on the next frame: an owned
// gun is equipped and centred, a gun that can be bought opens the new-gun offer, one below its
// level the pass-level tip. The selection moves only to owned guns, or through the flagged unlock
// event of a gun just bought. Everything the form starts (the countdown, the airdrop tween, its
// subscriptions) ends when it closes.
#include <any>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "game/events/NoticeType.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/models/PurchaseShopType.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Node;
class ScrollRect;
class Text;
}  // namespace ui

namespace game {

class DataInstrumen;
class DataUIAirdrop;
class DataUIOnlineBox;
class DataUnlock;
class GunData;
class LoopScrollList;
class MainUIController;
class TimerTask;
class UICenterOnChild;
class UIMainGunItem;

class UIMainNewForm : public UGuiForm {
public:
    // Carousel: the cell's size, the list's spacing and the snapper's shift.
    static constexpr float ITEM_SIZE = 220.0f;
    static constexpr float LIST_SPACING = 0.0f;
    static constexpr float PAGE_SHIFT = 1.92f;
    // Game seconds after the open before the first post-level pop-up and the finished-task tips.
    static constexpr float POP_DELAY = 0.4f;
    static constexpr float TASK_TIPS_DELAY = 1.0f;
    // The refit entry's x beside the start entry, and alone.
    static constexpr float REFIT_X_WITH_START = 123.0f;
    static constexpr float REFIT_X_ALONE = 0.0f;
    // The online box's pop-in.
    static constexpr float BOX_POP_SCALE = 1.3f;
    static constexpr float BOX_POP_TIME = 0.1f;
    // The purchase tip.
    static constexpr float TIP_TIME = 2.0f;
    static constexpr float TIP_Y = 185.0f;
    static constexpr std::string_view PURCHASE_TIP_DEFAULT = "Thank you for your purchase!";
    // Analytics places.
    static constexpr std::string_view BATTLE_PLACE = "main_start";
    static constexpr std::string_view COIN_SHOP_PLACE = "main_shop";

    UIMainNewForm();
    ~UIMainNewForm() override;

    int SelectedGunId() const { return m_SelectedGunId; }
    const std::vector<GunData*>& GunList() const { return m_GunList; }
    // The cell bound to the gun, or null.
    UIMainGunItem* CellOf(int gunId) const;
    bool IsBoxReady() const { return m_BoxReady; }
    int BoxAnimatorState() const { return m_BoxAnimatorState; }
    bool IsCountdownRunning() const;
    const tween::Tween& AirdropTween() const { return m_AirdropTween; }
    float VisibleCount() const { return m_VisibleCount; }
    MainUIController* Navigator() const { return m_Navigator; }

    // The carousel order: unlocked guns first, each group by Sort; equal keys keep their order.
    static bool CompareGuns(const GunData& a, const GunData& b);

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void BindButtons();
    void Subscribe();
    void Unsubscribe();

    void BuildGunList();
    void RefreshOnOpen();
    void RefreshEntries();
    void ShowEquippedGun();
    void RefreshLevelLabel();
    void RefreshStartButton();
    void RefreshGunList();
    void FillGunCell(ui::Node& cellNode, int index);
    void RefreshGunCells();
    void RefreshGunCell(UIMainGunItem& cell, int gunId);
    void SelectGun(int gunId);
    void CenterOnSelectedGun();
    int IndexOfSelected() const;
    void OnItemUnlock(int id, bool unlocked);
    void OnGunItemClicked(int id);

    void RefreshOnlineBox();
    void UpdateTime();
    void MarkOnlineBoxReady();
    void OnClickOnlineBox();
    void OnOnlineBoxReward();
    // The box entry hides while the box reward form is up; once it is gone the entry shows what
    // the list still holds, paid or not.
    void FollowBoxListAfterReward();
    void CancelCountdown();

    void RefreshAirdrop();
    void HideAirdrop();
    void OnClickAirdrop();

    void SetNotice(NoticeType kind, bool show);
    void OnPurchaseSuccess(PurchaseShopType product);

    void OnClickStart();
    void OnClickRefit();
    void OnClickFire();
    void OnClickGunShop();

    MainUIController* m_Navigator = nullptr;
    DataUnlock* m_DataUnlock = nullptr;
    DataUIAirdrop* m_DataAirdrop = nullptr;
    DataUIOnlineBox* m_DataOnlineBox = nullptr;
    DataInstrumen* m_DataInstrumen = nullptr;

    std::map<int, ui::WeakRef<UIMainGunItem>> m_Cells;
    int m_SelectedGunId = -1;
    GunData* m_SelectedGun = nullptr;
    std::map<int, GunData*> m_GunMap;
    std::vector<GunData*> m_GunList;
    float m_ItemWidth = ITEM_SIZE;
    float m_VisibleCount = 2.0f;
    LoopScrollList* m_LoopList = nullptr;
    UICenterOnChild* m_CenterOnChild = nullptr;
    std::map<NoticeType, ui::WeakRef<ui::Node>> m_Dots;
    bool m_BoxReady = false;
    bool m_BoxRewardShowing = false;
    int m_BoxAnimatorState = 0;
    std::shared_ptr<TimerTask> m_CountdownTimer;
    std::vector<std::shared_ptr<TimerTask>> m_OpenTimers;
    tween::Tween m_AirdropTween;
    std::vector<fw::SubscriptionId> m_Subscriptions;
    bool m_LoggedMissingEquipped = false;

    // Widgets, by their layout names.
    ui::WeakRef<ui::Node> obj_StartGame;
    ui::WeakRef<ui::Button> m_BtnStartGame;
    ui::WeakRef<ui::Text> m_LevelTxt;
    ui::WeakRef<ui::Button> m_BtnFire;
    ui::WeakRef<ui::Button> m_settingBtn;
    ui::WeakRef<ui::Button> m_GM;
    ui::WeakRef<ui::Text> txt_GunName;
    ui::WeakRef<ui::Node> Gun_Scroll;
    ui::WeakRef<ui::ScrollRect> m_GunScrollRect;
    ui::WeakRef<ui::Node> m_ItemTemplate;
    ui::WeakRef<ui::Node> img_select;
    ui::WeakRef<ui::Node> obj_Refit;
    ui::WeakRef<ui::Button> btn_Refit;
    ui::WeakRef<ui::Node> obj_RoleShop;
    ui::WeakRef<ui::Button> m_BtnGunShop;
    ui::WeakRef<ui::Node> obj_signIn;
    ui::WeakRef<ui::Button> m_BtnSign;
    ui::WeakRef<ui::Node> obj_task;
    ui::WeakRef<ui::Button> m_BtnTask;
    ui::WeakRef<ui::Button> m_BtnOnlineBox;
    ui::WeakRef<ui::Text> m_TxtOnlineBox;
    ui::WeakRef<ui::Node> obj_boxTime;
    ui::WeakRef<ui::Node> m_Transform_Box;
    ui::WeakRef<ui::Node> obj_Shop;
    ui::WeakRef<ui::Button> m_BtnShop;
    ui::WeakRef<ui::Button> m_Btn_AirBox;
    ui::WeakRef<ui::Node> object_taskTipsobj;
    ui::WeakRef<ui::Node> object_SignInTipsobj;
    ui::WeakRef<ui::Node> object_gunShopTipsobj;
    std::unique_ptr<ui::Node> m_TemplateHolder;
};

}  // namespace game
