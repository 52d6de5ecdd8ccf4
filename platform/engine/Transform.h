#pragma once
#include <cstdint>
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
    void SetLocalPosition(const Vec3& p)
    {
        m_LocalPosition = p;
        Touch();
    }
    void SetLocalRotation(const Quat& r)
    {
        m_LocalRotation = r;
        Touch();
    }
    void SetLocalScale(const Vec3& s)
    {
        m_LocalScale = s;
        Touch();
    }
    Vec3 LocalEulerAngles() const { return EulerFromQuat(m_LocalRotation); }
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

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
    // Moves under the parent keeping the world position and rotation (the local scale stays).
    void SetParentKeepWorld(Transform* parent);
    const std::vector<Transform*>& Children() const { return m_Children; }
    Transform* Find(std::string_view path) const;  // "child/grandchild"

    // A stamp from one counter of the whole run, taken anew by every change of this transform's
    // local values or parent. The largest stamp on the chain to the root therefore grows whenever
    // the world pose may have changed, so physics re-reads only objects that moved.
    std::uint64_t Version() const { return m_Version; }
    std::uint64_t ChainVersion() const;
    // Grows with every change of any transform's parent anywhere.
    static std::uint64_t HierarchyStamp();
    // The newest stamp given out: unchanged means no transform anywhere changed. NoteChange takes a
    // fresh one for changes outside transforms that move what physics sees (activity, layers).
    static std::uint64_t LatestStamp();
    static void NoteChange();

private:
    void Touch();

    GameObject& m_Owner;
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    Vec3 m_LocalPosition{0.0f};
    Quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 m_LocalScale{1.0f};
    std::uint64_t m_Version = 0;
};

}  // namespace eng
