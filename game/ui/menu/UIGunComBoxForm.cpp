/*
 * Fills in the gun part's side of the unlock box and adds a grade strip to the picture that the
 * base form builds. FindItem sets m_Component, and ShowAttributes, ShowGrade and OpenPopup then
 * use it unchecked, so they may run only after it has succeeded. The part's rank selects a row of
 * m_GradeTable, which gives the strip its width and the icon its sprite and position.
 */
#include "game/ui/menu/UIGunComBoxForm.h"

#include <algorithm>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataUnlock.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/GunModelComponent.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AdSceneNames.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

namespace {
// Where a part unlocked from a box comes from, for the analytics.
constexpr const char* kUnlockPlace = "unlock_box";
}  // namespace

void UIGunComBoxForm::OnBuild(ui::Node& root)
{
    // The base has to build first, since the strip hangs under its Panel/Picture node. If that
    // node is not found, the two grade references stay empty and ShowGrade skips them.
    UIUnlockBoxForm::OnBuild(root);
    namespace sn = SpriteNames;
    // B, A, S, SS, SSS: the four grade sprites, the top one for both highest grades.
    m_GradeTable = {{1, std::string(sn::Grades[0]), 150.0f, -40.0f},
                    {2, std::string(sn::Grades[1]), 150.0f, -40.0f},
                    {3, std::string(sn::Grades[2]), 170.0f, -50.0f},
                    {4, std::string(sn::Grades[3]), 190.0f, -60.0f},
                    {5, std::string(sn::Grades[3]), 210.0f, -70.0f}};
    ui::Node* picture = root.Find("Panel/Picture");
    if (picture == nullptr) return;
    ui::Node& bg = picture->AddChild("rect_GradeBg");
    // Anchor and pivot are both the picture's top left corner, so the strip starts with no width
    // and grows to the right when ShowGrade sets one.
    bg.Transform().SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    bg.Transform().SetPivot({0.0f, 1.0f});
    bg.Transform().SetSizeDelta({0.0f, 80.0f});
    ui::Image& back = bg.AddComponent<ui::Image>();
    back.SetSpriteName(std::string(sn::PanelDark));
    back.SetType(ui::Image::Type::Sliced);
    back.SetRaycastTarget(false);
    ui::Node& icon = bg.AddChild("img_Grade");
    icon.Transform().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    icon.Transform().SetSizeDelta({80.0f, 80.0f});
    ui::Image& image = icon.AddComponent<ui::Image>();
    image.SetRaycastTarget(false);
    m_GradeImage = &image;
    m_GradeBg = &bg;
}

UIGunComBoxForm::GradeEntry UIGunComBoxForm::GetGradeEntry(int rank) const
{
    const auto it =
        std::find_if(m_GradeTable.begin(), m_GradeTable.end(), [rank](const GradeEntry& e) { return e.Level == rank; });
    // A rank outside the table gives a default entry instead of failing; the entry is returned by
    // value, so no caller holds on to the table.
    return it != m_GradeTable.end() ? *it : GradeEntry{};
}

std::string_view UIGunComBoxForm::AdScene() const { return AdSceneNames::GunScene; }

bool UIGunComBoxForm::FindItem(int id)
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    m_Component = catalogue != nullptr ? catalogue->GetComponentInfo(id) : nullptr;
    return m_Component != nullptr;
}

const UnlockInfo* UIGunComBoxForm::Rule(const DataUnlock& unlock) const
{
    return unlock.GetComponentUnlockInfo(ItemId());
}

bool UIGunComBoxForm::IsOwned(DataUnlock& unlock) const { return unlock.IsComponentUnlocked(ItemId()); }

void UIGunComBoxForm::ShowAttributes()
{
    if (UIGunInfoShow* panel = AttributePanel()) {
        panel->ClearAttrItems();
        panel->ShowComponentAttrs(*m_Component, 0.0f);
    }
    // The name is set here, next to the attributes, because both come from the part found by
    // FindItem.
    SetName(m_Component->ComponentName());
    ShowGrade();
}

void UIGunComBoxForm::ShowGrade()
{
    const GradeEntry entry = GetGradeEntry(m_Component->Row().Rank());
    if (ui::Image* image = m_GradeImage.Get()) {
        image->SetSpriteName(entry.LevelIcon);
        // An entry without a sprite name turns the image off, so no blank square is drawn; a later
        // part with a grade turns it on again.
        image->SetEnabled(!entry.LevelIcon.empty());
        glm::vec3 p = image->GetNode().Transform().LocalPosition();
        p.x = entry.iconPos;
        image->GetNode().Transform().SetLocalPosition(p);
    }
    // Only the width follows the grade; the height of 80 set in OnBuild is read back and kept.
    if (ui::Node* bg = m_GradeBg.Get()) bg->Transform().SetSizeDelta({entry.bgSize, bg->Transform().SizeDelta().y});
}

void UIGunComBoxForm::LoadPicture()
{
    GunModelComponent* models = GameManager::GunModel();
    if (models == nullptr) return;
    const int id = ItemId();
    // Guards against a texture that arrives after this opening has ended: the callback checks it
    // before using this. The id is captured by value, so the picture fetched is the one that was
    // asked for.
    const std::weak_ptr<int> opening = Opening();
    models->LoadComponentTexture(id, [this, opening, id] {
        if (opening.expired()) return;
        if (const GunModelComponent* m = GameManager::GunModel()) SetPicture(m->GetComponentTexture(id));
    });
}

std::optional<int> UIGunComBoxForm::OpenPopup()
{
    // The values go by position: part id, false, then the part's kind, which the gun's popup call
    // does not pass.
    return UIExtension::OpenUIForm(
        GameManager::UI(), UIFormId::UIUnlockComForm,
        std::vector<std::any>{std::any(ItemId()), std::any(false), std::any(m_Component->PartKind())});
}

void UIGunComBoxForm::StoreUnlock()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->UnlockComponent(ItemId(), kUnlockPlace);
}

// The gun pictures go; part pictures stay cached.
void UIGunComBoxForm::ReleasePictures()
{
    if (GunModelComponent* models = GameManager::GunModel()) models->UnloadGunTextures();
}

}  // namespace game
