#pragma once
// The screen of a running level. The level controller opens it when the level starts, with itself
// as user data, and it stays open until the level is left.
//
// Touches on the screen relay become the level's aim press (down), fire (up) and the
// moving/resting signal of the aim drag; the first touch while the level waits for the scope opens
// it (once). The level closes the scope through ShootCameraClosedEventArgs; the HUD plays the close
// and runs the event's action 0.5 s of real time later, then shows the closed layout again.
//
// Widgets that only show the level's state live here too: the bullets row with its rolling count,
// the target strip, the kill banner, the head-kill tip, the level timer, the try-gun tip and the
// scope power caption. Every widget tween runs on real time (it goes on during slow motion and
// pause) except the shot-interval tween, and the guide timer runs on game time. Whatever the form
// starts is stopped when it closes: no callback reaches a closed form.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/ui/UGuiForm.h"
#include "game/targets/KillKind.h"
#include "game/targets/TargetType.h"
#include "platform/engine/Math.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/Tween.h"
#include "platform/ui/WeakRef.h"

namespace eng {
class Collider;
}
namespace ui {
class Image;
class Node;
class ParticleGraphic;
class RawImage;
class Text;
}  // namespace ui

namespace game {

class DataLevel;
class DataPlayer;
class DataScene;
class DataTarget;
class DataUIGuidance;
class FlyCoinDispatcher;
class LevelControl;
class PointerEventHandler;
class ScopeAnimator;
class TargetableEntity;
class TimerTask;
class UITargetItem;

class UIBattleForm : public UGuiForm {
public:
    // Real seconds without drag movement after which the aim counts as resting.
    static constexpr float REST_TIME = 0.06f;
    // Real seconds from the close event to its action and the closed layout.
    static constexpr float CLOSE_COUNTDOWN = 0.5f;
    // Real seconds between two probes of the aimed target's distance, and the readout's tween.
    static constexpr float PROBE_INTERVAL = 0.5f;
    static constexpr float DISTANCE_TWEEN_TIME = 0.5f;
    // The start distance reads this many metres short of a random live target.
    static constexpr float START_DISTANCE_OFFSET = 50.0f;
    // Game seconds after arriving in an area before the battle guide opens.
    static constexpr float GUIDE_DELAY = 0.5f;

    // Bullets row: at most this many images; pixels between places; the label's offset from the
    // last image; counts below NOTICE_COUNT take the notice colour.
    static constexpr int MAX_BULLET_IMAGES = 10;
    static constexpr float BULLET_SPACING = 24.0f;
    static constexpr int NOTICE_COUNT = 3;
    static constexpr float ROLL_OFFSET = 60.0f;
    static constexpr float SPEND_ROLL_TIME = 0.4f;
    static constexpr float ADD_STEP_TIME = 0.1f;
    static constexpr float ADDED_COUNT_X = 70.0f;

    // Target strip: gap between icons, default icon width, border cell and height, slide start x.
    static constexpr float ICON_GAP = 18.0f;
    static constexpr float DEFAULT_ICON_WIDTH = 50.0f;
    static constexpr float BORDER_CELL = 72.0f;
    static constexpr float BORDER_HEIGHT = 60.0f;
    static constexpr float SLIDE_FROM_X = 180.0f;

    // A coin box's burst: coins and their speed factor.
    static constexpr int COIN_BOX_COINS = 4;
    static constexpr float COIN_BOX_SPEED_FACTOR = 14.0f;

    // Real seconds the kill banner and the head-kill tip stay.
    static constexpr float BANNER_TIME = 1.0f;
    static constexpr float HEAD_TIP_TIME = 1.0f;

    UIBattleForm();
    ~UIBattleForm() override;

    // Aim press, then fire: the tutorial overlay's shot.
    void PressAndFire();
    void OpenPauseForm();
    void OpenGMForm();

