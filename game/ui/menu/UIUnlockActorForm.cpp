/*
 * Fills the unlock pop-up for a hero: ShowUnlock clears the old picture, requests the icon, sets
 * the name and unlocks the hero, and OnCloseClick unloads the icons.
 */
#include "game/ui/menu/UIUnlockActorForm.h"

#include "game/core/GameManager.h"
#include "game/level/GunModelComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/HeroInfo.h"
#include "platform/ui/Node.h"
#include "platform/ui/RawImage.h"

namespace game {

void UIUnlockActorForm::ShowUnlock()
{
    if (ui::Node* object = ItemObject()) object->SetActive(true);
    if (ui::RawImage* picture = ItemPicture()) picture->SetTexture("");
    GunModelComponent* models = GameManager::GunModel();
    const int id = ItemId();
    if (models != nullptr) {
        const ui::WeakRef<ui::RawImage> picture(ItemPicture());
        // The callback holds a weak reference and the id rather than the form, so it can run after
        // the form is gone. It looks the component up again for the same reason, and a missing
        // texture leaves the picture empty.
        models->LoadHeroIconTexture(id, [picture, id] {
            const GunModelComponent* m = GameManager::GunModel();
            const std::string* texture = m != nullptr ? m->GetHeroIconTexture(id) : nullptr;
            if (ui::RawImage* raw = picture.Get()) raw->SetTexture(texture != nullptr ? *texture : std::string());
        });
    }
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const HeroInfo* hero = player != nullptr ? player->GetHeroInfo(id) : nullptr;
    SetName(hero != nullptr ? hero->GetHeroName() : std::string());
    if (models != nullptr) models->UnlockHero(id);
}

void UIUnlockActorForm::OnCloseClick()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->UnloadHeroIconTextures();
}

}  // namespace game
