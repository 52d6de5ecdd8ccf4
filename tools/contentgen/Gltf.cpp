/*
 * Builds a scene of nodes, meshes, joints and clips and turns it into one binary glTF file in
 * memory. Nodes refer to their parents by index, and World and Path follow those links up to the
 * root. WriteGlb copies meshes, nodes, skin and clips into a tinygltf model, while Packer appends
 * their raw data to one shared buffer and hands back accessor indices. Node indices are the same
 * in the model and in the file, so joints and clip channels carry over unchanged.
 */
#include "tools/contentgen/Gltf.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace contentgen {

// Takes the latest final key over all channels, so channels ending at 0.8 and 1.2 give 1.2. Key
// times must ascend, since only the last of each channel is looked at. Without any keys the length
// is 0.
float Clip::Length() const
{
    float length = 0.0f;
    for (const Channel& c : channels)
        if (!c.times.empty()) length = std::max(length, c.times.back());
    return length;
}

// The returned index is what later calls pass as parent and what channels and joints refer to, so
// nodes must not be reordered or removed afterwards. A negative parent makes a root.
int Model::AddNode(std::string name, int parent, const glm::vec3& translation, const glm::quat& rotation)
{
    Node node;
    node.name = std::move(name);
    node.parent = parent;
    node.translation = translation;
    node.rotation = rotation;
    nodes.push_back(node);
    return static_cast<int>(nodes.size()) - 1;
}

int Model::AddMeshNode(int mesh, std::string name, int parent, const glm::vec3& translation)
{
    const int node = AddNode(std::move(name), parent, translation);
    nodes[static_cast<std::size_t>(node)].mesh = mesh;
    return node;
}

// With duplicate names the lowest index wins. A missing name throws, so callers never have to test
// for a negative index.
int Model::Find(const std::string& name) const
{
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].name == name) return static_cast<int>(i);
    throw std::logic_error("no node " + name);
}

glm::mat4 Model::World(int node) const
{
    glm::mat4 m(1.0f);
    // Each step puts the parent's local matrix on the left, so the node's own transform applies
    // first and the root's last. A node 0.5 up from an unrotated, unscaled root that stands at
    // height 1 ends at 1.5.
    for (int i = node; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent) {
        const Node& n = nodes[static_cast<std::size_t>(i)];
        m = glm::translate(glm::mat4(1.0f), n.translation) * glm::mat4_cast(n.rotation) *
            glm::scale(glm::mat4(1.0f), n.scale) * m;
    }
    return m;
}

std::string Model::Path(int node) const
{
    std::string path = nodes[static_cast<std::size_t>(node)].name;
    // Names are put in front while climbing, so a node C under B under A gives A/B/C, and a root
    // gives just its name.
    for (int i = nodes[static_cast<std::size_t>(node)].parent; i >= 0; i = nodes[static_cast<std::size_t>(i)].parent)
        path = nodes[static_cast<std::size_t>(i)].name + "/" + path;
    return path;
}

namespace {

// Float form of Round for the values written to the file: 0.123456 becomes 0.1235. Rotations and
// inverse bind matrices ask for 5 digits instead.
float R(float v, int digits = 4) { return static_cast<float>(Round(v, digits)); }

// Owns the layout of buffer 0. The constructor creates that buffer and View writes only there, so
// a model gets exactly one Packer, made before any data is added.
class Packer {
public:
    explicit Packer(tinygltf::Model& m) : m_Model(m) { m_Model.buffers.emplace_back(); }

