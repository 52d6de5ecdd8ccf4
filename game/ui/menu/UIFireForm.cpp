/*
 * Runs the firing range for one gun: pointer gestures and device tilt become shots, bolt pulls and
 * reloads, shown by the gun model, the sounds and a column of bullet icons. OnOpen reads the gun
 * from its user data and SetUp puts the state at a full magazine. Tap, PullBolt and Reload then
 * hand over to each other through shared flags, while timers and tweens finish what they start.
 * Those callbacks check a token that lives for one opening, so nothing started earlier acts on a
 * later one. OnClose stops everything and reports the session's counts.
 */
#include "game/ui/menu/UIFireForm.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/tables/DRGunShop.h"
#include "game/data/tables/MusicId.h"
#include "game/data/tables/SoundId.h"
#include "game/frame/ui/BannerBgForm.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/TimerTask.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/widgets/EmptyImage.h"
#include "game/frame/widgets/Haptics.h"
#include "game/frame/widgets/PointerEventHandler.h"
#include "game/level/GunModelComponent.h"
#include "game/level/NewGunEntity.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/GunData.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/NativeToggleTimer.h"
#include "game/ui/menu/ShopLayout.h"
#include "game/ui/menu/UIFireBulletItem.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

// The gun animator's parameters and clips on the range.
constexpr const char* kFireParam = "Fire";
// Bolt and Magazine are integers: they take the gun's own type number to start an action and go
// back to -1 afterwards. Fire and BoltReturn are plain switches.
constexpr const char* kBoltParam = "Bolt";
constexpr const char* kBoltReturnParam = "BoltReturn";
constexpr const char* kMagazineParam = "Magazine";
constexpr const char* kFireClip = "Fire";

std::string LocalText(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

eng::Input* EngineInput()
{
    eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? &engine->GetInput() : nullptr;
}

void PlayPitched(SoundId id, float pitch)
{
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlaySoundWithPitch(*sound, id, pitch);
}

void SetLocalY(ui::Node* node, float y)
{
    // Null is accepted so that callers can pass what a weak reference gives without testing it
    // first.
    if (node == nullptr) return;
    glm::vec3 p = node->Transform().LocalPosition();
    p.y = y;
    node->Transform().SetLocalPosition(p);
}

void SetLocalX(ui::Node* node, float x)
{
    if (node == nullptr) return;
    glm::vec3 p = node->Transform().LocalPosition();
    p.x = x;
    node->Transform().SetLocalPosition(p);
}

// Anchors at a point, the anchored x, and the node's turn about z (and x scale).
void Place(ui::Node* node, glm::vec2 anchor, float x, float zDegrees, float scaleX = 1.0f)
{
    if (node == nullptr) return;
    node->Transform().SetAnchors(anchor, anchor);
    // The anchored y is read and written back unchanged, so Mirror can move a widget to the other
    // side and keep the height it was built with.
    glm::vec2 p = node->Transform().AnchoredPosition();
    p.x = x;
    node->Transform().SetAnchoredPosition(p);
    node->Transform().SetLocalEulerZ(zDegrees);
    glm::vec3 s = node->Transform().LocalScale();
    s.x = scaleX;
    node->Transform().SetLocalScale(s);
}

// The bottom row stands above the banner's backing, which covers the bottom of the screen while a
// banner shows.
constexpr float kBannerClear = BannerBgForm::BACKING_HEIGHT + 20.0f;

}  // namespace

UIFireForm::UIFireForm() = default;

UIFireForm::~UIFireForm()
{
    // The timer and tween callbacks capture this form, so they have to be stopped before its
    // members go.
    CancelAllTimers();
    KillTweens();
}

// ---------------------------------------------------------------------------------------------
// Layout

