#pragma once
// A model read from a glTF 2.0 binary file (assets/models/<name>.glb): its node tree, meshes (one
// Mesh per glTF mesh, a submesh per primitive), each primitive's own colour as a material, skins
// and clips. Everything is checked while reading: every index, accessor range and joint index,
// and that the nodes form a tree; a faulty file is refused with a message. Buffers the file names
// by URI are read only from inside the asset root. A material's base-colour picture (PNG or JPEG,
// inside the file or beside it) becomes its main texture; one that does not decode is a warning and
// the material draws without it.
//
// The model is shared: every object built from it draws the same meshes.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Math.h"

namespace eng {

class Material;
class Mesh;

struct ModelNode {
    std::string Name;
    int Parent = -1;
    std::vector<int> Children;
    Vec3 Position{0.0f};
    Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 Scale{1.0f};
    int MeshIndex = -1;
    int SkinIndex = -1;
};

struct ModelSkin {
    std::vector<int> Joints;         // node indices
    std::vector<Mat4> InverseBinds;  // one per joint
};

class Model {
public:
    static constexpr std::size_t kMaxNodes = 4096;

    // Nothing and a message when the bytes are not a model we can use. `file` is where they came
    // from and `root` the asset root that holds it (external buffers must lie inside it).
    static std::shared_ptr<Model> Parse(std::string_view bytes, std::string_view name,
                                        const std::filesystem::path& file, const std::filesystem::path& root,
                                        std::string& error);

    const std::string& Name() const { return m_Name; }
    const std::vector<ModelNode>& Nodes() const { return m_Nodes; }
    const std::vector<int>& Roots() const { return m_Roots; }
    const std::vector<std::shared_ptr<Mesh>>& Meshes() const { return m_Meshes; }
    // Per mesh, one material per primitive (its base colour and picture, or white).
    const std::vector<std::vector<std::shared_ptr<Material>>>& MeshMaterials() const { return m_MeshMaterials; }
    const std::vector<ModelSkin>& Skins() const { return m_Skins; }
    const std::vector<std::shared_ptr<const AnimationClip>>& Clips() const { return m_Clips; }
    // nullptr when the model has no clip of that name.
    std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
    // The node's path below the model's root, names joined by '/'.
    std::string NodePath(int node) const;
    // -1 when no node has that path.
    int FindNode(std::string_view path) const;

private:
    friend class ModelReader;
    std::string m_Name;
    std::vector<ModelNode> m_Nodes;
    std::vector<int> m_Roots;
    std::vector<std::shared_ptr<Mesh>> m_Meshes;
    std::vector<std::vector<std::shared_ptr<Material>>> m_MeshMaterials;
    std::vector<ModelSkin> m_Skins;
    std::vector<std::shared_ptr<const AnimationClip>> m_Clips;
};

}  // namespace eng
