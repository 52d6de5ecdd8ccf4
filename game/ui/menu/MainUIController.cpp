/*
 * Routes the menu's form openings through one table of serials and starts battles from the menu.
 * IsFormOpen checks a stored serial against the UI component, and both OpenForm overloads and
 * CloseForm rely on it to ignore repeated calls. Forms can receive this object in their user data,
 * from which FromUserData recovers it. StartBattle either puts a trial offer form in the way or
 * loads the level.
 */
#include "game/ui/menu/MainUIController.h"

#include <memory>
#include <utility>

#include "game/core/GameManager.h"
#include "game/data/tables/MusicId.h"
#include "game/data/tables/UISoundId.h"
#include "game/core/ProcedureFlags.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataLevel.h"
#include "game/models/DataTryGun.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIPurchaseShop.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/ui/UIComponent.h"

namespace game {

void MainUIController::Activate()
{
    if (m_IsActive) return;
    m_IsActive = true;
    if (!IsFormOpen(UIFormId::UIMainNewForm)) OpenForm(UIFormId::UIMainNewForm, this);
}

void MainUIController::Deactivate()
{
    // Forgets the serials without closing the forms; IsFormOpen then reports false for each id
    // until it is opened again.
    m_Forms.clear();
    m_IsActive = false;
}

bool MainUIController::IsFormOpen(UIFormId id) const
{
    // An entry alone proves nothing: the form may have closed by another route since, so its
    // serial is checked with the UI component.
    const auto it = m_Forms.find(id);
    if (it == m_Forms.end() || !it->second) return false;
    const fw::UIComponent* ui = GameManager::UI();
    return ui != nullptr && ui->HasUIForm(*it->second);
}

void MainUIController::OpenForm(UIFormId id, std::any userData)
{
    if (IsFormOpen(id)) return;
    // A failed open stores an empty serial, which IsFormOpen reads as closed, so a later call
    // tries again.
    m_Forms[id] = UIExtension::OpenUIForm(GameManager::UI(), id, std::move(userData));
    fw::SoundComponent* sound = GameManager::Sound();
    if (sound == nullptr) return;
    if (id == UIFormId::UIMainNewForm) {
        SoundExtension::PlayMusic(*sound, MusicId::bgm_main);
    } else if (id == UIFormId::UIGunShopForm) {
        SoundExtension::PlayMusic(*sound, MusicId::bgm_shop);
    }
}

// The type of the user data picks the overload, and with it the music: UIRefitGunForm and
// UIFireForm affect it only here, UIMainNewForm only in the other.
void MainUIController::OpenForm(UIFormId id, std::vector<std::any> userData)
{
    if (IsFormOpen(id)) return;
    m_Forms[id] = UIExtension::OpenUIForm(GameManager::UI(), id, std::move(userData));
    fw::SoundComponent* sound = GameManager::Sound();
    if (sound == nullptr) return;
    if (id == UIFormId::UIGunShopForm || id == UIFormId::UIRefitGunForm) {
        SoundExtension::PlayMusic(*sound, MusicId::bgm_shop);
    } else if (id == UIFormId::UIFireForm) {
        SoundExtension::StopMusic(*sound);
    }
}

void MainUIController::CloseForm(UIFormId id)
{
    if (!IsFormOpen(id)) return;
    UIExtension::CloseUIForm(GameManager::UI(), id);
    m_Forms[id] = std::nullopt;
}

void MainUIController::StartBattle(std::string_view source) { StartBattle(source, true); }

void MainUIController::StartBattleWithoutOffer(std::string_view source) { StartBattle(source, false); }

void MainUIController::StartBattle(std::string_view source, bool offerTryGun)
{
    // Raised before the switch check, so it is set even when the switch ends the call.
    ProcedureFlags::Set(ProcedureFlags::MENU_REINIT_FLAG, true);
    if (RemoteSwitches::Instance().IsMenuSwitchOn()) return;
    if (fw::UIComponent* ui = GameManager::UI()) ui->CloseAllLoadingUIForms();
    fw::SoundComponent* sound = GameManager::Sound();
    // Null when no offer is wanted or the data manager is missing; either way the level branch
    // runs.
    DataTryGun* tryGun = offerTryGun ? GetDataManager<DataTryGun>() : nullptr;
    // A due offer stands between the button and the level: its form is the only way on.
    if (DataTryGun::Build offer = tryGun != nullptr ? tryGun->GetNextBattleTryGunIdNotReset() : nullptr) {
        tryGun->SetTryGunSelectCom(*offer);
        OpenForm(UIFormId::UITryUseForm, std::vector<std::any>{offer, this});
        tryGun->AddRoundShowBattleTryGunTimes();
        if (sound != nullptr) SoundExtension::PlayUISound(*sound, UISoundId::ui_button);
    } else {
        if (sound != nullptr) SoundExtension::PlayUISound(*sound, UISoundId::start);
        if (DataLevel* level = GetDataManager<DataLevel>()) level->LoadLevel();
        if (GunModelComponent* gunModel = GameManager::GunModel()) gunModel->HideShopCamera();
    }
    AnalyticsEvents::Instance().ClickBattle(source);
}

// Only the coin form is reported with the source; the purchase shop opens without a report here.
void MainUIController::OpenCoinShop(std::string_view source)
{
    const DataUIPurchaseShop* shop = GetDataManager<DataUIPurchaseShop>();
    if (shop != nullptr && shop->IsHasPurchaseShop()) {
        OpenForm(UIFormId::UIShopForm, this);
        return;
    }
    OpenForm(UIFormId::UIGetCoinForm, this);
    AnalyticsEvents::Instance().OpenGetCoinForm(source);
}

void MainUIController::HideSplash()
{
    if (SplashComponent* splash = GameManager::Splash()) splash->HideSplash();
}

// Matches the exact type MainUIController* and returns the first one found. For {componentId,
// navigator} the int fails the cast and the second item is returned.
MainUIController* MainUIController::FromUserData(const std::any& userData)
{
    if (const auto* navigator = std::any_cast<MainUIController*>(&userData)) return *navigator;
    if (const auto* items = std::any_cast<std::vector<std::any>>(&userData)) {
        for (const std::any& item : *items) {
            if (const auto* navigator = std::any_cast<MainUIController*>(&item)) return *navigator;
        }
    }
    return nullptr;
}

}  // namespace game
