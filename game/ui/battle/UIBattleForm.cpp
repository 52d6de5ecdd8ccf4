/*
 * Builds and drives the battle HUD. OnBuild makes the node tree, OnInit fetches the data managers
 * and binds the buttons, OnOpen subscribes to events and resets the widgets, and OnClose takes
 * that down again. Touches on the relay become aim and fire events, and an aim press may open the
 * scope. Closing arrives as an event and ends in OnUpdate after a countdown. Shots, refills and
 * kills arrive as events too and start tweens and timers whose callbacks hold the form, so closing
 * and destruction both end in KillTweensAndTimers.
 */
#include "game/ui/battle/UIBattleForm.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <utility>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/tables/DRGun.h"
#include "game/data/tables/TextId.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/AimPressEventArgs.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/BattleSignalEventArgs.h"
#include "game/events/BattleToggleEventArgs.h"
#include "game/events/BulletCountChangeEventArgs.h"
#include "game/events/CoinTargetHitEventArgs.h"
#include "game/events/FirePressEventArgs.h"
#include "game/events/KillCamEventArgs.h"
#include "game/events/OpenShootCameraEventArgs.h"
#include "game/events/PlayerHitEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/events/PlayerShootEventArgs.h"
#include "game/events/ScopeAnimationEventArgs.h"
#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/events/ShootCameraInputEventArgs.h"
#include "game/events/TargetKilledEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/EmptyImage.h"
#include "game/frame/widgets/PointerEventHandler.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataScene.h"
#include "game/models/DataTarget.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUIGuidance.h"
#include "game/models/GunAttrType.h"
#include "game/models/GunData.h"
#include "game/level/GunModelComponent.h"
#include "game/models/GunBuildInfo.h"
#include "game/data/progress/GunInfo.h"
#include "game/models/RefitGunInfo.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/TargetableEntity.h"
#include "game/ui/battle/BattleSprites.h"
#include "game/ui/battle/FlyCoinDispatcher.h"
#include "game/ui/battle/ScopeAnimator.h"
#include "game/ui/battle/UITargetItem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/localization/LocalizationComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/ParticleGraphic.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace bs = BattleSprites;

const glm::vec4 kAimColour{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kNormalCountColour{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kNoticeCountColour{1.0f, 0.27f, 0.2f, 1.0f};
constexpr float kCountLabelOffset = 27.0f;  // 10 + 17 past the last image
constexpr float kHeadTipPopTime = 0.15f;
constexpr float kTryGunPopDelay = 0.5f;
constexpr float kTryGunPopTime = 0.1f;
constexpr float kTryGunHoldTime = 1.5f;
constexpr float kTryGunOutTime = 0.1f;
constexpr float kTryGunNamePadding = 120.0f;
constexpr float kShakeTime = 0.5f;
constexpr float kShakeStrength = 50.0f;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 90.0f;
constexpr float kSpendPopScale = 1.5f;
constexpr float kSpendPopTime = 0.05f;
constexpr float kSpendShrinkScale = 0.1f;
constexpr float kSpendShrinkTime = 0.1f;
// The HUD's effects, on real time: the shot's burst ends within 0.12 s, a hit's splash within 0.4 s.
constexpr const char* kMuzzleEffect = "particles/ui/HudMuzzle.json";
constexpr const char* kMuzzleSparksEffect = "particles/ui/HudMuzzleSparks.json";
constexpr const char* kHitSplashEffect = "particles/ui/HudHitSplash.json";
constexpr const char* kHitDropsEffect = "particles/ui/HudHitDrops.json";
// The text shown while a revive's bullets are counted in.
constexpr const char* kAddingText = "+";

// Halves to even, as every displayed distance and count of seconds.
float RoundHalfEven(float v) { return std::nearbyint(v); }

// The value is rounded before the cast, which would otherwise cut the fraction off: 12.7 gives
// "13". A half goes to the even neighbour, so 12.5 gives "12" and 13.5 gives "14".
std::string Whole(float v) { return std::to_string(static_cast<long long>(RoundHalfEven(v))); }

// A localised text used as a format; a text without a placeholder gets the value after a space,
// so the number is never lost.
std::string FormatText(TextId id, const std::string& value)
{
    const fw::LocalizationComponent* texts = GameManager::Localization();
    std::string pattern = texts != nullptr ? LocalizationExtension::GetString(*texts, id) : std::string();
    // A pattern "Level" with the value 7 becomes "Level {0}" and then "Level 7". Without a
    // localisation component the pattern is empty and the bare value is shown.
    if (pattern.find("{0}") == std::string::npos) {
        if (!pattern.empty()) pattern += ' ';
        pattern += "{0}";
    }
    return fw::LocalizationComponent::FillPlaceholders(pattern, {value});
}

std::string FormatPower(float power)
{
    // Rounded to tenths first, so that the zero trimming below leaves at most one decimal: 2.5
    // prints as "2.500000" and ends as "2.5x".
    const float tenths = std::nearbyint(power * 10.0f) / 10.0f;
    std::string text = std::to_string(tenths);
    // The decimal point stops the trimming, so zeros before it survive: "10.000000" becomes "10."
    // and then, with the point removed, "10". Zero itself ends as "0x".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text + "x";
}

tween::TweenManager* Tweens() { return tween::TweenManager::Current(); }

// The gun's picture, as the content generator draws it for the shop.
void KillTweens(const void* target)
{
    // Tweens are found by the target they were registered under. Moves and scales use the node,
    // fades use the graphic component, so stopping everything on a widget takes one call for the
    // node and one for the graphic.
    if (tween::TweenManager* t = Tweens(); t != nullptr && target != nullptr) t->KillTarget(target);
}

void SetLocalX(ui::Node& node, float x)
{
    glm::vec3 p = node.Transform().LocalPosition();
    p.x = x;
    node.Transform().SetLocalPosition(p);
}

void SetLocalY(ui::Node& node, float y)
{
    glm::vec3 p = node.Transform().LocalPosition();
    p.y = y;
    node.Transform().SetLocalPosition(p);
}

// Moves one axis on real time, 0 for x and 1 for y. The position is read anew at each step and one
// component replaced, so a change to another axis is not undone. Tweens() is used without a check,
// so a caller must know that a manager exists.
tween::Tween MoveLocalAxis(ui::Node& node, int axis, float to, float duration)
{
    const ui::WeakRef<ui::Node> ref(&node);
    return Tweens()
        ->ToFloat([ref, axis] { return ref ? ref->Transform().LocalPosition()[axis] : 0.0f; },
                  [ref, axis](float v) {
                      if (ui::Node* n = ref.Get()) {
                          glm::vec3 p = n->Transform().LocalPosition();
                          p[axis] = v;
                          n->Transform().SetLocalPosition(p);
                      }
                  },
                  to, duration)
        .SetUnscaled()
        .SetTarget(&node);
}

// Scales on real time from whatever scale the node has to a uniform one. As with MoveLocalAxis,
// the caller checks Tweens() first; callbacks that start a further tween check it again, because
// time has passed since the first.
tween::Tween ScaleNode(ui::Node& node, float to, float duration)
{
    const ui::WeakRef<ui::Node> ref(&node);
    return Tweens()
        ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(1.0f); },
                 [ref](glm::vec3 s) {
                     if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                 },
                 glm::vec3(to), duration)
        .SetUnscaled()
        .SetTarget(&node);
}

// Registered under the graphic and not under its node, so killing the node's tweens is no
// substitute for killing this one by its graphic.
tween::Tween FadeGraphic(ui::Graphic& graphic, float alpha, float duration)
{
    const ui::WeakRef<ui::Graphic> ref(&graphic);
    return Tweens()
        ->ToFloat([ref] { return ref ? ref->Alpha() : 0.0f; },
                  [ref](float a) {
                      if (ui::Graphic* g = ref.Get()) g->SetAlpha(a);
                  },
                  alpha, duration)
        .SetUnscaled()
        .SetTarget(&graphic);
}

// A particle effect on the node, from the settings asset; one whose asset is missing (the cache
// logs it) never plays.
ui::ParticleGraphic& AddParticles(ui::Node& node, const char* settings)
{
    // The component is added even when there is no engine to load the settings from, so the
    // returned reference can be stored in either case.
    ui::ParticleGraphic& particles = node.AddComponent<ui::ParticleGraphic>();
    if (eng::Engine* engine = eng::Engine::Current())
        particles.SetSettings(engine->Assets().Get<eng::ParticleSettings>(settings));
    return particles;
}

// Layout helpers: a child centred on its parent's anchor point.
ui::Node& Add(ui::Node& parent, const char* name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {})
{
    ui::Node& node = parent.AddChild(name);
    // With both anchors on one point the size delta is the node's own size, and the position is an
    // offset from that point of the parent.
    node.Transform().SetAnchors(anchor, anchor);
    node.Transform().SetSizeDelta(size);
    node.Transform().SetAnchoredPosition(position);
    return node;
}

ui::Node& AddStretched(ui::Node& parent, const char* name)
{
    ui::Node& node = parent.AddChild(name);
    node.Transform().StretchToParent();
    return node;
}

ui::Image& AddImage(ui::Node& node, std::string_view sprite, glm::vec4 colour = glm::vec4(1.0f))
{
    ui::Image& image = node.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(sprite));
    image.SetColor(colour);
    // Pictures and texts are kept out of touch handling, so that a touch on them reaches the
    // screen relay behind. The buttons add their images directly and do not pass through here.
    image.SetRaycastTarget(false);
    return image;
}

ui::Text& AddText(ui::Node& node, int fontSize, ui::Text::Anchor alignment = ui::Text::Anchor::MiddleCenter)
{
    ui::Text& text = node.AddComponent<ui::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(alignment);
    text.SetRaycastTarget(false);
    return text;
}

// The target a collider belongs to: a body part's collider names the figure that owns it, any
// other collider is the target's own or, like the box round a man's whole body, the figure's below it.
TargetableEntity* TargetOfCollider(const eng::Collider& collider)
{
    if (const auto* body = collider.gameObject().GetComponent<BodyColliderScript>()) {
        const eng::GameObject* owner = body->ParentObject();
        // A body part without an owner, or with an owner that is no target, gives null at once;
        // the search up the parents is for colliders that are not body parts.
        return owner != nullptr ? owner->GetComponent<TargetableEntity>() : nullptr;
    }
    return collider.gameObject().GetComponentInParent<TargetableEntity>();
}

std::mt19937& HudRandom()
{
    // One generator serves the hit places, the starting distance and the shake seeds. The seed is
    // fixed, so the sequence is the same in each run of the program and depends on the order in
    // which these callers draw from it.
    static std::mt19937 random(20251);
    return random;
}

}  // namespace

UIBattleForm::UIBattleForm() = default;

// The callbacks of running tweens and timers hold this form, so they must be stopped before its
// members go.
UIBattleForm::~UIBattleForm() { KillTweensAndTimers(); }

// ---------------------------------------------------------------------------------------------
// Layout

