#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/base/FrameworkComponent.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class Canvas;
class Node;
}  // namespace ui

namespace fw {

class UIForm;
class FormLogic;
class UIGroup;
class UIGroupHelper;

// UI forms by asset name, in groups with depths.
//
// A form's asset names a registered form class: the factory makes its logic, whose OnBuild lays
// out the widgets under a new root node named after the asset's file name (the part after the last
// '/', up to its first '.'). Forms open within the call: OnInit (a new instance only), the form
// joins its group on top, OnOpen, then the group settles depths, pause and cover (OnDepthChanged,
// OnResume, OnReveal for the new form). A form counts as loading from the open request until it
// joins its group, which matters only to requests made from inside its OnBuild or OnInit.
//
// Closing takes the form out of its group (OnCover, OnPause if it was not yet), calls OnClose,
// settles the group, then OnRecycle, and keeps the instance for the next opening of the same asset
// (the most recently closed one first), so a form's own state outlives its closing. Shutting down
// closes every open form with isShutdown = true and releases every instance.
//
// Every miss (an unknown group, an unregistered asset, an unknown serial id) is logged and answers
// empty. Main thread only.
class UIComponent : public FrameworkComponent {
public:
    using FormFactory = std::function<std::unique_ptr<FormLogic>()>;
    using GroupHelperFactory = std::function<UIGroupHelper&(ui::Node& groupNode)>;

    // Form instances live under a node made as the last child of `parent`.
    explicit UIComponent(ui::Node& parent);
    ~UIComponent() override;

    int Priority() const override { return ComponentPriority::UI; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    // --- form classes
    void RegisterUIForm(std::string assetName, FormFactory factory);
    template <class T>
    void RegisterUIForm(std::string assetName)
    {
        RegisterUIForm(std::move(assetName), [] { return std::make_unique<T>(); });
    }
    bool IsRegisteredUIForm(std::string_view assetName) const;

    // --- groups
    // Makes the helper of each group added from now on (the default helper when unset).
    void SetUIGroupHelperFactory(GroupHelperFactory factory);
    // False (and logged) when a group of that name exists.
    bool AddUIGroup(std::string groupName, int depth = 0);
    bool HasUIGroup(std::string_view groupName) const { return GetUIGroup(groupName) != nullptr; }
    UIGroup* GetUIGroup(std::string_view groupName) const;
    std::vector<UIGroup*> GetAllUIGroups() const;
    int UIGroupCount() const { return static_cast<int>(m_Groups.size()); }

    // --- forms
    // The serial id of the opening, or none when nothing could be opened.
    std::optional<int> OpenUIForm(std::string_view assetName, std::string_view groupName, int priority = 0,
                                  bool pauseCoveredUIForm = false, std::any userData = {});

    bool HasUIForm(int serialId) const { return GetUIForm(serialId) != nullptr; }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
    UIForm* GetUIForm(int serialId) const;
    // The first open form of the asset, groups in the order they were added.
    UIForm* GetUIForm(std::string_view assetName) const;
    std::vector<UIForm*> GetUIForms(std::string_view assetName) const;
    std::vector<UIForm*> GetAllLoadedUIForms() const;
    bool IsLoadingUIForm(int serialId) const { return m_Loading.contains(serialId); }
    bool IsLoadingUIForm(std::string_view assetName) const;
    std::vector<int> GetAllLoadingUIFormSerialIds() const;
    // An open form of this component.
    bool IsValidUIForm(const UIForm* form) const;

    // A form still loading is not opened once it has loaded.
    void CloseUIForm(int serialId, std::any userData = {});
    void CloseUIForm(UIForm& form, std::any userData = {});
    void CloseAllLoadedUIForms(std::any userData = {});
    void CloseAllLoadingUIForms();
    // Brings an open form to the top of its group.
    void RefocusUIForm(UIForm& form, std::any userData = {});

    // Closed instances kept for reuse.
    int FreeInstanceCount() const { return static_cast<int>(m_FreeInstances.size()); }

    bool IsShutdown() const { return m_IsShutdown; }
    // The node the groups live under; null once it has been destroyed.
    ui::Node* InstanceRoot() const { return m_InstanceRoot.Get(); }
    // Widgets that follow things of the 3D view (target indicators): on a canvas of its own, drawn
    // above the view and below every group.
    static constexpr int kTargetAdjunctSortingOrder = -1000;
    ui::Node* TargetAdjunctInstanceRoot() const { return m_TargetAdjunctInstanceRoot.Get(); }
    // The canvas of the interface's root; null when the component stands outside a UI root.
    ui::Canvas* UICanvas() const { return m_UICanvas.Get(); }

private:
    std::unique_ptr<UIForm> TakeFreeInstance(std::string_view assetName);
    std::unique_ptr<UIForm> TakeOpenForm(UIForm& form);

    ui::WeakRef<ui::Node> m_InstanceRoot;
    ui::WeakRef<ui::Node> m_TargetAdjunctInstanceRoot;
    ui::WeakRef<ui::Canvas> m_UICanvas;
    std::map<std::string, FormFactory, std::less<>> m_Factories;
    GroupHelperFactory m_GroupHelperFactory;
    std::vector<std::unique_ptr<UIGroup>> m_Groups;
    std::vector<std::unique_ptr<UIForm>> m_OpenForms;
    std::vector<std::unique_ptr<UIForm>> m_FreeInstances;  // in closing order
    std::map<int, std::string> m_Loading;                  // serial id -> asset
    std::set<int> m_ReleaseOnLoad;
    int m_Serial = 0;
    bool m_IsShutdown = false;
};

}  // namespace fw
