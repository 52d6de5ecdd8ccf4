/*
 * Builds two alternative blocks on the shared purchase panel, one for use with a purchase shop and
 * one without, and switches between them on each refresh. OnOpen takes the part id and the owning
 * menu from the payload, RefreshItem looks up the part's unlock rule by that id, and
 * RefreshBuyState shows the cost and decides whether the form is still needed. Closing can start
 * from a refresh or from a bought coin pack; both go through CloseForm, where m_Closing lets one
 * pass per opening.
 */
#include "game/ui/menu/UIBuyComForm.h"

#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/frame/ui/LocalizationExtension.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/NodeVisibility.h"
#include "game/ui/menu/ShopLayout.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

namespace sn = SpriteNames;
using L = ShopLayout;

}  // namespace

void UIBuyComForm::OnBuild(ui::Node& root)
{
    PurchaseBuyForm::OnBuild(root);
    ui::Node& panel = *m_Panel.Get();
    ui::Node& has = L::Add(panel, "obj_HasPurchase", L::CENTRE, {900.0f, 120.0f}, {0.0f, -120.0f});
    m_txt_PurchaseCoinTip = &L::AddText(has, 44);
    m_obj_HasPurchase = &has;
    ui::Node& none = L::Add(panel, "obj_NoPurchase", L::CENTRE, {900.0f, 400.0f}, {0.0f, -200.0f});
    m_txt_NoPurchaseCoinTip = &L::AddText(L::Add(none, "Tip", L::TOP, {900.0f, 100.0f}, {0.0f, -50.0f}), 44);
    ui::Text* label = nullptr;
    m_Btn_NoPurchaseAdsCliamCoin = &L::AddButton(none, "Btn_NoPurchaseAdsCliamCoin", sn::ButtonYellow, L::CENTRE,
                                                 {420.0f, 120.0f}, {0.0f, -60.0f}, &label, 36);
    L::AddImage(L::Add(m_Btn_NoPurchaseAdsCliamCoin->GetNode(), "Video", L::CENTRE, {64.0f, 64.0f}, {-150.0f, 0.0f}),
                sn::Video);
    m_obj_NoPurchaseAdsCliamCoin = &m_Btn_NoPurchaseAdsCliamCoin->GetNode();
    m_obj_NoPurchase = &none;
    // AddButton has pointed label at the button's text; without localization the caption is left
    // as it was built.
    if (const fw::LocalizationComponent* localization = GameManager::Localization()) {
        label->SetText(LocalizationExtension::GetString(*localization, TextId::MainClaim));
    }
}

void UIBuyComForm::OnInit(const std::any& userData)
{
    PurchaseBuyForm::OnInit(userData);
    if (ui::Button* b = m_Btn_NoPurchaseAdsCliamCoin.Get())
        UIExtension::AddClickListener(
            *b, [this] { OnAdForCoinsClick(); }, UISoundId::ui_button);
}

void UIBuyComForm::OnOpen(const std::any& userData)
{
    // Nothing of a previous opening may remain: a payload without a valid id leaves -1, and
    // without an owner OnClose notifies nobody.
    m_ComponentId = -1;
    m_ProcedureMenu = nullptr;
    m_Closing = false;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The expected
    // payload is {int, MainUIController*}, and the types must match exactly, so an id passed as
    // long is ignored.
    if (const auto* array = std::any_cast<std::vector<std::any>>(&userData)) {
        if (!array->empty()) {
            if (const int* id = std::any_cast<int>(&(*array)[0])) m_ComponentId = *id;
        }
        if (array->size() > 1) {
            if (MainUIController* const* owner = std::any_cast<MainUIController*>(&(*array)[1]))
                m_ProcedureMenu = *owner;
        }
    }
    PurchaseBuyForm::OnOpen(userData);
}

void UIBuyComForm::OnClose(bool isShutdown, const std::any& userData)
{
    if (m_ProcedureMenu != nullptr) m_ProcedureMenu->ForgetForm(UIFormId::UIBuyComForm);
    PurchaseBuyForm::OnClose(isShutdown, userData);
}

void UIBuyComForm::CloseForm()
{
    // Once: the affordable balance and a coin pack may both ask in one refresh.
    if (m_Closing) return;
    // Set before the calls below, so a CloseForm reached again from inside them returns at once.
    m_Closing = true;
    if (GunModelComponent* models = GameManager::GunModel()) models->PreviewComponent(m_ComponentId);
    PurchaseBuyForm::CloseForm();
}

void UIBuyComForm::RefreshItem()
{
    PurchaseBuyForm::RefreshItem();
    NodeVisibility::SetActive(Genuine(), true);
    const DataUnlock* unlock = GetDataManager<DataUnlock>();
    // Null without the unlock data; RefreshBuyState then leaves both tips unchanged.
    m_UnlockInfo = unlock != nullptr ? unlock->GetComponentUnlockInfo(m_ComponentId) : nullptr;
    if (m_ShowModel) {
        if (GunModelComponent* models = GameManager::GunModel()) models->ShowBuyComponentModel(m_ComponentId);
    }
}

void UIBuyComForm::RefreshBuyState()
{
    PurchaseBuyForm::RefreshBuyState();
    const bool afford = CanAfford();
    // With a purchase shop a sufficient balance does not close the form here; the coin pack hooks
    // do that through CloseWhenAffordable. Without one, the rest of this method still runs after
    // CloseForm.
    if (!m_HasPurchaseShop && afford) CloseForm();
    NodeVisibility::SetActive(m_obj_HasPurchase.Get(), m_HasPurchaseShop);
    NodeVisibility::SetActive(m_obj_NoPurchase.Get(), !m_HasPurchaseShop);
    NodeVisibility::SetActive(m_obj_NoPurchaseAdsCliamCoin.Get(), !m_HasPurchaseShop && !afford);
    const fw::LocalizationComponent* localization = GameManager::Localization();
    if (localization == nullptr || m_UnlockInfo == nullptr) return;
    const std::string tip =
        LocalizationExtension::GetString(*localization, TextId::BuyGun_UnlockGunNeedCoin1, m_UnlockInfo->Cost());
    if (ui::Text* t = m_txt_PurchaseCoinTip.Get()) t->SetText(tip);
    if (ui::Text* t = m_txt_NoPurchaseCoinTip.Get()) t->SetText(tip);
}

void UIBuyComForm::CloseWhenAffordable()
{
    if (CanAfford()) CloseForm();
}

}  // namespace game