void UIBattleForm::OnBuild(ui::Node& root)
{
    SetIsNeedAnim(false);
    const glm::vec2 centre{0.5f, 0.5f};
    const glm::vec2 top{0.5f, 1.0f};
    const glm::vec2 bottom{0.5f, 0.0f};

    // The touch area behind everything: every touch not taken by a button aims.
    ui::Node& relay = AddStretched(root, "ScreenRelay");
    relay.AddComponent<EmptyImage>();
    m_ScreenRelay = &relay.AddComponent<PointerEventHandler>();
    m_ScreenRelayNode = &relay;

    // The scope view: the lens with its dark surround and the reticle.
    ui::Node& scopeView = AddStretched(root, "ScopeView");
    ui::Node& lens = AddStretched(scopeView, "Lens");
    // ScopeAnimator looks for the canvas group on its own node, so the two components have to
    // share this one. Without the group the zoom would still play, but the fade would not.
    lens.AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
    m_ScopeAnimator = &lens.AddComponent<ScopeAnimator>();
    AddImage(Add(lens, "LensGlass", centre, {1080.0f, 1080.0f}), bs::ScopeLens);
    // The dark surround starts at the glass's edge, whatever the screen's height.
    AddImage(Add(lens, "LensTop", centre, {3000.0f, 1000.0f}, {0.0f, 1040.0f}), bs::White,
             glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // A panel is 1000 units deep and centred 1040 from the middle, so its inner edge lies at 1040
    // - 500 = 540, half of the 1080 glass. The side panels reach 600 up and down and so overlap
    // the top and bottom ones by 60, which leaves no gap at the corners.
    AddImage(Add(lens, "LensBottom", centre, {3000.0f, 1000.0f}, {0.0f, -1040.0f}), bs::White,
             glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    AddImage(Add(lens, "LensLeft", centre, {1000.0f, 1200.0f}, {-1040.0f, 0.0f}), bs::White,
             glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    AddImage(Add(lens, "LensRight", centre, {1000.0f, 1200.0f}, {1040.0f, 0.0f}), bs::White,
             glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    AddImage(Add(lens, "Reticle", centre, {1080.0f, 1080.0f}), bs::Reticle);
    // The distance is a child of the scope view and not of the lens, so the lens's zoom, kick and
    // fade leave the number still and fully visible.
    ui::Node& distance = Add(scopeView, "Distance", centre, {400.0f, 60.0f}, {0.0f, -300.0f});
    m_DistanceText = &AddText(distance, 44);
    m_Lens = &lens;
    // SetScopeLayout switches this list on with the scope and the closed view's list off, and the
    // other way round when the scope closes.
    m_ScopeViewObjects = {&scopeView};

    // The closed view: the hint to touch for the scope.
    ui::Node& closedView = AddStretched(root, "ClosedView");
    ui::Node& hint = Add(closedView, "ScopeHint", bottom, {160.0f, 160.0f}, {0.0f, 420.0f});
    AddImage(hint, bs::HudScope);
    m_ClosedViewObjects = {&closedView};

    // The crosshair: its centre is the aim cursor.
    ui::Node& crosshair = Add(root, "Crosshair", centre, {8.0f, 8.0f});
    m_CrosshairCentre = &crosshair;
    m_CrosshairImages = {&AddImage(Add(crosshair, "CrosshairImage", centre, {96.0f, 96.0f}), bs::Crosshair)};

    // Effects, each on a canvas of its own above the form: a burst with its sparks over the aim at
    // each shot, a red splash at one of three places of the view when the player is hit.
    ui::Node& muzzle = Add(root, "MuzzleParticle", centre, {8.0f, 8.0f});
    m_MuzzleParticle = &AddParticles(muzzle, kMuzzleEffect);
    AddParticles(Add(muzzle, "MuzzleSparks", centre, {8.0f, 8.0f}), kMuzzleSparksEffect);
    // Just the parent node of an effect is listed: ApplyRendererOrder gives the node a canvas, and
    // the sparks below it are drawn with that canvas.
    m_Renderers = {&muzzle};
    // Anchors as shares of the form's size: left and right slightly above the middle, and the
    // centre lower down. OnPlayerHit picks among the effects by index, so adding a place here is
    // enough to bring it into play.
    const glm::vec2 hitPlaces[] = {{0.2f, 0.55f}, {0.8f, 0.55f}, {0.5f, 0.3f}};
    for (std::size_t i = 0; i < std::size(hitPlaces); ++i) {
        const std::string name = "HitParticle" + std::to_string(i);
        ui::Node& hit = Add(root, name.c_str(), hitPlaces[i], {8.0f, 8.0f});
        m_HitEffects.emplace_back(&AddParticles(hit, kHitSplashEffect));
        AddParticles(Add(hit, "HitDrops", centre, {8.0f, 8.0f}), kHitDropsEffect);
        m_Renderers.emplace_back(&hit);
    }

    // Everything the kill-cam hides.
    ui::Node& hud = AddStretched(root, "Hud");
    // The whole HUD lets touches through to the relay, so a finger on the bullets or the target
    // strip still aims. A button placed under this node would get no touches; the pause and debug
    // buttons hang from the root for that reason.
    hud.AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(false);
    m_KillCamObjects = {&hud};

    // Top: level caption, target strip and the level timer, on a shade that keeps them readable
    // over a bright sky; the bullets row and the caption get one at the bottom.
    AddImage(Add(hud, "TopShade", top, {700.0f, 300.0f}, {0.0f, -150.0f}), bs::PanelDark)
        .SetType(ui::Image::Type::Sliced);
    AddImage(Add(hud, "BottomShade", bottom, {3000.0f, 260.0f}, {0.0f, 130.0f}), bs::White,
             glm::vec4(0.0f, 0.0f, 0.0f, 0.35f));
    ui::Node& caption = Add(hud, "LevelTxt", top, {600.0f, 60.0f}, {0.0f, -90.0f});
    m_LevelText = &AddText(caption, 40);
    m_Obj_LevelTxt = &caption;
    // Starts without a width. ResizeBorder sets it from the number of icons shown, while the strip
    // that holds the icons is a separate node and keeps its own size.
    ui::Node& border = Add(hud, "TargetBorder", top, {0.0f, BORDER_HEIGHT}, {0.0f, -170.0f});
    AddImage(border, bs::PanelDark);
    border.GetComponent<ui::Image>()->SetType(ui::Image::Type::Sliced);
    m_TargetBorder = &border;
    ui::Node& strip = Add(hud, "Strip", top, {0.0f, BORDER_HEIGHT}, {0.0f, -170.0f});
    m_StripParent = &strip;
    ui::Node& iconTemplate = Add(strip, "IconTemplate", centre, {DEFAULT_ICON_WIDTH, DEFAULT_ICON_WIDTH});
    ui::Image& frame = AddImage(iconTemplate, bs::IconFrame);
    ui::Image& icon = AddImage(AddStretched(iconTemplate, "Icon"), "");
    iconTemplate.AddComponent<UITargetItem>().Bind(&icon, {&icon, &frame});
    // The template stays hidden and is only copied; RebuildTargetStrip switches on the copies it
    // makes.
    iconTemplate.SetActive(false);
    m_IconTemplate = &iconTemplate;

    ui::Node& timer = Add(hud, "Timer", top, {420.0f, 70.0f}, {0.0f, -250.0f});
    ui::Node& timeBack = Add(timer, "TimeBack", {0.5f, 0.0f}, {400.0f, 20.0f}, {0.0f, 10.0f});
    AddImage(timeBack, bs::ProgressBack).SetType(ui::Image::Type::Sliced);
    ui::Node& bar = Add(timeBack, "TimeBar", {0.0f, 0.5f}, {400.0f, 20.0f});
    // The pivot on the left edge makes a falling x scale shorten the bar towards the left. With a
    // centred pivot it would shrink from both ends.
    bar.Transform().SetPivot({0.0f, 0.5f});
    AddImage(bar, bs::ProgressFill).SetType(ui::Image::Type::Sliced);
    m_TimeBar = &bar;
    m_TimeText = &AddText(Add(timer, "TimeText", {0.5f, 1.0f}, {420.0f, 44.0f}, {0.0f, -22.0f}), 32);

    // Bottom: the bullets row and the scope power caption.
    ui::Node& row = Add(hud, "Bullets", bottom, {600.0f, 90.0f}, {0.0f, 160.0f});
    ui::Node& container = Add(row, "Container", centre, {600.0f, 90.0f});
    m_BulletContainer = &container;
    ui::Node& bulletTemplate = Add(container, "BulletTemplate", centre, {24.0f, 64.0f});
    AddImage(bulletTemplate, bs::BulletFull);
    bulletTemplate.SetActive(false);
    m_BulletTemplate = &bulletTemplate;
    ui::Node& empty = Add(container, "EmptyBullet", centre, {24.0f, 64.0f});
    AddImage(empty, bs::BulletEmpty);
    empty.SetActive(false);
    m_EmptyBullet = &empty;
    ui::Node& label = Add(container, "CountLabel", centre, {90.0f, 64.0f});
    // With the pivot on the left, the position PlaceCountLabel sets is where the number begins,
    // whatever its length.
    label.Transform().SetPivot({0.0f, 0.5f});
    // The mask hides the number that waits ROLL_OFFSET above or below the label. Without it both
    // numbers of a roll would be visible at once.
    label.AddComponent<ui::RectMask2D>();
    m_CountLabel = &label;
    ui::Node& mainCount = Add(label, "MainCount", {0.0f, 0.5f}, {90.0f, 64.0f});
    mainCount.Transform().SetPivot({0.0f, 0.5f});
    m_MainCount = &AddText(mainCount, 48, ui::Text::Anchor::MiddleLeft);
    ui::Node& incoming = Add(label, "IncomingCount", {0.0f, 0.5f}, {90.0f, 64.0f});
    incoming.Transform().SetPivot({0.0f, 0.5f});
    m_IncomingCount = &AddText(incoming, 48, ui::Text::Anchor::MiddleLeft);
    // A child of the row and not of the container, so that shaking or resetting the container does
    // not move the sliding number.
    ui::Node& added = Add(row, "AddedCount", centre, {160.0f, 64.0f});
    m_AddedCount = &AddText(added, 48);
    m_AddedCount->SetColor({0.4f, 1.0f, 0.4f, 1.0f});
    added.SetActive(false);

    ui::Node& scopeCaption = Add(hud, "ScopeCaption", {1.0f, 0.0f}, {320.0f, 50.0f}, {-190.0f, 80.0f});
    m_ScopeCaption = &AddText(scopeCaption, 34, ui::Text::Anchor::MiddleRight);

    // Pause and debug buttons.
    ui::Node& pause = Add(root, "PauseButton", {1.0f, 1.0f}, {110.0f, 110.0f}, {-80.0f, -90.0f});
    pause.AddComponent<ui::Image>().SetSpriteName(std::string(bs::ButtonPause));
    pause.AddComponent<ui::Button>();
    m_PauseButton = &pause;
    // Over the kill-cam's own picture nothing of the aim view stays: no crosshair, no distance, no pause.
    m_KillCamObjects.insert(m_KillCamObjects.end(), {&crosshair, &distance, &pause});
    // The debug button must stay out of the kill-cam list: the end of a kill-cam switches on
    // whatever that list holds, which would also show a button that OnInit had hidden.
    ui::Node& debug = Add(root, "DebugButton", {0.0f, 1.0f}, {110.0f, 110.0f}, {80.0f, -90.0f});
    debug.AddComponent<ui::Image>().SetSpriteName(std::string(bs::ButtonSettings));
    debug.AddComponent<ui::Button>();
    m_DebugButton = &debug;

    // The kill banner, the head-kill mark and its distance tip.
    ui::Node& banner = Add(hud, "KillBanner", centre, {520.0f, 200.0f}, {0.0f, 420.0f});
    m_BannerIcon = &AddImage(Add(banner, "BannerIcon", centre, {120.0f, 120.0f}, {0.0f, 40.0f}), "");
    m_BannerText = &AddImage(Add(banner, "BannerText", centre, {480.0f, 80.0f}, {0.0f, -60.0f}), "");
    banner.SetActive(false);
    m_Banner = &banner;
    // As the layout sets them: normal, double and head-kill pairs.
    m_BannerIconSprites = {std::string(bs::KillIcon), std::string(bs::DoubleKillIcon), std::string(bs::HeadKillIcon)};
    // The order is the one ShowKillBanner picks by: 0 for a normal kill, 1 for a double kill, 2
    // for a head kill. The icon and text lists have to keep it alike.
    m_LayoutBannerTextSprites = {std::string(bs::KillText), std::string(bs::DoubleKillText),
                                 std::string(bs::HeadKillText)};
    ui::Node& headKill = Add(hud, "HeadKill", centre, {96.0f, 96.0f}, {0.0f, 200.0f});
    AddImage(headKill, bs::KillMarkHead);
    headKill.SetActive(false);
    m_HeadKillObject = &headKill;
    ui::Node& tip = Add(hud, "HeadKillTip", centre, {600.0f, 60.0f}, {0.0f, 120.0f});
    m_HeadKillTipText = &AddText(tip, 40);
    m_HeadKillTipText->SetColor({1.0f, 0.85f, 0.3f, 1.0f});
    // The tip's node stays active; it is hidden by a scale of 0, which ResetHeadKillTip sets and
    // the pop in ShowHeadKillTip raises to 1.
    m_HeadKillTip = &tip;

    // The try-gun tip.
    ui::Node& tryGun = Add(hud, "TryGunTip", centre, {600.0f, 260.0f}, {0.0f, -520.0f});
    ui::Node& nameBack = Add(tryGun, "NameBack", centre, {200.0f, 64.0f}, {0.0f, -90.0f});
    AddImage(nameBack, bs::PanelDark).SetType(ui::Image::Type::Sliced);
    m_TryGunNameBack = &nameBack;
    m_TryGunName = &AddText(Add(tryGun, "Name", centre, {560.0f, 64.0f}, {0.0f, -90.0f}), 40);
    ui::RawImage& picture =
        Add(tryGun, "Picture", centre, {400.0f, 200.0f}, {0.0f, 40.0f}).AddComponent<ui::RawImage>();
    picture.SetRaycastTarget(false);
    m_TryGunPicture = &picture;
    tryGun.SetActive(false);
    m_TryGunTip = &tryGun;
}

// ---------------------------------------------------------------------------------------------
// Hooks

void UIBattleForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    // ShowKillBanner takes the text sprites from this working list, so the layout's own list stays
    // as it was built.
    m_BannerTextSprites = m_LayoutBannerTextSprites;
    m_DataLevel = GetDataManager<DataLevel>();
    m_DataScene = GetDataManager<DataScene>();
    m_DataTarget = GetDataManager<DataTarget>();
    m_DataPlayer = GetDataManager<DataPlayer>();
    m_DataUIGuidance = GetDataManager<DataUIGuidance>();
    // Listeners are added here and not in OnOpen, which runs at each opening and would add another
    // one every time.
    if (ui::Node* pause = m_PauseButton.Get()) {
        if (auto* button = pause->GetComponent<ui::Button>())
            UIExtension::AddClickListener(
                *button, [this] { OpenPauseForm(); }, UISoundId::ui_button);
    }
    WriteAimCursor();
    if (ui::Node* debug = m_DebugButton.Get()) {
        const fw::BaseComponent* base = GameManager::Base();
        // Without a base component the debug button is hidden, as it is when the mode is off, and
        // gets no listener.
        const bool gm = base != nullptr && base->IsOpenGM();
        debug->SetActive(gm);
        if (gm) {
            if (auto* button = debug->GetComponent<ui::Button>())
                UIExtension::AddClickListenerSilent(*button, [this] { OpenGMForm(); });
        }
    }
    if (ui::Node* icon = m_IconTemplate.Get()) {
        // A template whose size is still zero would put the icons on top of one another, as
        // SlideTargetIcons spaces them by this width; the default stands in for it.
        const float width = icon->Transform().Size().x;
        m_IconWidth = width > 0.0f ? width : DEFAULT_ICON_WIDTH;
    }
    if (!m_FlyCoinDispatcher) m_FlyCoinDispatcher = std::make_unique<FlyCoinDispatcher>();
}

void UIBattleForm::OnCoinTargetHit(const eng::Vec3& position, double amount)
{
    if (m_FlyCoinDispatcher)
        m_FlyCoinDispatcher->FlyBattleCoins(amount, COIN_BOX_COINS, position, COIN_BOX_SPEED_FACTOR);
}

void UIBattleForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    SubscribeEvents();
    m_LevelControl = nullptr;
    // The pointer form of any_cast gives null when the data holds another type, so the form then
    // opens with no level control instead of throwing. The reset above keeps a previous opening's
    // pointer from staying behind.
    if (const auto* control = std::any_cast<LevelControl*>(&userData)) m_LevelControl = *control;
    m_ProbeAccumulator = 0.0f;
    // Has to be cleared before ResetInput, whose layout step shows the scope hint only when no
    // kill-cam is on.
    m_IsKillCamOn = false;
    // Also needed before ResetInput: rebuilding the target strip asks for the kinds of this area.
    m_AreaIndex = m_DataLevel != nullptr ? m_DataLevel->GetCurLevelSceneAreaIndex() : 0;
    ResetInput();
    ApplyRendererOrder();
    ShowTryGunTip();
    ClearKilledQueue();
}

void UIBattleForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    UnbindRelay();
    // Cleared so that the per-frame probe and the hit splash, which both ask for an open scope, do
    // nothing from here on.
    m_IsScopeOpen = false;
    KillTweensAndTimers();
    StopHitEffects();
    // Comes after the tweens were killed, so none of the row's animations is left running on nodes
    // that are about to be destroyed.
    DestroyBulletRow();
    // The id is set only when this form opened the coin form itself. One that was already open at
    // that time is left alone, and one that has been closed in between is not closed twice.
    if (m_TopCoinSerialId) {
        if (fw::UIComponent* ui = GameManager::UI(); ui != nullptr && ui->HasUIForm(*m_TopCoinSerialId))
            ui->CloseUIForm(*m_TopCoinSerialId);
        m_TopCoinSerialId.reset();
    }
    UnsubscribeEvents();
}

void UIBattleForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    if (m_FingerMoving) {
        // Counts how long a finger that is down has kept still: OnDrag puts the timer back to 0
        // with each movement, so REST_TIME is reached only after a pause. The camera is then told
        // once, since the flag goes off until the finger moves again.
        m_RestTimer += realElapseSeconds;
        if (m_RestTimer >= REST_TIME) {
            if (fw::EventComponent* events = Events()) events->Fire(this, ShootCameraInputEventArgs::Create(true));
            m_FingerMoving = false;
        }
    }
    if (m_IsScopeClosing) {
        m_CloseCountdown -= realElapseSeconds;
        if (m_CloseCountdown <= 0.0f) {
            // The callback is taken out of the member before it runs, so it cannot run a second
            // time. It runs before the layout changes, so the camera has been switched by the time
            // the scope view disappears.
            if (const std::function<void()> completion = std::exchange(m_CloseCompletion, nullptr)) completion();
            SetScopeLayout(false);
            m_IsScopeClosing = false;
            m_CloseCountdown = CLOSE_COUNTDOWN;
        }
    }
    if (m_IsTimeLevel) {
        // In a time level the readout stands still while the scope is closed. Returning here skips
        // nothing else, because the probe below needs an open scope as well.
        if (!m_IsScopeOpen) return;
        ShowLevelTime(elapseSeconds);
    }
    if (m_IsScopeOpen) {
        // Real time, so slow motion does not make the probe rarer. The counter goes back to 0 and
        // does not keep the remainder, so a long frame causes one probe and not several.
        m_ProbeAccumulator += realElapseSeconds;
        if (m_ProbeAccumulator >= PROBE_INTERVAL) {
            m_ProbeAccumulator = 0.0f;
            // The collider comes from the last cast stored in the player data; no cast is made
            // here.
            ProbeAimedTarget(m_DataPlayer != nullptr ? m_DataPlayer->RaycastHit().GetCollider() : nullptr);
        }
    }
}

void UIBattleForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    UGuiForm::OnDepthChanged(uiGroupDepth, depthInUIGroup);
    ApplyRendererOrder();
}

void UIBattleForm::PressAndFire()
{
    // The press comes first because it may open the scope; the fire event that follows then finds
    // the scope already open.
    AimPress();
    if (fw::EventComponent* events = Events()) events->Fire(this, FirePressEventArgs::Create());
}

void UIBattleForm::OpenPauseForm()
{
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIPauseForm, std::any(m_LevelControl));
}

void UIBattleForm::OpenGMForm() { UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGMForm); }

ui::Node* UIBattleForm::BulletImage(std::size_t index) const
{
    return index < m_BulletImages.size() ? m_BulletImages[index] : nullptr;
}

fw::EventComponent* UIBattleForm::Events() const { return GameManager::Event(); }

float UIBattleForm::ScreenWidth() const
{
    // Before the layout has given the form a size the width is 0. The fallback keeps the widgets
    // that slide in from this distance from starting in the middle of the screen.
    const float width = CachedTransform().Transform().Size().x;
    return width > 0.0f ? width : 1080.0f;
}

// ---------------------------------------------------------------------------------------------
// Events

void UIBattleForm::SubscribeEvents()
{
    fw::EventComponent* events = Events();
    if (events == nullptr) return;
    // Dropping the old subscriptions first keeps an event from being handled twice if the form is
    // opened again without a close in between.
    UnsubscribeEvents();
    auto& s = m_Subscriptions;
    s.push_back(events->Subscribe<ShootCameraClosedEventArgs>(
        [this](const void*, const ShootCameraClosedEventArgs& e) { OnShootCameraClosed(e.OnClosed()); }));
    s.push_back(events->Subscribe<BulletCountChangeEventArgs>([this](const void*, const BulletCountChangeEventArgs& e) {
        OnBulletCountChange(e.BulletCount(), e.Refilled());
    }));
    s.push_back(events->Subscribe<ScopeAnimationEventArgs>(
        [this](const void*, const ScopeAnimationEventArgs&) { OnScopeAnimation(); }));
    s.push_back(
        events->Subscribe<PlayerShootEventArgs>([this](const void*, const PlayerShootEventArgs&) { OnPlayerShoot(); }));
    s.push_back(events->Subscribe<TargetKilledEventArgs>([this](const void*, const TargetKilledEventArgs& e) {
        // The list goes back to the pool with the event: keep a copy.
        const std::vector<KillKind> kinds = e.KillKinds() ? *e.KillKinds() : std::vector<KillKind>{};
        // The handler works with the copy, and an event that carries no list gives an empty one,
        // which OnTargetKilled treats as a normal kill.
        OnTargetKilled(e.KilledType(), kinds);
    }));
    s.push_back(events->Subscribe<CoinTargetHitEventArgs>(
        [this](const void*, const CoinTargetHitEventArgs& e) { OnCoinTargetHit(e.Position(), e.Amount()); }));
    s.push_back(events->Subscribe<BattleSignalEventArgs>([](const void*, const BattleSignalEventArgs&) {}));
    s.push_back(events->Subscribe<BattleToggleEventArgs>(
        [this](const void*, const BattleToggleEventArgs& e) { OnBattleToggle(e.Show()); }));
    s.push_back(
        events->Subscribe<AreaStartEventArgs>([this](const void*, const AreaStartEventArgs&) { ClearKilledQueue(); }));
    s.push_back(events->Subscribe<PlayerMoveToNewAreaFinishEventArgs>(
        [this](const void*, const PlayerMoveToNewAreaFinishEventArgs&) { OnPlayerMoveFinish(); }));
    s.push_back(
        events->Subscribe<PlayerHitEventArgs>([this](const void*, const PlayerHitEventArgs&) { OnPlayerHit(); }));
    s.push_back(
        events->Subscribe<KillCamEventArgs>([this](const void*, const KillCamEventArgs& e) { OnKillCam(e.Active()); }));
}

