/*
 * Gives forms their default hooks and a visibility switch that acts on the root node. Opening
 * makes the switch usable and turns it on, pause and resume flip it, and closing turns it off
 * before locking it. The other hooks do nothing by default.
 */
#include "platform/framework/ui/FormLogic.h"

#include "platform/framework/base/Log.h"
#include "platform/framework/ui/UIForm.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace fw {

FormLogic::~FormLogic() = default;

ui::Node& FormLogic::CachedTransform() const { return m_UIForm->Root(); }

const std::string& FormLogic::Name() const
{
    // A static empty string, so that the returned reference stays valid when there is no root
    // node.
    static const std::string kNone;
    const ui::Node* root = m_UIForm->Handle();
    return root != nullptr ? root->Name() : kNone;
}

void FormLogic::SetVisible(bool visible)
{
    if (!m_Available) {
        Log::Warning("UI form '{}' is not open and cannot be shown or hidden", m_UIForm->UIFormAssetName());
        return;
    }
    if (m_Visible == visible) return;
    m_Visible = visible;
    if (ui::Node* root = m_UIForm->Handle()) root->SetActive(visible);
}

void FormLogic::AnchorUISafeArea(ui::Node& rect) const
{
    const ui::UIRoot* root = rect.Root();
    if (root == nullptr) return;
    // With a screen height of 2400 and a safe height of 2300, the inset is 100 and an offset y of
    // 0 becomes -100. The shift starts from the current offset, so a second call lowers the edge
    // again.
    const float inset = root->ScreenSize().y - root->SafeArea().height;
    ui::RectTransform& t = rect.Transform();
    const glm::vec2 offsetMax = t.OffsetMax();
    t.SetOffsetMax({offsetMax.x, offsetMax.y - inset});
}

void FormLogic::OnBuild(ui::Node& root) { (void)root; }

void FormLogic::OnInit(const std::any& userData) { (void)userData; }

void FormLogic::OnRecycle() {}

void FormLogic::OnOpen(const std::any& userData)
{
    (void)userData;
    // Must come before SetVisible, which refuses to act while the form is unavailable.
    m_Available = true;
    SetVisible(true);
}

void FormLogic::OnClose(bool isShutdown, const std::any& userData)
{
    (void)isShutdown;
    (void)userData;
    // Hidden while still available; in the other order SetVisible would only log and the node
    // would stay shown.
    SetVisible(false);
    m_Available = false;
}

void FormLogic::OnPause() { SetVisible(false); }

void FormLogic::OnResume() { SetVisible(true); }

void FormLogic::OnCover() {}

void FormLogic::OnReveal() {}

void FormLogic::OnRefocus(const std::any& userData) { (void)userData; }

void FormLogic::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    (void)elapseSeconds;
    (void)realElapseSeconds;
}

void FormLogic::OnDepthChanged(int uiGroupDepth, int depthInUIGroup)
{
    (void)uiGroupDepth;
    (void)depthInUIGroup;
}

}  // namespace fw
