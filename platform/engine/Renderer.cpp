/*
 * Keeps a renderer listed in the engine's RenderWorld from construction to destruction, and
 * manages the materials and world box read from there when a camera's frame is built.
 */
#include "platform/engine/Renderer.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Mesh.h"

namespace eng {

Renderer::Renderer(GameObject& owner) : Component(owner) { owner.engine().Render().Add(*this); }

// RenderWorld holds a plain pointer, so it must be dropped here; the owner and engine must still
// exist.
Renderer::~Renderer() { gameObject().engine().Render().Remove(*this); }

bool Renderer::IsVisible() const { return m_Enabled && !gameObject().Destroyed() && gameObject().ActiveInHierarchy(); }

std::shared_ptr<Material> Renderer::GetMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    if (m_Materials.empty())
        m_Materials.push_back(std::move(material));
    else
        m_Materials.front() = std::move(material);
}

void Renderer::AddMaterial(std::shared_ptr<Material> material) { m_Materials.push_back(std::move(material)); }

bool Renderer::RemoveMaterial(const std::shared_ptr<Material>& material)
{
    const auto it = std::find(m_Materials.rbegin(), m_Materials.rend(), material);
    if (it == m_Materials.rend()) return false;
    // erase needs a forward iterator. In [A, B, A] the search finds index 2, whose base() is 3;
    // stepping on first gives 2, the entry itself.
    m_Materials.erase(std::next(it).base());
    return true;
}

Bounds Renderer::WorldBounds() const
{
    const Mesh* mesh = DrawnMesh();
    if (!mesh) return {transform().Position(), Vec3(0.0f)};
    return mesh->GetBounds().Transformed(transform().LocalToWorld());
}

}  // namespace eng
