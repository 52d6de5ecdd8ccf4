/*
 * Builds and caches a graphic's mesh and works out the colour and stencil material it is drawn
 * with. The mesh is rebuilt when asked for, if marked dirty or if the rectangle has changed since
 * the last build.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Node.h"

namespace ui {

void Graphic::SetColor(glm::vec4 color)
{
    // The colour is baked into the vertices, so a change needs a new mesh; an equal value keeps
    // the cached one.
    if (color != m_Color) {
        m_Color = color;
        m_Dirty = true;
    }
}

glm::vec4 Graphic::EffectiveColor() const
{
    // The tint and the group alpha stay out of the mesh, so changing them needs no rebuild.
    glm::vec4 c = m_Color * m_Tint;
    c.a *= CanvasGroup::EffectiveAlpha(GetNode());
    return c;
}

StencilMaterial Graphic::GetModifiedMaterial(const StencilMaterial& baseMaterial)
{
    const int depth = Mask::StencilDepth(GetNode());
    if (depth <= 0 || GetNode().GetComponent<Mask>() != nullptr) return baseMaterial;
    StencilMaterial material = StencilMaterial::Masked(depth);
    material.baseMaterial = baseMaterial.baseMaterial;
    return material;
}

Rect Graphic::GetPixelAdjustedRect() const { return Transform().LocalRect(); }

const MeshBuilder& Graphic::GetMesh()
{
    const Rect r = GetPixelAdjustedRect();
    if (m_Dirty || !(r == m_BuiltRect)) {
        m_Mesh.Clear();
        OnPopulateMesh(m_Mesh);
        m_BuiltRect = r;
        m_Dirty = false;
    }
    return m_Mesh;
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh)
{
    AddQuad(mesh, GetPixelAdjustedRect(), m_Color, Rect{0.0f, 0.0f, 1.0f, 1.0f});
}

void Graphic::AddQuad(MeshBuilder& mesh, Rect r, glm::vec4 color, Rect uv)
{
    // Indices start from the vertices already there, so several quads can share one mesh.
    const int i = mesh.VertexCount();
    mesh.AddVert({r.x, r.y, 0.0f}, color, {uv.x, uv.y});
    mesh.AddVert({r.x, r.y + r.height, 0.0f}, color, {uv.x, uv.y + uv.height});
    mesh.AddVert({r.x + r.width, r.y + r.height, 0.0f}, color, {uv.x + uv.width, uv.y + uv.height});
    mesh.AddVert({r.x + r.width, r.y, 0.0f}, color, {uv.x + uv.width, uv.y});
    mesh.AddTriangle(i, i + 1, i + 2);
    mesh.AddTriangle(i + 2, i + 3, i);
}

}  // namespace ui
