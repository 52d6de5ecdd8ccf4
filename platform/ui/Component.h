#pragma once
#include <memory>

#include "platform/ui/Tracked.h"

namespace ui {

class CloneMap;
class Node;
class RectTransform;

// Base of everything attached to a node: graphics, canvases, widgets, and the game's own widgets.
//
// Hooks, all called by the tree on the main thread:
// - OnAwake: once, right after the component is attached (the node is reachable from here on).
// - OnEnable / OnDisable: when the component becomes active and enabled (its own flag and every
//   node up the parents active) or stops being so, including at attach and at destruction.
// - OnUpdate: once a frame from UIRoot::Update while active and enabled.
// - OnApplicationFocus: when the app gains or loses focus (UIRoot::SendApplicationFocus), while
//   active and enabled.
// - OnDestroy: once, before the component is deleted.
// - OnCloned: on the copy made by Node::Clone, before its OnAwake; remap references into the
//   copied subtree there.
// Pointer events reach a component through the handler interfaces of PointerHandlers.h.
class Component : public Tracked {
public:
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Node& GetNode() const { return *m_Node; }
    // False only inside the constructor, before the node attaches the component.
    bool IsAttached() const { return m_Node != nullptr; }
    RectTransform& Transform() const;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Deferred: the component stops at once (OnDisable) and is deleted when its UI root next
    // flushes, so a handler may destroy its own component safely.
    void Destroy();
    bool IsDestroying() const { return m_Destroying; }

    // A copy of this component for a cloned node, or null when the component is not copied.
    // Widgets that templates carry override it (usually `return CloneAs(*this);`).
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

protected:
    Component() = default;
    // The copy keeps the settings and belongs to no node until the clone attaches it.
    Component(const Component& other);

    template <class T>
    static std::unique_ptr<Component> CloneAs(const T& self)
    {
        return std::make_unique<T>(self);
    }

    virtual void OnAwake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnUpdate(float dt, float unscaledDt)
    {
        (void)dt;
        (void)unscaledDt;
    }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnDestroy() {}
    virtual void OnCloned(const CloneMap& map) { (void)map; }

private:
    friend class Node;
    friend class UIRoot;

    // Brings the enable hooks in line with IsActiveAndEnabled().
    void RefreshLiveState();
    // OnDisable when live, then OnDestroy; once.
    void NotifyDestroy();

    Node* m_Node = nullptr;
    bool m_Enabled = true;
    bool m_Live = false;  // OnEnable has run without a matching OnDisable
    bool m_Destroying = false;
    bool m_DestroyNotified = false;
};

}  // namespace ui
