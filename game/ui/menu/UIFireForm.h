#pragma once
// The test-fire range: the player handles a gun on the showcase. A tap fires, a swipe down works
// the bolt, a sideways swipe (left; right in the mirrored layout), the reload button or, for a
// magazine gun, tilting the phone reloads. A column of bullet icons shows the rounds loaded and the
// spent case in the chamber. Turning the phone over between the landscape sides mirrors the layout
// and turns the gun. Every timer, tween and callback the form starts ends when it closes; its
// close button leads back to the refit form.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/frame/ui/UGuiForm.h"
#include "platform/ui/WeakRef.h"

namespace eng {
class Transform;
}
namespace ui {
class Button;
class Image;
class Node;
class PointerEventData;
class Text;
}  // namespace ui

namespace game {

class DRGunShop;
class GunData;
class MainUIController;
class NativeToggleTimer;
class NewGunEntity;
class PointerEventHandler;
class TimerTask;
class UIFireBulletItem;

class UIFireForm : public UGuiForm {
public:
    static constexpr int MAX_ICONS = 20;
    static constexpr float ICON_SPACING = -30.0f;
    static constexpr float STRIP_SLIDE_TIME = 0.3f;
    static constexpr float BULLET_INTERVAL = 0.1f;
    static constexpr float STRIP_OUT_X = -400.0f;
    static constexpr float SWIPE_SHARE = 0.1f;
    static constexpr float SWITCH_HOLD = 0.3f;
    static constexpr float BOLT_RETURN_DELAY = 0.17f;
    static constexpr float EJECT_SHARE = 0.7f;
    static constexpr float DEFAULT_FIRE_CLIP = 0.2f;
    static constexpr float LABEL_BELOW_LOWEST = 156.0f;
    // Reload ways, as reported.
    static constexpr int RELOAD_BUTTON = 1;
    static constexpr int RELOAD_SWIPE = 2;
    static constexpr int RELOAD_TILT = 3;

    UIFireForm();
    ~UIFireForm() override;

    // --- what the range shows, for its tests
    int Loaded() const { return m_Loaded; }
    int IconCount() const { return m_IconCount; }
    const std::vector<UIFireBulletItem*>& Icons() const { return m_Icons; }
    ui::Text* BulletCountText() const { return m_txt_bulletCount.Get(); }
    ui::Text* FireModeText() const { return m_txt_FireMode.Get(); }
    ui::Node* ReloadHint() const { return m_obj_Reload.Get(); }
    ui::Node* TapHint() const { return m_obj_GuideClickFire.Get(); }
    ui::Node* BoltGuideHand() const { return m_trans_GuidePullBoltHand.Get(); }
    ui::Node* CountLabelParent() const;
    ui::Button* CloseButton() const { return m_btn_Close.Get(); }
    ui::Button* ReloadButton() const { return m_btn_Reload.Get(); }
    bool IsEmpty() const { return m_Empty; }
    bool IsReloading() const { return m_Reloading; }
    bool IsBoltNeeded() const { return m_BoltNeeded; }
    bool IsBoltCycling() const { return m_BoltCycling; }
    bool IsCasePending() const { return m_CasePending; }
    bool IsGuideShown() const { return m_GuideShown; }
    bool IsMirrored() const { return m_Side < 0.0f; }
    int Shots() const { return m_Shots; }
    int Pulls() const { return m_Pulls; }
    int Turns() const { return m_Turns; }
    int Guides() const { return m_Guides; }
    const NativeToggleTimer* NativeSwitch() const { return m_NativeSwitch.get(); }
    // The reload report: each way in order of first use with its count.
    std::string GetReloadText() const;

