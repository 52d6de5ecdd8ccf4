#pragma once
#include "platform/engine/WeakRef.h"

namespace eng {

class GameObject;
class Transform;

// Anything attached to a game object. Behaviours add the per-frame callbacks.
class Component : public Tracked {
public:
    explicit Component(GameObject& owner);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return m_Owner; }
    Transform& transform() const;
    // Unique among everything the run has made; never reused.
    int InstanceId() const { return m_InstanceId; }
    // GameObject::DestroyComponent was called; the component leaves at the end of the frame.
    bool DestroyPending() const { return m_DestroyPending; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject& m_Owner;
    int m_InstanceId;
    bool m_DestroyPending = false;
};

// A component the engine calls every frame while it is enabled and its object is active.
// Start runs once, in the first frame the behaviour is updated, before its first Update.
class Behaviour : public Component {
public:
    using Component::Component;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool Started() const { return m_Started; }
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    bool m_Enabled = true;
    bool m_Started = false;
    bool m_Destroyed = false;
};

}  // namespace eng
