#pragma once
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace eng {

class GameObject;

// Position, rotation and scale of an object relative to its parent.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_Owner(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
    ~Transform();

    GameObject& gameObject() const { return m_Owner; }

    const Vec3& LocalPosition() const { return m_LocalPosition; }
    const Quat& LocalRotation() const { return m_LocalRotation; }
    const Vec3& LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(const Vec3& p) { m_LocalPosition = p; }
    void SetLocalRotation(const Quat& r) { m_LocalRotation = r; }
    void SetLocalScale(const Vec3& s) { m_LocalScale = s; }
    Vec3 LocalEulerAngles() const { return EulerFromQuat(m_LocalRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { m_LocalRotation = QuatFromEuler(degrees); }

    Mat4 LocalMatrix() const;  // local to parent
    Mat4 LocalToWorld() const;
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }

    Transform* Parent() const { return m_Parent; }
    // Keeps the local values (the object moves with its new parent).
    void SetParent(Transform* parent);
    const std::vector<Transform*>& Children() const { return m_Children; }
    Transform* Find(std::string_view path) const;  // "child/grandchild"

private:
    GameObject& m_Owner;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vec3 m_LocalPosition{0.0f};
    Quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 m_LocalScale{1.0f};
};

}  // namespace eng
