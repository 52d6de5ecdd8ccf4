/*
 * Drives a component's enable, disable and destroy hooks. Changes to its state pass through
 * RefreshLiveState, which compares the wanted state with m_Live so the hooks stay paired.
 */
#include "platform/ui/Component.h"

#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace ui {

// Node, live and destroy flags keep their defaults, so the copy starts unattached with no hooks
// run.
Component::Component(const Component& other) : Tracked(other), m_Enabled(other.m_Enabled) {}

Component::~Component() { ExpireToken(); }

RectTransform& Component::Transform() const { return m_Node->Transform(); }

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled) {
        return;
    }
    m_Enabled = enabled;
    RefreshLiveState();
}

bool Component::IsActiveAndEnabled() const
{
    return m_Node != nullptr && m_Enabled && !m_Destroying && m_Node->ActiveInHierarchy();
}

void Component::Destroy()
{
    if (m_Destroying || m_Node == nullptr) {
        return;
    }
    // Set before the refresh, which then sees the component as inactive and runs OnDisable.
    m_Destroying = true;
    RefreshLiveState();
    if (UIRoot* root = m_Node->Root()) {
        root->QueueDestroy(*this);
    } else {
        // With no root there is no queue to wait in, so the node removes it at once.
        m_Node->RemoveComponent(*this);
    }
}

void Component::RefreshLiveState()
{
    const bool want = IsActiveAndEnabled();
    if (want && !m_Live) {
        // Set before the hook, so disabling the component inside OnEnable still triggers
        // OnDisable.
        m_Live = true;
        OnEnable();
    } else if (!want && m_Live) {
        m_Live = false;
        OnDisable();
    }
}

void Component::NotifyDestroy()
{
    if (m_DestroyNotified) {
        return;
    }
    m_DestroyNotified = true;
    m_Destroying = true;
    if (m_Live) {
        m_Live = false;
        OnDisable();
    }
    OnDestroy();
}

}  // namespace ui
