/*
 * Adds a mask and a fill material behind a renderer's own materials and prepares the mesh they
 * draw. Awake writes normals into the shared mesh and may add a submesh of all its triangles,
 * OnEnable appends the two material copies, and OnDisable takes them off again. The setters store
 * a value and raise m_NeedsUpdate; the next Update pushes the stored settings into the copies. The
 * set of registered mesh ids is shared by all instances, so components on the same mesh prepare it
 * once.
 */
#include "game/targets/OutlineRenderer.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

#include "platform/engine/AssetCache.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shaders.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace game {

namespace sh = eng::shaders;

namespace {

// Meshes whose channel 3 is written: once per mesh for the run, whichever component comes first.
std::set<std::uint64_t>& RegisteredMeshes()
{
    static std::set<std::uint64_t> meshes;
    return meshes;
}

std::shared_ptr<const eng::Material> Builtin(const char* shader)
{
    auto m = std::make_shared<eng::Material>(shader);
    m->SetRenderQueue(3100);
    return m;
}

std::shared_ptr<const eng::Material> LoadMaterial(eng::GameObject& owner, const eng::ComponentFields& f,
                                                  const char* key, const char* shader)
{
    const std::string name = f.Text(key);
    // An empty name falls back to the built-in material for the shader, while a name that matches
    // nothing is an error.
    if (name.empty()) return Builtin(shader);
    std::shared_ptr<const eng::Material> m = owner.engine().Assets().Get<eng::Material>(name);
    if (!m) eng::ComponentFields::Fail(key, "names no material \"" + name + "\"");
    return m;
}

}  // namespace

std::optional<OutlineMode> ParseOutlineMode(std::string_view text)
{
    // The position in this list is the enum value, so the order has to match OutlineMode. Both
    // "OutlineHidden" and "2" give OutlineHidden; the match is exact, so "02" gives nothing.
    static constexpr std::array<std::string_view, 5> Names{"OutlineAll", "OutlineVisible", "OutlineHidden",
                                                           "OutlineAndSilhouette", "SilhouetteOnly"};
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == text || std::to_string(i) == text) return static_cast<OutlineMode>(i);
    return std::nullopt;
}

OutlineRenderer::OutlineRenderer(eng::GameObject& owner)
    : eng::Behaviour(owner), m_MaskMaterial(Builtin(sh::kOutlineMask)), m_FillMaterial(Builtin(sh::kOutlineFill))
{}

OutlineRenderer::OutlineRenderer(eng::GameObject& owner, const nlohmann::json& fields) : eng::Behaviour(owner)
{
    const eng::ComponentFields f(fields, {"enabled", "color", "width", "mode", "EnableOuline", "enableColor",
                                          "m_IsObject", "maskMaterial", "fillMaterial"});
    SetEnabled(f.Bool("enabled", true));
    m_OutlineColor = f.Color("color", eng::Vec4{1.0f});
    m_OutlineWidth = f.Float("width", 2.0f, 0.0f);
    m_OutlineMode = f.Enum("mode", OutlineMode::OutlineAll, ParseOutlineMode);
    EnableOuline = f.Bool("EnableOuline", false);
    m_EnableColor = f.Float("enableColor", 0.0f);
    m_IsObject = f.Bool("m_IsObject", false);
    m_MaskMaterial = LoadMaterial(owner, f, "maskMaterial", sh::kOutlineMask);
    m_FillMaterial = LoadMaterial(owner, f, "fillMaterial", sh::kOutlineFill);
}

OutlineRenderer::~OutlineRenderer() = default;

// Like the other setters it only marks the change, so several settings changed before an Update
// cost a single push into the materials.
void OutlineRenderer::SetOutlineMode(OutlineMode mode)
{
    m_OutlineMode = mode;
    m_NeedsUpdate = true;
}

void OutlineRenderer::SetOutlineColor(const eng::Vec4& color)
{
    m_OutlineColor = color;
    m_NeedsUpdate = true;
}

void OutlineRenderer::SetOutlineWidth(float width)
{
    m_OutlineWidth = width;
    m_NeedsUpdate = true;
}

void OutlineRenderer::SetEnableColor(float level)
{
    m_EnableColor = level;
    m_NeedsUpdate = true;
}