void UIBattleForm::UnsubscribeEvents()
{
    if (fw::EventComponent* events = Events()) {
        for (const fw::SubscriptionId& id : m_Subscriptions) events->Unsubscribe(id);
    }
    // Cleared even when there is no event component to tell, so old ids are not used against a
    // later one.
    m_Subscriptions.clear();
}

void UIBattleForm::OnShootCameraClosed(std::function<void()> onClosed)
{
    // The flag drops at once, which stops the probe and the hit splashes, while the scope view
    // itself stays up until the countdown in OnUpdate ends.
    m_IsScopeOpen = false;
    StopHitEffects();
    // A second close during the countdown must not lose the first one's camera switch.
    if (m_IsScopeClosing && m_CloseCompletion) std::exchange(m_CloseCompletion, nullptr)();
    // The callback waits here and runs in one of three places: when the countdown ends, when a
    // second close arrives, or when the scope is opened again before that. Any new way out of the
    // closing state has to run it too, or the camera switch is lost.
    m_CloseCompletion = std::move(onClosed);
    PlayScope(false);
}

void UIBattleForm::OnBulletCountChange(int count, bool added)
{
    // The count has two meanings: after a shot it is the number of bullets left, after a refill
    // the number gained, which the row then counts up from 1.
    if (added) {
        PlayAddBullets(count);
    } else {
        PlaySpendBullet(count);
    }
}

void UIBattleForm::OnScopeAnimation()
{
    if (m_ScopeAnimator != nullptr) m_ScopeAnimator->SetShotTrigger();
    StartShotInterval();
}

void UIBattleForm::OnPlayerShoot()
{
    if (ui::ParticleGraphic* muzzle = m_MuzzleParticle.Get()) muzzle->Play(true);
    // Held until the tween started by OnScopeAnimation completes. While it is set, OnBattleToggle
    // leaves the distance readout alone.
    m_ShotInInterval = true;
}

void UIBattleForm::OnBattleToggle(bool hide)
{
    if (!m_ShotInInterval) RefreshDistance(hide);
}

void UIBattleForm::OnPlayerMoveFinish()
{
    // The hint timer is started only while the tutorial is unfinished; a touch finishes the
    // tutorial and cancels it.
    if (m_DataUIGuidance != nullptr && !m_DataUIGuidance->GetIsFinishLead()) StartGuideTimer();
}

void UIBattleForm::OnPlayerHit()
{
    // The empty check also protects the line below: with no effects, size() - 1 would wrap round
    // to the largest unsigned value and the index would be out of range.
    if (!m_IsScopeOpen || m_HitEffects.empty()) return;
    std::uniform_int_distribution<std::size_t> pick(0, m_HitEffects.size() - 1);
    if (ui::ParticleGraphic* effect = m_HitEffects[pick(HudRandom())].Get()) effect->Play(true);
}

