#include "game/ui/menu/MainUIController.h"

#include "game/data/tables/MusicId.h"
#include "game/data/tables/UISoundId.h"
#include "game/core/GameManager.h"
#include "game/core/ProcedureFlags.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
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
    m_Forms.clear();
    m_IsActive = false;
}

bool MainUIController::IsFormOpen(UIFormId id) const
{
    const auto it = m_Forms.find(id);
    if (it == m_Forms.end() || !it->second) return false;
    return GameManager::UI()->HasUIForm(*it->second);
}

void MainUIController::OpenForm(UIFormId id, std::any userData)
{
    if (IsFormOpen(id)) return;
    m_Forms[id] = UIExtension::OpenUIForm(GameManager::UI(), id, std::move(userData));
    if (id == UIFormId::UIMainNewForm) {
        SoundExtension::PlayMusic(*GameManager::Sound(), MusicId::bgm_main);
    } else if (id == UIFormId::UIGunShopForm) {
        SoundExtension::PlayMusic(*GameManager::Sound(), MusicId::bgm_shop);
    }
}

void MainUIController::CloseForm(UIFormId id)
{
    if (!IsFormOpen(id)) return;
    UIExtension::CloseUIForm(GameManager::UI(), id);
    m_Forms[id] = std::nullopt;
}

void MainUIController::StartBattle(std::string_view /*source*/)
{
    ProcedureFlags::Set(ProcedureFlags::MENU_REINIT_FLAG, true);
    if (RemoteSwitches::Instance().IsMenuSwitchOn()) return;
    GameManager::UI()->CloseAllLoadingUIForms();
    // No try-gun offer is ever due yet, so the battle starts at once.
    SoundExtension::PlayUISound(*GameManager::Sound(), UISoundId::start);
    if (DataLevel* level = GetDataManager<DataLevel>()) level->LoadLevel();
}

}  // namespace game
