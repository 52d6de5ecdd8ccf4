#pragma once
// Anything the cameras draw: a mesh in the object's place with a list of materials. Material i
// draws submesh i; materials past the last submesh draw the last one again (an outline appended to
// a one-part model draws the whole model once more).
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {

class Material;
class Mesh;

class Renderer : public Component {
public:
    explicit Renderer(GameObject& owner);
    ~Renderer() override;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    // Enabled, its object active in the hierarchy and not destroyed.
    bool IsVisible() const;

    const std::vector<std::shared_ptr<Material>>& Materials() const { return m_Materials; }
    void SetMaterials(std::vector<std::shared_ptr<Material>> materials) { m_Materials = std::move(materials); }
    // The first material, or nullptr.
    std::shared_ptr<Material> GetMaterial() const;
    // Replaces the first material (or makes a list of one).
    void SetMaterial(std::shared_ptr<Material> material);
    void AddMaterial(std::shared_ptr<Material> material);
    // Removes the last entry of that material; false when it is not in the list.
    bool RemoveMaterial(const std::shared_ptr<Material>& material);

    // What is drawn: nullptr draws nothing.
    virtual const Mesh* DrawnMesh() const = 0;
    // Per joint of a skinned mesh, joint world x inverse bind; empty for a rigid one.
    virtual std::span<const Mat4> SkinMatrices() const { return {}; }
    // The box around what is drawn, in world space.
    virtual Bounds WorldBounds() const;
    // Once a frame before the cameras draw, for a visible renderer (skinned ones update their
    // skin matrices here).
    virtual void PrepareFrame() {}

private:
    bool m_Enabled = true;
    std::vector<std::shared_ptr<Material>> m_Materials;
};

}  // namespace eng
