#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/targets/BakedNormals.h"
#include "game/targets/OutlineMode.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace eng {
class Material;
class Mesh;
class Renderer;
}  // namespace eng

namespace game {

// Draws an outline around the renderer on its object: while enabled, the renderer's materials are
// followed by a mask and a fill material of its own, fed with the colour, width, depth tests and
// colour-enable level. The fill pushes out along smoothed normals that the component writes into
// the mesh's texture channel 3, once per mesh for the run.
class OutlineRenderer : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "OutlineRenderer";
    // The mesh channel that carries the smoothed normals.
    static constexpr int SmoothChannel = 3;

    explicit OutlineRenderer(eng::GameObject& owner);
    // "enabled", "color", "width", "mode", "EnableOuline", "enableColor", "m_IsObject", "maskMaterial" and
    // "fillMaterial" (material assets; the built-in outline materials when left out).
    OutlineRenderer(eng::GameObject& owner, const nlohmann::json& fields);
    ~OutlineRenderer() override;

    // The outline has its width; off, it is drawn with width 0.
    bool EnableOuline = false;
    // No behaviour depends on it.
    bool m_IsObject = false;

    OutlineMode GetOutlineMode() const { return m_OutlineMode; }
    void SetOutlineMode(OutlineMode mode);
    const eng::Vec4& OutlineColor() const { return m_OutlineColor; }
    void SetOutlineColor(const eng::Vec4& color);
    float OutlineWidth() const { return m_OutlineWidth; }
    void SetOutlineWidth(float width);
    float EnableColor() const { return m_EnableColor; }
    void SetEnableColor(float level);
    // Pushes the settings into the two materials at once.
    void UpdateMaterialProperties();

    // The component's own copies; null until it was first enabled.
    const std::shared_ptr<eng::Material>& MaskMaterial() const { return m_MaskInstance; }
    const std::shared_ptr<eng::Material>& FillMaterial() const { return m_FillInstance; }

    // Precomputed normals: a mesh listed here takes them instead of computing its own.
    void Bake();
    const std::vector<std::shared_ptr<eng::Mesh>>& BakeKeys() const { return m_BakeKeys; }

    // Each vertex's normal averaged over every vertex at exactly its position.
    static std::vector<eng::Vec3> SmoothNormals(const eng::Mesh& mesh);
    // Adds one submesh of every triangle, so materials appended after the last part draw the whole model.
    static void CombineSubmeshes(eng::Mesh& mesh, std::size_t materialCount);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void LoadSmoothNormals();
    void RemoveMaterials();

    OutlineMode m_OutlineMode = OutlineMode::OutlineAll;
    eng::Vec4 m_OutlineColor{1.0f};
    float m_EnableColor = 0.0f;
    float m_OutlineWidth = 2.0f;
    bool m_NeedsUpdate = true;
    eng::Renderer* m_Renderer = nullptr;
    std::shared_ptr<const eng::Material> m_MaskMaterial;
    std::shared_ptr<const eng::Material> m_FillMaterial;
    std::shared_ptr<eng::Material> m_MaskInstance;
    std::shared_ptr<eng::Material> m_FillInstance;
    std::vector<std::shared_ptr<eng::Mesh>> m_BakeKeys;
    std::vector<BakedNormals> m_BakeValues;
};

}  // namespace game
