#pragma once
// One tab of the gun shop: a recycling list of item cells, the showcase model of the selected
// item, an attribute panel and the action for the selected item. The base holds what every tab
// shares: the tab button, the list and its pager, the cells bound to items, and the event
// subscriptions, which live from Show to Hide.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/progress/UnlockType.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace game {

class CoinChangedEventArgs;
class DataPlayer;
class DataUnlock;
class ItemUnlockEventArgs;
class LoopScrollList;
class ToggleTypeButton;
class UIChildInterpose;
class UIGunInfoShow;
class UIShopItem;

class ShopPanelBase : public ui::Component {
public:
    struct Widgets {
        LoopScrollList* List = nullptr;
        UIChildInterpose* Pager = nullptr;
        ui::Node* Template = nullptr;
        ToggleTypeButton* TabButton = nullptr;
        ui::Node* SelectionMarker = nullptr;
        std::string DefaultBadge;
        std::string RussianBadge;
        UIGunInfoShow* AttrPanel = nullptr;
        std::vector<ui::Node*> TabOnly;
    };
    void SetWidgets(const Widgets& widgets);

    virtual void Hide(const std::function<void()>& callback);
    virtual void SubscribeEvents();
    virtual void OnItemUnlock(const ItemUnlockEventArgs& e) { (void)e; }
    virtual void Init();
    virtual void OnTabClick() {}
    virtual void Refresh() { RefreshAttributes(); }
    virtual void RefreshAttributes() {}
    virtual void FillCell(ui::Node& cell, int index)
    {
        (void)cell;
        (void)index;
    }
    virtual void Show(const std::function<void()>& onShown);
    virtual void RefreshPrice() {}
    virtual void UnsubscribeEvents();

    bool IsShown() const { return m_Shown; }
    int SelectedId() const { return m_SelectedId; }
    UnlockType Kind() const { return m_Kind; }
    int Count() const { return m_Count; }
    int StartIndex() const { return m_StartIndex; }
    const std::map<int, UIShopItem*>& Cells() const { return m_Cells; }
    UIGunInfoShow* AttrPanel() const { return m_AttrPanel.Get(); }
    UIChildInterpose* Pager() const { return m_Pager.Get(); }
    LoopScrollList* List() const { return m_List.Get(); }

protected:
    void OnDestroy() override { UnsubscribeEvents(); }

    void SetTabSelected(bool on);
    void BuildList();
    void OnCoinChanged() { RefreshPrice(); }
    // The in-use badge of the cells by the current language.
    void ApplyPlayedBadge();
    ui::Node* SelectionMarker() const { return m_SelectionMarker.Get(); }

    int m_Count = 0;
    float m_Spacing = 0.0f;
    int m_StartIndex = 0;
    UnlockType m_Kind = UnlockType::None;
    std::map<int, UIShopItem*> m_Cells;
    int m_SelectedId = -1;
    DataPlayer* m_DataPlayer = nullptr;
    DataUnlock* m_DataUnlock = nullptr;
    bool m_Shown = false;

private:
    ui::WeakRef<LoopScrollList> m_List;
    ui::WeakRef<UIChildInterpose> m_Pager;
    ui::WeakRef<ui::Node> m_Template;
    ui::WeakRef<ToggleTypeButton> m_TabButton;
    ui::WeakRef<ui::Node> m_SelectionMarker;
    std::string m_DefaultBadge;
    std::string m_RussianBadge;
    ui::WeakRef<UIGunInfoShow> m_AttrPanel;
    std::vector<ui::WeakRef<ui::Node>> m_TabOnly;
    fw::SubscriptionId m_ItemUnlockSubscription;
    fw::SubscriptionId m_CoinChangedSubscription;
};

}  // namespace game