void UIFireForm::OnBuild(ui::Node& root)
{
    SetIsNeedAnim(false);
    ui::Node& relay = L::AddStretched(root, "EventHandler");
    // The relay stretches over the form to receive the presses and drags that OnInit routes to the
    // gesture methods. It is the first child, so the controls are later siblings.
    relay.AddComponent<EmptyImage>();
    m_EventHandler = &relay.AddComponent<PointerEventHandler>();

    ui::Node& close = L::Add(root, "rect_Close", L::TOP_LEFT, {120.0f, 120.0f}, {50.0f, -100.0f});
    // The pivot sits on the left edge because Mirror flips this node with an x scale of -1.
    // Unmirrored, the 120 wide box covers 50 to 170 from the left border; flipped at -50 from the
    // right border, it covers 50 to 170 from that one.
    close.Transform().SetPivot({0.0f, 0.5f});
    m_btn_Close = &L::AddButton(close, "btn_Close", sn::ButtonBack, L::CENTRE, {120.0f, 120.0f}, {60.0f, 0.0f});
    m_rect_Close = &close;
    ui::Node& setting = L::Add(root, "rect_Setting", L::BOTTOM_RIGHT, {120.0f, 120.0f}, {-60.0f, kBannerClear + 60.0f});
    L::AddButton(setting, "btn_Setting", sn::ButtonSettings, L::CENTRE, {110.0f, 110.0f}, {0.0f, 0.0f});
    m_rect_Setting = &setting;
    ui::Node& mode = L::Add(root, "rect_FireMode", L::TOP_RIGHT, {260.0f, 90.0f}, {-77.0f, -100.0f});
    // The pivot sits on the right edge, so the panel grows inwards from x = -77. Mirror turns it
    // by 180 degrees about that same edge at x = 77 on the left, and it again grows inwards.
    mode.Transform().SetPivot({1.0f, 0.5f});
    L::AddImage(mode, sn::PanelDark).SetType(ui::Image::Type::Sliced);
    m_img_FireMode =
        &L::AddImage(L::Add(mode, "img_FireMode", L::CENTRE, {56.0f, 56.0f}, {-90.0f, 0.0f}), sn::BulletFull);
    m_txt_FireMode = &L::AddText(L::Add(mode, "txt_FireMode", L::CENTRE, {180.0f, 60.0f}, {30.0f, 0.0f}), 28);
    m_rect_FireMode = &mode;

    // The bullet column, left of the middle.
    ui::Node& column = L::Add(root, "rect_bullet", {0.0f, 0.5f}, {80.0f, 700.0f}, {79.0f, 0.0f});
    m_rect_bullet = &column;
    ui::Node& strip = L::Add(column, "trans_bulletParent", L::CENTRE, {80.0f, 0.0f});
    m_trans_bulletParent = &strip;
    // This icon is just the pattern for the column. OnInit hides it, and BuildIcons clones it into
    // the strip as often as the gun needs.
    ui::Node& icon = L::Add(strip, "BulletTemplate", L::CENTRE, {24.0f, 28.0f});
    ui::Node& bullet = L::AddStretched(icon, "obj_topBullet");
    L::AddImage(bullet, sn::BulletFull);
    ui::Node& shell = L::AddStretched(icon, "obj_BulletShell");
    L::AddImage(shell, sn::BulletEmpty);
    icon.AddComponent<UIFireBulletItem>().SetWidgets(&bullet, &shell);
    m_IconTemplate = &icon;
    ui::Node& countHolder = L::Add(column, "CountHolder", L::CENTRE, {160.0f, 50.0f});
    m_txt_bulletCount = &L::AddText(L::AddStretched(countHolder, "txt_bulletCount"), 32);

    ui::Text* label = nullptr;
    m_btn_Reload = &L::AddButton(root, "btn_Reload", sn::HudReload, L::BOTTOM_LEFT, {140.0f, 140.0f}, {120.0f, 260.0f},
                                 &label, 20);
    ui::Node& reloadHint = L::Add(root, "obj_Reload", L::CENTRE, {600.0f, 80.0f}, {0.0f, -300.0f});
    L::AddText(reloadHint, 44).SetText(LocalText(TextId::MagazineName));
    m_obj_Reload = &reloadHint;
    ui::Node& tapHint = L::Add(root, "obj_GuideClickFire", L::CENTRE, {800.0f, 80.0f}, {0.0f, -420.0f});
    L::AddText(tapHint, 44).SetText(LocalText(TextId::ClickTheScreenToFire));
    m_obj_GuideClickFire = &tapHint;
    // The hand and the arrow are children of one guide node, so Mirror flips and moves both by
    // changing the parent alone.
    ui::Node& guide = L::Add(root, "obj_GuidePullBolt", L::CENTRE, {200.0f, 400.0f}, {200.0f, 0.0f});
    ui::Node& hand = L::Add(guide, "trans_GuidePullBoltHand", L::CENTRE, {120.0f, 120.0f}, {0.0f, 100.0f});
    L::AddImage(hand, sn::TutorialHand);
    ui::Node& arrow = L::Add(guide, "trans_GuidePullBoltArraw", L::CENTRE, {90.0f, 90.0f}, {0.0f, 0.0f});
    m_ArrowImage = &L::AddImage(arrow, sn::IndicatorArrow);
    m_trans_GuidePullBoltHand = &hand;
    m_trans_GuidePullBoltArraw = &arrow;
    m_obj_GuidePullBolt = &guide;
    ui::Node& marker = L::Add(root, "obj_pointdown", L::CENTRE, {120.0f, 120.0f});
    m_img_pointdown = &L::AddImage(marker, sn::ReviveRing);
    m_obj_pointdown = &marker;
    m_btn_Flicker =
        &L::AddButton(root, "btn_Flicker", sn::ButtonBlue, L::BOTTOM, {220.0f, 90.0f}, {0.0f, kBannerClear + 45.0f});
}

// ---------------------------------------------------------------------------------------------
// Hooks

void UIFireForm::OnInit(const std::any& userData)
{
    UGuiForm::OnInit(userData);
    m_Icons.clear();
    // The template stays hidden; BuildIcons switches on the clones it uses one by one.
    NodeVisibility::SetActive(m_IconTemplate.Get(), false);
    if (ui::Button* b = m_btn_Close.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnCloseClick(); }, UISoundId::ui_button);
    if (ui::Button* b = m_btn_Reload.Get()) {
        UIExtension::AddClickListener(
            *b,
            [this] {
                // Reload does not look at the time since the last shot, so the wait for the fire
                // clip is made here. OnPointerUp makes the same check for the swipe.
                if (m_Reloading || m_SinceShot < m_FireClip) return;
                Reload(RELOAD_BUTTON);
            },
            UISoundId::ui_button);
    }
    if (ui::Button* b = m_btn_Flicker.Get()) {
        UIExtension::AddClickListener(
            *b,
            [this] {
                if (m_GunModel != nullptr) m_GunModel->ResetPartsDisplay();
            },
            UISoundId::ui_button);
    }
    if (PointerEventHandler* relay = m_EventHandler.Get()) {
        relay->ActionPointerDown = [this](ui::PointerEventData& e) { OnPointerDown(e.Position()); };
        relay->ActionBeginDrag = [this](ui::PointerEventData&) { OnBeginDrag(); };
        relay->ActionDrag = [this](ui::PointerEventData& e) { OnDrag(e.Position()); };
        relay->ActionEndDrag = [this](ui::PointerEventData&) { OnEndDrag(); };
        relay->ActionPointerUp = [this](ui::PointerEventData& e) { OnPointerUp(e.Position()); };
    }
}

float UIFireForm::SwipeThreshold() const
{
    // Half of the gestures are judged by this length, so a width of zero must not make it zero, or
    // a still finger could no longer count as a tap. A width of 1080 stands in then.
    const float width = CachedTransform().Transform().Size().x;
    return SWIPE_SHARE * (width > 0.0f ? width : 1080.0f);
}

void UIFireForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // Callbacks hold a weak pointer to this token and do nothing once it has expired. A new one
    // for each opening also expires those of the opening before, and it must exist before SetUp,
    // because Mirror already captures it.
    m_OpenToken = std::make_shared<int>(0);
    m_Procedure = nullptr;
    m_Gun = nullptr;
    // The data is expected as a list with the controller first and the gun second. The pointer
    // form of any_cast gives null on another type, so a short list or a wrong entry leaves the
    // member null instead of throwing.
    if (const auto* array = std::any_cast<std::vector<std::any>>(&userData)) {
        if (!array->empty()) {
            if (MainUIController* const* owner = std::any_cast<MainUIController*>(&(*array)[0])) m_Procedure = *owner;
        }
        if (array->size() > 1) {
            if (GunData* const* gun = std::any_cast<GunData*>(&(*array)[1])) m_Gun = *gun;
        }
    }
    m_Row = m_Gun != nullptr ? m_Gun->GunShopRow() : nullptr;
    // The close report is told from these: at a shutdown the tables are gone before the forms close.
    m_SemiAutoBolt = m_Row != nullptr && m_Row->IsSemiAutoBolt();
    m_TouchMagazine = m_Row != nullptr && m_Row->IsTouchMagazine();
    if (!m_NativeSwitch) m_NativeSwitch = std::make_unique<NativeToggleTimer>();
    const int bullets = m_Row != nullptr ? m_Row->FireBulletCount() : 0;
    // The column is capped at MAX_ICONS, while m_Loaded counts the real rounds, so the two can
    // differ for a large magazine.
    m_IconCount = std::min(MAX_ICONS, bullets);
    NodeVisibility::SetActive(m_trans_GuidePullBoltHand.Get(), false);
    NodeVisibility::SetActive(m_trans_GuidePullBoltArraw.Get(), false);
    if (ui::Node* arrow = m_trans_GuidePullBoltArraw.Get()) arrow->Transform().SetLocalEulerZ(0.0f);
    if (ui::Image* image = m_ArrowImage.Get()) image->SetAlpha(1.0f);
    NodeVisibility::SetActive(m_obj_pointdown.Get(), false);
    if (ui::Node* marker = m_obj_pointdown.Get()) marker->Transform().SetLocalScale(0.0f);
    if (ui::Image* image = m_img_pointdown.Get()) image->SetAlpha(1.0f);
    // Running tweens are stopped before the hand is put back at 100; a loop still alive would move
    // it away again on its next step.
    KillTweens();
    SetLocalY(m_trans_GuidePullBoltHand.Get(), 100.0f);
    SetUp();
    if (m_GunModel != nullptr) m_GunModel->ResetPartsDisplay();
    m_ReloadCounts.clear();
    m_Pulls = m_Shots = m_Guides = m_Turns = 0;
    m_OpenTime = GameUtility::GetNowMilliseconds();
}

void UIFireForm::SetUp()
{
    GunModelComponent* models = GameManager::GunModel();
    m_GunModel = models != nullptr && m_Gun != nullptr ? models->GetGunModel(m_Gun->GetGunId()) : nullptr;
    if (m_GunModel != nullptr && m_Row != nullptr) {
        m_GunModel->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // The gun's type number is part of the clip name, so type 2 looks up PullBolt2 and
        // BoltReturn2. The lengths found here time the bolt and magazine steps later on.
        const std::string bolt = std::to_string(m_Row->PullBoltType());
        m_FireClip = ClipLength(kFireClip);
        m_PullClip = ClipLength("PullBolt" + bolt);
        m_ReturnClip = ClipLength("BoltReturn" + bolt);
        m_MagazineClip = ClipLength(std::string(kMagazineParam) + std::to_string(m_Row->RemagazineType()));
    }
    // The form starts as if the last shot had just finished, so the first tap need not wait for a
    // fire clip.
    m_SinceShot = m_FireClip;
    const ShopCameraEntity* shop = models != nullptr ? models->ShopCamera() : nullptr;
    m_GunParent = shop != nullptr ? shop->GetGunParent(UIFormId::UIFireForm) : nullptr;
    NodeVisibility::SetActive(m_obj_GuideClickFire.Get(), true);
    NodeVisibility::SetActive(m_obj_Reload.Get(), false);
    m_Side = 1.0f;
    m_TiltLatch = false;
    // The last opening may have ended in the turned layout, so the upright one is set whatever it
    // was. The gun parent has to be known by now, since Mirror turns it too.
    Mirror(false);
    m_Turns = 0;
    ResetStrip();
    BuildIcons();
    m_BlockedTaps = 0;
    if (m_Procedure != nullptr) m_Procedure->CloseForm(UIFormId::UITopCoinForm);
    if (eng::Input* input = EngineInput()) {
        input->SetGyroEnabled(true);
        input->SetGyroUpdateInterval(0.1f);
    }
    CancelBoltTimers();
    // Bolt state is cleared only after its timers are cancelled, so none of them can change a flag
    // for the new session.
    m_ChamberPending = m_GuideShown = m_CasePending = m_BoltNeeded = m_BoltCycling = false;
    const bool semi = m_Row != nullptr && m_Row->IsSemiAutoBolt();
    if (ui::Text* text = m_txt_FireMode.Get())
        text->SetText(LocalText(semi ? TextId::SemiAutomatic : TextId::BoltAction));
    if (ui::Image* image = m_img_FireMode.Get())
        image->SetSpriteName(std::string(semi ? sn::BulletEmpty : sn::BulletFull));
}

// Gives a clip's length from the animator under the gun model. When it cannot be found, the fire
// clip falls back to DEFAULT_FIRE_CLIP, which keeps a pause between shots, and other clips count
// as 0, which makes their timers fire without that wait.
float UIFireForm::ClipLength(const std::string& name) const
{
    const eng::Animator* animator =
        m_GunModel != nullptr ? m_GunModel->gameObject().GetComponentInChildren<eng::Animator>() : nullptr;
    const std::optional<float> length = animator != nullptr ? animator->ClipLength(name) : std::nullopt;
    return length.value_or(name == kFireClip ? DEFAULT_FIRE_CLIP : 0.0f);
}

void UIFireForm::SetAnimBool(const char* name, bool value)
{
    if (m_GunModel == nullptr) return;
    if (eng::Animator* animator = m_GunModel->gameObject().GetComponentInChildren<eng::Animator>())
        animator->SetBool(name, value);
}

void UIFireForm::SetAnimInt(const char* name, int value)
{
    if (m_GunModel == nullptr) return;
    if (eng::Animator* animator = m_GunModel->gameObject().GetComponentInChildren<eng::Animator>()) {
        animator->SetInteger(name, value);
    }
}

// Puts the strip back in place and ends any reload. SetUp uses it for a clean start, and
// RefillTick calls it when the magazine is full, which also cancels the repeating timer that
// RefillTick runs on.
void UIFireForm::ResetStrip()
{
    if (ui::Node* strip = m_trans_bulletParent.Get()) {
        if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(strip);
        NodeVisibility::ResetLocal(*strip);
    }
    GameUtility::CancelTimer(m_RefillTimer);
    m_RefillTimer.reset();
    m_Empty = false;
    m_Reloading = false;
}

