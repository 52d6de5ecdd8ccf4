/*
 * Opens, closes and reuses forms, owning each instance in either the open or the free list.
 * OpenUIForm takes a free instance or builds one through the registered factory, runs its init,
 * then passes it to its group; CloseUIForm reverses this and keeps the instance. Form hooks run
 * inside these calls and may call back into the component, so the loading map, the release set and
 * the shutdown flag are updated before the hooks that could depend on them.
 */
#include "platform/framework/ui/UIComponent.h"

#include <algorithm>
#include <utility>

#include "platform/framework/base/Log.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/framework/ui/FormLogic.h"
#include "platform/framework/ui/UIGroup.h"
#include "platform/framework/ui/UIGroupHelper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Node.h"

namespace fw {

namespace {

// "UI/UIForms/UITipForm.prefab" -> "UITipForm".
std::string FormNodeName(std::string_view assetName)
{
    // A dot in first place is not taken as the start of an extension, so "UI/.tip" gives ".tip". A
    // path ending in '/' leaves no file part, and the whole asset name is used instead.
    const auto slash = assetName.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? assetName : assetName.substr(slash + 1);
    const auto dot = file.find('.');
    if (dot != std::string_view::npos && dot > 0) file = file.substr(0, dot);
    return std::string(file.empty() ? assetName : file);
}

}  // namespace

UIComponent::UIComponent(ui::Node& parent)
{
    ui::Node& adjunct = parent.AddChild("Target Adjunct Instances");
    adjunct.Transform().StretchToParent();
    ui::Canvas& adjunctCanvas = adjunct.AddComponent<ui::Canvas>();
    adjunctCanvas.SetOverrideSorting(true);
    adjunctCanvas.SetSortingOrder(kTargetAdjunctSortingOrder);
    m_TargetAdjunctInstanceRoot = &adjunct;
    m_UICanvas = parent.GetComponentInParent<ui::Canvas>(true);
    ui::Node& root = parent.AddChild("UI Form Instances");
    root.Transform().StretchToParent();
    m_InstanceRoot = &root;
}

UIComponent::~UIComponent()
{
    // Forms go before groups, since a form's destructor runs its logic's destructor and destroys a
    // root node that was made under a group's node. The two container nodes go last, and the weak
    // references skip a node that is already gone.
    m_OpenForms.clear();
    m_FreeInstances.clear();
    m_Groups.clear();
    if (ui::Node* root = m_InstanceRoot.Get()) root->Destroy();
    if (ui::Node* adjunct = m_TargetAdjunctInstanceRoot.Get()) adjunct->Destroy();
}

void UIComponent::Update(float elapseSeconds, float realElapseSeconds)
{
    // By index: a form may add a group from its update.
    for (std::size_t i = 0; i < m_Groups.size(); ++i) m_Groups[i]->Update(elapseSeconds, realElapseSeconds);
}

void UIComponent::Shutdown()
{
    if (m_IsShutdown) return;
    // Set before the forms close, so their OnClose gets isShutdown = true, their instances are
    // released instead of kept, and a hook that tries to open another form is refused.
    m_IsShutdown = true;
    CloseAllLoadedUIForms();
    m_Loading.clear();
    m_ReleaseOnLoad.clear();
    m_FreeInstances.clear();
}

void UIComponent::RegisterUIForm(std::string assetName, FormFactory factory)
{
    // An empty std::function would throw when OpenUIForm calls it, so it is turned away here.
    if (assetName.empty() || !factory) {
        Log::Error("a UI form needs an asset name and a factory");
        return;
    }
    // insert_or_assign reports false when the name was already there. Instances made by the
    // earlier factory keep their logic and are still reused from the free list.
    if (!m_Factories.insert_or_assign(std::move(assetName), std::move(factory)).second) {
        Log::Warning("UI form class registered again; the new one replaces the old");
    }
}

bool UIComponent::IsRegisteredUIForm(std::string_view assetName) const
{
    return m_Factories.find(assetName) != m_Factories.end();
}

void UIComponent::SetUIGroupHelperFactory(GroupHelperFactory factory) { m_GroupHelperFactory = std::move(factory); }

bool UIComponent::AddUIGroup(std::string groupName, int depth)
{
    if (groupName.empty()) {
        Log::Error("a UI group needs a name");
        return false;
    }
    if (HasUIGroup(groupName)) {
        Log::Warning("UI group '{}' exists already", groupName);
        return false;
    }
    ui::Node* instanceRoot = m_InstanceRoot.Get();
    if (instanceRoot == nullptr) {
        Log::Error("UI group '{}' has no UI to live in", groupName);
        return false;
    }
    ui::Node& node = instanceRoot->AddChild("UI Group - " + groupName);
    node.Transform().StretchToParent();
    UIGroupHelper& helper = m_GroupHelperFactory ? m_GroupHelperFactory(node) : node.AddComponent<UIGroupHelper>();
    m_Groups.push_back(std::make_unique<UIGroup>(std::move(groupName), depth, helper));
    return true;
}

UIGroup* UIComponent::GetUIGroup(std::string_view groupName) const
{
    for (const auto& group : m_Groups) {
        if (group->Name() == groupName) return group.get();
    }
    return nullptr;
}

std::vector<UIGroup*> UIComponent::GetAllUIGroups() const
{
    std::vector<UIGroup*> out;
    out.reserve(m_Groups.size());
    for (const auto& group : m_Groups) out.push_back(group.get());
    return out;
}

std::optional<int> UIComponent::OpenUIForm(std::string_view assetName, std::string_view groupName, int priority,
                                           bool pauseCoveredUIForm, std::any userData)
{
    if (m_IsShutdown) {
        Log::Warning("UI form '{}' not opened: the UI is shut down", assetName);
        return std::nullopt;
    }
    if (assetName.empty()) {
        Log::Error("a UI form cannot be opened without an asset name");
        return std::nullopt;
    }
    UIGroup* group = GetUIGroup(groupName);
    if (group == nullptr) {
        Log::Error("UI form '{}' not opened: UI group '{}' does not exist", assetName, groupName);
        return std::nullopt;
    }

    // Taken before the instance is found or built, so a failed opening uses up an id too. The
    // first id is 1, which leaves 0 for a form that is not open.
    const int serialId = ++m_Serial;
    bool isNewInstance = false;
    std::unique_ptr<UIForm> form = TakeFreeInstance(assetName);
    if (!form) {
        const auto factory = m_Factories.find(assetName);
        ui::Node* groupNode = group->Node();
        if (factory == m_Factories.end() || groupNode == nullptr) {
            Log::Error("UI form '{}' not opened: no form class is registered under that asset name", assetName);
            return std::nullopt;
        }
        std::unique_ptr<FormLogic> logic = factory->second();
        if (!logic) {
            Log::Error("UI form '{}' not opened: its factory made no form", assetName);
            return std::nullopt;
        }
        // Entered before the UIForm is constructed, because its constructor already runs OnBuild,
        // and a request made from there must see this id as loading.
        m_Loading.emplace(serialId, std::string(assetName));
        ui::Node& root = groupNode->AddChild(FormNodeName(assetName));
        form = std::make_unique<UIForm>(std::string(assetName), std::move(logic), root);
        isNewInstance = true;
    } else {
        m_Loading.emplace(serialId, std::string(assetName));
    }
    form->OnInit(serialId, *group, pauseCoveredUIForm, priority, isNewInstance, userData);
    m_Loading.erase(serialId);
    // The erase count is non-zero when a close request for this id came in during OnBuild or
    // OnInit. A kept instance has had its OnInit, so its next opening skips that hook. After a
    // shutdown the form is destroyed on return.
    if (m_ReleaseOnLoad.erase(serialId) != 0 || m_IsShutdown) {
        // Closed while it loaded: it never opens, and its instance waits for the next opening.
        form->OnRecycle();
        if (!m_IsShutdown) m_FreeInstances.push_back(std::move(form));
        return std::nullopt;
    }

    UIForm& opened = *form;
    // The form is owned by the open list and is in its group before OnOpen runs, so the hook can
    // look itself up or close itself. Refresh comes last, to settle the group after whatever the
    // hook changed.
    m_OpenForms.push_back(std::move(form));
    group->AddUIForm(opened);
    opened.OnOpen(userData);
    group->Refresh();
    return serialId;
}

UIForm* UIComponent::GetUIForm(int serialId) const
{
    for (const auto& group : m_Groups) {
        if (UIForm* form = group->GetUIForm(serialId)) return form;
    }
    return nullptr;
}

UIForm* UIComponent::GetUIForm(std::string_view assetName) const
{
    for (const auto& group : m_Groups) {
        if (UIForm* form = group->GetUIForm(assetName)) return form;
    }
    return nullptr;
}

std::vector<UIForm*> UIComponent::GetUIForms(std::string_view assetName) const
{
    std::vector<UIForm*> out;
    for (const auto& group : m_Groups) {
        for (UIForm* form : group->GetUIForms(assetName)) out.push_back(form);
    }
    return out;
}

std::vector<UIForm*> UIComponent::GetAllLoadedUIForms() const
{
    std::vector<UIForm*> out;
    for (const auto& group : m_Groups) {
        for (UIForm* form : group->GetAllUIForms()) out.push_back(form);
    }
    return out;
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const
{
    return std::any_of(m_Loading.begin(), m_Loading.end(),
                       [&](const auto& entry) { return entry.second == assetName; });
}

// Ids come out in ascending order, which is also the order of the requests, since the map is
// sorted by id.
std::vector<int> UIComponent::GetAllLoadingUIFormSerialIds() const
{
    std::vector<int> out;
    for (const auto& entry : m_Loading) out.push_back(entry.first);
    return out;
}

// Compares addresses only and never reads through the pointer, so a pointer to a form that has
// since been destroyed can be passed.
bool UIComponent::IsValidUIForm(const UIForm* form) const
{
    return form != nullptr &&
           std::any_of(m_OpenForms.begin(), m_OpenForms.end(), [&](const auto& open) { return open.get() == form; });
}

void UIComponent::CloseUIForm(int serialId, std::any userData)
{
    // A loading form is in no group yet, so the id is only marked, and OpenUIForm acts on the mark
    // after OnInit. The user data is dropped in this case.
    if (IsLoadingUIForm(serialId)) {
        m_ReleaseOnLoad.insert(serialId);
        return;
    }
    UIForm* form = GetUIForm(serialId);
    if (form == nullptr) {
        Log::Warning("no open UI form has serial id {}", serialId);
        return;
    }
    CloseUIForm(*form, std::move(userData));
}

void UIComponent::CloseUIForm(UIForm& form, std::any userData)
{
    // Taking ownership first makes a second close from inside the hooks find nothing and just log.
    // It also keeps the form alive until this call ends.
    std::unique_ptr<UIForm> owned = TakeOpenForm(form);
    if (!owned) {
        Log::Warning("UI form '{}' is not open", form.UIFormAssetName());
        return;
    }
    UIGroup* group = form.GetUIGroup();
    group->RemoveUIForm(form);
    form.OnClose(m_IsShutdown, userData);
    group->Refresh();
    form.OnRecycle();
    // Put on the free list only after OnRecycle, so a form that reopens its own asset from OnClose
    // gets another instance. During shutdown the form is destroyed here instead.
    if (!m_IsShutdown) m_FreeInstances.push_back(std::move(owned));
}

void UIComponent::CloseAllLoadedUIForms(std::any userData)
{
    // Walks a snapshot, because each close changes the groups. A hook may already have closed a
    // later form in it, hence the check before each one is used.
    for (UIForm* form : GetAllLoadedUIForms()) {
        if (IsValidUIForm(form)) CloseUIForm(*form, userData);
    }
}

void UIComponent::CloseAllLoadingUIForms()
{
    for (const auto& entry : m_Loading) m_ReleaseOnLoad.insert(entry.first);
}

void UIComponent::RefocusUIForm(UIForm& form, std::any userData)
{
    if (!IsValidUIForm(&form)) {
        Log::Warning("UI form '{}' is not open and cannot be refocused", form.UIFormAssetName());
        return;
    }
    // The group pointer is fetched up front, so Refresh need not go through the form after
    // OnRefocus, which may have closed it.
    UIGroup* group = form.GetUIGroup();
    group->RefocusUIForm(form);
    form.OnRefocus(userData);
    group->Refresh();
}

std::unique_ptr<UIForm> UIComponent::TakeFreeInstance(std::string_view assetName)
{
    // Searches from the back, where the latest closed instance sits. One whose root node has been
    // destroyed is passed over and stays in the list.
    for (auto it = m_FreeInstances.rbegin(); it != m_FreeInstances.rend(); ++it) {
        if ((*it)->UIFormAssetName() == assetName && (*it)->Handle() != nullptr) {
            std::unique_ptr<UIForm> form = std::move(*it);
            // A reverse iterator's base() points one element further on, so it is advanced first.
            // In a list of three with the match last, it.base() is end() and std::next(it).base()
            // is the third element.
            m_FreeInstances.erase(std::next(it).base());
            return form;
        }
    }
    return nullptr;
}

std::unique_ptr<UIForm> UIComponent::TakeOpenForm(UIForm& form)
{
    const auto it =
        std::find_if(m_OpenForms.begin(), m_OpenForms.end(), [&](const auto& open) { return open.get() == &form; });
    if (it == m_OpenForms.end()) return nullptr;
    // Moved out before the erase, which then removes an empty pointer and leaves the form alive.
    std::unique_ptr<UIForm> owned = std::move(*it);
    m_OpenForms.erase(it);
    return owned;
}

}  // namespace fw
