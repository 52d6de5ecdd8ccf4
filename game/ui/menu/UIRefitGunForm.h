#pragma once
// The gun refit form: the player switches among the guns they own and fits parts to the gun in
// hand, which stands on the showcase's refit view behind the form.
//
// Overview (no slot chosen): the gun alone with the gun switcher (previous and next owned gun by
// their shop numbers), the row of part tabs with the first one marked, the attribute panel, and
// the buttons to battle, to the test-fire range and back to the main menu. Choosing a tab (a tab,
// a part tapped on the model, the recommend button) enters refit mode on that slot: its
// candidates in a list, the one being tried mounted on the model, the state button that unlocks,
// buys or fits it, and the attribute panel comparing the parts tried with the parts fitted. The
// close button, a tap on the gun area off the parts or any swipe go back to the overview.
//
// Switching guns stores the new gun as the equipped one; fitting is stored by the state button;
// trying only changes the gun's previewed parts. The form's subscriptions and tweens live from
// its open to its close.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/models/GunPartKind.h"
#include "game/frame/ui/UGuiForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Button;
class Image;
class Node;
class PointerEventData;
class Text;
}  // namespace ui

namespace game {

class ComponentInfo;
class CoinChangedEventArgs;
class DataInstrumen;
class GunData;
class GunStateBtn;
class ItemUnlockEventArgs;
class LoopScrollList;
class MainUIController;
class PointerEventHandler;
class UIChildInterpose;
class UIGunInfoShow;
class UIRefitComItem;
class UIRefitPartItem;

class UIRefitGunForm : public UGuiForm {
public:
    // A pointer that moved at most this many pixels sideways taps; more is a swipe.
    static constexpr float TAP_SLOP = 10.0f;
    // Where the fire button goes while the battle is switched off in the menu.
    static constexpr glm::vec2 MENU_SWITCH_FIRE_POSITION{-139.2f, 525.0f};
    // Seconds of each half of the component marker's flicker.
    static constexpr float MARKER_FLICKER_TIME = 0.4f;
    // The attribute panel's animations: after a gun switch, after a part is tried.
    static constexpr float GUN_SWITCH_BARS = 0.5f;
    static constexpr float PREVIEW_BARS = 0.2f;
    static constexpr float COMPONENT_SPACING = 8.0f;
    static constexpr float LIST_EXTRA = 20.0f;

    struct TabSprite {
        GunPartKind PartType = GunPartKind::Default;
        std::string defalutIcon;
        std::string clickIcon;
    };
    struct GradeSprite {
        int Level = 0;  // the component row's Rank
        std::string ItemBg;
        std::string LevelIcon;
    };

    UIRefitGunForm();
    ~UIRefitGunForm() override;

    // --- what the form shows, for the menu's tests
    int GunId() const { return m_GunId; }
    bool IsRefitMode() const { return m_RefitMode; }
    GunPartKind CurrentTab() const { return m_CurrentTab; }
    int SelectedComponentId() const { return m_SelectedComponentId; }
    const std::vector<GunPartKind>& Tabs() const { return m_Tabs; }
    const std::vector<ComponentInfo*>& ComponentList() const { return m_ComponentList; }
    const std::vector<GunData*>& OwnedGuns() const { return m_OwnedGuns; }
    const std::map<GunPartKind, UIRefitPartItem*>& TabCells() const { return m_TabCells; }
    const std::map<int, UIRefitComItem*>& ComponentCells() const { return m_ComponentCells; }
    const std::map<int, int>& ClickCounts() const { return m_ClickCounts; }
    GunStateBtn* StateButton() const { return m_StateBtn.Get(); }
    UIGunInfoShow* AttributePanel() const { return m_AttrPanel.Get(); }
    ui::Node* AttributeHolder() const { return m_AttrHolder.Get(); }
    ui::Node* OverviewAnchor() const { return m_OverviewAnchor.Get(); }
    ui::Node* RefitAnchor() const { return m_RefitAnchor.Get(); }
    UIChildInterpose* TabPager() const { return m_TabPager.Get(); }
    UIChildInterpose* ComponentPager() const { return m_ComPager.Get(); }
    ui::Node* FireObject() const { return m_FireObject.Get(); }
    ui::Node* StartGameObject() const { return m_StartGameObject.Get(); }
    ui::Text* LevelText() const { return m_LevelText.Get(); }
    struct Switcher {
        ui::Text* Centre = nullptr;
        ui::Text* Left = nullptr;
        ui::Text* Right = nullptr;
        ui::Node* LeftLock = nullptr;
        ui::Node* RightLock = nullptr;
        ui::Node* LeftSwitch = nullptr;
        ui::Node* RightSwitch = nullptr;
    };
    Switcher GunSwitcher() const;

    // The page the component list centres on for index i of n entries.
    static int CenterPage(int index, int count);
    // The click-count report: for each component in id order, its id and taps between separators.
    std::string GetClickCountText() const;
    static std::string GetPartName(GunPartKind kind);
    // Handlers, public for the gun area's pointer relay and the form's tests.
    void OnGunAreaClick(glm::vec2 pressPosition, glm::vec2 position);

protected:
    void OnBuild(ui::Node& root) override;
    void OnInit(const std::any& userData) override;
    void OnOpen(const std::any& userData) override;
    void OnClose(bool isShutdown, const std::any& userData) override;
    void OnCover() override;
    void OnReveal() override;

private:
    void SubscribeEvents();
    void UnsubscribeEvents();
    void OnItemUnlock(const ItemUnlockEventArgs& e);
    void OnCoinChanged(const CoinChangedEventArgs& e);