// The text itself is stretched inside a holder, so the holder is the node to move when the label
// is placed.
ui::Node* UIFireForm::CountLabelParent() const
{
    return m_txt_bulletCount ? m_txt_bulletCount->GetNode().Parent() : nullptr;
}

// Fills the magazine and lays out one icon for each round, up to the cap. Clones are kept between
// openings: the list grows when a gun needs more icons, and the surplus is hidden when it needs
// fewer.
void UIFireForm::BuildIcons()
{
    m_Loaded = m_Row != nullptr ? m_Row->FireBulletCount() : 0;
    ui::Node* strip = m_trans_bulletParent.Get();
    ui::Node* templ = m_IconTemplate.Get();
    while (strip != nullptr && templ != nullptr && static_cast<int>(m_Icons.size()) < m_IconCount) {
        ui::Node& copy = templ->CloneInto(*strip);
        copy.SetName("Bullet" + std::to_string(m_Icons.size()));
        m_Icons.push_back(copy.GetComponent<UIFireBulletItem>());
    }
    for (std::size_t j = 0; j < m_Icons.size(); ++j) {
        ui::Node& node = m_Icons[j]->GetNode();
        const bool used = static_cast<int>(j) < m_IconCount;
        NodeVisibility::SetActive(&node, used);
        if (!used) continue;
        // The start height grows with the number of icons: five of them put icon 0 at 15 * (5 + 2)
        // = 105, and each next one is ICON_SPACING further along.
        node.Transform().SetLocalPosition(
            {0.0f, 15.0f * static_cast<float>(m_IconCount + 2) + ICON_SPACING * static_cast<float>(j), 0.0f});
        m_Icons[j]->Show(true, false);
    }
    if (ui::Node* label = CountLabelParent(); label != nullptr && m_IconCount > 0) {
        // The last icon in use is taken as the lowest, and the count label hangs a fixed distance
        // below it, so the label follows the column's length.
        const float lowest =
            m_Icons[static_cast<std::size_t>(m_IconCount - 1)]->GetNode().Transform().LocalPosition().y;
        SetLocalY(label, lowest - LABEL_BELOW_LOWEST);
    }
    RefreshCount();
}

void UIFireForm::RefreshCount()
{
    if (ui::Text* text = m_txt_bulletCount.Get()) {
        if (const fw::LocalizationComponent* localization = GameManager::Localization()) {
            text->SetText(LocalizationExtension::GetString(*localization, TextId::Mul, m_Loaded));
        }
    }
}

// Rounds are counted from the end of the list. With 5 icons, 3 rounds left and a case pending,
// icons 4, 3 and 2 show bullets, icon 1 shows the spent case and icon 0 is blank.
void UIFireForm::RedrawColumn()
{
    for (int i = 0; i < m_IconCount; ++i) {
        m_Icons[static_cast<std::size_t>(m_IconCount - 1 - i)]->Show(i < m_Loaded, i == m_Loaded && m_CasePending);
    }
}

// ---------------------------------------------------------------------------------------------
// Gestures

void UIFireForm::OnPointerDown(glm::vec2 position)
{
    // Later drag and release positions are measured from this point, not from the previous event.
    m_DownPosition = position;
    if (ui::Node* marker = m_obj_pointdown.Get()) {
        marker->Transform().SetWorldPosition({position.x, position.y, 0.0f});
        marker->Transform().SetLocalScale(0.0f);
        if (ui::Image* image = m_img_pointdown.Get()) image->SetAlpha(1.0f);
        NodeVisibility::SetActive(marker, true);
        if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
            // Both tweens below are targeted at the marker, even the one that fades the image, so
            // one KillTarget on the marker stops the pair.
            tweens->KillTarget(marker);
            const ui::WeakRef<ui::Node> ref(marker);
            tweens
                ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(0.0f); },
                         [ref](glm::vec3 s) {
                             if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                         },
                         glm::vec3(1.5f), 0.8f)
                .SetLoops(-1)
                .SetTarget(marker);
            const ui::WeakRef<ui::Image> image(m_img_pointdown.Get());
            tweens
                ->ToFloat([image] { return image ? image->Alpha() : 0.0f; },
                          [image](float a) {
                              if (ui::Image* i = image.Get()) i->SetAlpha(a);
                          },
                          0.1f, 0.8f)
                .SetLoops(-1)
                .SetTarget(marker);
        }
    }
    NodeVisibility::SetActive(m_obj_GuideClickFire.Get(), false);
    if (tween::TweenManager* tweens = tween::TweenManager::Current(); tweens != nullptr && m_ArrowImage) {
        tweens->KillTarget(m_ArrowImage.Get());
    }
}

// A drag is no tap, so the press marker disappears at once instead of playing to its end.
void UIFireForm::OnBeginDrag()
{
    if (ui::Node* marker = m_obj_pointdown.Get()) {
        if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(marker);
        NodeVisibility::SetActive(marker, false);
        marker->Transform().SetLocalScale(0.0f);
    }
}

void UIFireForm::OnDrag(glm::vec2 position)
{
    // Nothing is accepted while a reload, a bolt cycle or the fire clip runs. PullBolt sets
    // m_BoltCycling, so the next drag events of the same swipe stop here and do not restart the
    // bolt.
    if (m_Reloading || m_BoltCycling || m_SinceShot < m_FireClip) return;
    const glm::vec2 d = position - m_DownPosition;
    const float t = SwipeThreshold();
    ui::Node* arrow = m_trans_GuidePullBoltArraw.Get();
    // The bolt moves during the drag, as soon as a mainly vertical swipe passes the threshold in
    // negative y. With a threshold of 200, a move of (50, -250) pulls it, while (50, -150) is
    // still too short.
    if (std::abs(d.x) < std::abs(d.y) && d.y < -t) {
        if (arrow != nullptr) {
            arrow->Transform().SetWorldPosition({m_DownPosition.x, m_DownPosition.y, 0.0f});
            arrow->Transform().SetLocalEulerZ(0.0f);
            NodeVisibility::SetActive(arrow, true);
        }
        PullBolt();
    } else if (std::abs(d.x) > std::abs(d.y) && d.x * m_Side < 0.0f && std::abs(d.x) > t) {
        // A sideways swipe just shows the arrow here; the reload itself waits for the release in
        // OnPointerUp.
        if (arrow != nullptr) {
            arrow->Transform().SetWorldPosition({m_DownPosition.x, m_DownPosition.y, 0.0f});
            arrow->Transform().SetLocalEulerZ(-90.0f);
            NodeVisibility::SetActive(arrow, true);
        }
    }
}