    // Appends bytes as a buffer view and returns its index.
    int View(const void* data, std::size_t size, int target)
    {
        // Pads to a multiple of four, because glTF wants accessor data aligned to its component
        // size and floats take four bytes. Three 16-bit indices end at byte 6, so the next view
        // starts at 8. The padding belongs to no view.
        auto& buffer = m_Model.buffers[0].data;
        while (buffer.size() % 4 != 0) buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = size;
        view.target = target;
        const auto* bytes = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), bytes, bytes + size);
        m_Model.bufferViews.push_back(view);
        return static_cast<int>(m_Model.bufferViews.size()) - 1;
    }

    // One view per accessor, tightly packed. The caller must keep elementBytes in step with
    // componentType and type, such as 12 for three floats, since the byte count copied from data
    // is count times elementBytes.
    int Accessor(const void* data, std::size_t count, int componentType, int type, std::size_t elementBytes, int target,
                 bool normalized = false, std::vector<double> min = {}, std::vector<double> max = {})
    {
        tinygltf::Accessor a;
        a.bufferView = View(data, count * elementBytes, target);
        a.componentType = componentType;
        a.type = type;
        a.count = count;
        a.normalized = normalized;
        a.minValues = std::move(min);
        a.maxValues = std::move(max);
        m_Model.accessors.push_back(a);
        return static_cast<int>(m_Model.accessors.size()) - 1;
    }

private:
    tinygltf::Model& m_Model;
};

template <class T>
std::vector<double> ToDoubles(const T& v, int n)
{
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(static_cast<double>(v[i]));
    return out;
}

}  // namespace