    void SetRefitMode(bool on);
    void ResetSelection();
    void RefreshOwnedGuns();
    void RefreshGunLabels();
    int GetGunIndex() const;
    void PrevGun();
    void NextGun();
    void CutGun(int index);

    void RefreshTabs();
    void BuildTabList();
    void FillTabCell(ui::Node& cell, int index);
    void RefreshTabStates();
    bool HasTabNotice(GunPartKind kind) const;
    GunPartKind FirstTab() const { return m_Tabs.empty() ? GunPartKind::Default : m_Tabs.front(); }
    const std::string* GetTabSprite(GunPartKind kind, bool selected) const;
    const GradeSprite* GetGradeSprites(int rank) const;

    void ChooseTab(GunPartKind kind);
    void LoadTabComponents();
    int GetInitialComponentIndex();
    void ShowTabComponents();
    void BuildComponentList();
    void CenterComponentList(int index);
    void CenterOnSelected();
    int GetSelectedIndex() const;
    void FillComponentCell(ui::Node& cell, int index);
    void RefreshComponentStates();
    void TryComponent(int componentId, bool unlocked);
    void OnComponentShown(int componentId);
    void RefreshAll();
    void RefreshLists();
    void RefreshSelection();
    void RefreshMarks();
    void LeaveRefitMode();
    void OnEquipped();
    void SetTabPage(GunPartKind kind);

    void OnCloseClick();
    void OnFireClick();
    void OnBattleClick();
    void OnRecommendClick();
    void ReportClose(const char* place, bool isShutdown);
    void ApplyMenuSwitch();
    void StartMarkerFlicker();
    void StopMarkerFlicker();

    // --- layout
    ui::WeakRef<ui::Button> m_CloseButton;
    ui::WeakRef<ui::Button> m_FireButton;
    ui::WeakRef<ui::Button> m_BattleButton;
    ui::WeakRef<ui::Button> m_RecommendButton;
    ui::WeakRef<ui::Node> m_StartGameObject;
    ui::WeakRef<ui::Node> m_FireObject;
    ui::WeakRef<ui::Text> m_LevelText;
    ui::WeakRef<GunStateBtn> m_StateBtn;
    ui::WeakRef<PointerEventHandler> m_GunArea;
    ui::WeakRef<UIGunInfoShow> m_AttrPanel;
    ui::WeakRef<ui::Node> m_OverviewAnchor;
    ui::WeakRef<ui::Node> m_RefitAnchor;
    ui::WeakRef<ui::Node> m_AttrHolder;
    ui::WeakRef<ui::Text> m_CentreNumber;
    ui::WeakRef<ui::Text> m_LeftNumber;
    ui::WeakRef<ui::Text> m_RightNumber;
    ui::WeakRef<ui::Node> m_LeftLock;
    ui::WeakRef<ui::Node> m_RightLock;
    ui::WeakRef<ui::Node> m_LeftSwitch;
    ui::WeakRef<ui::Node> m_RightSwitch;
    ui::WeakRef<LoopScrollList> m_TabList;
    ui::WeakRef<UIChildInterpose> m_TabPager;
    ui::WeakRef<ui::Node> m_TabTemplate;
    ui::WeakRef<ui::Node> m_TabMarker;
    ui::WeakRef<ui::Node> m_SelectArrow;
    std::vector<TabSprite> m_TabSprites;
    std::vector<ui::WeakRef<ui::Node>> m_RefitOnly;
    std::vector<ui::WeakRef<ui::Node>> m_OverviewOnly;
    ui::WeakRef<LoopScrollList> m_ComList;
    ui::WeakRef<UIChildInterpose> m_ComPager;
    ui::WeakRef<ui::Node> m_ComTemplate;
    ui::WeakRef<ui::Node> m_ComMarker;
    ui::WeakRef<ui::Image> m_ComMarkerImage;
    glm::vec4 m_FlickerColour{1.0f, 0.8f, 0.2f, 1.0f};
    std::vector<GradeSprite> m_GradeSprites;

    // --- state
    int m_GunId = -1;
    GunData* m_Gun = nullptr;
    MainUIController* m_Owner = nullptr;
    DataInstrumen* m_Catalogue = nullptr;
    bool m_RefitMode = false;
    GunPartKind m_CurrentTab = GunPartKind::Default;
    int m_SelectedComponentId = -1;
    std::vector<GunPartKind> m_Tabs;
    std::map<GunPartKind, UIRefitPartItem*> m_TabCells;
    std::vector<ComponentInfo*> m_ComponentList;
    std::map<int, UIRefitComItem*> m_ComponentCells;
    std::vector<GunData*> m_OwnedGuns;
    std::map<int, int> m_ClickCounts;
    double m_RevealTime = 0.0;
    fw::SubscriptionId m_ItemUnlockSubscription;
    fw::SubscriptionId m_CoinChangedSubscription;
    // Model and picture callbacks check it, so none reaches a closed form.
    std::shared_ptr<int> m_OpenToken;
};

}  // namespace game