void UIFireForm::OnEndDrag()
{
    NodeVisibility::SetActive(m_trans_GuidePullBoltHand.Get(), false);
    NodeVisibility::SetActive(m_trans_GuidePullBoltArraw.Get(), false);
    if (ui::Node* arrow = m_trans_GuidePullBoltArraw.Get()) arrow->Transform().SetLocalEulerZ(0.0f);
    if (ui::Image* image = m_ArrowImage.Get()) image->SetAlpha(1.0f);
}

void UIFireForm::OnPointerUp(glm::vec2 position)
{
    if (ui::Node* marker = m_obj_pointdown.Get()) {
        if (tween::TweenManager* tweens = tween::TweenManager::Current(); tweens != nullptr) {
            tweens->KillTarget(marker);
            // The marker grows on from its present size to 1.5 at a steady pace, so the time
            // depends on what is left: from 0.9 it takes (1.5 - 0.9) * 0.5 = 0.3 seconds, from 0
            // it takes 0.75. A size beyond 1.5 gives 0, not a negative time.
            const float scale = marker->Transform().LocalScale().x;
            const ui::WeakRef<ui::Node> ref(marker);
            tweens
                ->ToVec3([ref] { return ref ? ref->Transform().LocalScale() : glm::vec3(0.0f); },
                         [ref](glm::vec3 s) {
                             if (ui::Node* n = ref.Get()) n->Transform().SetLocalScale(s);
                         },
                         glm::vec3(1.5f), std::max(0.0f, (1.5f - scale) * 0.5f))
                .OnComplete([ref] {
                    if (ui::Node* n = ref.Get()) {
                        n->SetActive(false);
                        n->Transform().SetLocalScale(0.0f);
                    }
                })
                .SetTarget(marker);
        } else {
            NodeVisibility::SetActive(marker, false);
        }
    }
    if (m_Reloading || m_BoltCycling || m_SinceShot < m_FireClip) return;
    const glm::vec2 d = position - m_DownPosition;
    const float t = SwipeThreshold();
    // This swipe belongs to the bolt and is handled in OnDrag.
    if (std::abs(d.x) < std::abs(d.y) && d.y < -t) return;
    // The product with m_Side makes the reload swipe follow the layout: it goes towards negative x
    // when m_Side is 1 and towards positive x when it is -1. A move that is neither this swipe nor
    // short on both axes does nothing.
    if (std::abs(d.x) > std::abs(d.y) && d.x * m_Side < 0.0f && std::abs(d.x) > t) {
        Reload(RELOAD_SWIPE);
    } else if (std::abs(d.x) < t && std::abs(d.y) < t) {
        Tap();
    }
}

// ---------------------------------------------------------------------------------------------
// Firing

void UIFireForm::Tap()
{
    if (m_SinceShot < m_FireClip || m_Reloading || m_Empty) return;
    // The gun cannot fire before the bolt is pulled. Such taps are counted, and the third one in a
    // row brings up the guide and starts the count again.
    if (m_BoltNeeded) {
        ++m_BlockedTaps;
        if (m_BlockedTaps > 2) {
            ShowBoltGuide();
            m_BlockedTaps = 0;
        }
        return;
    }
    if (m_BoltCycling) return;
    if (m_Row != nullptr && m_Row->IsSemiAutoBolt()) {
        // A semi-automatic gun throws its case with the shot, so no case is left pending and the
        // next tap can fire once the fire clip is over.
        Shot();
        SpendBullet();
        if (m_GunModel != nullptr) m_GunModel->PlayActionTween(m_Side);
        m_BoltNeeded = false;
    } else {
        Shot();
        // The flag has to be set before SpendBullet, whose RedrawColumn reads it to draw the spent
        // case in the place of the round just fired.
        m_CasePending = true;
        // A gun that may fire straight after a reload can get here with this flag still set. Left
        // on, it would make the next pull count as chambering, and the fired case would stay in.
        m_ChamberPending = false;
        SpendBullet();
        m_BoltNeeded = true;
    }
}

void UIFireForm::Shot()
{
    // Tap calls SpendBullet after this method, so the count reported here still includes the round
    // being fired.
    const int before = m_Loaded;
    if (m_GunModel != nullptr) m_GunModel->PlayFire();
    SetAnimBool(kFireParam, true);
    m_FireOn = true;
    Haptics::Medium();
    if (m_NativeSwitch) m_NativeSwitch->HoldOn(SWITCH_HOLD);
    // Restarting this clock locks firing, swipes and the reload button for one fire clip; OnUpdate
    // moves it on and then switches the Fire parameter off.
    m_SinceShot = 0.0f;
    ++m_Shots;
    AnalyticsEvents::Instance().FireFormFire(before, m_Row != nullptr && m_Row->IsSemiAutoBolt());
}

void UIFireForm::SpendBullet()
{
    --m_Loaded;
    RefreshCount();
    // An empty magazine blocks Tap through m_Empty, and the reload hint waits in OnUpdate until
    // the last shot has played out.
    if (m_Loaded <= 0) {
        NodeVisibility::SetActive(m_obj_GuideClickFire.Get(), false);
        m_Empty = true;
    }
    RedrawColumn();
}

void UIFireForm::ShowBoltGuide()
{
    // The guide is started and counted once; m_GuideShown stays set until HideBoltGuide clears it,
    // so further blocked taps do not restart the hand.
    if (m_GuideShown) return;
    m_GuideShown = true;
    ++m_Guides;
    ui::Node* hand = m_trans_GuidePullBoltHand.Get();
    ui::Node* arrow = m_trans_GuidePullBoltArraw.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens != nullptr && hand != nullptr) tweens->KillTarget(hand);
    SetLocalY(hand, 100.0f);
    NodeVisibility::SetActive(hand, true);
    NodeVisibility::SetActive(arrow, true);
    if (arrow != nullptr) {
        arrow->Transform().SetLocalEulerZ(0.0f);
        arrow->Transform().SetLocalPosition({1.0f, 1.0f, 1.0f});
    }
    if (ui::Image* image = m_ArrowImage.Get()) image->SetAlpha(1.0f);
    if (tweens == nullptr || hand == nullptr) return;
    const ui::WeakRef<ui::Node> ref(hand);
    tweens
        ->ToFloat([ref] { return ref ? ref->Transform().LocalPosition().y : 0.0f; },
                  [ref](float y) { SetLocalY(ref.Get(), y); }, -180.0f, 1.0f)
        .SetLoops(-1)
        .SetTarget(hand);
}

