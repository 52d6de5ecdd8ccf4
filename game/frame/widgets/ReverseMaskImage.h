#pragma once
#include <optional>

#include "game/frame/widgets/StencilMaterial.h"
#include "platform/ui/Image.h"

namespace game {

// An image that shows only outside the masks above it (a dimmed layer with a hole): the usual
// masked-graphic stencil rule with the comparison turned to not-equal.
class ReverseMaskImage : public ui::Image {
public:
    // The material to draw with, made from the base material. Under d > 0 masks (and with no mask
    // on its own node) it is the stencil material with reference 2^d - 1 compared not-equal;
    // otherwise the base material as it is.
    StencilMaterial GetModifiedMaterial(const StencilMaterial& baseMaterial) override;

    bool Maskable() const { return m_Maskable; }
    void SetMaskable(bool on);
    // Asks for the stencil depth to be counted again (the node moved under other masks).
    void RecalculateMasking() { m_ShouldRecalculateStencil = true; }
    int StencilValue() const { return m_StencilValue; }
    const std::optional<StencilMaterial>& MaskMaterial() const { return m_MaskMaterial; }

    std::unique_ptr<ui::Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnEnable() override;

private:
    bool m_Maskable = true;
    bool m_ShouldRecalculateStencil = true;
    int m_StencilValue = 0;
    std::optional<StencilMaterial> m_MaskMaterial;
};

}  // namespace game
