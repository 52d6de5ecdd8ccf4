/*
 * Computes poses from local values by walking the parent chain on demand, storing no world matrix.
 * Parent and child links are changed together on both sides. Setters and parent changes take a
 * stamp from one shared counter through Touch, so ChainVersion shows a change on the chain without
 * comparing poses; a second counter follows the links alone.
 */
#include "platform/engine/Transform.h"

#include <algorithm>
#include <atomic>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace eng {

namespace {
std::atomic<std::uint64_t> g_Stamps{0};
std::atomic<std::uint64_t> g_Hierarchy{0};
}  // namespace

Transform::~Transform()
{
    g_Hierarchy.fetch_add(1, std::memory_order_relaxed);
    // The children become roots and keep their local values; cutting both sides leaves no pointer
    // to this transform in the tree.
    for (Transform* c : m_Children) c->m_Parent = nullptr;
    if (m_Parent) std::erase(m_Parent->m_Children, this);
}

Mat4 Transform::LocalMatrix() const
{
    // Translation, rotation and scale composed directly: the rotation's columns scaled, the
    // translation as the last column.
    Mat4 m = glm::mat4_cast(m_LocalRotation);
    m[0] *= m_LocalScale.x;
    m[1] *= m_LocalScale.y;
    m[2] *= m_LocalScale.z;
    m[3] = Vec4(m_LocalPosition, 1.0f);
    return m;
}

Mat4 Transform::LocalToWorld() const
{
    Mat4 m = LocalMatrix();
    // Parents multiply from the left, so the local matrix applies first: a child at x = 2 under a
    // root at x = 10 with scale 3 stands at 3 * 2 + 10 = 16.
    for (const Transform* p = m_Parent; p; p = p->m_Parent) m = p->LocalMatrix() * m;
    return m;
}

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Transform::Rotation() const { return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation; }

void Transform::SetPosition(const Vec3& world)
{
    Touch();
    if (!m_Parent) {
        m_LocalPosition = world;
        return;
    }
    m_LocalPosition = Vec3(glm::inverse(m_Parent->LocalToWorld()) * Vec4(world, 1.0f));
}

void Transform::SetRotation(const Quat& world)
{
    m_LocalRotation = m_Parent ? glm::inverse(m_Parent->Rotation()) * world : world;
    Touch();
}

void Transform::SetParent(Transform* parent)
{
    if (parent == m_Parent || parent == this) return;
    if (m_Parent) std::erase(m_Parent->m_Children, this);
    m_Parent = parent;
    Touch();
    g_Hierarchy.fetch_add(1, std::memory_order_relaxed);
    if (m_Parent) m_Parent->m_Children.push_back(this);
    // Under an inactive parent the object's behaviours are no longer active, and back.
    m_Owner.engine().RefreshEnabled(m_Owner);
}

void Transform::SetParentKeepWorld(Transform* parent)
{
    if (parent == m_Parent || parent == this) return;
    // Read before SetParent, which changes what both calls return.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
}

std::uint64_t Transform::ChainVersion() const
{
    std::uint64_t newest = 0;
    for (const Transform* t = this; t; t = t->m_Parent) newest = std::max(newest, t->m_Version);
    return newest;
}

// fetch_add returns the old count, so the + 1 makes this the stamp just issued; a version of 0
// means never touched.
void Transform::Touch() { m_Version = g_Stamps.fetch_add(1, std::memory_order_relaxed) + 1; }

std::uint64_t Transform::LatestStamp() { return g_Stamps.load(std::memory_order_relaxed); }

void Transform::NoteChange() { g_Stamps.fetch_add(1, std::memory_order_relaxed); }

std::uint64_t Transform::HierarchyStamp() { return g_Hierarchy.load(std::memory_order_relaxed); }

Transform* Transform::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : m_Children) {
        if (c->gameObject().Name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // A miss below one child goes on to the next of the same name, so "Arm/Hand" is found
        // under a second "Arm" when the first has no "Hand".
        if (Transform* hit = c->Find(path.substr(slash + 1))) return hit;
    }
    return nullptr;
}

}  // namespace eng
