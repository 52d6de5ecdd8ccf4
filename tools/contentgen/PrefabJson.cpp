/*
 * Builds scene and prefab objects as ordered JSON: small makers give transforms, components and
 * colliders, and Component and Child append to an object and hand back a reference into it.
 * MirrorModel copies a model's node tree into child objects, and AtPath then finds one of them by
 * its slash path so that components can be added to it. Those references point into JSON arrays,
 * so the next append to the same array may end them.
 */
#include "tools/contentgen/PrefabJson.h"

#include <glm/gtc/quaternion.hpp>

#include "tools/contentgen/FileSet.h"

namespace contentgen {

Json Number(double v) { return Round(v, 4); }
Json Vec(const glm::vec3& v) { return Json::array({Number(v.x), Number(v.y), Number(v.z)}); }
Json Vec(const glm::vec4& v) { return Json::array({Number(v.x), Number(v.y), Number(v.z), Number(v.w)}); }

Json Object(const std::string& name, const glm::vec3& position, const glm::vec3& euler)
{
    Json o;
    o["name"] = name;
    // A zero vector is left out, so an object at the origin with no turn holds a name alone.
    if (glm::length(position) > 0.0f) o["position"] = Vec(position);
    if (glm::length(euler) > 0.0f) o["rotation"] = Vec(euler);
    return o;
}

Json& Component(Json& object, Json component)
{
    object["components"].push_back(std::move(component));
    return object["components"].back();
}

Json& Child(Json& object, Json child)
{
    object["children"].push_back(std::move(child));
    return object["children"].back();
}

// The first match wins. When none is found, the append may move the other children and end
// references to them.
Json& ChildNamed(Json& object, const std::string& name)
{
    if (object.contains("children")) {
        for (Json& c : object["children"])
            if (c["name"] == name) return c;
    }
    return Child(object, Object(name));
}

Json PrefabFile(Json root)
{
    Json file;
    file["format"] = 1;
    file["objects"] = Json::array({std::move(root)});
    return file;
}

// Walks one name at a time from the root. A misspelt part is not an error: ChildNamed makes a new
// object there.
Json& AtPath(Json& root, const std::string& path)
{
    Json* at = &root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = &ChildNamed(*at, part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return *at;
}

namespace {
glm::vec3 EulerOf(const glm::quat& q)
{
    // Degrees in the engine's order (Z, then X, then Y): q = Y * X * Z.
    const glm::mat3 m = glm::mat3_cast(q);
    // With q = Y * X * Z and glm's column-first indexing, m[2][1] is -sin x. The clamp keeps a
    // rounding such as 1.0000001 from giving a NaN.
    const float x = std::asin(std::clamp(-m[2][1], -1.0f, 1.0f));
    float y, z;
    if (std::abs(m[2][1]) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees Y and Z turn about the same axis, so Z is set to 0 and Y
        // takes the whole turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return glm::degrees(glm::vec3(x, y, z));
}

void MirrorNode(Json& parent, const Model& model, int index)
{
    const Node& node = model.nodes[static_cast<std::size_t>(index)];
    // The object extends the node the model makes in its place; the model draws its own meshes.
    Json& o = Child(parent, Object(node.name, node.translation, EulerOf(node.rotation)));
    // The recursion appends to o and not to parent, so o stays valid for the whole loop.
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
        if (model.nodes[i].parent == index) MirrorNode(o, model, static_cast<int>(i));
}
}  // namespace

void MirrorModel(Json& parent, const Model& model, const std::string& modelAsset)
{
    parent["model"] = modelAsset;
    for (std::size_t i = 0; i < model.nodes.size(); ++i)
        if (model.nodes[i].parent < 0) MirrorNode(parent, model, static_cast<int>(i));
}

Json BoxCollider(const glm::vec3& centre, const glm::vec3& size, bool trigger)
{
    return Json{{"type", "BoxCollider"}, {"center", Vec(centre)}, {"size", Vec(size)}, {"isTrigger", trigger}};
}

Json SphereCollider(const glm::vec3& centre, float radius, bool trigger)
{
    return Json{
        {"type", "SphereCollider"}, {"center", Vec(centre)}, {"radius", Number(radius)}, {"isTrigger", trigger}};
}

Json CapsuleCollider(const glm::vec3& centre, float radius, float height, int direction)
{
    return Json{{"type", "CapsuleCollider"}, {"center", Vec(centre)},  {"radius", Number(radius)},
                {"height", Number(height)},  {"direction", direction}, {"isTrigger", false}};
}

Json Rigidbody(float mass, bool kinematic, bool gravity)
{
    return Json{{"type", "Rigidbody"}, {"mass", Number(mass)}, {"isKinematic", kinematic}, {"useGravity", gravity}};
}

}  // namespace contentgen
