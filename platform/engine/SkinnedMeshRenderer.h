#pragma once
// Draws a mesh bent by a skeleton: each vertex follows up to four bones by its weights. Bones are
// transforms of the scene (a model's node objects); a bone's skin matrix is its world matrix times
// its inverse bind matrix, so a vertex bound wholly to one bone keeps its place relative to it.
// The renderer's own object does not move the mesh; the bones do.
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Renderer.h"
#include "platform/engine/WeakRef.h"

namespace eng {

class Transform;

class SkinnedMeshRenderer : public Renderer {
public:
    using Renderer::Renderer;

    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    // One inverse bind matrix per bone; missing ones are the identity.
    void SetBones(std::vector<Transform*> bones, std::vector<Mat4> inverseBinds);
    std::size_t BoneCount() const { return m_Bones.size(); }
    const std::vector<Mat4>& InverseBinds() const { return m_InverseBinds; }
    // nullptr once the bone's object is gone.
    Transform* Bone(std::size_t index) const;

    // Recomputes the skin matrices from where the bones stand now; the render stage calls it once
    // a frame before the cameras draw.
    void UpdateSkinMatrices();
    std::span<const Mat4> SkinMatrices() const override { return m_Skin; }
    // Where a vertex lands with the current skin matrices, in world space.
    Vec3 SkinnedVertex(std::size_t vertex) const;

    const Mesh* DrawnMesh() const override { return m_Mesh.get(); }
    // Around the bones, padded by half the mesh's largest size.
    Bounds WorldBounds() const override;
    void PrepareFrame() override { UpdateSkinMatrices(); }

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<WeakRef<GameObject>> m_Bones;
    std::vector<Mat4> m_InverseBinds;
    std::vector<Mat4> m_Skin;
    std::vector<Vec3> m_BonePositions;  // where the bones stood at the last update
    // Per bone, the index of its parent among the bones (or -1) when bones come parents first,
    // so a skin update walks the chain once; checked against the live parents every update.
    std::vector<int> m_ParentBone;
    std::vector<const Transform*> m_ParentSeen;
    std::vector<Mat4> m_World;
};

}  // namespace eng