Bytes WriteGlb(const Model& model)
{
    tinygltf::Model m;
    m.asset.version = "2.0";
    m.asset.generator = "longshot contentgen";
    Packer pack(m);

    // One material per flat colour, shared by every primitive of that colour.
    std::map<std::array<int, 4>, int> materials;
    // Colours are compared as 8-bit steps, so two that differ by less than a step can share a
    // material. A channel of 0.5 becomes 127.5, rounds to 128 and is written back as 128/255.
    // Alpha is part of the key but not of the name.
    const auto materialOf = [&](const glm::vec4& colour) {
        std::array<int, 4> key{};
        for (int k = 0; k < 4; ++k)
            key[static_cast<std::size_t>(k)] =
                static_cast<int>(std::lround(std::clamp(colour[k], 0.0f, 1.0f) * 255.0f));
        const auto it = materials.find(key);
        if (it != materials.end()) return it->second;
        tinygltf::Material mat;
        char name[16];
        std::snprintf(name, sizeof name, "C%02X%02X%02X", key[0], key[1], key[2]);
        mat.name = name;
        mat.pbrMetallicRoughness.baseColorFactor = {key[0] / 255.0, key[1] / 255.0, key[2] / 255.0, key[3] / 255.0};
        mat.pbrMetallicRoughness.metallicFactor = 0.0;
        mat.pbrMetallicRoughness.roughnessFactor = 1.0;
        m.materials.push_back(mat);
        const int index = static_cast<int>(m.materials.size()) - 1;
        materials.emplace(key, index);
        return index;
    };

    const bool skinned = !model.joints.empty();
    for (const Mesh& mesh : model.meshes) {
        // Faces grouped by colour, in the order each colour first appears.
        std::vector<glm::vec4> order;
        std::map<std::array<int, 4>, std::vector<std::uint32_t>> groups;
        // The first corner decides the colour of the whole triangle. The bound drops an incomplete
        // triangle at the end: 7 indices give 2 faces.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const glm::vec4& c = mesh.vertices[mesh.indices[i]].colour;
            std::array<int, 4> key{};
            for (int k = 0; k < 4; ++k) key[static_cast<std::size_t>(k)] = static_cast<int>(std::lround(c[k] * 255.0f));
            auto& group = groups[key];
            // The map sorts by key, so this list is what keeps the order of first appearance. An
            // empty group means the colour is new, which is why the test comes before the insert.
            if (group.empty()) order.push_back(c);
            group.insert(group.end(), {mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
        }
        tinygltf::Mesh out;
        out.name = mesh.name;
        for (const glm::vec4& c : order) {
            std::array<int, 4> key{};
            // Must be worked out just as in the grouping loop above, or the lookup would miss and
            // create an empty group.
            for (int k = 0; k < 4; ++k) key[static_cast<std::size_t>(k)] = static_cast<int>(std::lround(c[k] * 255.0f));
            const std::vector<std::uint32_t>& faces = groups[key];
            std::vector<float> pos, nrm, uv;
            std::vector<std::uint8_t> jnt;
            std::vector<std::uint8_t> wts;
            std::vector<std::uint16_t> idx;
            // Each primitive gets its own compact vertex list, and this maps mesh indices to
            // positions in it. Faces using corners 7, 9, 7 store two vertices and the indices 0,
            // 1, 0.
            std::map<std::uint32_t, std::uint16_t> remap;
            glm::vec3 lo(1e9f), hi(-1e9f);
            for (std::uint32_t vi : faces) {
                auto [it, fresh] = remap.emplace(vi, static_cast<std::uint16_t>(remap.size()));
                idx.push_back(it->second);
                if (!fresh) continue;
                const Vertex& v = mesh.vertices[vi];
                const glm::vec3 p(R(v.position.x), R(v.position.y), R(v.position.z));
                // Bounds come from the rounded position, so the stored minimum and maximum match
                // the stored data exactly.
                lo = glm::min(lo, p);
                hi = glm::max(hi, p);
                pos.insert(pos.end(), {p.x, p.y, p.z});
                nrm.insert(nrm.end(), {R(v.normal.x), R(v.normal.y), R(v.normal.z)});
                uv.insert(uv.end(), {R(v.uv.x), R(v.uv.y)});
                if (skinned) {
                    // Each vertex follows a single joint. The number is a place in the skin's
                    // joint list, not a node index, and must fit in a byte.
                    jnt.insert(jnt.end(), {static_cast<std::uint8_t>(v.joint), 0, 0, 0});
                    // Read as a normalized byte, 255 means a weight of 1.
                    wts.insert(wts.end(), {255, 0, 0, 0});
                }
            }
            // Indices are 16-bit and glTF reserves 65535, so 65535 corners, numbered up to 65534,
            // are the most one primitive can hold. The limit is per colour, not per mesh.
            if (remap.size() > 65535) throw std::logic_error("mesh " + mesh.name + " has too many corners");
            const std::size_t n = remap.size();
            tinygltf::Primitive prim;
            prim.mode = TINYGLTF_MODE_TRIANGLES;
            prim.material = materialOf(c);
            prim.attributes["POSITION"] =
                pack.Accessor(pos.data(), n, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3, 12,
                              TINYGLTF_TARGET_ARRAY_BUFFER, false, ToDoubles(lo, 3), ToDoubles(hi, 3));
            prim.attributes["NORMAL"] = pack.Accessor(nrm.data(), n, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                                                      12, TINYGLTF_TARGET_ARRAY_BUFFER);
            prim.attributes["TEXCOORD_0"] = pack.Accessor(uv.data(), n, TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                          TINYGLTF_TYPE_VEC2, 8, TINYGLTF_TARGET_ARRAY_BUFFER);
            if (skinned) {
                prim.attributes["JOINTS_0"] = pack.Accessor(jnt.data(), n, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                            TINYGLTF_TYPE_VEC4, 4, TINYGLTF_TARGET_ARRAY_BUFFER);
                prim.attributes["WEIGHTS_0"] = pack.Accessor(wts.data(), n, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE,
                                                             TINYGLTF_TYPE_VEC4, 4, TINYGLTF_TARGET_ARRAY_BUFFER, true);
            }
            prim.indices = pack.Accessor(idx.data(), idx.size(), TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                         TINYGLTF_TYPE_SCALAR, 2, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            out.primitives.push_back(prim);
        }
        m.meshes.push_back(out);
    }

    for (const Node& node : model.nodes) {
        tinygltf::Node out;
        out.name = node.name;
        // Transforms equal to the glTF defaults are left out, as a reader fills them in.
        if (node.translation != glm::vec3(0.0f))
            out.translation = {R(node.translation.x), R(node.translation.y), R(node.translation.z)};
        // glm's constructor takes w first, so this compares with the identity, while glTF stores
        // x, y, z, w.
        if (node.rotation != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
            out.rotation = {R(node.rotation.x, 5), R(node.rotation.y, 5), R(node.rotation.z, 5), R(node.rotation.w, 5)};
        if (node.scale != glm::vec3(1.0f)) out.scale = {R(node.scale.x), R(node.scale.y), R(node.scale.z)};
        out.mesh = node.mesh;
        // Refers to the one skin, which is added further down once the nodes are in place.
        if (skinned && node.mesh >= 0) out.skin = 0;
        m.nodes.push_back(out);
    }
    tinygltf::Scene scene;
    // A second pass, because glTF stores children rather than parents, and by now every parent
    // exists in the output whatever its index.
    for (std::size_t i = 0; i < model.nodes.size(); ++i) {
        const int parent = model.nodes[i].parent;
        if (parent < 0)
            scene.nodes.push_back(static_cast<int>(i));
        else
            m.nodes[static_cast<std::size_t>(parent)].children.push_back(static_cast<int>(i));
    }
    m.scenes.push_back(scene);
    m.defaultScene = 0;

    if (skinned) {
        tinygltf::Skin skin;
        skin.name = "Skeleton";
        std::vector<float> inverse;
        for (int joint : model.joints) {
            skin.joints.push_back(joint);
            // Takes a vertex from model space into the joint's space at the rest pose. For an
            // unrotated, unscaled joint at height 1 it moves points down by 1. The nodes must
            // therefore still be in the rest pose when this runs.
            const glm::mat4 inv = glm::inverse(model.World(joint));
            // glm keeps matrices column by column, as glTF does, so the 16 floats are copied in
            // order.
            const float* v = glm::value_ptr(inv);
            for (int k = 0; k < 16; ++k) inverse.push_back(R(v[k], 5));
        }
        // The first joint is named as the skeleton's root, so the order of the joint list matters.
        skin.skeleton = model.joints.front();
        skin.inverseBindMatrices = pack.Accessor(inverse.data(), model.joints.size(), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                                 TINYGLTF_TYPE_MAT4, 64, 0);
        m.skins.push_back(skin);
    }

    for (const Clip& clip : model.clips) {
        tinygltf::Animation anim;
        anim.name = clip.name;
        for (const Channel& ch : clip.channels) {
            std::vector<float> times;
            for (float t : ch.times) times.push_back(R(t));
            // Rotation and translation of a channel share this one time accessor. glTF requires
            // its minimum and maximum, which are the first and last key because times ascend. A
            // channel must have at least one key.
            const int input = pack.Accessor(times.data(), times.size(), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                            TINYGLTF_TYPE_SCALAR, 4, 0, false, {times.front()}, {times.back()});
            // Adds one sampler and one animation channel for a single property, so a channel with
            // both rotations and translations calls it twice. The element count comes from times,
            // so values must hold exactly one entry per key.
            const auto add = [&](const std::vector<float>& values, int type, std::size_t bytes, const char* path) {
                tinygltf::AnimationSampler sampler;
                sampler.input = input;
                sampler.interpolation = "LINEAR";
                sampler.output =
                    pack.Accessor(values.data(), times.size(), TINYGLTF_COMPONENT_TYPE_FLOAT, type, bytes, 0);
                anim.samplers.push_back(sampler);
                tinygltf::AnimationChannel channel;
                channel.sampler = static_cast<int>(anim.samplers.size()) - 1;
                channel.target_node = ch.node;
                channel.target_path = path;
                anim.channels.push_back(channel);
            };
            if (!ch.rotations.empty()) {
                std::vector<float> values;
                for (const glm::quat& q : ch.rotations)
                    values.insert(values.end(), {R(q.x, 5), R(q.y, 5), R(q.z, 5), R(q.w, 5)});
                add(values, TINYGLTF_TYPE_VEC4, 16, "rotation");
            }
            if (!ch.translations.empty()) {
                std::vector<float> values;
                for (const glm::vec3& p : ch.translations) values.insert(values.end(), {R(p.x), R(p.y), R(p.z)});
                add(values, TINYGLTF_TYPE_VEC3, 12, "translation");
            }
        }
        m.animations.push_back(anim);
    }

    std::ostringstream stream;
    tinygltf::TinyGLTF writer;
    // The flags turn pretty printing off and binary output on, so the result is a single GLB with
    // the buffer inside.
    if (!writer.WriteGltfSceneToStream(&m, stream, false, true)) throw std::runtime_error("glTF write failed");
    const std::string bytes = stream.str();
    return Bytes(bytes.begin(), bytes.end());
}

}  // namespace contentgen
