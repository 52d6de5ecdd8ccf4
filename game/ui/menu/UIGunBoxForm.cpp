/*
 * Fills in the gun's side of the unlock box: lookup, unlock rule, attributes, picture, popup and
 * storing are overrides of the shared base form. FindItem sets m_Gun and has to succeed before
 * ShowAttributes, which uses it unchecked. The other steps work from ItemId() alone.
 */
#include "game/ui/menu/UIGunBoxForm.h"

#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/services/AdSceneNames.h"
#include "game/models/GunBuildInfo.h"
#include "game/ui/menu/UIGunInfoShow.h"

namespace game {

std::string_view UIGunBoxForm::AdScene() const { return AdSceneNames::GunScene; }

// Overwrites m_Gun even when the lookup fails, so a gun from an earlier call is not kept by
// mistake.
bool UIGunBoxForm::FindItem(int id)
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    m_Gun = catalogue != nullptr ? catalogue->GetGunData(id) : nullptr;
    return m_Gun != nullptr;
}

const UnlockInfo* UIGunBoxForm::Rule(const DataUnlock& unlock) const { return unlock.GetGunUnlockInfo(ItemId()); }

bool UIGunBoxForm::IsOwned(DataUnlock& unlock) const { return unlock.IsGunUnlocked(ItemId()); }

void UIGunBoxForm::ShowAttributes()
{
    UIGunInfoShow* panel = AttributePanel();
    if (panel == nullptr) return;
    panel->ClearAttrItems();
    // The gun as it would come: with the parts fitted on it.
    panel->ShowGunInfo(GunBuildInfo(ItemId(), m_Gun->GetRefitGunInfo().GetEquippedComponentIds()), 0.0f);
}

void UIGunBoxForm::LoadPicture()
{
    GunModelComponent* models = GameManager::GunModel();
    if (models == nullptr) return;
    const int id = ItemId();
    // Stands for the current opening. Once it has expired the callback returns before touching
    // this, so a late texture cannot land on a closed form or on its next opening. The models are
    // fetched anew there, as they may be gone by then.
    const std::weak_ptr<int> opening = Opening();
    models->LoadGunTexture(id, [this, opening, id] {
        if (opening.expired()) return;
        if (const GunModelComponent* m = GameManager::GunModel()) SetPicture(m->GetGunTexture(id));
    });
}

std::optional<int> UIGunBoxForm::OpenPopup()
{
    return UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIUnlockGunForm,
                                   std::vector<std::any>{std::any(ItemId()), std::any(false)});
}

void UIGunBoxForm::StoreUnlock()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->UnlockGun(0, ItemId());
}

void UIGunBoxForm::ReleasePictures()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->UnloadGunTextures();
}

}  // namespace game
