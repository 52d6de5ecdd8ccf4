#pragma once

namespace eng {

class GameObject;
class Transform;

// Anything attached to a game object. Behaviours add the per-frame callbacks.
class Component {
public:
    explicit Component(GameObject& owner) : m_Owner(owner) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return m_Owner; }
    Transform& transform() const;

private:
    GameObject& m_Owner;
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
