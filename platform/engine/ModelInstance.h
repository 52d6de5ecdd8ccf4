#pragma once
// Makes a model's node tree as game objects below an object: one child object per root node, the
// tree below it, the node's transform as local values; a MeshFilter and MeshRenderer on each node
// with a mesh, a SkinnedMeshRenderer (bones bound to the node objects) on each skinned one; the
// renderers take the model's own materials.
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Model;

class ModelInstance {
public:
    // The objects made, by node index. They join the parent's scene.
    static std::vector<GameObject*> Build(const Model& model, GameObject& parent);
    // Build in two steps, for the scene builder, which makes every object of a file before it
    // adds any component.
    static std::vector<GameObject*> MakeObjects(const Model& model, GameObject& parent);
    static void AddRenderers(const Model& model, const std::vector<GameObject*>& objects);
};

}  // namespace eng
