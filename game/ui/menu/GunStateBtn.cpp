/*
 * Turns an item's ownership and cost into one button look and at most one click action. Refresh
 * picks the component or gun path, each of which looks up state and cost and hands ApplyState
 * three ready actions for video, coins and equipping. ApplyState keeps the one that fits, then
 * sets the texts, listener and style nodes. Video and coin payments end in the same completion
 * method, so unlocking is written once per item kind. Actions carry the ids and price of the
 * refresh that built them.
 */
#include "game/ui/menu/GunStateBtn.h"

#include <vector>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/events/ItemUnlockEventArgs.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/AdSceneNames.h"
#include "game/services/AnalyticsEvents.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/RewardedAdOffer.h"
#include "game/ui/menu/GunUnlockPopUp.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Both constants hold the same text but serve different calls: this one goes with opening the coin
// form, the next with an unlock.
constexpr std::string_view kCoinPlace = "refit_state_button";
constexpr std::string_view kUnlockPlace = "refit_state_button";

std::string Text(TextId id)
{
    const fw::LocalizationComponent* localization = GameManager::Localization();
    return localization != nullptr ? LocalizationExtension::GetString(*localization, id) : std::string();
}

void FireUnlocked(int id, UnlockType kind)
{
    if (fw::EventComponent* events = GameManager::Event())
        events->Fire(nullptr, ItemUnlockEventArgs::Create(id, kind, true));
}

void SetColour(ui::Graphic* graphic, const glm::vec4& colour)
{
    if (graphic != nullptr) graphic->SetColor(colour);
}

}  // namespace

void GunStateBtn::SetWidgets(const Widgets& widgets)
{
    m_Btn = widgets.btn;
    m_TxtTop = widgets.txt_top;
    m_TxtBottom = widgets.txt_bottom;
    m_OutlineTop = widgets.outline_top;
    m_OutlineBottom = widgets.outline_bottom;
    m_ShadowTop = widgets.shadow_top;
    m_ShadowBottom = widgets.shadow_bottom;
    m_ImgBg = widgets.img_Bg;
}

void GunStateBtn::OnDestroy() { *m_Alive = false; }

void GunStateBtn::Refresh(int itemId, const std::any& userData)
{
    m_ItemId = itemId;
    if (InstrumenType == UnlockType::Component) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it
        // matches exact types: a gun id stored as long would fail here. Bad data ends in the log
        // line before the look or the click action changes.
        const auto* array = std::any_cast<std::vector<std::any>>(&userData);
        const int* gunId = array != nullptr && !array->empty() ? std::any_cast<int>(&(*array)[0]) : nullptr;
        const GunPartKind* kind =
            array != nullptr && array->size() > 1 ? std::any_cast<GunPartKind>(&(*array)[1]) : nullptr;
        if (gunId == nullptr || kind == nullptr) {
            GameLog::LogError("GunStateBtn: a component refresh needs [gun id, part kind]");
            return;
        }
        m_PartKind = *kind;
        RefreshComponent(*gunId);
    } else if (InstrumenType == UnlockType::Gun) {
        RefreshGun();
    }
}

// A failed lookup falls back to a default. No component gives OwnershipState::Default, which
// ApplyState shows with blank labels and no action; no unlock info gives cost type None.
void GunStateBtn::RefreshComponent(int gunId)
{
    const DataUnlock* unlock = GetDataManager<DataUnlock>();
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    const UnlockInfo* info = unlock != nullptr ? unlock->GetComponentUnlockInfo(m_ItemId) : nullptr;
    const ComponentInfo* component = catalogue != nullptr ? catalogue->FindComponentInfo(m_ItemId) : nullptr;
    const OwnershipState state = component != nullptr ? component->GetState(gunId) : OwnershipState::Default;
    // Local copies for the lambdas: a video answer may come after m_ItemId has moved to another
    // item, and must unlock the one it was asked for.
    const int id = m_ItemId;
    const GunPartKind kind = m_PartKind;
    const float cost = info != nullptr ? static_cast<float>(info->Cost()) : 0.0f;
    ApplyState(
        info, state,
        [this, gunId, id, kind] {
            ShowRewardedAd(AdSceneNames::GunButtonScene, [this, gunId, id, kind](bool rewarded) {
                if (rewarded) {
                    CompleteComponentUnlock(gunId, id, kind);
                } else {
                    RewardedAdOffer::ShowNoAdsTip();
                }
            });
        },
        [this, gunId, id, kind, cost] { BuyComponentWithCoins(gunId, id, kind, cost); },
        [this, gunId, id, kind] { EquipComponent(gunId, id, kind); });
}

