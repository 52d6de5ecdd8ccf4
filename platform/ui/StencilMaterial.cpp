/*
 * Builds the stencil settings for nested masks: a mask at depth d owns bit d, and the bits below
 * it belong to the masks around it. For one depth, MaskWrite has to draw before the graphics
 * inside the mask and MaskClear after them.
 */
#include "platform/ui/StencilMaterial.h"

#include <algorithm>

namespace ui {

namespace {
// Depth 2 gives 3, the bits of depths 0 and 1; the clamp stops at 255.
int Bits(int depth) { return (1 << std::clamp(depth, 0, StencilMaterial::kMaxDepth)) - 1; }
int Bit(int depth) { return 1 << std::clamp(depth, 0, StencilMaterial::kMaxDepth - 1); }
}  // namespace

StencilMaterial StencilMaterial::MaskWrite(int depth, bool showGraphic)
{
    StencilMaterial m;
    m.stencil = true;
    m.operation = Operation::Replace;
    m.colorWriteMask = showGraphic ? kColorWriteAll : 0;
    if (depth <= 0) {
        m.reference = 1;
        m.compare = Compare::Always;
        m.readMask = 0xFF;
        m.writeMask = 0xFF;
    } else {
        // At depth 2 a pixel holding 3 passes and becomes 7, because only bit 4 is written.
        m.reference = Bit(depth) | Bits(depth);
        m.compare = Compare::Equal;
        m.readMask = Bits(depth);
        m.writeMask = Bit(depth);
    }
    return m;
}

StencilMaterial StencilMaterial::MaskClear(int depth)
{
    StencilMaterial m;
    m.stencil = true;
    m.operation = Operation::Replace;
    m.colorWriteMask = 0;
    if (depth <= 0) {
        m.reference = 0;
        m.compare = Compare::Always;
        m.readMask = 0xFF;
        m.writeMask = 0xFF;
    } else {
        // At depth 2 a pixel holding 7 goes back to 3, so the outer masks stay set.
        m.reference = Bits(depth);
        m.compare = Compare::Equal;
        m.readMask = Bits(depth);
        m.writeMask = Bit(depth);
    }
    return m;
}

StencilMaterial StencilMaterial::Masked(int depth)
{
    StencilMaterial m;
    if (depth <= 0) return m;
    m.stencil = true;
    m.reference = Bits(depth);
    m.operation = Operation::Keep;
    m.compare = Compare::Equal;
    m.readMask = Bits(depth);
    m.writeMask = 0;
    return m;
}

}  // namespace ui