void OutlineRenderer::Awake()
{
    // Looked up before LoadSmoothNormals, which counts this renderer's materials. The count is
    // meant to cover the model's own, so it is taken before OnEnable appends the outline's two.
    m_Renderer = gameObject().GetComponent<eng::Renderer>();
    LoadSmoothNormals();
    m_NeedsUpdate = true;
}

void OutlineRenderer::OnEnable()
{
    m_NeedsUpdate = true;
    if (m_Renderer == nullptr) return;
    // Copied once for the component's life; a pooled model shown again keeps them.
    if (!m_MaskInstance) m_MaskInstance = m_MaskMaterial->Copy();
    if (!m_FillInstance) m_FillInstance = m_FillMaterial->Copy();
    // Clears out copies that may still be on the renderer, so enabling again cannot leave the mask
    // and fill on it twice.
    RemoveMaterials();
    m_Renderer->AddMaterial(m_MaskInstance);
    m_Renderer->AddMaterial(m_FillInstance);
    // Pushed at once, so the copies carry the current settings from the moment they are attached
    // and do not wait for Update.
    UpdateMaterialProperties();
}

void OutlineRenderer::OnDisable() { RemoveMaterials(); }

void OutlineRenderer::OnDestroy()
{
    RemoveMaterials();
    m_MaskInstance.reset();
    m_FillInstance.reset();
}

// Each loop repeats until the renderer reports that it no longer holds the copy, which also clears
// duplicates. The copies themselves survive for the next enable; OnDestroy releases them.
void OutlineRenderer::RemoveMaterials()
{
    if (m_Renderer == nullptr) return;
    while (m_FillInstance && m_Renderer->RemoveMaterial(m_FillInstance)) {
    }
    while (m_MaskInstance && m_Renderer->RemoveMaterial(m_MaskInstance)) {
    }
}

void OutlineRenderer::Update()
{
    if (!m_NeedsUpdate) return;
    m_NeedsUpdate = false;
    UpdateMaterialProperties();
}

void OutlineRenderer::UpdateMaterialProperties()
{
    // Before the first enable there are no copies to write to. Nothing is lost, as OnEnable pushes
    // the stored settings itself.
    if (!m_MaskInstance || !m_FillInstance) return;
    m_FillInstance->SetColor(sh::kOutlineColor, m_OutlineColor);
    m_MaskInstance->SetFloat(sh::kColorEnable, m_EnableColor);
    m_MaskInstance->SetColor(sh::kOutlineColor, m_OutlineColor);
    const float width = EnableOuline ? m_OutlineWidth : 0.0f;
    struct Row {
        float mask, fill;
        bool widthed;
    };
    // One row per OutlineMode in the order of its values, giving the depth test of the mask, that
    // of the fill, and whether the width applies. OutlineHidden, value 2, takes 8 and 5 with the
    // width; SilhouetteOnly, value 4, takes 4 and 5 and has width 0 even with EnableOuline set.
    static constexpr std::array<Row, 5> Rows{Row{8, 8, true}, Row{8, 4, true}, Row{8, 5, true}, Row{4, 8, true},
                                             Row{4, 5, false}};
    const Row& row = Rows[static_cast<std::size_t>(m_OutlineMode)];
    m_MaskInstance->SetFloat(sh::kZTest, row.mask);
    m_FillInstance->SetFloat(sh::kZTest, row.fill);
    m_FillInstance->SetFloat(sh::kOutlineWidth, row.widthed ? width : 0.0f);
}