void GunStateBtn::RefreshGun()
{
    const DataUnlock* unlock = GetDataManager<DataUnlock>();
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    const UnlockInfo* info = unlock != nullptr ? unlock->GetGunUnlockInfo(m_ItemId) : nullptr;
    // The config check comes first, so GetGunData is asked only for ids the catalogue has.
    const GunData* gun =
        catalogue != nullptr && catalogue->CheckIsHasGunConfig(m_ItemId) ? catalogue->GetGunData(m_ItemId) : nullptr;
    const OwnershipState state = gun != nullptr ? gun->GetRefitGunInfo().GetGunState() : OwnershipState::Default;
    const int id = m_ItemId;
    const float cost = info != nullptr ? static_cast<float>(info->Cost()) : 0.0f;
    ApplyState(
        info, state,
        [this, id] {
            ShowRewardedAd(AdSceneNames::GunScene, [this, id](bool rewarded) {
                if (rewarded) {
                    CompleteGunUnlock(id);
                } else {
                    RewardedAdOffer::ShowNoAdsTip();
                }
            });
        },
        [this, id, cost] { BuyGunWithCoins(id, cost); }, [this, id] { EquipGun(id); });
}

// Chooses texts, action and sound by state. The action stays empty for NoGet, Equiped, Default and
// an unowned item whose cost type is neither coins nor video, so HasClickAction is then false.
void GunStateBtn::ApplyState(const UnlockInfo* info, OwnershipState state, Action ad, Action coin, Action equip)
{
    const CostType costType = info != nullptr ? info->GetCostType() : CostType::None;
    // Cost type matters to the look only while the item is unowned. An owned part with a coin cost
    // looks up UnlockNotEquip with None, so table entries for the other states must use
    // CostType::None to match.
    const bool costed = state == OwnershipState::ActiveNotUnlock && costType != CostType::None;
    m_CurrentStyle = FindStyle(state, costed ? costType : CostType::None);
    static const GunStateBtnStyle kNoStyle;
    const GunStateBtnStyle& style = m_CurrentStyle != nullptr ? *m_CurrentStyle : kNoStyle;
    // A copy, so the shortfall colours below can replace it without altering the style table.
    GunStateBtnStyle::Colours bottomColours = style.BottomTxtColor;
    std::string top;
    std::string bottom;
    Action action;
    UISoundId sound = UISoundId::ui_button;
    switch (state) {
    case OwnershipState::NoGet: {
        const fw::LocalizationComponent* localization = GameManager::Localization();
        const int level = info != nullptr ? info->LevelId() : -1;
        if (localization != nullptr) top = LocalizationExtension::GetString(*localization, TextId::UnlockLevel, level);
        bottom = Text(TextId::Lock);
        break;
    }
    case OwnershipState::ActiveNotUnlock:
        top = Text(TextId::NotOwned);
        if (costType == CostType::CostCoin) {
            // info is not null here: CostCoin can only have been read from it above.
            const float cost = static_cast<float>(info->Cost());
            bottom = GameUtility::FormatNumberWithUnit(cost);
            PlayerDataCenter* player = GetPlayerData();
            const float balance = player != nullptr ? player->GetCoin() : 0.0f;
            // Only the colours change; the coin action stays bound and leads to the coin offer
            // when pressed. A cost of 500 against a balance of 500 keeps the style's colours,
            // while a balance of 499 swaps them.
            if (cost > balance) bottomColours = NOT_ENOUGH_COLOURS;
            action = std::move(coin);
        } else if (costType == CostType::ShowAds) {
            bottom = Text(TextId::MainClaim);
            action = std::move(ad);
        }
        break;
    case OwnershipState::UnlockNotEquip:
        top = Text(TextId::AlreadyOwned);
        bottom = Text(TextId::MainEquipment);
        action = std::move(equip);
        break;
    case OwnershipState::Equiped:
        top = Text(TextId::AlreadyOwned);
        bottom = Text(TextId::MainEquipped);
        sound = UISoundId::start;
        break;
    case OwnershipState::Default: break;
    }
    ApplyTexts(top, bottom, bottomColours);
    BindClick(sound, std::move(action));
    style.Apply();
}

