#pragma once
#include <string>
#include <vector>

#include "game/ui/menu/UIUnlockBoxForm.h"

namespace ui {
class Image;
}

namespace game {

class ComponentInfo;

// The unlock box of a gun part: its picture bobbing, its grade badge, its name and one claim; a
// claim opens UIUnlockComForm with [component id, false, part kind].
class UIGunComBoxForm : public UIUnlockBoxForm {
public:
    // The badge of one grade (a DRComponent Rank): its sprite, the background's width and the
    // icon's local x.
    struct GradeEntry {
        int Level = 0;
        std::string LevelIcon;
        float bgSize = 0.0f;
        float iconPos = 0.0f;
    };
    // The first entry of the grade, or an empty one.
    GradeEntry GetGradeEntry(int rank) const;
    ui::Image* GradeImage() const { return m_GradeImage.Get(); }
    ui::Node* GradeBackground() const { return m_GradeBg.Get(); }

protected:
    void OnBuild(ui::Node& root) override;
    int BoxKind() const override { return 3; }
    std::string_view AdScene() const override;
    const char* Title() const override { return "NEW PART"; }
    bool FindItem(int id) override;
    const UnlockInfo* Rule(const DataUnlock& unlock) const override;
    bool IsOwned(DataUnlock& unlock) const override;
    void ShowAttributes() override;
    void LoadPicture() override;
    std::optional<int> OpenPopup() override;
    void StoreUnlock() override;
    void ReleasePictures() override;
    bool ReportsEveryClaim() const override { return true; }

private:
    void ShowGrade();

    const ComponentInfo* m_Component = nullptr;
    std::vector<GradeEntry> m_GradeTable;
    ui::WeakRef<ui::Image> m_GradeImage;
    ui::WeakRef<ui::Node> m_GradeBg;
};

}  // namespace game