std::vector<eng::Vec3> OutlineRenderer::SmoothNormals(const eng::Mesh& mesh)
{
    const std::span<const eng::Vec3> vertices = mesh.Vertices();
    std::vector<eng::Vec3> normals(mesh.Normals().begin(), mesh.Normals().end());
    // A mesh with fewer normals than vertices is padded with zeros, so every vertex index below is
    // valid in normals.
    normals.resize(vertices.size(), eng::Vec3{0.0f});
    // Orders by x, then y, then z without a tolerance: vertices share a group only when their
    // coordinates are equal, and a tiny gap keeps them apart.
    const auto less = [](const eng::Vec3& a, const eng::Vec3& b) {
        if (a.x != b.x) return a.x < b.x;
        if (a.y != b.y) return a.y < b.y;
        return a.z < b.z;
    };
    std::map<eng::Vec3, std::vector<std::size_t>, decltype(less)> groups(less);
    for (std::size_t i = 0; i < vertices.size(); ++i) groups[vertices[i]].push_back(i);
    for (const auto& [at, members] : groups) {
        // A vertex alone at its position keeps the normal it has.
        if (members.size() < 2) continue;
        eng::Vec3 sum{0.0f};
        for (const std::size_t i : members) sum += normals[i];
        const float length = glm::length(sum);
        // Normals that cancel out sum to zero, and dividing by that length would give NaN, so the
        // zero vector is kept. Otherwise (1,0,0) and (0,1,0) sum to (1,1,0), and both vertices get
        // about (0.707, 0.707, 0).
        const eng::Vec3 smooth = length > 0.0f ? sum / length : sum;
        for (const std::size_t i : members) normals[i] = smooth;
    }
    return normals;
}

void OutlineRenderer::CombineSubmeshes(eng::Mesh& mesh, std::size_t materialCount)
{
    const int count = mesh.SubmeshCount();
    // A single submesh is already the whole model. With more submeshes than materials the mesh is
    // left alone; two submeshes and two materials gain a third submesh holding the indices of
    // both.
    if (count <= 1 || static_cast<std::size_t>(count) > materialCount) return;
    std::vector<std::uint32_t> all;
    for (int s = 0; s < count; ++s) {
        const std::span<const std::uint32_t> indices = mesh.Indices(s);
        all.insert(all.end(), indices.begin(), indices.end());
    }
    mesh.AddSubmesh(std::move(all));
}

void OutlineRenderer::LoadSmoothNormals()
{
    std::set<std::uint64_t>& registered = RegisteredMeshes();
    const std::size_t materials = m_Renderer != nullptr ? m_Renderer->Materials().size() : 0;
    if (auto* filter = gameObject().GetComponent<eng::MeshFilter>()) {
        const std::shared_ptr<eng::Mesh>& mesh = filter->SharedMesh();
        // insert reports whether the id is new, so only the first component to meet a mesh writes
        // to it; the others find the shared mesh already prepared.
        if (mesh && registered.insert(mesh->Id()).second) {
            const auto baked = std::find(m_BakeKeys.begin(), m_BakeKeys.end(), mesh);
            // m_BakeKeys and m_BakeValues run in parallel: the position of the mesh in the first
            // picks its normals in the second. A mesh not listed has them computed here.
            std::vector<eng::Vec3> normals =
                baked != m_BakeKeys.end() ? m_BakeValues[static_cast<std::size_t>(baked - m_BakeKeys.begin())].data
                                          : SmoothNormals(*mesh);
            mesh->SetUV(SmoothChannel, normals);
            if (m_Renderer != nullptr) CombineSubmeshes(*mesh, materials);
        }
    }
    if (auto* skinned = gameObject().GetComponent<eng::SkinnedMeshRenderer>()) {
        const std::shared_ptr<eng::Mesh>& mesh = skinned->SharedMesh();
        if (mesh && registered.insert(mesh->Id()).second) {
            // A skinned mesh gets zero vectors in the channel, one per vertex; neither the baked
            // lists nor SmoothNormals are used for it.
            mesh->SetUV(SmoothChannel, std::vector<eng::Vec3>(mesh->VertexCount(), eng::Vec3{0.0f}));
            CombineSubmeshes(*mesh, skinned->Materials().size());
        }
    }
}

// Does nothing without a mesh or for one already listed. The lists are read only when a mesh is
// first registered, so baking has to come before that to have an effect.
void OutlineRenderer::Bake()
{
    auto* filter = gameObject().GetComponent<eng::MeshFilter>();
    if (filter == nullptr || !filter->SharedMesh()) return;
    if (std::find(m_BakeKeys.begin(), m_BakeKeys.end(), filter->SharedMesh()) != m_BakeKeys.end()) return;
    // Key and value are added together, which keeps the two lists aligned by index.
    m_BakeKeys.push_back(filter->SharedMesh());
    m_BakeValues.push_back({SmoothNormals(*filter->SharedMesh())});
}

}  // namespace game
