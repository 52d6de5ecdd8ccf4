/*
 * Collects the parts of a glTF file in one tinygltf model and serialises that model on request.
 * Apart from Clip, the adding methods return the index of the part they appended, and the caller
 * passes it on to later calls: parents and joints are node indices, and a textured material takes
 * a picture's index. No method removes or reorders parts, so these indices stay good. All binary
 * data goes into buffer 0, each block starting on a multiple of four bytes.
 */
#pragma once
// Builds small glTF binaries in memory for tests and benchmarks: nodes, one buffer, accessors,
// skinned meshes, skins and clips, written by tinygltf's own writer.
#include <tiny_gltf.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace testglb {

class GlbBuilder {
public:
    GlbBuilder()
    {
        m.asset.version = "2.0";
        m.buffers.emplace_back();
        m.scenes.emplace_back();
        m.defaultScene = 0;
    }

    // A parent has to be added before its children, because its index is used at once. With -1 the
    // node becomes a root of the one scene.
    int Node(const std::string& name, int parent = -1, glm::vec3 position = glm::vec3(0.0f),
             glm::quat rotation = glm::quat(1, 0, 0, 0))
    {
        tinygltf::Node n;
        n.name = name;
        // Default transforms are left out: glTF reads a missing translation as zero and a missing
        // rotation as none.
        if (position != glm::vec3(0.0f)) n.translation = {position.x, position.y, position.z};
        // The constructor above takes w first, while glTF stores it last.
        if (rotation != glm::quat(1, 0, 0, 0)) n.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        const int index = int(m.nodes.size());
        m.nodes.push_back(n);
        if (parent >= 0)
            m.nodes[std::size_t(parent)].children.push_back(index);
        else
            m.scenes[0].nodes.push_back(index);
        return index;
    }

    // Appends raw bytes as a buffer view and an accessor over them.
    int Accessor(const void* data, std::size_t bytes, std::size_t count, int type, int componentType)
    {
        // Padding keeps each view aligned for its component type, as glTF requires; four covers
        // both floats and 16-bit integers. With 6 bytes in the buffer two zeros are added, and the
        // view starts at 8.
        auto& buffer = m.buffers[0].data;
        while (buffer.size() % 4) buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Read after the padding and before the insert, so that it is the position of the first
        // new byte.
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        buffer.insert(buffer.end(), static_cast<const unsigned char*>(data),
                      static_cast<const unsigned char*>(data) + bytes);
        m.bufferViews.push_back(view);
        tinygltf::Accessor a;
        a.bufferView = int(m.bufferViews.size() - 1);
        a.count = count;
        a.type = type;
        a.componentType = componentType;
        m.accessors.push_back(a);
        return int(m.accessors.size() - 1);
    }
    // The number of floats in one element is given by per and has to agree with type: 12 floats at
    // 3 per element make 4 elements.
    int Floats(const std::vector<float>& v, int type, int per)
    {
        return Accessor(v.data(), v.size() * 4, v.size() / std::size_t(per), type, TINYGLTF_COMPONENT_TYPE_FLOAT);
    }
    // Needs at least one point, since the bounds are taken from the points.
    int Vec3s(const std::vector<glm::vec3>& v)
    {
        std::vector<float> f;
        for (const auto& p : v) f.insert(f.end(), {p.x, p.y, p.z});
        const int a = Floats(f, TINYGLTF_TYPE_VEC3, 3);
        // Positions need bounds.
        glm::vec3 lo(1e30f), hi(-1e30f);
        // Each axis is taken by itself: (0, 2, 0) and (1, 0, 0) give the bounds (0, 0, 0) and (1,
        // 2, 0), a corner that is no point of the mesh.
        for (const auto& p : v) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        m.accessors[std::size_t(a)].minValues = {lo.x, lo.y, lo.z};
        m.accessors[std::size_t(a)].maxValues = {hi.x, hi.y, hi.z};
        return a;
    }

