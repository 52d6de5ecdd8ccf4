#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Component.h"
#include "platform/ui/MeshBuilder.h"
#include "platform/ui/Rect.h"
#include "platform/ui/StencilMaterial.h"

namespace ui {

// Base of everything drawn on a canvas, and of everything that can be touched: only graphics with
// raycastTarget on are hit by the event system (an invisible one, alpha 0, still is).
//
// The mesh is built on demand by OnPopulateMesh, again after SetVerticesDirty, after the graphic is
// enabled, and when its rectangle changes.
class Graphic : public Component {
public:
    glm::vec4 Color() const { return m_Color; }
    void SetColor(glm::vec4 color);
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { SetColor({m_Color.r, m_Color.g, m_Color.b, alpha}); }

    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool on) { m_RaycastTarget = on; }

    // The tint a widget's state puts over the colour (a pressed button darkens); white by default.
    glm::vec4 Tint() const { return m_Tint; }
    void SetTint(glm::vec4 tint) { m_Tint = tint; }
    // Colour times tint, alpha also times the canvas groups above.
    glm::vec4 EffectiveColor() const;

    // The rectangle the mesh is built in: the node's local rectangle.
    Rect GetPixelAdjustedRect() const;

    // The material the renderer draws this graphic with, made from the base material: under d > 0
    // masks (and with no mask on its own node) the stencil test of Masked(d), else the base as it
    // is. A mask's own graphic is drawn by the mask's write instead.
    virtual StencilMaterial GetModifiedMaterial(const StencilMaterial& baseMaterial);

    void SetVerticesDirty() { m_Dirty = true; }
    bool VerticesDirty() const { return m_Dirty; }
    const MeshBuilder& GetMesh();

protected:
    // Default: one quad over the rectangle in the graphic's colour, uv 0..1.
    virtual void OnPopulateMesh(MeshBuilder& mesh);
    // Derived classes that override this call it.
    void OnEnable() override { SetVerticesDirty(); }

    static void AddQuad(MeshBuilder& mesh, Rect r, glm::vec4 color, Rect uv);

private:
    glm::vec4 m_Color{1.0f};
    glm::vec4 m_Tint{1.0f};
    bool m_RaycastTarget = true;
    bool m_Dirty = true;
    Rect m_BuiltRect{};
    MeshBuilder m_Mesh;
};

}  // namespace ui