// Stops the looping hand before moving it back to 100, where the next guide starts from.
void UIFireForm::HideBoltGuide()
{
    m_GuideShown = false;
    ui::Node* hand = m_trans_GuidePullBoltHand.Get();
    if (tween::TweenManager* tweens = tween::TweenManager::Current(); tweens != nullptr && hand != nullptr) {
        tweens->KillTarget(hand);
    }
    NodeVisibility::SetActive(hand, false);
    NodeVisibility::SetActive(m_trans_GuidePullBoltArraw.Get(), false);
    SetLocalY(hand, 100.0f);
}

// Runs an action later, but only if the opening that asked for it is still the current one.
// Without a timer component the action is dropped and null is returned.
std::shared_ptr<TimerTask> UIFireForm::After(float seconds, std::function<void()> action)
{
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return nullptr;
    const std::weak_ptr<int> open = m_OpenToken;
    return timers->AddTimer(seconds, [open, action = std::move(action)] {
        if (!open.expired()) action();
    });
}

// Plays one bolt cycle: pull, short pause, return. With a pull clip of 0.4 and a return clip of
// 0.3 seconds, the return starts at 0.4 plus BOLT_RETURN_DELAY and the cycle ends 0.3 later. Eject
// falls within the pull, at EJECT_SHARE of its length.
void UIFireForm::PullBolt()
{
    // The need for a pull is met at once, but Tap stays blocked by m_BoltCycling until the end
    // timer fires.
    m_BoltNeeded = false;
    m_BoltCycling = true;
    PlayPitched(SoundId::cock_01, 1.2f);
    SetAnimInt(kBoltParam, m_Row != nullptr ? m_Row->PullBoltType() : 0);
    if (m_GuideShown) HideBoltGuide();
    GameUtility::CancelTimer(m_BoltReturnTimer);
    GameUtility::CancelTimer(m_BoltEndTimer);
    m_BoltReturnTimer = After(m_PullClip + BOLT_RETURN_DELAY, [this] {
        PlayPitched(SoundId::cock_02, 1.2f);
        SetAnimBool(kBoltReturnParam, true);
        SetAnimInt(kBoltParam, -1);
    });
    m_BoltEndTimer = After(m_PullClip + BOLT_RETURN_DELAY + m_ReturnClip, [this] {
        m_BoltCycling = false;
        SetAnimBool(kBoltReturnParam, false);
    });
    m_BlockedTaps = 0;
    if (m_ChamberPending) {
        // The first pull after a reload only chambers a round.
        m_ChamberPending = false;
        // Leaving here skips Eject, so a chambering pull throws nothing out and is not counted in
        // m_Pulls.
        return;
    }
    GameUtility::CancelTimer(m_BoltOpenTimer);
    m_BoltOpenTimer = After(EJECT_SHARE * m_PullClip, [this] { Eject(); });
}

// Decides what leaves the chamber when the bolt opens. After a shot it is the spent case, whose
// round is already off the count. Without one it is a live round, which is spent unfired. With
// neither, nothing leaves, but the pull is still counted.
void UIFireForm::Eject()
{
    if (m_CasePending) {
        if (m_GunModel != nullptr) m_GunModel->PlayActionTween(m_Side);
        // The fired round's icon, when the column has one for it.
        if (m_Loaded >= 0 && m_Loaded < m_IconCount) {
            // SpendBullet has already lowered the count, so m_Loaded itself points at the fired
            // round: with 5 icons and 3 rounds left this is icon 5 - 1 - 3 = 1, the one
            // RedrawColumn drew as a shell.
            m_Icons[static_cast<std::size_t>(m_IconCount - 1 - m_Loaded)]->Show(false, false);
        }
        m_CasePending = false;
    } else if (m_Loaded > 0) {
        SpendBullet();
        if (m_GunModel != nullptr) m_GunModel->PlayActionReturnTween(m_Side);
    }
    ++m_Pulls;
    AnalyticsEvents::Instance().FireFormPullBolt(m_Loaded, m_Row != nullptr && m_Row->IsSemiAutoBolt());
}

