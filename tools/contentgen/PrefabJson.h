#pragma once
// Objects of the scene and prefab format, built in code: names, transforms, layers, tags,
// components and children, with every number rounded as it is stored.
#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "tools/contentgen/Gltf.h"

namespace contentgen {

using Json = nlohmann::ordered_json;

Json Vec(const glm::vec3& v);
Json Vec(const glm::vec4& v);
Json Number(double v);

// A new object; zero transforms and default layer and tag are left out.
Json Object(const std::string& name, const glm::vec3& position = glm::vec3(0.0f),
            const glm::vec3& euler = glm::vec3(0.0f));
Json& Component(Json& object, Json component);
// A reference to a child lasts until its parent gets another child.
Json& Child(Json& object, Json child);
// The child of that name (made when missing).
Json& ChildNamed(Json& object, const std::string& name);
// A one-root prefab file.
Json PrefabFile(Json root);

// Gives `parent` the model and lists the model's node tree as objects under it, each with its node's
// name and rest transform, so later steps can give bones and parts their components (an object named
// like a model node extends that node).
void MirrorModel(Json& parent, const Model& model, const std::string& modelAsset);
// The object at a slash path below `root` (as MirrorModel made it).
Json& AtPath(Json& root, const std::string& path);

Json BoxCollider(const glm::vec3& centre, const glm::vec3& size, bool trigger = false);
Json SphereCollider(const glm::vec3& centre, float radius, bool trigger = false);
Json CapsuleCollider(const glm::vec3& centre, float radius, float height, int direction);
Json Rigidbody(float mass, bool kinematic, bool gravity);

}  // namespace contentgen