    // A mesh of one primitive; joints and weights may be empty for a rigid one.
    int Mesh(const std::vector<glm::vec3>& positions, const std::vector<std::uint16_t>& indices,
             const std::vector<glm::u16vec4>& joints = {}, const std::vector<glm::vec4>& weights = {},
             const std::vector<double>& color = {})
    {
        tinygltf::Primitive p;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.attributes["POSITION"] = Vec3s(positions);
        // The joints alone decide whether the mesh is skinned. Both lists then need one entry for
        // each position.
        if (!joints.empty()) {
            // Four 16-bit values make eight bytes per vertex. They count along the skin's joint
            // list, not along the nodes of the file.
            p.attributes["JOINTS_0"] = Accessor(joints.data(), joints.size() * 8, joints.size(), TINYGLTF_TYPE_VEC4,
                                                TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
            std::vector<float> w;
            for (const auto& e : weights) w.insert(w.end(), {e.x, e.y, e.z, e.w});
            p.attributes["WEIGHTS_0"] = Floats(w, TINYGLTF_TYPE_VEC4, 4);
        }
        p.indices = Accessor(indices.data(), indices.size() * 2, indices.size(), TINYGLTF_TYPE_SCALAR,
                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        // Without a colour no material is added, and the primitive keeps tinygltf's default index
        // of -1, meaning none.
        if (!color.empty()) {
            tinygltf::Material mat;
            mat.pbrMetallicRoughness.baseColorFactor = color;
            m.materials.push_back(mat);
            p.material = int(m.materials.size() - 1);
        }
        tinygltf::Mesh mesh;
        mesh.primitives.push_back(p);
        m.meshes.push_back(mesh);
        return int(m.meshes.size() - 1);
    }

    // A picture for textures: its bytes inside the file's buffer, or a URI beside the file.
    int Picture(const std::vector<unsigned char>& bytes, const std::string& mimeType)
    {
        auto& buffer = m.buffers[0].data;
        while (buffer.size() % 4) buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes.size();
        buffer.insert(buffer.end(), bytes.begin(), bytes.end());
        m.bufferViews.push_back(view);
        // A glTF image refers directly to a buffer view, so no accessor is made. The MIME type is
        // needed because embedded bytes have no file name to show their format.
        tinygltf::Image image;
        image.bufferView = int(m.bufferViews.size() - 1);
        image.mimeType = mimeType;
        m.images.push_back(image);
        return int(m.images.size() - 1);
    }
    // Stores the text alone; this call reads no file.
    int PictureUri(const std::string& uri)
    {
        tinygltf::Image image;
        image.uri = uri;
        m.images.push_back(image);
        return int(m.images.size() - 1);
    }
    // A material whose base colour is the picture (through a texture of its own).
    int TexturedMaterial(int picture, const std::vector<double>& color = {1, 1, 1, 1})
    {
        tinygltf::Texture texture;
        texture.source = picture;
        m.textures.push_back(texture);
        tinygltf::Material mat;
        mat.pbrMetallicRoughness.baseColorFactor = color;
        mat.pbrMetallicRoughness.baseColorTexture.index = int(m.textures.size() - 1);
        m.materials.push_back(mat);
        return int(m.materials.size() - 1);
    }
    // A mesh of one primitive with texture coordinates (as glTF counts them: v down from the top).
    int TexturedMesh(const std::vector<glm::vec3>& positions, const std::vector<glm::vec2>& uv,
                     const std::vector<std::uint16_t>& indices, int material)
    {
        tinygltf::Primitive p;
        p.mode = TINYGLTF_MODE_TRIANGLES;
        p.attributes["POSITION"] = Vec3s(positions);
        // Each position needs its own pair, since one index picks both.
        std::vector<float> t;
        for (const auto& e : uv) t.insert(t.end(), {e.x, e.y});
        p.attributes["TEXCOORD_0"] = Floats(t, TINYGLTF_TYPE_VEC2, 2);
        p.indices = Accessor(indices.data(), indices.size() * 2, indices.size(), TINYGLTF_TYPE_SCALAR,
                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
        p.material = material;
        tinygltf::Mesh mesh;
        mesh.primitives.push_back(p);
        m.meshes.push_back(mesh);
        return int(m.meshes.size() - 1);
    }

    // The inverse bind matrix at place i belongs to the joint at place i, so both lists need the
    // same length and order.
    int Skin(const std::vector<int>& joints, const std::vector<glm::mat4>& inverseBinds)
    {
        tinygltf::Skin s;
        s.joints = joints;
        std::vector<float> f;
        // Both glm and glTF keep matrices column by column, hence the column loop outside. A
        // translation ends up in the floats at 12 to 14 of the 16.
        for (const auto& mat : inverseBinds)
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) f.push_back(mat[c][r]);
        s.inverseBindMatrices = Floats(f, TINYGLTF_TYPE_MAT4, 16);
        m.skins.push_back(s);
        return int(m.skins.size() - 1);
    }

    // One animated property of one node. The times have to rise, because Clip takes the first and
    // the last as their bounds.
    struct Channel {
        int node;
        std::string path;  // "translation", "rotation", "scale"
        std::vector<float> times;
        std::vector<float> values;  // 3 or 4 per key (3 keys' worth per time for cubic)
        std::string interpolation = "LINEAR";
    };
    void Clip(const std::string& name, const std::vector<Channel>& channels)
    {
        tinygltf::Animation a;
        a.name = name;
        for (const Channel& c : channels) {
            // Each channel gets a sampler of its own, even where two channels share the same
            // times.
            tinygltf::AnimationSampler s;
            s.input = Floats(c.times, TINYGLTF_TYPE_SCALAR, 1);
            // glTF requires bounds on key times. They are read from both ends of the list, so it
            // must not be empty.
            m.accessors[std::size_t(s.input)].minValues = {c.times.front()};
            m.accessors[std::size_t(s.input)].maxValues = {c.times.back()};
            const bool rot = c.path == "rotation";
            // The element count follows from the values alone: two cubic rotation keys bring 24
            // floats, which make 6 elements against 2 times.
            s.output = Floats(c.values, rot ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3, rot ? 4 : 3);
            s.interpolation = c.interpolation;
            a.samplers.push_back(s);
            tinygltf::AnimationChannel ch;
            ch.sampler = int(a.samplers.size() - 1);
            ch.target_node = c.node;
            ch.target_path = c.path;
            a.channels.push_back(ch);
        }
        m.animations.push_back(a);
    }

    std::string Bytes() const
    {
        tinygltf::TinyGLTF writer;
        // Pictures are written as they stand: by their buffer view or their URI.
        writer.SetImageWriter(nullptr, nullptr);
        std::ostringstream out;
        // The writer works on a copy, so the builder keeps its model and can be extended and
        // written again.
        tinygltf::Model copy = m;
        // The two flags turn indented JSON off and the binary form on.
        writer.WriteGltfSceneToStream(&copy, out, false, true);
        return out.str();
    }

    // Open to callers for what the methods don't set, such as the mesh and skin of a node.
    tinygltf::Model m;
};

// Rotation about an axis as glTF key values (x, y, z, w).
inline std::vector<float> RotationKey(float degrees, glm::vec3 axis)
{
    // The axis may have any length except zero; normalising it makes the result a unit quaternion,
    // as glTF demands of rotations. A turn of 90 degrees about y gives roughly (0, 0.707, 0,
    // 0.707).
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    return {q.x, q.y, q.z, q.w};
}

}  // namespace testglb