// Starts a refill and counts it under the way it was asked for. The gun side runs on timers,
// either a magazine change or rounds fed through an open bolt, while the icon strip slides out, is
// blanked, slides back and is filled by RefillTick. A call is ignored when the column is full, a
// reload or bolt cycle is running, or there is no gun row.
void UIFireForm::Reload(int way)
{
    // No reload while the bolt cycles: its eject would land on the refill.
    if (m_Loaded >= m_IconCount || m_Reloading || m_BoltCycling || m_Row == nullptr) return;
    const int bullets = m_Row->FireBulletCount();
    if (m_Row->IsTouchMagazine()) {
        SetAnimInt(kMagazineParam, m_Row->RemagazineType());
        GameUtility::CancelTimer(m_MagazineTimer);
        m_MagazineTimer = After(m_MagazineClip, [this] { SetAnimInt(kMagazineParam, -1); });
    } else {
        PlayPitched(SoundId::cock_01, 1.0f);
        SetAnimInt(kBoltParam, m_Row->PullBoltType());
        // The bolt counts as cycling from its opening until the return clip after the last round
        // has ended, so no pull or shot can fall into the feeding.
        m_BoltCycling = true;
        GameUtility::CancelTimer(m_BoltOpenTimer);
        m_BoltOpenTimer = After(m_PullClip, [this, bullets] {
            const std::weak_ptr<int> open = m_OpenToken;
            // The model calls this when its reload is done, not through After, so it checks the
            // token itself. Without a model it is called directly, and the bolt still closes.
            auto close = [this, open] {
                if (open.expired()) return;
                PlayPitched(SoundId::cock_02, 1.0f);
                SetAnimBool(kBoltReturnParam, true);
                SetAnimInt(kBoltParam, -1);
                GameUtility::CancelTimer(m_BoltEndTimer);
                m_BoltEndTimer = After(m_ReturnClip, [this] {
                    m_BoltCycling = false;
                    SetAnimBool(kBoltReturnParam, false);
                });
            };
            if (m_GunModel != nullptr) {
                m_GunModel->PlayReload(bullets, BULLET_INTERVAL, close);
            } else {
                close();
            }
        });
    }
    // Guns fed through the open bolt have just had it closed by the reload, so a manual one can
    // fire at once. Semi-automatic guns and those with a magazine change need a pull first.
    m_BoltNeeded = m_Row->IsSemiAutoBolt() || m_Row->IsTouchMagazine();
    // A case still waiting from the last shot is dropped here; otherwise the next pull would throw
    // it after the refill.
    m_CasePending = false;
    // Clearing this also keeps OnUpdate from showing the reload hint again while m_Loaded stands
    // at 0 during the refill.
    m_Empty = false;
    m_Reloading = true;
    m_ChamberPending = true;
    ui::Node* strip = m_trans_bulletParent.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (strip != nullptr && tweens != nullptr) {
        const ui::WeakRef<ui::Node> ref(strip);
        const std::weak_ptr<int> open = m_OpenToken;
        const auto slide = [ref](float x, float time) {
            return tween::TweenManager::Current()->ToFloat(
                [ref] { return ref ? ref->Transform().LocalPosition().x : 0.0f; },
                [ref](float v) { SetLocalX(ref.Get(), v); }, x, time);
        };
        slide(STRIP_OUT_X, STRIP_SLIDE_TIME)
            .OnComplete([this, open, slide, strip] {
                if (open.expired()) return;
                // The rounds go to zero while the strip is out of place, so the icons are blanked
                // before it slides back in.
                m_Loaded = 0;
                RefreshCount();
                for (UIFireBulletItem* icon : m_Icons) icon->Show(false, false);
                slide(0.0f, STRIP_SLIDE_TIME)
                    .OnComplete([this, open] {
                        if (open.expired() || GameManager::Timer() == nullptr) return;
                        GameUtility::CancelTimer(m_RefillTimer);
                        const std::weak_ptr<int> still = m_OpenToken;
                        // The timer repeats and adds one round at each tick. RefillTick stops it
                        // through ResetStrip, so its handle has to be kept in m_RefillTimer.
                        m_RefillTimer = GameManager::Timer()->AddTimer(
                            BULLET_INTERVAL,
                            [this, still] {
                                if (!still.expired()) RefillTick();
                            },
                            nullptr, true);
                    })
                    .SetTarget(strip);
            })
            .SetTarget(strip);
    }
    NodeVisibility::SetActive(m_obj_Reload.Get(), false);
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlaySound(*sound, SoundId::Reload_fire);
    const auto it =
        std::find_if(m_ReloadCounts.begin(), m_ReloadCounts.end(), [way](const auto& e) { return e.first == way; });
    if (it != m_ReloadCounts.end()) {
        ++it->second;
    } else {
        m_ReloadCounts.emplace_back(way, 1);
    }
    // The count drops to 0 only after the strip has slid out, so this reports the rounds that were
    // left when the reload began.
    AnalyticsEvents::Instance().FireFormReload(way, m_Loaded, m_Row->IsTouchMagazine());
}

// Adds one round per tick, from the end of the icon list backwards. Five rounds light icons 4, 3,
// 2, 1 and 0, and the sixth tick finds the magazine full and ends the reload, so firing stays
// locked for one interval after the last round.
void UIFireForm::RefillTick()
{
    const int bullets = m_Row != nullptr ? m_Row->FireBulletCount() : 0;
    if (m_Loaded >= bullets) {
        ResetStrip();
        return;
    }
    // Rounds beyond the cap have no icon of their own; they light the last one again while the
    // count label goes on rising.
    const int icon = std::min(m_Loaded, MAX_ICONS - 1);
    if (icon < m_IconCount) m_Icons[static_cast<std::size_t>(m_IconCount - 1 - icon)]->Show(true, false);
    ++m_Loaded;
    RefreshCount();
}

// ---------------------------------------------------------------------------------------------
// Every frame, layout, close

void UIFireForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
    m_SinceShot += elapseSeconds;
    if (m_SinceShot >= m_FireClip) {
        // m_FireOn lets the parameter be switched off once per shot instead of on each frame.
        if (m_FireOn) {
            SetAnimBool(kFireParam, false);
            m_FireOn = false;
        }
        if (m_Loaded <= 0 && m_Empty) NodeVisibility::SetActive(m_obj_Reload.Get(), true);
    }
    const eng::Input* input = EngineInput();
    // The rest of the method reads the motion sensor, so it is skipped without an input or with
    // the gyro off.
    if (input == nullptr || !input->GyroEnabled()) return;
    const glm::vec3 g = input->GyroGravity();
    const int o = input->DeviceOrientation();
    // Gravity lies almost wholly along the x axis here, so the device stands on its side. The
    // layout turns only when the reported orientation is also the opposite of the present side,
    // which keeps it from turning again on each frame.
    if (g.y > -0.2f && g.y < 0.2f && std::abs(g.x) > 0.9f) {
        if (m_Side > 0.0f && o == eng::Input::kLandscapeRight) {
            Mirror(true);
            ++m_Turns;
        } else if (m_Side < 0.0f && o == eng::Input::kLandscapeLeft) {
            Mirror(false);
            ++m_Turns;
        }
    }
    if (m_Row != nullptr && m_Row->IsTouchMagazine()) {
        // Two limits keep a shaky hand from reloading repeatedly: a tilt to -0.95 reloads once,
        // going back to -0.7 changes nothing, and only rising above -0.3 arms it again.
        if (!m_TiltLatch && g.y <= -0.9f) {
            Reload(RELOAD_TILT);
            // The latch is set even if Reload turned the request down, so a full magazine is not
            // asked again on each frame of the same tilt.
            m_TiltLatch = true;
        } else if (m_TiltLatch && g.y > -0.3f) {
            m_TiltLatch = false;
        }
    }
}