    // The pointer relay's gestures, public for the range's tests as the relay calls them.
    void OnPointerDown(glm::vec2 position);
    void OnBeginDrag();
    void OnDrag(glm::vec2 position);
    void OnEndDrag();
    void OnPointerUp(glm::vec2 position);

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

private:
    void SetUp();
    void ResetStrip();
    void BuildIcons();
    void RedrawColumn();
    void RefreshCount();
    void Tap();
    void Shot();
    void SpendBullet();
    void ShowBoltGuide();
    void HideBoltGuide();
    void PullBolt();
    void Eject();
    void Reload(int way);
    void RefillTick();
    void Mirror(bool mirrored);
    void CancelBoltTimers();
    void CancelAllTimers();
    void KillTweens();
    void OnCloseClick();
    void SetAnimBool(const char* name, bool value);
    void SetAnimInt(const char* name, int value);
    float ClipLength(const std::string& name) const;
    float SwipeThreshold() const;
    std::shared_ptr<TimerTask> After(float seconds, std::function<void()> action);

    // --- layout
    ui::WeakRef<PointerEventHandler> m_EventHandler;
    ui::WeakRef<ui::Node> m_rect_Close;
    ui::WeakRef<ui::Button> m_btn_Close;
    ui::WeakRef<ui::Node> m_rect_Setting;
    ui::WeakRef<ui::Node> m_rect_FireMode;
    ui::WeakRef<ui::Text> m_txt_FireMode;
    ui::WeakRef<ui::Image> m_img_FireMode;
    ui::WeakRef<ui::Node> m_rect_bullet;
    ui::WeakRef<ui::Node> m_trans_bulletParent;
    ui::WeakRef<ui::Node> m_IconTemplate;
    ui::WeakRef<ui::Text> m_txt_bulletCount;
    ui::WeakRef<ui::Button> m_btn_Reload;
    ui::WeakRef<ui::Node> m_obj_Reload;
    ui::WeakRef<ui::Node> m_obj_GuideClickFire;
    ui::WeakRef<ui::Node> m_obj_GuidePullBolt;
    ui::WeakRef<ui::Node> m_trans_GuidePullBoltHand;
    ui::WeakRef<ui::Node> m_trans_GuidePullBoltArraw;
    ui::WeakRef<ui::Image> m_ArrowImage;
    ui::WeakRef<ui::Node> m_obj_pointdown;
    ui::WeakRef<ui::Image> m_img_pointdown;
    ui::WeakRef<ui::Button> m_btn_Flicker;

    // --- state
    int m_Loaded = 0;
    int m_IconCount = 0;
    std::vector<UIFireBulletItem*> m_Icons;
    float m_SinceShot = 0.0f;
    float m_FireClip = DEFAULT_FIRE_CLIP;
    float m_PullClip = 0.0f;
    float m_ReturnClip = 0.0f;
    float m_MagazineClip = 0.0f;
    float m_Side = 1.0f;
    glm::vec2 m_DownPosition{0.0f};
    bool m_Empty = false;
    bool m_Reloading = false;
    bool m_ChamberPending = false;
    bool m_GuideShown = false;
    bool m_CasePending = false;
    bool m_BoltNeeded = false;
    bool m_BoltCycling = false;
    bool m_TiltLatch = false;
    bool m_FireOn = false;
    int m_BlockedTaps = 0;
    std::shared_ptr<TimerTask> m_RefillTimer;
    std::shared_ptr<TimerTask> m_MagazineTimer;
    std::shared_ptr<TimerTask> m_BoltOpenTimer;
    std::shared_ptr<TimerTask> m_BoltReturnTimer;
    std::shared_ptr<TimerTask> m_BoltEndTimer;
    std::vector<std::pair<int, int>> m_ReloadCounts;
    int m_Pulls = 0;
    int m_Shots = 0;
    int m_Guides = 0;
    int m_Turns = 0;
    double m_OpenTime = 0.0;
    NewGunEntity* m_GunModel = nullptr;
    eng::Transform* m_GunParent = nullptr;
    const GunData* m_Gun = nullptr;
    const DRGunShop* m_Row = nullptr;
    bool m_SemiAutoBolt = false;
    bool m_TouchMagazine = false;
    MainUIController* m_Procedure = nullptr;
    std::unique_ptr<NativeToggleTimer> m_NativeSwitch;
    // Callbacks of timers, tweens and loads check it, so none reaches a closed form.
    std::shared_ptr<int> m_OpenToken;
};

}  // namespace game