void UIBattleForm::OnKillCam(bool on)
{
    m_IsKillCamOn = on;
    for (const auto& ref : m_ClosedViewObjects) {
        // The hint needs both conditions: no kill-cam and a closed scope. SetScopeLayout applies
        // the same rule from its side, so the order in which the two events arrive does not
        // matter.
        if (ui::Node* n = ref.Get()) n->SetActive(!on && !m_IsScopeOpen);
    }
    if (on) {
        // The lens is not switched back on when the kill-cam ends; OnScopeOpening does that at the
        // next opening.
        if (ui::Node* lens = m_Lens.Get(); lens != nullptr && lens->ActiveSelf()) lens->SetActive(false);
        for (const auto& ref : m_KillCamObjects) {
            if (ui::Node* n = ref.Get()) n->SetActive(false);
        }
    } else {
        for (const auto& ref : m_KillCamObjects) {
            // Everything listed becomes active here, whatever it was before the kill-cam, so a
            // widget that has reasons of its own to be hidden must not be a direct entry of the
            // list. Children of the HUD node keep their own state.
            if (ui::Node* n = ref.Get()) n->SetActive(true);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Input and the scope

void UIBattleForm::ResetInput()
{
    // The flags and the countdown are put back before the widgets are refreshed, so the first
    // update after an opening does not carry on a close from the last one.
    m_IsScopeOpen = false;
    m_IsScopeClosing = false;
    m_ShotInInterval = false;
    m_CloseCountdown = CLOSE_COUNTDOWN;
    BindRelay();
    RefreshWidgets();
}

void UIBattleForm::BindRelay()
{
    if (m_ScreenRelay == nullptr) return;
    // Assigning replaces the previous handler, so binding again at each opening leaves one handler
    // per action.
    m_ScreenRelay->ActionPointerDown = [this](ui::PointerEventData&) { OnPointerDown(); };
    m_ScreenRelay->ActionPointerUp = [this](ui::PointerEventData&) { OnPointerUp(); };
    m_ScreenRelay->ActionBeginDrag = [this](ui::PointerEventData&) { m_FingerMoving = true; };
    m_ScreenRelay->ActionDrag = [this](ui::PointerEventData&) { OnDrag(); };
    m_ScreenRelay->ActionEndDrag = [this](ui::PointerEventData&) { m_FingerMoving = false; };
}

void UIBattleForm::UnbindRelay()
{
    if (m_ScreenRelay == nullptr) return;
    m_ScreenRelay->ActionPointerDown = nullptr;
    m_ScreenRelay->ActionPointerUp = nullptr;
    m_ScreenRelay->ActionDrag = nullptr;
}

void UIBattleForm::OnPointerDown()
{
    AimPress();
    if (m_DataUIGuidance != nullptr && !m_DataUIGuidance->GetIsFinishLead()) FinishTutorial();
}

void UIBattleForm::OnPointerUp()
{
    // The shot belongs to the release of the finger: pressing aims, lifting fires.
    if (fw::EventComponent* events = Events()) events->Fire(this, FirePressEventArgs::Create());
}

void UIBattleForm::OnDrag()
{
    // The start of a drag already sets the flag, so this branch is reached when the finger moves
    // again after resting. It then takes back the rest signal that OnUpdate sent, with false in
    // place of true.
    if (!m_FingerMoving) {
        m_FingerMoving = true;
        if (fw::EventComponent* events = Events()) events->Fire(this, ShootCameraInputEventArgs::Create(false));
    }
    m_RestTimer = 0.0f;
}

void UIBattleForm::AimPress()
{
    // Sent at each press, whether or not the scope opens. Opening also needs a level that is
    // waiting for it, so a press at another time changes nothing in this form.
    if (fw::EventComponent* events = Events()) events->Fire(this, AimPressEventArgs::Create());
    if (!m_IsScopeOpen && m_DataLevel != nullptr && m_DataLevel->GetLevelState() == LevelState::WaitingOpenScope)
        OpenScope();
}

void UIBattleForm::FinishTutorial()
{
    // The timer has to go together with the tutorial, or the hint could still appear after the
    // player has found out what to do.
    GameUtility::CancelTimer(m_GuideTimer);
    m_GuideTimer.reset();
    if (m_DataUIGuidance != nullptr) m_DataUIGuidance->SetLeadStage(LeadStage::Finish);
}

void UIBattleForm::OpenScope()
{
    if (m_IsScopeOpen) return;
    // A close still counting down (a lost level revived within it) ends first: its camera switch
    // coming after this open would leave the level in play with the scope dark.
    if (m_IsScopeClosing) {
        // Done here because OnUpdate will not do it: with the closing flag cleared the countdown
        // no longer runs.
        if (const std::function<void()> completion = std::exchange(m_CloseCompletion, nullptr)) completion();
        m_IsScopeClosing = false;
        m_CloseCountdown = CLOSE_COUNTDOWN;
    }
    // Set before the event goes out, so a listener that causes another aim press does not open the
    // scope a second time.
    m_IsScopeOpen = true;
    PlayScope(true);
    if (fw::EventComponent* events = Events()) events->Fire(this, OpenShootCameraEventArgs::Create(true));
    if (m_DataLevel != nullptr) m_DataLevel->SetOpenShootState();
}

void UIBattleForm::PlayScope(bool open)
{
    if (open) {
        // The lens and the distance are made ready before the view is shown, so a lens left hidden
        // by a kill-cam or an old number does not appear for a moment. PlayOpen comes last and
        // sets the starting scale and alpha straight away.
        OnScopeOpening();
        SetScopeLayout(true);
        if (m_ScopeAnimator != nullptr) m_ScopeAnimator->PlayOpen();
        return;
    }
    // Closing changes no layout yet. The view stays active so that its fade, 0.3 s long, can be
    // seen, and OnUpdate hides it when the countdown is over.
    m_IsScopeClosing = true;
    m_CloseCountdown = CLOSE_COUNTDOWN;
    if (m_ScopeAnimator != nullptr) m_ScopeAnimator->SetCloseFlag(true);
}

void UIBattleForm::OnScopeOpening()
{
    ShowDistanceStart();
    // ShowDistanceStart has just made the shown and the starting distance equal, so this call
    // stops a tween left from the last opening and draws the number without animating it.
    RefreshDistance(false);
    HideTryGunTip();
    if (ui::Node* lens = m_Lens.Get(); lens != nullptr && !lens->ActiveSelf()) lens->SetActive(true);
}

void UIBattleForm::SetScopeLayout(bool open)
{
    // The scope closes as the kill-cam's bullet arrives: its hint stays off the kill-cam's picture.
    for (const auto& ref : m_ClosedViewObjects) {
        if (ui::Node* n = ref.Get()) n->SetActive(!open && !m_IsKillCamOn);
    }
    for (const auto& ref : m_ScopeViewObjects) {
        if (ui::Node* n = ref.Get()) n->SetActive(open);
    }
    for (const auto& ref : m_CrosshairImages) {
        // The crosshair gets its colour back at both opening and closing.
        if (ui::Image* image = ref.Get()) image->SetColor(kAimColour);
    }
}

void UIBattleForm::WriteAimCursor()
{
    const ui::Node* centre = m_CrosshairCentre.Get();
    // Without the crosshair or the player data the cursor stored before is left unchanged.
    if (centre == nullptr || m_DataPlayer == nullptr) return;
    const glm::vec3 world = centre->Transform().WorldPosition();
    m_DataPlayer->SetCursorScreenpoint(eng::Vec3(world.x, world.y, 0.0f));
}

void UIBattleForm::ApplyRendererOrder()
{
    // The effects draw above the form's own canvas.
    const int order = GetSortingOrder() + 1;
    for (const auto& ref : m_Renderers) {
        ui::Node* effect = ref.Get();
        if (effect == nullptr) continue;
        // This runs at opening and at each change of depth, so an existing canvas is used again
        // and a second one is not added.
        ui::Canvas& canvas = effect->GetOrAddComponent<ui::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(order);
    }
}

void UIBattleForm::StopHitEffects()
{
    for (const auto& ref : m_HitEffects)
        if (ui::ParticleGraphic* effect = ref.Get()) effect->Stop(true, true);
}

void UIBattleForm::KillTweensAndTimers()
{
    // These two are stopped through their handles. The shot interval is registered under a member
    // of this form and not under a widget, so the walk over the nodes below would not find it.
    m_DistanceTween.Kill();
    m_ShotIntervalTween.Kill();
    for (auto* timer : {&m_GuideTimer, &m_BannerTimer, &m_HeadTipTimer}) {
        GameUtility::CancelTimer(*timer);
        // The id is dropped along with the timer, so a later cancel does not act on one that is
        // already gone.
        timer->reset();
    }
    if (Tweens() == nullptr) return;
    // Every widget of the form: its nodes and their graphics.
    const ui::Node* root = GetUIForm().Handle();
    if (root == nullptr) return;
    // Walks the node tree with an explicit stack. The order of the visits has no importance, since
    // each node is handled on its own.
    std::vector<const ui::Node*> stack{root};
    while (!stack.empty()) {
        const ui::Node* node = stack.back();
        stack.pop_back();
        KillTweens(node);
        // Fades and the distance tween are registered under components, so the nodes alone would
        // not cover them.
        for (std::size_t i = 0; i < node->ComponentCount(); ++i) KillTweens(&node->ComponentAt(i));
        for (std::size_t i = 0; i < node->ChildCount(); ++i) stack.push_back(node->Child(i));
    }
}

// ---------------------------------------------------------------------------------------------
// Distance readout

void UIBattleForm::ShowDistanceStart()
{
    float d = 0.0f;
    // The empty check is needed because the random pick runs up to size() - 1, which would wrap
    // round with no entries. An entry without a target leaves the distance at 0.
    if (m_DataTarget != nullptr && !m_DataTarget->DicEntityTarget().empty()) {
        const auto& entries = m_DataTarget->DicEntityTarget().Entries();
        std::uniform_int_distribution<std::size_t> pick(0, entries.size() - 1);
        // A target chosen at random gives the scope a believable number before the first probe has
        // found what is really being aimed at.
        if (const TargetableEntity* target = entries[pick(HudRandom())].second)
            d = RoundHalfEven(DistanceTo(*target) - START_DISTANCE_OFFSET);
    }
    // With no live target the readout starts from 0.
    m_StartDistance = m_DisplayedDistance = m_LastDistance = d;
    DrawDistance();
}

void UIBattleForm::RefreshDistance(bool hide)
{
    m_DistanceTween.Kill();
    // Hiding stops the running tween and leaves the number at the value it had reached.
    if (hide) return;
    // An exact comparison of floats works here because both values are whole numbers: the starting
    // distance and each shown step have been rounded.
    if (m_DisplayedDistance != m_StartDistance) {
        TweenDistanceTo(m_StartDistance);
    } else {
        DrawDistance();
    }
}

void UIBattleForm::ProbeAimedTarget(const eng::Collider* collider)
{
    // Aiming at nothing keeps the last number instead of going back to the starting distance.
    if (collider == nullptr) return;
    const TargetableEntity* target = TargetOfCollider(*collider);
    // A target that has died or been hidden (or gone since the cast) keeps the readout where it is.
    if (target == nullptr || target->IsDead() || !target->gameObject().ActiveInHierarchy()) return;
    TweenDistanceTo(DistanceTo(*target));
}

void UIBattleForm::TweenDistanceTo(float distance)
{
    // Keeps the exact distance of the last aim, not the rounded or half-run number on screen. The
    // head-kill tip uses it later, so it is stored even when no tween can run.
    m_LastDistance = distance;
    m_DistanceTween.Kill();
    if (Tweens() == nullptr) return;
    // Starts from the number on screen, so a change of target in the middle of a run goes on from
    // there without a jump: from 40 to 55 a tween cut off at 48 continues from 48.
    m_DistanceTween =
        Tweens()
            ->Value(m_DisplayedDistance, distance, DISTANCE_TWEEN_TIME, [this](float v) { OnDistanceTween(v); })
            .SetUnscaled()
            .SetTarget(m_DistanceText.Get());
}

void UIBattleForm::OnDistanceTween(float value)
{
    // Once the shot is known to be a kill-cam shot the readout drops to 0 and the tween ends
    // itself from within its own step. The exact distance stays in m_LastDistance.
    if (IsKillShot()) {
        m_DistanceTween.Kill();
        m_DisplayedDistance = 0.0f;
    } else {
        m_DisplayedDistance = RoundHalfEven(value);
    }
    DrawDistance();
}

void UIBattleForm::DrawDistance()
{
    if (ui::Text* text = m_DistanceText.Get()) text->SetText(Whole(m_DisplayedDistance) + "m");
}

float UIBattleForm::DistanceTo(const TargetableEntity& target) const
{
    const LevelSession* session = m_DataLevel != nullptr ? m_DataLevel->CurrentLevel() : nullptr;
    const eng::Transform* hide = session != nullptr ? session->GetPlayerHidePoint() : nullptr;
    // Measured from the point where the player hides, not from the camera. Without a session or
    // such a point it is the distance from the world's origin.
    const eng::Vec3 from = hide != nullptr ? hide->Position() : eng::Vec3(0.0f);
    return glm::length(target.Position() - from);
}

bool UIBattleForm::IsKillShot() const
{
    const LevelSession* session = m_DataLevel != nullptr ? m_DataLevel->CurrentLevel() : nullptr;
    return session != nullptr && session->IsKillCamShot;
}

void UIBattleForm::StartShotInterval()
{
    const float interval = m_DataPlayer != nullptr ? m_DataPlayer->ShootIntervalTime() : 0.0f;
    m_ShotIntervalTween.Kill();
    if (Tweens() == nullptr) return;
    // The tween is wanted for its end: completion clears m_ShotInInterval, which lets battle
    // toggles refresh the distance again. The running value is only kept.
    m_ShotIntervalValue = 0.0f;
    // On game time: the interval is the gun's, which slows with the game.
    m_ShotIntervalTween = Tweens()
                              ->Value(0.0f, interval, interval, [this](float v) { m_ShotIntervalValue = v; })
                              .SetEase(tween::Ease::Linear)
                              .SetTarget(&m_ShotIntervalValue)
                              .OnComplete([this] { m_ShotInInterval = false; });
}

void UIBattleForm::StartGuideTimer()
{
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return;
    GameUtility::CancelTimer(m_GuideTimer);
    m_GuideTimer = timers->AddTimer(GUIDE_DELAY, [this] {
        // The timer has fired, so its id is dropped first. The tutorial is asked about again
        // because it may have ended during the delay.
        m_GuideTimer.reset();
        if (m_DataUIGuidance != nullptr && !m_DataUIGuidance->GetIsFinishLead())
            m_DataUIGuidance->TriggerLeadBattleUI();
    });
}

// ---------------------------------------------------------------------------------------------
// Widget refresh at open

void UIBattleForm::RefreshWidgets()
{
    SetScopeLayout(false);
    // Has to be found before the target strip is rebuilt, which looks up its kinds by scene and
    // area. A missing level or scene leaves it at 0.
    m_SceneId = 0;
    if (m_DataLevel != nullptr) {
        if (const LevelData* level = m_DataLevel->GetCurLevelData()) {
            if (const SceneData* scene = level->GetSceneData()) m_SceneId = scene->GetId();
        }
    }
    ClearKilledQueue();
    RebuildTargetStrip();
    ClearKilledQueue();
    BuildBulletRow();
    // Also marks the strip as ready to take off icons, so it belongs to the reset of the kill
    // queue as much as to the banner.
    HideKillBannerAtOpen();
    ResetHeadKillTip();
    InitLevelTime();
    StopHitEffects();
    // An already open coin form is used as it is, and the id stays unset, which tells OnClose that
    // the form is not this one's to close.
    if (!UIExtension::HasUIForm(GameManager::UI(), UIFormId::UITopCoinForm)) {
        m_TopCoinSerialId = UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UITopCoinForm);
    }
    SetLevelCaption();
}

void UIBattleForm::SetLevelCaption()
{
    const int level = m_DataLevel != nullptr ? m_DataLevel->GetCurLevelID() : 0;
    if (ui::Text* text = m_LevelText.Get()) text->SetText(FormatText(TextId::LEVEL, std::to_string(level)));
}

// ---------------------------------------------------------------------------------------------
// Bullets row

float UIBattleForm::BulletX(int place, int visible) const
{
    const ui::Text* main = m_MainCount.Get();
    // The width of the main count is part of the row, so that text has to be set before any bullet
    // is placed.
    const float w = main != nullptr ? UIExtension::GetTextPreferredWidth(*main) : 0.0f;
    const int n = std::max(visible, 1);
    // Centres the bullets together with the count. With a count 40 wide and 3 bullets the first
    // stands at -(2 * 25 + 40) / 2 - 10 = -55, and each further place adds BULLET_SPACING. A row
    // of 0 is treated as a row of 1, or the span would turn negative.
    return -((static_cast<float>(n) - 1.0f) * 25.0f + w) / 2.0f - 10.0f + BULLET_SPACING * static_cast<float>(place);
}

void UIBattleForm::LayOutBullets(std::size_t first, std::size_t last, int visible)
{
    // Both ends are included, and the image at first takes place 0. The second condition stops at
    // the end of the row if last lies beyond it.
    for (std::size_t i = first; i <= last && i < m_BulletImages.size(); ++i) {
        ui::Node* image = m_BulletImages[i];
        // An image may still be in the middle of its spent animation, which ends by hiding it.
        // That has to be stopped before the image is switched on and set to full size, or it would
        // disappear again.
        KillTweens(image);
        image->SetActive(true);
        image->Transform().SetLocalScale(1.0f);
        SetLocalX(*image, BulletX(static_cast<int>(i - first), visible));
        SetLocalY(*image, 0.0f);
    }
}

void UIBattleForm::PlaceCountLabel(std::optional<std::size_t> lastImage, int visible)
{
    ui::Node* label = m_CountLabel.Get();
    if (label == nullptr) return;
    // With no image the label stands where place 0 of a one-bullet row would.
    const float x = lastImage && *lastImage < m_BulletImages.size()
                        ? m_BulletImages[*lastImage]->Transform().LocalPosition().x
                        : BulletX(0, std::max(visible, 1));
    // Sits to the right of the last bullet, so the label has to be placed after the images have
    // their positions.
    SetLocalX(*label, x + kCountLabelOffset);
}

void UIBattleForm::ResetBulletContainer()
{
    if (ui::Node* container = m_BulletContainer.Get()) {
        // Stops a shake first, since its next step would overwrite the position set here.
        KillTweens(container);
        container->Transform().SetLocalPosition(glm::vec3(0.0f));
        container->Transform().SetLocalEulerZ(0.0f);
        container->Transform().SetLocalScale(1.0f);
    }
}

static glm::vec4 BulletColour(int count)
{
    // The limit itself still counts as normal; the warning colour starts one bullet below it.
    return count < UIBattleForm::NOTICE_COUNT ? kNoticeCountColour : kNormalCountColour;
}

void UIBattleForm::BuildBulletRow()
{
    ResetBulletContainer();
    HidePlusCount();
    const int bullets = m_DataLevel != nullptr ? m_DataLevel->CurLevelBulletCount() : 0;
    // The number of images has a ceiling, the number in the text has not: with more bullets than
    // MAX_BULLET_IMAGES the row is full and the text shows the true count.
    const int n = std::clamp(bullets, 0, MAX_BULLET_IMAGES);
    if (ui::Node* t = m_BulletTemplate.Get()) t->SetActive(false);
    if (ui::Node* e = m_EmptyBullet.Get()) e->SetActive(false);
    DestroyBulletRow();
    // Comes before the row is laid out because BulletX measures this text.
    if (ui::Text* main = m_MainCount.Get()) {
        main->SetText(std::to_string(bullets));
        main->SetColor(BulletColour(bullets));
        KillTweens(&main->GetNode());
        SetLocalY(main->GetNode(), 0.0f);
    }
    if (ui::Text* incoming = m_IncomingCount.Get()) {
        KillTweens(&incoming->GetNode());
        // Parked below the label and outside its mask, where the next number waits.
        SetLocalY(incoming->GetNode(), -ROLL_OFFSET);
    }
    ui::Node* container = m_BulletContainer.Get();
    const ui::Node* bulletTemplate = m_BulletTemplate.Get();
    if (container == nullptr || bulletTemplate == nullptr) return;
    for (int i = 0; i < n; ++i) {
        ui::Node& copy = bulletTemplate->CloneInto(*container);
        copy.SetName("Bullet" + std::to_string(i));
        m_BulletImages.push_back(&copy);
    }
    // The check for 0 matters because n - 1 would become a huge index once converted to an
    // unsigned type.
    if (n > 0) LayOutBullets(0, static_cast<std::size_t>(n - 1), n);
    PlaceCountLabel(n > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(n - 1)) : std::nullopt, n);
    if (n == 0) {
        // A level without bullets shows the empty image where the row would start.
        if (ui::Node* e = m_EmptyBullet.Get()) {
            e->SetActive(true);
            // Uses a row of one, the same place the count label is set from when there is no
            // image.
            SetLocalX(*e, BulletX(0, 1));
        }
    }
}

void UIBattleForm::DestroyBulletRow()
{
    for (ui::Node* image : m_BulletImages) {
        // The tweens are killed while the node still exists, since its address is what they are
        // found by.
        KillTweens(image);
        image->Destroy();
    }
    // The list holds plain pointers to the destroyed nodes, so it has to be emptied here.
    m_BulletImages.clear();
    if (ui::Node* container = m_BulletContainer.Get()) KillTweens(container);
}

void UIBattleForm::HidePlusCount()
{
    if (ui::Text* added = m_AddedCount.Get()) {
        KillTweens(&added->GetNode());
        added->GetNode().SetActive(false);
    }
}

// Two texts work as a counter wheel. The main one shows the old number and moves out, the incoming
// one moves in with the new number, and at the end the main one takes the new number and jumps
// back to 0. For a shot that leaves 4, a 5 goes down while the 4 comes from above; adding runs
// upwards.
void UIBattleForm::RollBulletCount(int count, bool adding, float duration, float delay, std::function<void()> done)
{
    ui::Text* main = m_MainCount.Get();
    ui::Text* incoming = m_IncomingCount.Get();
    // Returning here also drops done, so a chain of steps that depends on it ends at this point.
    if (main == nullptr || incoming == nullptr || Tweens() == nullptr) return;
    const float s = adding ? ROLL_OFFSET : -ROLL_OFFSET;
    // The old number is worked out from the new one and not read from the text, which may still
    // show the number of an interrupted roll or the plus sign of a refill.
    main->SetText(std::to_string(adding ? count - 1 : count + 1));
    KillTweens(&main->GetNode());
    SetLocalY(main->GetNode(), 0.0f);
    const ui::WeakRef<ui::Text> mainRef(main);
    MoveLocalAxis(main->GetNode(), 1, s, duration)
        .SetDelay(delay)
        .OnComplete([mainRef, count] {
            if (ui::Text* t = mainRef.Get()) {
                t->SetColor(BulletColour(count));
                t->SetText(std::to_string(count));
                SetLocalY(t->GetNode(), 0.0f);
            }
        })
        .OnKill([mainRef, count] {
            if (ui::Text* t = mainRef.Get()) t->SetColor(BulletColour(count));
        });
    incoming->SetText(std::to_string(count));
    incoming->SetColor(BulletColour(count));
    KillTweens(&incoming->GetNode());
    // Starts on the side opposite to the one the main text leaves by, so the two keep the same
    // spacing while they move.
    SetLocalY(incoming->GetNode(), -s);
    const ui::WeakRef<ui::Text> incomingRef(incoming);
    MoveLocalAxis(incoming->GetNode(), 1, 0.0f, duration)
        .SetDelay(delay)
        .OnComplete([incomingRef, s, done = std::move(done)] {
            if (ui::Text* t = incomingRef.Get()) SetLocalY(t->GetNode(), -s);
            // Runs last, after the incoming text is parked again, because it may start the next
            // roll, which places both texts anew.
            if (done) done();
        });
}

void UIBattleForm::PlaySpendBullet(int count)
{
    HidePlusCount();
    ResetBulletContainer();
    if (ui::Node* container = m_BulletContainer.Get(); container != nullptr && Tweens() != nullptr) {
        const ui::WeakRef<ui::Node> ref(container);
        // Used for both the end and the kill of the shake, so the container does not stay
        // displaced if the next shot cuts the shake short.
        auto reset = [ref] {
            if (ui::Node* n = ref.Get()) n->Transform().ResetLocal();
        };
        std::uniform_int_distribution<std::uint32_t> seed;
        Tweens()
            ->ShakeVec3([ref] { return ref ? ref->Transform().LocalPosition() : glm::vec3(0.0f); },
                        [ref](glm::vec3 p) {
                            if (ui::Node* n = ref.Get()) n->Transform().SetLocalPosition(p);
                        },
                        kShakeTime, glm::vec3(kShakeStrength, kShakeStrength, 0.0f), kShakeVibrato, kShakeRandomness,
                        true, seed(HudRandom()))
            .SetUnscaled()
            .SetTarget(container)
            .OnComplete(reset)
            .OnKill(reset);
    }
    // Comes before the images are placed: it puts the old count into the main text, and BulletX
    // measures that text.
    RollBulletCount(count, false, SPEND_ROLL_TIME, 0.0f, nullptr);
    const int m = static_cast<int>(m_BulletImages.size());
    // With more bullets left than images, the row stays full and only the number rolls. A negative
    // count moves nothing either.
    if (count < m && count >= 0) {
        // Bullets are spent from the left. With 5 images and 3 bullets left, k is 5 - 1 - 3 = 1:
        // image 0 went earlier, image 1 is the one just fired, and images 2 to 4 remain.
        const auto k = static_cast<std::size_t>(m - 1 - count);
        // Includes the fired bullet, hence count + 1: it has to be visible at full size before it
        // can pop. The loop below then moves the same images to where a row of count bullets
        // stands.
        LayOutBullets(k, static_cast<std::size_t>(m - 1), count + 1);
        // Image k stands at place 0 of a row laid out for the bullets left.
        for (std::size_t i = k; i < m_BulletImages.size(); ++i)
            SetLocalX(*m_BulletImages[i], BulletX(static_cast<int>(i - k), std::max(count, 1)));
        // Image m - 1 is the right-hand end of the row at any count, so the label follows it.
        PlaceCountLabel(static_cast<std::size_t>(m - 1), count);
        ui::Node* spent = m_BulletImages[k];
        if (Tweens() != nullptr) {
            const ui::WeakRef<ui::Node> ref(spent);
            // The fired bullet grows to 1.5 within 0.05 s, shrinks to 0.1 within another 0.1 s and
            // is then hidden. It stays in the list, so a refill can bring it back.
            ScaleNode(*spent, kSpendPopScale, kSpendPopTime).OnComplete([ref] {
                ui::Node* n = ref.Get();
                if (n == nullptr || Tweens() == nullptr) return;
                ScaleNode(*n, kSpendShrinkScale, kSpendShrinkTime).OnComplete([ref] {
                    if (ui::Node* done = ref.Get()) done->SetActive(false);
                });
            });
        }
    }
    if (count <= 0 && m > 0) {
        if (ui::Node* e = m_EmptyBullet.Get()) {
            // The last shot puts the empty image where the last bullet stands. In a level that
            // began without bullets there is no such image, and the branch below leaves it where
            // BuildBulletRow put it.
            SetLocalX(*e, m_BulletImages.back()->Transform().LocalPosition().x);
            e->SetActive(true);
        }
    } else if (count <= 0) {
        if (ui::Node* e = m_EmptyBullet.Get()) e->SetActive(true);
    }
}

void UIBattleForm::PlayAddBullets(int count)
{
    ResetBulletContainer();
    // Stands in the main count while the gained number slides in; the first roll replaces it with
    // 0.
    if (ui::Text* main = m_MainCount.Get()) main->SetText(kAddingText);
    ui::Text* added = m_AddedCount.Get();
    if (added == nullptr || Tweens() == nullptr) return;
    added->SetText("+" + std::to_string(count));
    added->GetNode().SetActive(true);
    KillTweens(&added->GetNode());
    // Starts one form width to the right of its anchor, outside the view, and slides to
    // ADDED_COUNT_X before the counting begins.
    SetLocalX(added->GetNode(), ScreenWidth());
    MoveLocalAxis(added->GetNode(), 0, ADDED_COUNT_X, ADD_STEP_TIME).OnComplete([this, count] {
        // A refill of nothing has no step that could end the chain, so the number is taken away at
        // once.
        if (count > 0) {
            AddBulletStep(count, 1, ADD_STEP_TIME, ADD_STEP_TIME);
        } else {
            HidePlusCount();
        }
    });
}

void UIBattleForm::AddBulletStep(int count, int step, float duration, float delay)
{
    // Called when a step's roll is complete, so the steps follow one another: a refill of 3 runs
    // steps 1, 2 and 3, and the third takes the gained number away.
    auto next = [this, count, step, duration, delay] {
        if (step >= count) {
            HidePlusCount();
        } else {
            AddBulletStep(count, step + 1, duration, delay);
        }
    };
    // Rolls first, because the positions below depend on the width of the text it sets.
    RollBulletCount(step, true, duration, delay, next);
    const int m = static_cast<int>(m_BulletImages.size());
    // Steps past the row's images only roll the count.
    if (step > m) {
        PlaceCountLabel(m > 0 ? std::optional<std::size_t>(static_cast<std::size_t>(m - 1)) : std::nullopt, m);
        return;
    }
    for (int j = 0; j < step; ++j) {
        // The row fills from the right-hand image backwards. In step 2 of a row of 5, image 4
        // takes place 1 and image 3 takes place 0, and image 3 is the new one shown below.
        ui::Node* image = m_BulletImages[static_cast<std::size_t>(m - 1 - j)];
        SetLocalX(*image, BulletX(step - 1 - j, step));
    }
    PlaceCountLabel(static_cast<std::size_t>(m - 1), step);
    // With step at most m the index lies between 0 and m - 1; for an empty row the return above
    // has already been taken.
    ShowBulletImage(static_cast<std::size_t>(m - step), duration);
}

void UIBattleForm::ShowBulletImage(std::size_t index, float duration)
{
    if (index >= m_BulletImages.size()) return;
    ui::Node* image = m_BulletImages[index];
    // A spent animation still running on this image would shrink and hide it again.
    KillTweens(image);
    image->SetActive(true);
    if (ui::Node* e = m_EmptyBullet.Get()) e->SetActive(false);
    if (Tweens() == nullptr) return;
    if (auto* graphic = image->GetComponent<ui::Image>()) {
        // The fade is registered under the graphic, so the kill for the node above does not reach
        // it.
        KillTweens(graphic);
        FadeGraphic(*graphic, 1.0f, duration);
    }
    // Grows from the scale the image was left with, which is 0.1 after a spent animation that ran
    // to its end.
    ScaleNode(*image, 1.0f, duration);
}

// ---------------------------------------------------------------------------------------------
// Target strip

void UIBattleForm::RebuildTargetStrip()
{
    // Both containers hold pointers to the pool's items, so they are emptied before the items are
    // reset and given out again.
    m_IconsByKind.clear();
    m_DisplayIcons.clear();
    std::vector<TargetType> kinds;
    if (m_DataScene != nullptr) kinds = m_DataScene->GetLevelWaveTargetTypeExceptDontShoot(m_SceneId, m_AreaIndex);
    // Only what counts for passing the level is shown: drums, cars and boxes are no task.
    std::erase_if(kinds, [this](TargetType t) {
        const TargetInfo* info = m_DataTarget != nullptr ? m_DataTarget->GetTargetInfo(t) : nullptr;
        // A kind without target data cannot be shown to count for the level and is dropped as
        // well.
        return info == nullptr || !info->IsPassTarget();
    });
    auto sortKey = [this](TargetType t) {
        const TargetInfo* info = m_DataTarget != nullptr ? m_DataTarget->GetTargetInfo(t) : nullptr;
        return info != nullptr ? info->MainFormSort() : 0;
    };
    // A stable sort keeps kinds with equal keys in the order the scene data gives them, so the
    // strip looks the same each time.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [&sortKey](TargetType a, TargetType b) { return sortKey(a) < sortKey(b); });
    for (UITargetItem* item : m_IconPool) item->ResetItem();
    ui::Node* parent = m_StripParent.Get();
    const ui::Node* iconTemplate = m_IconTemplate.Get();
    // The pool grows to the largest number of icons needed so far and is not cut back. If the
    // parent or the template is missing it does not grow, and the loop further down stops at the
    // pool's size.
    while (parent != nullptr && iconTemplate != nullptr && m_IconPool.size() < kinds.size()) {
        ui::Node& copy = iconTemplate->CloneInto(*parent);
        copy.SetName("Icon" + std::to_string(m_IconPool.size()));
        copy.SetActive(true);
        m_IconPool.push_back(copy.GetComponent<UITargetItem>());
    }
    // Everything starts out of view to the right. Items that get no kind this time simply stay
    // there.
    for (UITargetItem* item : m_IconPool) item->GetNode().Transform().SetLocalPosition({ScreenWidth(), 0.0f, 0.0f});
    std::vector<TargetType> order;
    for (std::size_t i = 0; i < kinds.size() && i < m_IconPool.size(); ++i) {
        const TargetInfo* info = m_DataTarget != nullptr ? m_DataTarget->GetTargetInfo(kinds[i]) : nullptr;
        const std::string name = info != nullptr ? info->UIIcon() : std::string();
        // The item at this index stays parked and is not counted, so the border is sized for the
        // icons that are really shown.
        if (name.empty()) continue;
        UITargetItem* item = m_IconPool[i];
        if (!BattleSprites::HasIcon(name)) GameLog::LogError("UIBattleForm: no target icon sprite '{}'", name);
        item->SetIcon(BattleSprites::HasIcon(name) ? name : std::string());
        // Has to be asked before the next line, whose operator[] creates the entry. It notes a
        // kind the first time it appears.
        if (!m_IconsByKind.contains(kinds[i])) order.push_back(kinds[i]);
        m_IconsByKind[kinds[i]].push_back(item);
    }
    // Brings icons of the same kind together: kinds that come as A, B, A because their sort keys
    // are equal are shown as A, A, B.
    for (TargetType kind : order) {
        for (UITargetItem* item : m_IconsByKind[kind]) m_DisplayIcons.push_back(item);
    }
    // Before the slide begins, so the border already has its final width when the icons come in.
    ResizeBorder();
    SlideTargetIcons(0, true, 0.2f);
    if (ui::Node* border = m_TargetBorder.Get()) border->SetActive(true);
    if (ui::Node* caption = m_Obj_LevelTxt.Get()) caption->SetActive(true);
}

void UIBattleForm::ResizeBorder()
{
    if (ui::Node* border = m_TargetBorder.Get())
        border->Transform().SetSizeDelta({BORDER_CELL * static_cast<float>(m_DisplayIcons.size()), BORDER_HEIGHT});
}

void UIBattleForm::SlideTargetIcons(std::size_t index, bool fromRight, float duration)
{
    // Ends the chain. The list can also become shorter while a slide is under way, so the index is
    // checked at each call.
    if (index >= m_DisplayIcons.size()) return;
    UITargetItem* item = m_DisplayIcons[index];
    if (fromRight) SetLocalX(item->GetNode(), SLIDE_FROM_X);
    SetLocalY(item->GetNode(), 0.0f);
    const float n = static_cast<float>(m_DisplayIcons.size());
    // Centres the row round 0. With 3 icons the factors are -1, 0 and 1; with 2 they are -0.5 and
    // 0.5, each times the icon width plus the gap.
    const float x = (ICON_GAP + m_IconWidth) * (static_cast<float>(index) - (n - 1.0f) / 2.0f);
    // The next icon starts when this one has arrived, so they come in one after another. Its place
    // is worked out from the list as it is at that moment.
    item->MoveToX(x, duration,
                  [this, index, fromRight, duration] { SlideTargetIcons(index + 1, fromRight, duration); });
}

UITargetItem* UIBattleForm::FindTargetIcon(TargetType kind)
{
    const auto it = m_IconsByKind.find(kind);
    if (it != m_IconsByKind.end()) {
        for (UITargetItem* item : it->second) {
            // The first active icon will do, as icons of one kind are interchangeable.
            if (item->GetNode().ActiveSelf()) return item;
        }
    }
    GameLog::LogError("UIBattleForm: no icon left for target kind {}", static_cast<int>(kind));
    return nullptr;
}

void UIBattleForm::RemoveTargetIcon()
{
    // Called for each kill and again when an icon has finished hiding. A kill that arrives during
    // the hiding finds the strip not ready: it stays queued and sets the flag, and the end of the
    // hiding then finds the flag set and takes the kill off the queue.
    if (m_KilledQueue.empty() || !m_StripReady) {
        m_StripReady = true;
        return;
    }
    m_StripReady = false;
    const TargetType kind = m_KilledQueue.front();
    UITargetItem* icon = FindTargetIcon(kind);
    m_KilledQueue.erase(m_KilledQueue.begin());
    const auto it = m_IconsByKind.find(kind);
    if (it == m_IconsByKind.end()) {
        GameLog::LogError("UIBattleForm: the strip has no icons of target kind {}", static_cast<int>(kind));
    } else if (icon != nullptr) {
        std::erase(it->second, icon);
        // An emptied kind is removed entirely, so a further kill of that kind is reported as one
        // the strip has no icons for.
        if (it->second.empty()) m_IconsByKind.erase(it);
    }
    if (icon == nullptr) {
        // Nothing to take off: the next queued kill goes at once, so the strip never stalls.
        m_StripReady = true;
        if (!m_KilledQueue.empty()) RemoveTargetIcon();
        return;
    }
    // Taken off the list before the slide below, which then gives the remaining icons the places
    // of a shorter row and closes the gap.
    std::erase(m_DisplayIcons, icon);
    if (m_DisplayIcons.empty()) {
        // With the last icon gone the border and the level caption go too; the next rebuild of the
        // strip brings them back.
        if (ui::Node* border = m_TargetBorder.Get()) border->SetActive(false);
        if (ui::Node* caption = m_Obj_LevelTxt.Get()) caption->SetActive(false);
    } else {
        ResizeBorder();
    }
    // The icon is no longer in either list but stays in the pool, to be reset and used again by
    // the next rebuild.
    icon->PlayHide([this] { RemoveTargetIcon(); });
    SlideTargetIcons(0, false, 0.1f);
}

void UIBattleForm::OnTargetKilled(TargetType kind, const std::vector<KillKind>& killKinds)
{
    m_KilledQueue.push_back(kind);
    RemoveTargetIcon();
    auto holds = [&killKinds](KillKind k) {
        return std::find(killKinds.begin(), killKinds.end(), k) != killKinds.end();
    };
    // One shot can bring several kinds, but the banner shows one: a double kill comes before a
    // head kill, and either comes before the first kind in the list.
    KillKind banner = killKinds.empty() ? KillKind::Normal : killKinds.front();
    if (holds(KillKind::DoubleKill)) {
        banner = KillKind::DoubleKill;
    } else if (holds(KillKind::HeadKill)) {
        banner = KillKind::HeadKill;
    }
    ShowKillBanner(banner);
    // Asked separately from the banner, so a double kill that includes a head shot shows the
    // double banner and the head mark together.
    ShowHeadKillTip(holds(KillKind::HeadKill));
}

// ---------------------------------------------------------------------------------------------
// Kill banner and head-kill tip

void UIBattleForm::ShowKillBanner(KillKind kind)
{
    const std::size_t pair = kind == KillKind::DoubleKill ? 1 : kind == KillKind::HeadKill ? 2 : 0;
    if (ui::Image* icon = m_BannerIcon.Get(); icon != nullptr && pair < m_BannerIconSprites.size()) {
        icon->SetSpriteName(m_BannerIconSprites[pair]);
        // The icon takes the size of its sprite; the text image keeps the size from the layout.
        icon->SetNativeSize();
    }
    if (ui::Image* text = m_BannerText.Get(); text != nullptr && pair < m_BannerTextSprites.size())
        text->SetSpriteName(m_BannerTextSprites[pair]);
    ui::Node* banner = m_Banner.Get();
    if (banner == nullptr) return;
    banner->SetActive(true);
    // The banner's state: a pop from large to its size.
    KillTweens(banner);
    // Set before the tween starts, since ScaleNode begins at the node's current scale. Without a
    // tween manager the banner stays at this size.
    banner->Transform().SetLocalScale(1.4f);
    if (Tweens() != nullptr) ScaleNode(*banner, 1.0f, 0.15f);
    // A second kill within the banner's time would otherwise have its banner hidden by the first
    // one's timer.
    GameUtility::CancelTimer(m_BannerTimer);
    if (TimerComponent* timers = GameManager::Timer()) {
        m_BannerTimer = timers->AddTimer(
            BANNER_TIME,
            [this] {
                m_BannerTimer.reset();
                if (ui::Node* b = m_Banner.Get()) b->SetActive(false);
            },
            nullptr, false, true);
    }
}

void UIBattleForm::HideKillBannerAtOpen()
{
    if (ui::Node* banner = m_Banner.Get()) banner->SetActive(false);
    // If closing cut an icon's hiding short, the flag could still be false, and the first kill of
    // the new opening would only be queued with nothing left to take it off.
    m_StripReady = true;
}

void UIBattleForm::ShowHeadKillTip(bool head)
{
    // Follows the latest kill, so an ordinary kill takes away the mark of an earlier head kill at
    // once.
    if (ui::Node* object = m_HeadKillObject.Get()) object->SetActive(head);
    if (!head) return;
    GameUtility::CancelTimer(m_HeadTipTimer);
    if (TimerComponent* timers = GameManager::Timer()) {
        m_HeadTipTimer = timers->AddTimer(
            HEAD_TIP_TIME,
            [this] {
                m_HeadTipTimer.reset();
                ResetHeadKillTip();
            },
            nullptr, false, true);
    }
    // The mark appears for each head kill, the distance tip only when the shot was a kill-cam
    // shot.
    if (!IsKillShot()) return;
    m_LastDistance = RoundHalfEven(m_LastDistance);
    if (ui::Text* text = m_HeadKillTipText.Get())
        text->SetText(FormatText(TextId::HeadKillDisTip, Whole(m_LastDistance)));
    if (ui::Node* tip = m_HeadKillTip.Get()) {
        KillTweens(tip);
        // From 0, so the tip pops up again even if the one before is still showing.
        tip->Transform().SetLocalScale(0.0f);
        if (Tweens() != nullptr) ScaleNode(*tip, 1.0f, kHeadTipPopTime);
    }
}

void UIBattleForm::ResetHeadKillTip()
{
    // The stored distance is forgotten as well, so a later tip cannot show the distance of an
    // earlier target.
    m_LastDistance = 0.0f;
    if (ui::Node* object = m_HeadKillObject.Get()) object->SetActive(false);
    if (ui::Node* tip = m_HeadKillTip.Get()) {
        KillTweens(tip);
        tip->Transform().SetLocalScale(0.0f);
    }
}

// ---------------------------------------------------------------------------------------------
// Level timer

void UIBattleForm::InitLevelTime()
{
    m_IsTimeLevel = m_DataLevel != nullptr && m_DataLevel->IsTimeLevel();
    if (m_IsTimeLevel) {
        // A blend of 0 puts the bar straight to its value, so it does not slide over from the
        // previous level.
        ShowLevelTime(0.0f);
        return;
    }
    // A level without a time limit shows a full bar with the mission text in place of the seconds.
    if (ui::Node* bar = m_TimeBar.Get()) bar->Transform().SetLocalScale(1.0f);
    if (ui::Text* text = m_TimeText.Get()) {
        const fw::LocalizationComponent* texts = GameManager::Localization();
        text->SetText(texts != nullptr ? LocalizationExtension::GetString(*texts, TextId::MissionTarget) : "");
    }
}

void UIBattleForm::ShowLevelTime(float blend)
{
    if (m_DataLevel == nullptr) return;
    const float total = m_DataLevel->LevelLoseTime();
    // Rounded before it is used for both the text and the bar, so the bar moves towards whole
    // seconds: with 60 in total and 15.4 gone, 45 are left and the bar's target is 0.75.
    const float left = RoundHalfEven(total - m_DataLevel->CurLevelTime());
    if (ui::Text* text = m_TimeText.Get()) text->SetText(FormatText(TextId::LevelTime, Whole(left)));
    // A time level of no length has nothing left to show.
    const float target = total > 0.0f ? std::max(0.0f, left / total) : 0.0f;
    ui::Node* bar = m_TimeBar.Get();
    if (bar == nullptr) return;
    glm::vec3 scale = bar->Transform().LocalScale();
    // Covers a share of the remaining way in each call. OnUpdate passes the frame time as that
    // share, so at 0.02 a bar at 1.0 with a target of 0.75 goes to 0.995.
    scale.x = blend != 0.0f ? scale.x + (target - scale.x) * blend : target;
    bar->Transform().SetLocalScale(scale);
}

// ---------------------------------------------------------------------------------------------
// Try-gun tip and scope caption

void UIBattleForm::ShowTryGunTip()
{
    ui::Node* tip = m_TryGunTip.Get();
    if (tip != nullptr) {
        KillTweens(tip);
        tip->SetActive(false);
        // The previous showing ended by sliding the tip off to the left, so its position has to be
        // put back too.
        tip->Transform().SetLocalPosition(glm::vec3(0.0f));
        tip->Transform().SetLocalScale(0.0f);
    }
    // The parts fitted to the gun the level is played with (the refit record names the gun last
    // shown in the menus, or none).
    const DataInstrumen* instrumen = GetDataManager<DataInstrumen>();
    // The parts' lens values are summed here; the gun's own value is added further down, and only
    // when no try gun is in use.
    const GunData* equipped = instrumen != nullptr ? instrumen->GetEquippedGunData() : nullptr;
    float power =
        equipped != nullptr ? equipped->GetRefitGunInfo().GetEquippedComAttrSum(GunAttrType::SniperLens) : 0.0f;
    bool withTryGun = false;
    const DataTryGun* tryGuns = GetDataManager<DataTryGun>();
    if (tryGuns != nullptr && tryGuns->GetCurBattleTryGunId()) {
        const int gunId = tryGuns->GetCurBattleTryGunId()->GunId();
        const GunData* data = instrumen != nullptr ? instrumen->GetGunData(gunId) : nullptr;
        if (data == nullptr) {
            // The caption falls back to the equipped gun.
            if (m_MissingTryGunLogged != gunId) GameLog::LogError("UIBattleForm: try gun {} has no gun data", gunId);
            // Remembers the gun that was reported, so opening the form again with the same one
            // does not repeat the error.
            m_MissingTryGunLogged = gunId;
        } else {
            withTryGun = true;
            if (ui::Text* name = m_TryGunName.Get()) {
                name->SetText(data->GetGunName());
                if (ui::Node* back = m_TryGunNameBack.Get()) {
                    const glm::vec2 size = back->Transform().SizeDelta();
                    back->Transform().SetSizeDelta(
                        {UIExtension::GetTextPreferredWidth(*name) + kTryGunNamePadding, size.y});
                }
            }
            // Taken before the load starts, so the time spent loading counts towards the delay
            // before the tip pops up.
            const double loadMoment = GameUtility::GetNowSeconds();
            if (GunModelComponent* models = GameManager::GunModel()) {
                // A load that lands after the tip was hidden (or the form went) does nothing.
                m_TryGunTipLoad = std::make_shared<bool>(true);
                std::weak_ptr<bool> load = m_TryGunTipLoad;
                models->LoadGunTexture(gunId, [this, load, gunId, loadMoment] {
                    if (load.expired()) return;
                    const GunModelComponent* loaded = GameManager::GunModel();
                    const std::string* texture = loaded != nullptr ? loaded->GetGunTexture(gunId) : nullptr;
                    // A load that gives no texture leaves the picture alone, but the tip still
                    // pops up with the gun's name.
                    if (ui::RawImage* picture = m_TryGunPicture.Get(); picture != nullptr && texture != nullptr)
                        picture->SetTexture(*texture);
                    PopTryGunTip(loadMoment);
                });
            }
            // Replaces the sum worked out for the equipped gun, whose parts have nothing to do
            // with the try gun.
            power = data->GetAttrValue(GunAttrType::SniperLens);
        }
    }
    if (!withTryGun) {
        const GunInfo* gun = m_DataPlayer != nullptr ? m_DataPlayer->CurUseGun() : nullptr;
        // Parts worth 2 on a gun whose own value is 4 give 6, which the caption shows as "6x".
        if (gun != nullptr) power += gun->GetDRGun().LensFov();
    }
    if (ui::Text* caption = m_ScopeCaption.Get())
        caption->SetText(FormatText(TextId::Battle_Scope, FormatPower(power)));
}

void UIBattleForm::PopTryGunTip(double loadMoment)
{
    ui::Node* tip = m_TryGunTip.Get();
    if (tip == nullptr || Tweens() == nullptr) return;
    tip->SetActive(true);
    // Active but at scale 0, so the tip cannot be seen while the delay runs.
    tip->Transform().SetLocalScale(0.0f);
    // What is left of the half second since the load began: a load of 0.2 s leaves 0.3 s to wait,
    // and one of 0.8 s leaves nothing.
    const float delay = std::max(0.0f, kTryGunPopDelay - static_cast<float>(GameUtility::GetNowSeconds() - loadMoment));
    const ui::WeakRef<ui::Node> ref(tip);
    // The steps are chained by their completions: up to double size in 0.1 s, back to 1 in 0.1 s,
    // a rest of 1.5 s, then out to the left in 0.1 s. Killing the tip's tweens at any step ends
    // the whole chain, as the next one is not yet created.
    ScaleNode(*tip, 2.0f, kTryGunPopTime).SetDelay(delay).OnComplete([this, ref] {
        ui::Node* n = ref.Get();
        if (n == nullptr || Tweens() == nullptr) return;
        ScaleNode(*n, 1.0f, kTryGunPopTime).OnComplete([this, ref] {
            ui::Node* m = ref.Get();
            if (m == nullptr || Tweens() == nullptr) return;
            MoveLocalAxis(*m, 0, -ScreenWidth(), kTryGunOutTime).SetDelay(kTryGunHoldTime).OnComplete([this] {
                HideTryGunTip();
            });
        });
    });
}

void UIBattleForm::HideTryGunTip()
{
    if (ui::Node* tip = m_TryGunTip.Get()) {
        // The scope may open while the tip is still showing, so its running step is stopped here
        // and the rest of the chain does not follow.
        KillTweens(tip);
        tip->SetActive(false);
        tip->Transform().SetLocalScale(1.0f);
    }
    // The picture lets go of its texture before the textures are unloaded below.
    if (ui::RawImage* picture = m_TryGunPicture.Get()) picture->SetTexture("");
    // Dropping the token turns a load that is still under way into one that does nothing when it
    // arrives.
    m_TryGunTipLoad.reset();
    if (GunModelComponent* models = GameManager::GunModel()) models->UnloadGunTextures();
}

}  // namespace game
