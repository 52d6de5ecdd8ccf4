/*
 * Holds the setters of the collider base and of its box, sphere, capsule and mesh shapes. A
 * collider is registered with the physics world for its whole life, and its setters store a value
 * and mark the world dirty. Those that alter geometry go through ShapeChanged, which marks the
 * collider's slot as well, while the enabled and trigger switches leave the shape alone.
 * AttachedRigidBody and ClosestPoint answer from that slot.
 */
#include "platform/engine/physics/Collider.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/MeshCollider.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/physics/PhysicsSlots.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/engine/physics/RigidBody.h"
#include "platform/engine/physics/SphereCollider.h"

namespace eng {

Collider::Collider(GameObject& owner, Shape shape) : Component(owner), m_World(owner.engine().Physics()), m_Shape(shape)
{
    m_World.Add(*this);
}

Collider::~Collider() { m_World.Remove(*this); }

void Collider::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    m_World.m_Dirty = true;
}

void Collider::SetTrigger(bool trigger)
{
    m_Trigger = trigger;
    m_World.m_Dirty = true;
}

void Collider::SetCenter(const Vec3& center)
{
    m_Center = center;
    ShapeChanged();
}

bool Collider::IsActive() const
{
    const GameObject& go = gameObject();
    return m_Enabled && !go.Destroyed() && go.ActiveInHierarchy();
}

RigidBody* Collider::AttachedRigidBody() const { return m_Slot && m_Slot->body ? m_Slot->body->body : nullptr; }

Vec3 Collider::ClosestPoint(const Vec3& world) const
{
    // With no slot or no shape, the point comes back unchanged, just as it does for a point inside
    // the collider.
    if (!m_Slot || !m_Slot->shape) return world;
    return m_World.ClosestPoint(*m_Slot, world);
}

void Collider::ShapeChanged()
{
    // A centre moves the part within its body, so the body's shape is rebuilt with it.
    if (m_Slot) m_Slot->shapeDirty = true;
    m_World.m_Dirty = true;
}

void BoxCollider::SetSize(const Vec3& size)
{
    m_Size = size;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius)
{
    // Negative radii become 0, and so does NaN, since std::max returns its first argument unless
    // that is less than the second.
    m_Radius = std::max(0.0f, radius);
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius)
{
    m_Radius = std::max(0.0f, radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height)
{
    m_Height = std::max(0.0f, height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(Axis axis)
{
    m_Direction = axis;
    ShapeChanged();
}

std::span<const Vec3> MeshCollider::Vertices() const
{
    // This is a view, not a copy, so do not keep it across SetTriangles or SetMesh.
    return m_Mesh ? m_Mesh->Vertices() : std::span<const Vec3>(m_Vertices);
}

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<std::uint32_t> indices)
{
    m_Mesh.reset();
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    ShapeChanged();
}

void MeshCollider::SetMesh(std::shared_ptr<const Mesh> mesh)
{
    m_Vertices.clear();
    m_Indices.clear();
    m_Mesh = std::move(mesh);
    if (m_Mesh)
        for (int s = 0; s < m_Mesh->SubmeshCount(); ++s) {
            // Indices are appended unshifted, as every submesh counts into the one vertex list
            // that Vertices() returns: submeshes of 6 and 3 indices give 9.
            const auto indices = m_Mesh->Indices(s);
            m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
        }
    ShapeChanged();
}

}  // namespace eng