    bool IsScopeOpen() const { return m_IsScopeOpen; }
    bool IsScopeClosing() const { return m_IsScopeClosing; }
    bool IsFingerMoving() const { return m_FingerMoving; }
    float DisplayedDistance() const { return m_DisplayedDistance; }
    float StartDistance() const { return m_StartDistance; }
    float LastDistance() const { return m_LastDistance; }
    LevelControl* Controller() const { return m_LevelControl; }
    std::size_t BulletImageCount() const { return m_BulletImages.size(); }
    ui::Node* BulletImage(std::size_t index) const;
    std::size_t DisplayedIconCount() const { return m_DisplayIcons.size(); }
    const std::vector<TargetType>& KilledQueue() const { return m_KilledQueue; }
    std::optional<int> TopCoinSerialId() const { return m_TopCoinSerialId; }

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    // Input and the scope.
    void SubscribeEvents();
    void UnsubscribeEvents();
    void ResetInput();
    void RefreshWidgets();
    void BindRelay();
    void UnbindRelay();
    void OnPointerDown();
    void OnPointerUp();
    void OnDrag();
    void AimPress();
    void FinishTutorial();
    void OpenScope();
    void PlayScope(bool open);
    void OnScopeOpening();
    void SetScopeLayout(bool open);
    void WriteAimCursor();
    void ApplyRendererOrder();
    void StopHitEffects();
    void KillTweensAndTimers();

    // Event handlers.
    void OnShootCameraClosed(std::function<void()> onClosed);
    void OnBulletCountChange(int count, bool added);
    void OnScopeAnimation();
    void OnPlayerShoot();
    void OnTargetKilled(TargetType kind, const std::vector<KillKind>& killKinds);
    void OnBattleToggle(bool hide);
    void OnPlayerMoveFinish();
    void OnPlayerHit();
    void OnKillCam(bool on);
    void OnCoinTargetHit(const eng::Vec3& position, double amount);

    // Distance readout.
    void ShowDistanceStart();
    void RefreshDistance(bool hide);
    void ProbeAimedTarget(const eng::Collider* collider);
    void TweenDistanceTo(float distance);
    void OnDistanceTween(float value);
    void DrawDistance();
    float DistanceTo(const TargetableEntity& target) const;
    bool IsKillShot() const;
    void StartShotInterval();
    void StartGuideTimer();

    // Bullets row.
    void BuildBulletRow();
    void DestroyBulletRow();
    void PlaySpendBullet(int count);
    void PlayAddBullets(int count);
    void AddBulletStep(int count, int step, float duration, float delay);
    void RollBulletCount(int count, bool adding, float duration, float delay, std::function<void()> done);
    void ShowBulletImage(std::size_t index, float duration);
    void HidePlusCount();
    void LayOutBullets(std::size_t first, std::size_t last, int visible);
    void PlaceCountLabel(std::optional<std::size_t> lastImage, int visible);
    float BulletX(int place, int visible) const;
    void ResetBulletContainer();

    // Target strip, kill banner, head-kill tip.
    void ClearKilledQueue() { m_KilledQueue.clear(); }
    void RebuildTargetStrip();
    void SlideTargetIcons(std::size_t index, bool fromRight, float duration);
    void RemoveTargetIcon();
    UITargetItem* FindTargetIcon(TargetType kind);
    void ResizeBorder();
    void ShowKillBanner(KillKind kind);
    void HideKillBannerAtOpen();
    void ShowHeadKillTip(bool head);
    void ResetHeadKillTip();

    // Level timer, try-gun tip and scope caption.
    void InitLevelTime();
    void ShowLevelTime(float blend);
    void ShowTryGunTip();
    void PopTryGunTip(double loadMoment);
    void HideTryGunTip();
    void SetLevelCaption();

    fw::EventComponent* Events() const;
    float ScreenWidth() const;

    LevelControl* m_LevelControl = nullptr;
    DataLevel* m_DataLevel = nullptr;
    DataScene* m_DataScene = nullptr;
    DataTarget* m_DataTarget = nullptr;
    DataPlayer* m_DataPlayer = nullptr;
    DataUIGuidance* m_DataUIGuidance = nullptr;
    std::optional<int> m_TopCoinSerialId;
    // Flies the coin boxes' coins; made at the first init, kept with the form.
    std::unique_ptr<FlyCoinDispatcher> m_FlyCoinDispatcher;

