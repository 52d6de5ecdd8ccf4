#pragma once
#include <vector>

#include "game/ui/menu/UIUnlockBoxForm.h"

namespace game {

class HeroInfo;

// The unlock box of a hero: its icon, its name, one row per attribute line compared with the hero
// in use, and one claim; a claim opens UIUnlockActorForm with [hero id, false].
class UIHeroBoxForm : public UIUnlockBoxForm {
public:
    // One attribute line: the difference is the hero in use's value minus the offered one's, and
    // the fills map both, over the line's largest value of any hero, into 0.1 .. 0.9 (0.1 when
    // that largest value is not above 0).
    struct Row {
        float difference = 0.0f;
        float topFill = 0.1f;
        float bottomFill = 0.1f;
        bool plus = false;  // the hero in use is higher
    };
    static Row CompareLine(float offered, float equipped, float max);

protected:
    int BoxKind() const override { return 1; }
    std::string_view AdScene() const override;
    const char* Title() const override { return "NEW HERO"; }
    bool FindItem(int id) override;
    const UnlockInfo* Rule(const DataUnlock& unlock) const override;
    bool IsOwned(DataUnlock& unlock) const override;
    void ShowAttributes() override;
    void LoadPicture() override;
    bool Bobs() const override { return false; }
    std::optional<int> OpenPopup() override;
    void StoreUnlock() override;
    void ReleasePictures() override;

private:
    const HeroInfo* m_Hero = nullptr;
};

}  // namespace game
