/*
 * Ties one logic to one root node and carries the state of the current opening. Calls from the
 * component and the group are passed on to the logic, with serial id, group and depth kept here.
 */
#include "platform/framework/ui/UIForm.h"

#include <utility>

#include "platform/framework/ui/FormLogic.h"
#include "platform/ui/Node.h"

namespace fw {

UIForm::UIForm(std::string assetName, std::unique_ptr<FormLogic> logic, ui::Node& root)
    : m_AssetName(std::move(assetName)), m_Logic(std::move(logic)), m_Root(&root)
{
    // Set before OnBuild, since the logic reaches its form and root node through this pointer.
    m_Logic->m_UIForm = this;
    m_Logic->OnBuild(root);
}

UIForm::~UIForm()
{
    // The logic goes first, so its destructor can still reach the root node if that exists.
    m_Logic.reset();
    if (ui::Node* root = m_Root.Get()) root->Destroy();
}

void UIForm::OnInit(int serialId, UIGroup& group, bool pauseCoveredUIForm, int priority, bool isNewInstance,
                    const std::any& userData)
{
    // Refreshed at every opening, while the logic's OnInit runs for a new instance only.
    m_SerialId = serialId;
    m_UIGroup = &group;
    m_PauseCoveredUIForm = pauseCoveredUIForm;
    m_Priority = priority;
    m_DepthInUIGroup = 0;
    if (!isNewInstance) return;
    m_Logic->OnInit(userData);
}

void UIForm::OnRecycle()
{
    m_Logic->OnRecycle();
    // Cleared after the hook, so the id is still set while OnRecycle runs.
    m_SerialId = 0;
    m_DepthInUIGroup = 0;
}

void UIForm::OnOpen(const std::any& userData) { m_Logic->OnOpen(userData); }

void UIForm::OnClose(bool isShutdown, const std::any& userData) { m_Logic->OnClose(isShutdown, userData); }

void UIForm::OnPause() { m_Logic->OnPause(); }

void UIForm::OnResume() { m_Logic->OnResume(); }

void UIForm::OnCover() { m_Logic->OnCover(); }

void UIForm::OnReveal() { m_Logic->OnReveal(); }

void UIForm::OnRefocus(const std::any& userData) { m_Logic->OnRefocus(userData); }

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    m_Logic->OnUpdate(elapseSeconds, realElapseSeconds);
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    m_DepthInUIGroup = depthInUIGroup;
    m_Logic->OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

}  // namespace fw
