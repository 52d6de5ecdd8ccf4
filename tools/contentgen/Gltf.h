#pragma once
// Models as binary glTF: a tree of named nodes (the same tree the prefab's objects mirror), flat
// meshes with one primitive and material per colour (and palette coordinates for skins), an
// optional skin whose joints are nodes, and animation clips that target nodes by index.
#include <optional>
#include <string>
#include <vector>

#include "tools/contentgen/FileSet.h"
#include "tools/contentgen/Mesh.h"

namespace contentgen {

struct Node {
    std::string name;
    int parent = -1;
    glm::vec3 translation{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
    int mesh = -1;  // index into Model::meshes
};

struct Channel {
    int node = 0;
    std::vector<float> times;
    std::vector<glm::quat> rotations;     // empty, or one per time
    std::vector<glm::vec3> translations;  // empty, or one per time
};

struct Clip {
    std::string name;
    std::vector<Channel> channels;
    float Length() const;
};

struct Model {
    std::vector<Node> nodes;
    std::vector<Mesh> meshes;
    // Node indices of the skin's joints in order; empty for a rigid model. A skinned mesh's
    // vertex joint numbers index this list.
    std::vector<int> joints;
    std::vector<Clip> clips;

    int AddNode(std::string name, int parent, const glm::vec3& translation = glm::vec3(0.0f),
                const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // A node that draws mesh `mesh`.
    int AddMeshNode(int mesh, std::string name, int parent, const glm::vec3& translation = glm::vec3(0.0f));
    int Find(const std::string& name) const;
    // The node's transform in model space.
    glm::mat4 World(int node) const;
    // The path of a node from the root, "Root/Hips/Chest".
    std::string Path(int node) const;
};

Bytes WriteGlb(const Model& model);

}  // namespace contentgen
