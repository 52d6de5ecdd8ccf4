#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"

namespace eng {

// One of the built-in shapes (see Mesh::Primitive), drawn in a colour of its own: the level scenes'
// ground, walls and crates. It starts with a private "Lit" material of that colour; SetColor
// writes the first material's main colour.
class PrimitiveRenderer : public Renderer {
public:
    explicit PrimitiveRenderer(GameObject& owner, PrimitiveShape shape = PrimitiveShape::Cube,
                               const Vec4& color = Vec4(1.0f));

    static std::optional<PrimitiveShape> ParseShape(std::string_view name);
    static std::string_view ShapeName(PrimitiveShape shape);

    PrimitiveShape Shape() const { return m_Shape; }
    void SetShape(PrimitiveShape shape);
    Vec4 Color() const;
    void SetColor(const Vec4& color);

    const Mesh* DrawnMesh() const override { return m_Mesh.get(); }

private:
    PrimitiveShape m_Shape;
    std::shared_ptr<const Mesh> m_Mesh;
};

}  // namespace eng
