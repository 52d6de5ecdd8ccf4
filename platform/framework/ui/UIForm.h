#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/ui/WeakRef.h"

namespace ui {
class Node;
}

namespace fw {

class FormLogic;
class UIGroup;

// One form instance of the UI component: its root node (the instantiated asset), its logic, and
// where it stands now: serial id of the current opening, asset, group, depth in the group. The
// serial id changes at every opening of the instance and is never handed out twice.
class UIForm {
public:
    UIForm(std::string assetName, std::unique_ptr<FormLogic> logic, ui::Node& root);
    UIForm(const UIForm&) = delete;
    UIForm& operator=(const UIForm&) = delete;
    // Drops the logic, then destroys the root node with everything under it.
    ~UIForm();

    int SerialId() const { return m_SerialId; }
    const std::string& UIFormAssetName() const { return m_AssetName; }
    // The root node; null once it has been destroyed.
    ui::Node* Handle() const { return m_Root.Get(); }
    ui::Node& Root() const { return *m_Root.Get(); }
    // The group of the current (or last) opening.
    UIGroup* GetUIGroup() const { return m_UIGroup; }
    int DepthInUIGroup() const { return m_DepthInUIGroup; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }
    int Priority() const { return m_Priority; }

    FormLogic& Logic() const { return *m_Logic; }
    template <class T>
    T* LogicAs() const
    {
        return dynamic_cast<T*>(m_Logic.get());
    }

private:
    friend class UIComponent;
    friend class UIGroup;

    void OnInit(int serialId, UIGroup& group, bool pauseCoveredUIForm, int priority, bool isNewInstance,
                const std::any& userData);
    void OnRecycle();
    void OnOpen(const std::any& userData);
    void OnClose(bool isShutdown, const std::any& userData);
    void OnPause();
    void OnResume();
    void OnCover();
    void OnReveal();
    void OnRefocus(const std::any& userData);
    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup);

    std::string m_AssetName;
    std::unique_ptr<FormLogic> m_Logic;
    ui::WeakRef<ui::Node> m_Root;
    int m_SerialId = 0;
    UIGroup* m_UIGroup = nullptr;
    int m_DepthInUIGroup = 0;
    bool m_PauseCoveredUIForm = false;
    int m_Priority = 0;
};

}  // namespace fw
