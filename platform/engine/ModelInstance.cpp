/*
 * Turns a model's flat node list into live game objects, then gives the nodes that have meshes
 * their renderers. Build runs the two passes in order: MakeObjects returns a vector indexed by
 * node, and AddRenderers uses that vector to find both the object to equip and the bones of a
 * skin. Every object must exist before the second pass, since a skin can name joints with higher
 * indices than its own node.
 */
#include "platform/engine/ModelInstance.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Model.h"
#include "platform/engine/SkinnedMeshRenderer.h"

namespace eng {

std::vector<GameObject*> ModelInstance::MakeObjects(const Model& model, GameObject& parent)
{
    const auto& nodes = model.Nodes();
    std::vector<GameObject*> made(nodes.size(), nullptr);
    // Depth first with an explicit stack. Roots and children are pushed in reverse so that they
    // pop in listed order: children 4, 7 go on as 7, 4 and 4 is made first. A node's children are
    // pushed only after its own object is stored, so made[node.Parent] is set by the time a child
    // reads it.
    std::vector<int> stack(model.Roots().rbegin(), model.Roots().rend());
    while (!stack.empty()) {
        const int n = stack.back();
        stack.pop_back();
        const ModelNode& node = nodes[std::size_t(n)];
        GameObject& go = parent.engine().CreateGameObject(node.Name, parent.SceneName());
        go.SetLayer(parent.Layer());
        go.transform().SetParent(node.Parent >= 0 ? &made[std::size_t(node.Parent)]->transform() : &parent.transform());
        go.transform().SetLocalPosition(node.Position);
        go.transform().SetLocalRotation(node.Rotation);
        go.transform().SetLocalScale(node.Scale);
        made[std::size_t(n)] = &go;
        for (auto it = node.Children.rbegin(); it != node.Children.rend(); ++it) stack.push_back(*it);
    }
    return made;
}

void ModelInstance::AddRenderers(const Model& model, const std::vector<GameObject*>& objects)
{
    const auto& nodes = model.Nodes();
    for (std::size_t n = 0; n < nodes.size() && n < objects.size(); ++n) {
        const ModelNode& node = nodes[n];
        GameObject* go = objects[n];
        if (!go || node.MeshIndex < 0) continue;
        const auto& mesh = model.Meshes()[std::size_t(node.MeshIndex)];
        const auto& materials = model.MeshMaterials()[std::size_t(node.MeshIndex)];
        if (node.SkinIndex >= 0) {
            const ModelSkin& skin = model.Skins()[std::size_t(node.SkinIndex)];
            std::vector<Transform*> bones;
            // Keeps one entry per joint, null where the object is missing, so bone i still pairs
            // with InverseBinds[i].
            for (int j : skin.Joints)
                bones.push_back(objects[std::size_t(j)] ? &objects[std::size_t(j)]->transform() : nullptr);
            auto& r = go->AddComponent<SkinnedMeshRenderer>();
            r.SetSharedMesh(mesh);
            r.SetBones(std::move(bones), skin.InverseBinds);
            r.SetMaterials(materials);
        } else {
            go->AddComponent<MeshFilter>(mesh);
            go->AddComponent<MeshRenderer>().SetMaterials(materials);
        }
    }
}

std::vector<GameObject*> ModelInstance::Build(const Model& model, GameObject& parent)
{
    auto made = MakeObjects(model, parent);
    AddRenderers(model, made);
    return made;
}

}  // namespace eng
