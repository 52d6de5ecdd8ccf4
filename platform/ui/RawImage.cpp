/*
 * Draws one quad over the rectangle, and marks the vertices dirty only when the texture name or UV
 * rectangle actually changes.
 */
#include "platform/ui/RawImage.h"

namespace ui {

void RawImage::SetTexture(std::string name)
{
    if (name != m_Texture) {
        m_Texture = std::move(name);
        SetVerticesDirty();
    }
}

void RawImage::SetUvRect(Rect uv)
{
    if (!(uv == m_UvRect)) {
        m_UvRect = uv;
        SetVerticesDirty();
    }
}

void RawImage::OnPopulateMesh(MeshBuilder& mesh) { AddQuad(mesh, GetPixelAdjustedRect(), Color(), m_UvRect); }

}  // namespace ui
