/*
 * Shows and stores a gun when the base form opens, and settles the showcase when its close button
 * is tapped. Both steps go through GunModelComponent and are skipped when it is null, while the
 * name is still set.
 */
#include "game/ui/menu/UIUnlockGunForm.h"

#include "game/core/GameManager.h"
#include "game/level/GunModelComponent.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "platform/ui/Node.h"

namespace game {

namespace {
// The gun class UnlockGun takes and does not read.
constexpr int kSniperClass = 0;
}  // namespace

void UIUnlockGunForm::ShowUnlock()
{
    if (ui::Node* object = ItemObject()) object->SetActive(false);
    GunModelComponent* models = GameManager::GunModel();
    if (models != nullptr) models->ShowUnlockGunModel(ItemId());
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    const GunData* gun = catalogue != nullptr ? catalogue->GetGunData(ItemId()) : nullptr;
    // Storing does not depend on the catalogue: an id without GunData is still passed on, and the
    // name is then left empty.
    if (models != nullptr) models->UnlockGun(kSniperClass, ItemId());
    SetName(gun != nullptr ? gun->GetGunName() : std::string());
}

void UIUnlockGunForm::OnCloseClick()
{
    GunModelComponent* models = GameManager::GunModel();
    if (models == nullptr) return;
    if (!IsFromShop()) {
        models->HideShopCamera();
        models->ReleaseUnusedModels();
    } else {
        models->ShowEquippedGun();
    }
}

}  // namespace game
