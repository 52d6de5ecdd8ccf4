#include "game/frame/widgets/ReverseMaskImage.h"

#include <algorithm>

#include "platform/ui/Mask.h"
#include "platform/ui/Node.h"

namespace game {

void ReverseMaskImage::OnEnable()
{
    ui::Image::OnEnable();
    m_ShouldRecalculateStencil = true;
}

void ReverseMaskImage::SetMaskable(bool on)
{
    m_Maskable = on;
    m_ShouldRecalculateStencil = true;
}

StencilMaterial ReverseMaskImage::GetModifiedMaterial(const StencilMaterial& baseMaterial)
{
    if (m_ShouldRecalculateStencil) {
        // Masks between the image and the nearest canvas that sorts itself.
        m_StencilValue = m_Maskable ? ui::Mask::StencilDepth(GetNode()) : 0;
        m_ShouldRecalculateStencil = false;
    }
    if (m_StencilValue > 0 && GetNode().GetComponent<ui::Mask>() == nullptr) {
        // The stencil buffer holds eight bits, one per mask level.
        const int id = (1 << std::min(m_StencilValue, 8)) - 1;
        StencilMaterial material = baseMaterial;
        material.stencil = true;
        material.reference = id;
        material.operation = StencilMaterial::Operation::Keep;
        material.compare = StencilMaterial::Compare::NotEqual;
        material.colorWriteMask = StencilMaterial::kColorWriteAll;
        material.readMask = id;
        material.writeMask = 0;
        m_MaskMaterial = material;  // the previous one is let go
        return material;
    }
    return baseMaterial;
}

}  // namespace game
