/*
 * Keeps one skin matrix per bone in step with the scene's transforms and uses them to place
 * vertices and bounds. SetBones sizes the per-bone arrays and runs a first update;
 * UpdateSkinMatrices then refreshes them in index order. SkinnedVertex and WorldBounds work from
 * the matrices and positions the last update left, so bones moved since then do not show. A bone
 * whose object is gone keeps its last values.
 */
#include "platform/engine/SkinnedMeshRenderer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"

namespace eng {

void SkinnedMeshRenderer::SetBones(std::vector<Transform*> bones, std::vector<Mat4> inverseBinds)
{
    m_Bones.clear();
    for (Transform* t : bones) m_Bones.emplace_back(t ? &t->gameObject() : nullptr);
    inverseBinds.resize(m_Bones.size(), Mat4(1.0f));
    m_InverseBinds = std::move(inverseBinds);
    m_Skin.assign(m_Bones.size(), Mat4(1.0f));
    m_World.assign(m_Bones.size(), Mat4(1.0f));
    m_ParentBone.assign(m_Bones.size(), -1);
    m_ParentSeen.assign(m_Bones.size(), nullptr);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) continue;
        m_ParentSeen[i] = bones[i]->Parent();
        // Only earlier bones qualify, since an update must have the parent's matrix ready before
        // reusing it: a bone at index 2 with its parent at 5 keeps -1.
        for (std::size_t j = 0; j < i; ++j)
            if (bones[j] && bones[j] == bones[i]->Parent()) m_ParentBone[i] = int(j);
    }
    UpdateSkinMatrices();
}

Transform* SkinnedMeshRenderer::Bone(std::size_t index) const
{
    if (index >= m_Bones.size()) return nullptr;
    GameObject* go = m_Bones[index].Get();
    return go ? &go->transform() : nullptr;
}

void SkinnedMeshRenderer::UpdateSkinMatrices()
{
    m_BonePositions.resize(m_Bones.size());
    for (std::size_t i = 0; i < m_Bones.size(); ++i)
        if (GameObject* go = m_Bones[i].Get()) {
            const Transform& t = go->transform();
            // A bone whose parent bone came first reuses that one's world matrix; a bone moved
            // elsewhere (a ragdoll re-parents them) takes the long way.
            const int parent = m_ParentBone[i];
            const bool chained = parent >= 0 && t.Parent() == m_ParentSeen[i] && m_Bones[std::size_t(parent)].Get();
            m_World[i] = chained ? m_World[std::size_t(parent)] * t.LocalMatrix() : t.LocalToWorld();
            m_Skin[i] = m_World[i] * m_InverseBinds[i];
            m_BonePositions[i] = Vec3(m_World[i][3]);
        }
}

Vec3 SkinnedMeshRenderer::SkinnedVertex(std::size_t vertex) const
{
    if (!m_Mesh || vertex >= m_Mesh->VertexCount()) return Vec3(0.0f);
    const Vec4 v(m_Mesh->Vertices()[vertex], 1.0f);
    const auto joints = m_Mesh->JointIndices();
    const auto weights = m_Mesh->JointWeights();
    // Without joint data or bones, the renderer's own transform places the vertex.
    if (vertex >= joints.size() || m_Skin.empty()) return Vec3(transform().LocalToWorld() * v);
    Vec4 out(0.0f);
    for (int k = 0; k < Mesh::kMaxJointsPerVertex; ++k) {
        const float w = weights[vertex][k];
        const std::size_t j = joints[vertex][k];
        // Weights of 0.75 and 0.25 give three quarters of the first bone's result plus a quarter
        // of the second's; a joint index past the bones adds nothing.
        if (w != 0.0f && j < m_Skin.size()) out += w * (m_Skin[j] * v);
    }
    return Vec3(out);
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    bool any = false;
    Bounds b;
    for (const Vec3& p : m_BonePositions) {
        if (!any)
            b = {p, Vec3(0.0f)};
        else
            b.Encapsulate(p);
        any = true;
    }
    if (!any) return Renderer::WorldBounds();
    const Vec3 size = m_Mesh ? m_Mesh->GetBounds().Size() : Vec3(0.0f);
    // A mesh sized 1 x 2 x 0.5 adds 1 to each extent.
    b.Extents += Vec3(std::max({size.x, size.y, size.z}) * 0.5f);
    return b;
}

}  // namespace eng