    bool m_IsScopeOpen = false;
    bool m_IsScopeClosing = false;
    float m_CloseCountdown = CLOSE_COUNTDOWN;
    std::function<void()> m_CloseCompletion;
    bool m_FingerMoving = false;
    float m_RestTimer = 0.0f;
    float m_ProbeAccumulator = 0.0f;
    bool m_ShotInInterval = false;
    tween::Tween m_ShotIntervalTween;
    float m_ShotIntervalValue = 0.0f;
    float m_StartDistance = 0.0f;
    float m_DisplayedDistance = 0.0f;
    float m_LastDistance = 0.0f;
    tween::Tween m_DistanceTween;
    std::shared_ptr<TimerTask> m_GuideTimer;
    std::shared_ptr<TimerTask> m_BannerTimer;
    std::shared_ptr<TimerTask> m_HeadTipTimer;

    int m_AreaIndex = 0;
    int m_SceneId = 0;
    bool m_IsTimeLevel = false;
    std::vector<TargetType> m_KilledQueue;
    std::vector<UITargetItem*> m_IconPool;
    std::map<TargetType, std::vector<UITargetItem*>> m_IconsByKind;
    std::vector<UITargetItem*> m_DisplayIcons;
    bool m_StripReady = true;
    float m_IconWidth = DEFAULT_ICON_WIDTH;
    std::vector<ui::Node*> m_BulletImages;
    int m_MissingTryGunLogged = 0;  // a try gun without data is logged once

    // Widgets, found by name after the build.
    ui::WeakRef<ui::Node> m_ScreenRelayNode;
    PointerEventHandler* m_ScreenRelay = nullptr;
    ui::WeakRef<ui::Node> m_CrosshairCentre;
    std::vector<ui::WeakRef<ui::Image>> m_CrosshairImages;
    ScopeAnimator* m_ScopeAnimator = nullptr;
    ui::WeakRef<ui::Node> m_Lens;
    std::vector<ui::WeakRef<ui::Node>> m_ClosedViewObjects;
    std::vector<ui::WeakRef<ui::Node>> m_ScopeViewObjects;
    std::vector<ui::WeakRef<ui::Node>> m_KillCamObjects;
    bool m_IsKillCamOn = false;
    ui::WeakRef<ui::ParticleGraphic> m_MuzzleParticle;
    std::vector<ui::WeakRef<ui::ParticleGraphic>> m_HitEffects;
    // The effects' nodes, each with a canvas sorted just above the form's.
    std::vector<ui::WeakRef<ui::Node>> m_Renderers;
    ui::WeakRef<ui::Node> m_PauseButton;
    ui::WeakRef<ui::Node> m_DebugButton;
    ui::WeakRef<ui::Text> m_DistanceText;

    ui::WeakRef<ui::Node> m_BulletContainer;
    ui::WeakRef<ui::Node> m_BulletTemplate;
    ui::WeakRef<ui::Node> m_EmptyBullet;
    ui::WeakRef<ui::Node> m_CountLabel;
    ui::WeakRef<ui::Text> m_MainCount;
    ui::WeakRef<ui::Text> m_IncomingCount;
    ui::WeakRef<ui::Text> m_AddedCount;

    ui::WeakRef<ui::Node> m_IconTemplate;
    ui::WeakRef<ui::Node> m_StripParent;
    ui::WeakRef<ui::Node> m_TargetBorder;
    ui::WeakRef<ui::Node> m_Obj_LevelTxt;
    ui::WeakRef<ui::Text> m_LevelText;

    ui::WeakRef<ui::Node> m_Banner;
    ui::WeakRef<ui::Image> m_BannerIcon;
    ui::WeakRef<ui::Image> m_BannerText;
    std::vector<std::string> m_BannerIconSprites;  // normal, double, head kill
    std::vector<std::string> m_BannerTextSprites;
    std::vector<std::string> m_LayoutBannerTextSprites;

    ui::WeakRef<ui::Node> m_HeadKillObject;
    ui::WeakRef<ui::Node> m_HeadKillTip;
    ui::WeakRef<ui::Text> m_HeadKillTipText;

    ui::WeakRef<ui::Node> m_TimeBar;
    ui::WeakRef<ui::Text> m_TimeText;

    ui::WeakRef<ui::Node> m_TryGunTip;
    ui::WeakRef<ui::RawImage> m_TryGunPicture;
    // The try gun's picture on its way; reset when the tip is hidden.
    std::shared_ptr<bool> m_TryGunTipLoad;
    ui::WeakRef<ui::Text> m_TryGunName;
    ui::WeakRef<ui::Node> m_TryGunNameBack;
    ui::WeakRef<ui::Text> m_ScopeCaption;

    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
