/*
 * Supplies the part-specific steps of the unlock pop-up: the base form's OnOpen calls ReadExtra
 * and then ShowUnlock, and its close button calls OnCloseClick. The part kind read at open is kept
 * in m_PartKind until a close from the refit form mounts the part with it.
 */
#include "game/ui/menu/UIUnlockComForm.h"

#include "game/core/GameManager.h"
#include "game/level/GunModelComponent.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/RefitGunInfo.h"
#include "platform/ui/Node.h"

namespace game {

bool UIUnlockComForm::ReadExtra(const std::vector<std::any>& userData)
{
    // The pointer form of any_cast yields null for a wrong type instead of throwing, so the base
    // form can refuse the open.
    const GunPartKind* kind = userData.size() >= 3 ? std::any_cast<GunPartKind>(&userData[2]) : nullptr;
    if (kind == nullptr) return false;
    m_PartKind = *kind;
    return true;
}

void UIUnlockComForm::ShowUnlock()
{
    if (ui::Node* object = ItemObject()) object->SetActive(false);
    GunModelComponent* models = GameManager::GunModel();
    if (models != nullptr) models->ShowUnlockComponentModel(ItemId());
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    const ComponentInfo* component = catalogue != nullptr ? catalogue->GetComponentInfo(ItemId()) : nullptr;
    SetName(component != nullptr ? component->ComponentName() : std::string());
    if (models != nullptr) models->UnlockComponent(ItemId(), IsFromShop() ? REFIT_PLACE : BOX_PLACE);
}

void UIUnlockComForm::OnCloseClick()
{
    GunModelComponent* models = GameManager::GunModel();
    // Returning early skips just the showcase work; the base form still fires its event and
    // closes.
    if (models == nullptr) return;
    models->ShowComponentPart(ItemId());
    if (!IsFromShop()) return;
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    const RefitGunInfo* refit = catalogue != nullptr ? catalogue->GetRefitGunInfo() : nullptr;
    if (refit != nullptr) models->ChangeComponent(refit->GunId(), m_PartKind, ItemId(), nullptr);
}

}  // namespace game