// The result points into m_ShowGunStateBtn and is kept in m_CurrentStyle, so resizing or
// reassigning that vector can leave it dangling until a refresh looks it up again. Order matters
// when nothing matches, as the front entry is the fallback.
const GunStateBtnStyle* GunStateBtn::FindStyle(OwnershipState state, CostType costType) const
{
    for (const GunStateBtnStyle& style : m_ShowGunStateBtn) {
        if (style.BtnState == state && style.CostType == costType) return &style;
    }
    return m_ShowGunStateBtn.empty() ? nullptr : &m_ShowGunStateBtn.front();
}

// The bottom colours come in as a parameter because ApplyState may have swapped them; the rest of
// the look is read from m_CurrentStyle, which must be set first. Outline and shadow are coloured
// only when their label exists.
void GunStateBtn::ApplyTexts(const std::string& top, const std::string& bottom,
                             const GunStateBtnStyle::Colours& colours)
{
    static const GunStateBtnStyle kNoStyle;
    const GunStateBtnStyle& style = m_CurrentStyle != nullptr ? *m_CurrentStyle : kNoStyle;
    if (ui::Image* bg = m_ImgBg.Get()) bg->SetSpriteName(style.BtnDefaultSpr);
    if (ui::Text* text = m_TxtTop.Get()) {
        text->SetText(top);
        text->SetColor(style.TopTxtColor[0]);
        text->SetFontSize(style.TopTxtFontSize);
        SetColour(m_OutlineTop.Get(), style.TopTxtColor[1]);
        SetColour(m_ShadowTop.Get(), style.TopTxtColor[2]);
    }
    if (ui::Text* text = m_TxtBottom.Get()) {
        text->SetText(bottom);
        text->SetColor(colours[0]);
        text->SetFontSize(style.BottomTxtFontSize);
        glm::vec3 p = text->Transform().LocalPosition();
        p.x = style.BotTxtPosX;
        text->Transform().SetLocalPosition(p);
        SetColour(m_OutlineBottom.Get(), colours[1]);
        SetColour(m_ShadowBottom.Get(), colours[2]);
    }
}

void GunStateBtn::BindClick(UISoundId sound, Action action)
{
    m_ClickSound = sound;
    m_ClickAction = std::move(action);
    ui::Button* button = m_Btn.Get();
    if (button == nullptr) return;
    // Each refresh binds again, so without this a button refreshed three times would run its
    // action three times per press. It also drops listeners added to this button elsewhere.
    button->OnClick().RemoveAllListeners();
    // Through a copy: the action may refresh the button, which replaces m_ClickAction.
    UIExtension::AddClickListener(
        button->OnClick(),
        [this] {
            const Action call = m_ClickAction;
            UIExtension::InvokeSafe(call);
        },
        sound);
}

void GunStateBtn::ShowRewardedAd(std::string_view scene, std::function<void(bool)> onResult)
{
    const std::weak_ptr<bool> alive = m_Alive;
    const std::string sceneText(scene);
    const int id = m_ItemId;
    // A result counts once: a duplicate or a late second answer finds it spent.
    auto spent = std::make_shared<bool>(false);
    RewardedAdOffer::Show(scene, [alive, spent, sceneText, id, onResult = std::move(onResult)](bool rewarded) {
        if (*spent || alive.expired()) return;
        *spent = true;
        onResult(rewarded);
        // For item 12 the reported name is the scene's followed by #12. Unrewarded answers are
        // reported too.
        AnalyticsEvents::Instance().DisplayRV(sceneText + "#" + std::to_string(id), rewarded);
    });
}

