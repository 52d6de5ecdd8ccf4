#pragma once
#include "platform/engine/WeakRef.h"

namespace eng {

class Camera;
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
// OnEnable runs whenever the behaviour becomes enabled and active in the hierarchy (first just
// after Awake), OnDisable whenever it stops being so, and before OnDestroy when it was.
class Behaviour : public Component {
public:
    using Component::Component;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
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
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Around each render of a camera on this behaviour's object (image effects).
    virtual void OnBeforeRender(Camera& /*camera*/) {}
    virtual void OnAfterRender(Camera& /*camera*/) {}

private:
    friend class Engine;
    bool m_Enabled = true;
    bool m_Started = false;
    bool m_Destroyed = false;
    bool m_Awake = false;
    bool m_EnableSent = false;  // OnEnable ran last, not OnDisable
};

}  // namespace eng
