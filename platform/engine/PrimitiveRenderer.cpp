/*
 * Draws a built-in shape by pairing a mesh chosen by shape with a material made for this renderer,
 * and converts shapes to and from their names.
 */
#include "platform/engine/PrimitiveRenderer.h"

#include "platform/engine/Material.h"

namespace eng {

namespace {
// The position in this list is the enum value, used in both directions, so the order must match
// PrimitiveShape: "Plane" at index 4 is value 4.
constexpr std::string_view kShapeNames[] = {"Cube", "Sphere", "Capsule", "Cylinder", "Plane", "Quad"};
}

PrimitiveRenderer::PrimitiveRenderer(GameObject& owner, PrimitiveShape shape, const Vec4& color)
    : Renderer(owner), m_Shape(shape), m_Mesh(Mesh::Primitive(shape))
{
    // A material per renderer lets SetColor change this object without tinting others.
    auto material = std::make_shared<Material>(Material::kDefaultShader);
    material->SetColor(color);
    SetMaterial(std::move(material));
}

std::optional<PrimitiveShape> PrimitiveRenderer::ParseShape(std::string_view name)
{
    // Names must match exactly; "cube" gives nothing.
    for (int i = 0; i < int(std::size(kShapeNames)); ++i)
        if (kShapeNames[i] == name) return static_cast<PrimitiveShape>(i);
    return std::nullopt;
}

std::string_view PrimitiveRenderer::ShapeName(PrimitiveShape shape) { return kShapeNames[static_cast<int>(shape)]; }

void PrimitiveRenderer::SetShape(PrimitiveShape shape)
{
    m_Shape = shape;
    // Shape and mesh must change together, or Shape() would disagree with what is drawn. The
    // material stays.
    m_Mesh = Mesh::Primitive(shape);
}

Vec4 PrimitiveRenderer::Color() const
{
    const auto material = GetMaterial();
    return material ? material->GetColor() : Vec4(1.0f);
}

void PrimitiveRenderer::SetColor(const Vec4& color)
{
    // Writes into the material itself, so after SetMaterial with a shared one, its other users
    // change too. Without a material the colour is dropped.
    if (auto material = GetMaterial()) material->SetColor(color);
}

}  // namespace eng