// Only the part offer goes through m_Owner, whose OpenForm tracks the form, so it needs an owner.
// For a gun the id goes unused and the coin form opens.
void GunStateBtn::OpenCoinOffer(int componentId, bool forComponent)
{
    const DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>();
    if (forComponent && shop != nullptr && shop->IsHasPurchaseShop() && m_Owner != nullptr) {
        m_Owner->OpenForm(UIFormId::UIBuyComForm, std::vector<std::any>{componentId, m_Owner});
        return;
    }
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIGetCoinForm, m_Owner);
    AnalyticsEvents::Instance().OpenGetCoinForm(kCoinPlace);
}

// Charges the price captured at refresh, the one shown on the button. The checks short-circuit, so
// SpendCoin is called only when the balance covers the cost: with 200 coins and a cost of 300
// nothing is spent.
void GunStateBtn::BuyComponentWithCoins(int gunId, int componentId, GunPartKind kind, float cost)
{
    PlayerDataCenter* player = GetPlayerData();
    // A refused payment is a shortfall too: nothing is unlocked without the coins spent.
    if (player == nullptr || player->GetCoin() < cost || !player->SpendCoin(cost)) {
        OpenCoinOffer(componentId, true);
        return;
    }
    CompleteComponentUnlock(gunId, componentId, kind);
}

// Reached by both paid paths, so it assumes the payment is done and must not charge again. The
// part is fitted in the same step, without a second press.
void GunStateBtn::CompleteComponentUnlock(int gunId, int componentId, GunPartKind kind)
{
    const auto serial = UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIUnlockComForm,
                                                std::vector<std::any>{componentId, true, kind});
    if (!serial) {
        // The pop-up stores the unlock when it opens; without it the payment must not be lost.
        GameLog::LogWarning("GunStateBtn: the part unlock pop-up did not open; component {} unlocked here",
                            componentId);
        if (GunModelComponent* models = GameManager::GunModel()) {
            models->UnlockComponent(componentId, std::string(kUnlockPlace));
        } else if (DataUnlock* unlock = GetDataManager<DataUnlock>()) {
            unlock->SetComponentUnlock(componentId);
        }
        FireUnlocked(componentId, UnlockType::Component);
    }
    EquipComponent(gunId, componentId, kind);
}

// Stores the part on the gun's refit info before running RefreshItemAction, so a refresh started
// there reads the new state. An unknown gun changes nothing and reports nothing.
void GunStateBtn::EquipComponent(int gunId, int componentId, GunPartKind kind)
{
    DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    if (catalogue == nullptr || !catalogue->CheckIsHasGunConfig(gunId)) return;
    catalogue->GetGunData(gunId)->GetRefitGunInfo().SetEquippedComponent(kind, componentId);
    // Run through a copy, so the callback may replace RefreshItemAction while it runs.
    const Action refresh = RefreshItemAction;
    UIExtension::InvokeSafe(refresh);
    AnalyticsEvents::Instance().ComponentEquip(componentId);
}

void GunStateBtn::BuyGunWithCoins(int gunId, float cost)
{
    PlayerDataCenter* player = GetPlayerData();
    if (player == nullptr || player->GetCoin() < cost || !player->SpendCoin(cost)) {
        OpenCoinOffer(gunId, false);
        return;
    }
    CompleteGunUnlock(gunId);
}

// Unlike a part, a gun is not fitted after payment; EquipGun runs from its own press.
void GunStateBtn::CompleteGunUnlock(int gunId)
{
    GunUnlockPopUp::OpenOrUnlock(nullptr, gunId, "GunStateBtn", kUnlockPlace);
}

void GunStateBtn::EquipGun(int gunId)
{
    if (PlayerDataCenter* player = GetPlayerData()) player->SetEquippedGun(gunId);
}

}  // namespace game
