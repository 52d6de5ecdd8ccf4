#pragma once
// The hero tab of the gun shop: every hero of the hero table in a list, the selected one on the
// showcase, its attributes against the hero in use, and exactly one action for it: wait for a
// level, unlock by rewarded video, unlock for coins, equip, or none because it is in use.
#include <map>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "game/ui/menu/ShopPanelBase.h"

namespace ui {
class Button;
class Text;
}  // namespace ui

namespace game {

class HeroInfo;
class UnlockInfo;

class ActorShopPanel : public ShopPanelBase {
public:
    struct ActionWidgets {
        ui::Node* LockObject = nullptr;
        ui::Text* LockText = nullptr;
        ui::Node* AdObject = nullptr;
        ui::Button* AdButton = nullptr;
        ui::Text* AdText = nullptr;
        ui::Node* CoinObject = nullptr;
        ui::Button* CoinButton = nullptr;
        ui::Text* PriceText = nullptr;
        ui::Node* EquipObject = nullptr;
        ui::Button* EquipButton = nullptr;
        ui::Node* EquippedObject = nullptr;
    };
    void SetActionWidgets(const ActionWidgets& widgets) { m_Actions = widgets; }

    static constexpr glm::vec4 PRICE_SHORT{1.0f, 0.0f, 0.0f, 1.0f};

    void Hide(const std::function<void()>& callback) override;
    void OnItemUnlock(const ItemUnlockEventArgs& e) override;
    void Init() override;
    void OnTabClick() override;
    void Refresh() override;
    void RefreshAttributes() override;
    void FillCell(ui::Node& cell, int index) override;
    void Show(const std::function<void()>& onShown) override;
    void RefreshPrice() override;

    const std::vector<const HeroInfo*>& HeroList() const { return m_HeroList; }
    const HeroInfo* SelectedHero() const { return m_SelectedHero; }
    const ActionWidgets& Actions() const { return m_Actions; }

protected:
    void OnDestroy() override;

private:
    void RefreshActions();
    void OnEquipClick();
    void OnAdUnlockClick();
    void OnCoinUnlockClick();
    void CompleteUnlock(int heroId);
    const UnlockInfo* SelectedRule() const;
    int EquippedHeroId() const;
    const HeroInfo* FindHero(int heroId) const;

    ActionWidgets m_Actions;
    std::vector<const HeroInfo*> m_HeroList;
    std::map<int, const HeroInfo*> m_HeroMap;
    const HeroInfo* m_SelectedHero = nullptr;
    bool m_ReportedStrayHero = false;
    // Ad and picture callbacks check it, so none reaches a panel that is gone.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace game
