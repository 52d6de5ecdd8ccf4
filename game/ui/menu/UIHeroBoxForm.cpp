/*
 * Fills the unlock box for a hero by overriding the steps that UIUnlockBoxForm declares. FindItem
 * resolves the hero and keeps it in m_Hero, which ShowAttributes dereferences without a check, so
 * a FindItem that returned true has to come first. ShowAttributes pairs the hero with the one in
 * use and lets CompareLine turn two values into bar fills. Icons and the stored unlock go through
 * GunModelComponent, and those steps do nothing when it is absent.
 */
#include "game/ui/menu/UIHeroBoxForm.h"

#include <algorithm>
#include <string>

#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/HeroAttrInfo.h"
#include "game/models/HeroInfo.h"
#include "game/services/AdSceneNames.h"
#include "game/ui/menu/UIAttrItem.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/ui/Node.h"

namespace game {

UIHeroBoxForm::Row UIHeroBoxForm::CompareLine(float offered, float equipped, float max)
{
    Row row;
    row.difference = equipped - offered;
    row.plus = equipped > offered;
    // With offered 30, equipped 50 and max 100 the row gets difference 20, plus true, topFill 0.34
    // and bottomFill 0.5. The fills are not clamped, so they stay within 0.1 to 0.9 only for
    // values from 0 to max.
    if (max <= 0.0f) return row;
    const float o = offered / max;
    const float e = equipped / max;
    row.topFill = std::min(o, e) * 0.8f + 0.1f;
    row.bottomFill = std::max(o, e) * 0.8f + 0.1f;
    return row;
}

std::string_view UIHeroBoxForm::AdScene() const { return AdSceneNames::HeroScene; }

bool UIHeroBoxForm::FindItem(int id)
{
    const DataPlayer* player = GetDataManager<DataPlayer>();
    m_Hero = player != nullptr ? player->GetHeroInfo(id) : nullptr;
    return m_Hero != nullptr;
}

const UnlockInfo* UIHeroBoxForm::Rule(const DataUnlock& unlock) const { return unlock.GetHeroUnlockInfo(ItemId()); }

bool UIHeroBoxForm::IsOwned(DataUnlock& unlock) const { return unlock.IsHeroUnlocked(ItemId()); }

void UIHeroBoxForm::ShowAttributes()
{
    SetName(m_Hero->GetHeroName());
    UIGunInfoShow* panel = AttributePanel();
    if (panel == nullptr) return;
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const HeroInfo* inUse = player != nullptr ? player->CurUseHero() : nullptr;
    // With no hero in use the offered one is compared with itself.
    const HeroInfo& equipped = inUse != nullptr ? *inUse : *m_Hero;
    const auto lines = m_Hero->GetAttrList();
    const auto offered = m_Hero->GetAttrValues();
    const auto theirs = equipped.GetAttrValues();
    const GunModelComponent* models = GameManager::GunModel();
    const std::vector<float> none;
    const std::vector<float>& maxima = models != nullptr ? models->HeroAttrMaxValues() : none;
    // The panel's row count bounds the loop: rows past the last attribute are switched off, and
    // attributes past the last row are not shown.
    for (std::size_t i = 0; i < panel->RowCount(); ++i) {
        UIAttrItem* item = panel->Row(i);
        if (item == nullptr) continue;
        const bool shown = i < lines.size();
        if (item->GetNode().ActiveSelf() != shown) item->GetNode().SetActive(shown);
        if (!shown) continue;
        // The value lists may be shorter than the attribute list; a gap counts as 0, and a gap in
        // the maxima leaves both fills at 0.1.
        const float o = i < offered.size() ? offered[i] : 0.0f;
        const float e = i < theirs.size() ? theirs[i] : 0.0f;
        const Row row = CompareLine(o, e, i < maxima.size() ? maxima[i] : 0.0f);
        item->ShowValues(lines[i]->GetAttrName(), {}, lines[i]->GetValueText(), row.difference, row.topFill,
                         row.bottomFill, row.plus, 0.0f);
    }
}

void UIHeroBoxForm::LoadPicture()
{
    GunModelComponent* models = GameManager::GunModel();
    if (models == nullptr) return;
    const int id = ItemId();
    const std::weak_ptr<int> opening = Opening();
    models->LoadHeroIconTexture(id, [this, opening, id] {
        // The load may finish after this opening has ended, so the token is tested before the
        // captured form is touched.
        if (opening.expired()) return;
        if (const GunModelComponent* m = GameManager::GunModel()) SetPicture(m->GetHeroIconTexture(id));
    });
}

std::optional<int> UIHeroBoxForm::OpenPopup()
{
    return UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIUnlockActorForm,
                                   std::vector<std::any>{std::any(ItemId()), std::any(false)});
}

void UIHeroBoxForm::StoreUnlock()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->UnlockHero(ItemId());
}

void UIHeroBoxForm::ReleasePictures()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->UnloadHeroIconTextures();
}

}  // namespace game
