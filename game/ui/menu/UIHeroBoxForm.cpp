#include "game/ui/menu/UIHeroBoxForm.h"

#include <algorithm>
#include <cstdio>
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
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace game {

UIHeroBoxForm::Row UIHeroBoxForm::CompareLine(float offered, float equipped, float max)
{
    Row row;
    row.difference = equipped - offered;
    row.plus = equipped > offered;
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
    ui::Node* area = AttributeArea();
    if (area == nullptr) return;
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const HeroInfo* inUse = player != nullptr ? player->CurUseHero() : nullptr;
    // With no hero in use the offered one is compared with itself.
    const HeroInfo& equipped = inUse != nullptr ? *inUse : *m_Hero;
    const auto lines = m_Hero->GetAttrList();
    const auto offered = m_Hero->GetAttrValues();
    const auto theirs = equipped.GetAttrValues();
    const GunModelComponent* models = GameManager::GunModel();
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i) {
        const float o = i < offered.size() ? offered[i] : 0.0f;
        const float e = i < theirs.size() ? theirs[i] : 0.0f;
        const auto& maxima = models != nullptr ? models->HeroAttrMaxValues() : std::vector<float>{};
        const Row row = CompareLine(o, e, i < maxima.size() ? maxima[i] : 0.0f);
        const std::string name = "AttrRow" + std::to_string(i);
        ui::Node* found = area->FindChild(name);
        ui::Node& line = found != nullptr ? *found : area->AddChild(name);
        if (found == nullptr) line.AddComponent<ui::Text>();
        line.Transform().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        line.Transform().SetSizeDelta({800.0f, 90.0f});
        line.Transform().SetAnchoredPosition({0.0f, -60.0f - 110.0f * static_cast<float>(i)});
        ui::Text& text = *line.GetComponent<ui::Text>();
        text.SetFontSize(44);
        char diff[32];
        std::snprintf(diff, sizeof diff, "%+g", static_cast<double>(row.difference));
        text.SetText(lines[i]->GetAttrName() + "  " + lines[i]->GetValueText() + "  (" + diff + ")");
        text.SetRaycastTarget(false);
    }
}

void UIHeroBoxForm::LoadPicture()
{
    GunModelComponent* models = GameManager::GunModel();
    if (models == nullptr) return;
    const int id = ItemId();
    const std::weak_ptr<int> opening = Opening();
    models->LoadHeroIconTexture(id, [this, opening, id] {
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