// Switches between the upright layout and the one turned by half a circle. The gun's parent and
// the background turn over 0.2 seconds, while the widgets jump at once to the opposite anchors
// with the sign of x reversed. It does not compare with the present side, so it can also be called
// to restore a layout.
void UIFireForm::Mirror(bool mirrored)
{
    const float angle = mirrored ? 180.0f : 0.0f;
    if (m_GunParent != nullptr) {
        if (tween::TweenManager* tweens = tween::TweenManager::Current()) {
            eng::Transform* parent = m_GunParent;
            tweens->KillTarget(parent);
            const std::weak_ptr<int> open = m_OpenToken;
            tweens
                ->ToQuat([parent] { return parent->LocalRotation(); },
                         [parent, open](glm::quat q) {
                             // The gun's parent comes from the shop camera, not from this form, so
                             // a tween that outlives the opening must not turn it.
                             if (!open.expired()) parent->SetLocalRotation(q);
                         },
                         glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)), 0.2f)
                .SetTarget(parent);
        }
    }
    if (GunModelComponent* models = GameManager::GunModel()) models->RotateFireBackground(!mirrored, 0.2f);
    if (mirrored) {
        // The x scale of -1 makes the button reach inwards from the right border and turns its
        // picture the other way.
        Place(m_rect_Close.Get(), {1.0f, 1.0f}, -50.0f, 0.0f, -1.0f);
        Place(m_rect_Setting.Get(), {0.0f, 0.0f}, 60.0f, 0.0f);
        Place(m_rect_FireMode.Get(), {0.0f, 1.0f}, 77.0f, 180.0f);
        Place(m_rect_bullet.Get(), {1.0f, 0.5f}, -79.0f, 180.0f);
        if (ui::Node* guide = m_obj_GuidePullBolt.Get()) {
            // Turned about its up axis: the flat guide mirrors left to right.
            guide->Transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
            SetLocalX(guide, -200.0f);
        }
    } else {
        Place(m_rect_Close.Get(), {0.0f, 1.0f}, 50.0f, 0.0f, 1.0f);
        Place(m_rect_Setting.Get(), {1.0f, 0.0f}, -60.0f, 0.0f);
        Place(m_rect_FireMode.Get(), {1.0f, 1.0f}, -77.0f, 0.0f);
        Place(m_rect_bullet.Get(), {0.0f, 0.5f}, 79.0f, 0.0f);
        if (ui::Node* guide = m_obj_GuidePullBolt.Get()) {
            guide->Transform().SetLocalScale(1.0f);
            SetLocalX(guide, 200.0f);
        }
    }
    // The sign is used by the reload swipe and by the model's case and round tweens, so both
    // follow the new layout from here on.
    m_Side = mirrored ? -1.0f : 1.0f;
}

// m_BoltOpenTimer serves two steps, the eject of a pull and the feeding of a reload, so cancelling
// it stops whichever is waiting.
void UIFireForm::CancelBoltTimers()
{
    GameUtility::CancelTimer(m_BoltOpenTimer);
    GameUtility::CancelTimer(m_BoltReturnTimer);
    GameUtility::CancelTimer(m_BoltEndTimer);
    m_BoltOpenTimer.reset();
    m_BoltReturnTimer.reset();
    m_BoltEndTimer.reset();
}

void UIFireForm::CancelAllTimers()
{
    CancelBoltTimers();
    GameUtility::CancelTimer(m_RefillTimer);
    GameUtility::CancelTimer(m_MagazineTimer);
    m_RefillTimer.reset();
    m_MagazineTimer.reset();
}

// The marker's fade and the refill's slides are targeted at their nodes, so killing by node covers
// them as well. The gun's parent is included because Mirror animates it.
void UIFireForm::KillTweens()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (tweens == nullptr) return;
    for (ui::Node* node : {m_trans_bulletParent.Get(), m_obj_pointdown.Get(), m_trans_GuidePullBoltHand.Get()}) {
        if (node != nullptr) tweens->KillTarget(node);
    }
    if (m_ArrowImage) tweens->KillTarget(m_ArrowImage.Get());
    if (m_GunParent != nullptr) tweens->KillTarget(m_GunParent);
}

// Lists the reloads by way, in the order each way was first used: two of way 1 and one of way 3
// give reloads[1:2][3:1].
std::string UIFireForm::GetReloadText() const
{
    std::string text = "reloads";
    for (const auto& [way, count] : m_ReloadCounts)
        text += "[" + std::to_string(way) + ":" + std::to_string(count) + "]";
    return text;
}

void UIFireForm::OnCloseClick()
{
    MainUIController* navigator = m_Procedure;
    // The gun's id is -1 when the form was opened without a gun, and it is passed on like that.
    const int gunId = m_Gun != nullptr ? m_Gun->GetGunId() : -1;
    if (navigator != nullptr) {
        navigator->OpenForm(UIFormId::UITopCoinForm, navigator);
        navigator->OpenForm(UIFormId::UIRefitGunForm, std::vector<std::any>{gunId, navigator});
    }
    if (GunModelComponent* models = GameManager::GunModel()) models->ShowRefitGunView(gunId, {});
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayMusic(*sound, MusicId::bgm_shop);
    Close();
}

// Ends the session whether the player left or the game shuts down. The clean-up comes first; the
// report at the end uses counters and flags that the clean-up does not touch, so they must keep
// their values until then.
void UIFireForm::OnClose(bool isShutdown, const std::any& userData)
{
    UGuiForm::OnClose(isShutdown, userData);
    if (m_Procedure != nullptr) m_Procedure->ForgetForm(UIFormId::UIFireForm);
    if (m_GunModel != nullptr) {
        m_GunModel->ClearShellCases();
        m_GunModel->ClearReloadRounds();
    }
    if (eng::Input* input = EngineInput()) input->SetGyroEnabled(false);
    CancelAllTimers();
    KillTweens();
    m_ChamberPending = m_GuideShown = m_CasePending = m_BoltNeeded = m_BoltCycling = false;
    m_Reloading = false;
    // From here on the weak pointers held by callbacks have expired, which covers the ones the
    // model holds and that no timer or tween cancel can reach.
    m_OpenToken.reset();
    m_Procedure = nullptr;
    if (m_NativeSwitch) m_NativeSwitch->SwitchOff();
    // The times are in milliseconds, so an opening of 2500 is reported as 2.5 seconds.
    const double seconds = (GameUtility::GetNowMilliseconds() - m_OpenTime) / 1000.0;
    AnalyticsEvents::Instance().CloseFireForm(m_SemiAutoBolt, m_TouchMagazine, m_Loaded, GetReloadText(), m_Pulls,
                                              m_Shots, m_Guides, m_Turns, seconds, isShutdown);
    m_Row = nullptr;
}

}  // namespace game
