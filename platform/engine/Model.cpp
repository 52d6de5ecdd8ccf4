/*
 * Turns the bytes of a binary glTF file into a Model in two stages. First tinygltf splits the file
 * into tables, using callbacks that hold external files to the asset root and leave pictures
 * encoded. Then ModelReader walks those tables, checks indices and ranges before using them, and
 * fills the Model in a fixed order, since later steps use what earlier ones read. A broken
 * reference throws a Fault, which Parse turns into a message and a null result, so a half-filled
 * model does not reach the caller. A picture that fails costs only a warning.
 */
#include "platform/engine/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <system_error>

#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Picture.h"
#include "platform/engine/Warnings.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// External files a model names must lie inside the asset root.
struct FileAccess {
    // Handed to the callbacks through their void* argument, so the object must live until the load
    // is over; Parse keeps it as a local.
    fs::path root;
};

// Both paths are resolved first, so ".." and symbolic links count by where they lead.
// weakly_canonical accepts a path whose end does not exist, which lets a missing file be told from
// one outside. A path that cannot be resolved counts as outside.
bool InsideRoot(const FileAccess& access, const std::string& path, fs::path& resolved)
{
    std::error_code ec;
    const fs::path base = fs::canonical(access.root, ec);
    if (ec) return false;
    resolved = fs::weakly_canonical(fs::path(path), ec);
    if (ec) return false;
    // Compares whole path components, not characters: with the root /data/assets, the file
    // /data/assets2/a.png differs at the second name and is outside. The form with four iterators
    // also stops when the resolved path is the shorter one.
    const auto [rootEnd, fileIt] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    return rootEnd == base.end();
}

// A name outside the root "exists", so that the read is tried and refused with the reason.
bool FileExists(const std::string& path, void* user)
{
    fs::path resolved;
    std::error_code ec;
    return !InsideRoot(*static_cast<FileAccess*>(user), path, resolved) || fs::is_regular_file(resolved, ec);
}

// Answers the path as it stands, so "~" or a variable in a file name is not expanded.
std::string ExpandFilePath(const std::string& path, void*) { return path; }

bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path, void* user)
{
    fs::path resolved;
    // Tested again here because FileExists answers true for a name outside the root; this is where
    // such a name is refused and the reason recorded.
    if (!InsideRoot(*static_cast<FileAccess*>(user), path, resolved)) {
        if (err) *err += "external file outside the asset root refused: " + path + "\n";
        return false;
    }
    std::error_code ec;
    const auto size = fs::file_size(resolved, ec);
    // The limit is 256 MiB (268,435,456 bytes), tested before the buffer is sized so that a huge
    // file does not claim memory first.
    if (ec || size > (std::size_t{256} << 20)) {
        if (err) *err += "external file unreadable: " + path + "\n";
        return false;
    }
    std::ifstream in(resolved, std::ios::binary);
    out->resize(static_cast<std::size_t>(size));
    // A file that did not open leaves the stream failed, so this one test covers both that and a
    // file shorter than its reported size.
    if (!in.read(reinterpret_cast<char*>(out->data()), static_cast<std::streamsize>(out->size()))) {
        if (err) *err += "external file unreadable: " + path + "\n";
        return false;
    }
    return true;
}

// Fills the write slot of the callback table with a refusal.
bool WriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&, void*)
{
    if (err) *err += "models are never written\n";
    return false;
}

// The reader decodes a picture itself, once and only when a material shows it, so one that does
// not decode costs a warning and not the model.
bool KeepImageBytes(tinygltf::Image* image, const int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*)
{
    // The vector holds the encoded file here, not pixels; PictureOfTexture later hands it to
    // Picture::Decode.
    image->image.assign(bytes, bytes + size);
    return true;
}

// Carries the reason a file is refused from deep inside the reader up to Parse. It does not derive
// from std::exception, so a handler for that type does not catch it.
struct Fault {
    std::string what;
};

// Does not return, so the code after a failed test's Refuse may rely on the test having held.
[[noreturn]] void Refuse(const std::string& what) { throw Fault{what}; }

// Bytes of one number. The 0 for other kinds, such as double, is what Check refuses.
int ComponentSize(int type)
{
    switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return 1;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return 2;
    case TINYGLTF_COMPONENT_TYPE_INT:
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return 4;
    default: return 0;
    }
}

// Numbers in one element. MAT2 and MAT3 fall to 0 and are refused by Check along with unknown
// types.
int TypeComponents(int type)
{
    switch (type) {
    case TINYGLTF_TYPE_SCALAR: return 1;
    case TINYGLTF_TYPE_VEC2: return 2;
    case TINYGLTF_TYPE_VEC3: return 3;
    case TINYGLTF_TYPE_VEC4: return 4;
    case TINYGLTF_TYPE_MAT4: return 16;
    default: return 0;
    }
}

// Reads accessors after checking that everything they point at exists and holds enough bytes.
class Accessors {
public:
    // Keeps a reference, so the parsed file must outlive this object.
    explicit Accessors(const tinygltf::Model& g) : m_G(g) {}

    // count x components numbers; integers are scaled to 0..1 (or -1..1) when `normalised`
    // says so, or always for colours and weights.
    std::vector<float> Floats(int index, std::initializer_list<int> components, const std::string& what,
                              int* gotComponents = nullptr) const
    {
        const Span s = Check(index, components, what);
        if (gotComponents) *gotComponents = s.components;
        std::vector<float> out(s.count * static_cast<std::size_t>(s.components));
        for (std::size_t i = 0; i < s.count; ++i)
            for (int c = 0; c < s.components; ++c) {
                // Element first, then the number within it: with positions and normals interleaved
                // at a stride of 24, the y of element 2 lies at 2 * 24 + 1 * 4 = 52 bytes.
                const unsigned char* p = s.data + i * s.stride + static_cast<std::size_t>(c) * s.size;
                float v = 0.0f;
                switch (s.type) {
                // Copied with memcpy because the address may not be aligned for a float.
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&v, p, 4); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = float(*p) / 255.0f; break;
                case TINYGLTF_COMPONENT_TYPE_BYTE:
                    // Signed bytes reach -128, and -128 / 127 is about -1.008, hence the clamp to
                    // -1. Shorts have the same odd value at -32768.
                    v = std::max(float(static_cast<signed char>(*p)) / 127.0f, -1.0f);
                    break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t u;
                    std::memcpy(&u, p, 2);
                    v = float(u) / 65535.0f;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_SHORT: {
                    std::int16_t u;
                    std::memcpy(&u, p, 2);
                    v = std::max(float(u) / 32767.0f, -1.0f);
                    break;
                }
                default: Refuse(what + ": numbers of a kind that cannot be read as such");
                }
                // Stopping NaN and infinity here keeps them out of the positions, weights,
                // matrices and key times that are read through this method.
                if (!std::isfinite(v)) Refuse(what + ": a number that is not finite");
                out[i * static_cast<std::size_t>(s.components) + static_cast<std::size_t>(c)] = v;
            }
        return out;
    }

    // For joints and indices, which are whole numbers and so are not scaled as in Floats. The
    // three unsigned widths are widened to 32 bits; signed numbers and floats are refused.
    std::vector<std::uint32_t> UInts(int index, int components, const std::string& what) const
    {
        const Span s = Check(index, {components}, what);
        std::vector<std::uint32_t> out(s.count * static_cast<std::size_t>(s.components));
        for (std::size_t i = 0; i < s.count; ++i)
            for (int c = 0; c < s.components; ++c) {
                const unsigned char* p = s.data + i * s.stride + static_cast<std::size_t>(c) * s.size;
                std::uint32_t v = 0;
                switch (s.type) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: v = *p; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t u;
                    std::memcpy(&u, p, 2);
                    v = u;
                    break;
                }
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: std::memcpy(&v, p, 4); break;
                default: Refuse(what + ": must hold unsigned whole numbers");
                }
                out[i * static_cast<std::size_t>(s.components) + static_cast<std::size_t>(c)] = v;
            }
        return out;
    }

    std::size_t Count(int index, const std::string& what) const { return Check(index, {}, what).count; }

private:
    // A checked view into the file's buffer that owns nothing. Stride is the bytes from one
    // element to the next, size the bytes of one number, and type the component type.
    struct Span {
        const unsigned char* data;
        std::size_t count, stride, size;
        int components, type;
    };

    // Follows accessor, buffer view and buffer in turn, testing each index before it is used. An
    // empty components list accepts any known element shape.
    Span Check(int index, std::initializer_list<int> components, const std::string& what) const
    {
        if (index < 0 || std::size_t(index) >= m_G.accessors.size())
            Refuse(what + ": accessor " + std::to_string(index) + " does not exist");
        const tinygltf::Accessor& a = m_G.accessors[std::size_t(index)];
        const std::string at = what + " (accessor " + std::to_string(index) + ")";
        if (a.sparse.isSparse) Refuse(at + ": sparse accessors are not supported");
        const int n = TypeComponents(a.type), size = ComponentSize(a.componentType);
        if (n == 0 || size == 0) Refuse(at + ": unknown element type");
        if (components.size() && std::find(components.begin(), components.end(), n) == components.end())
            Refuse(at + ": elements of the wrong size");
        if (a.bufferView < 0 || std::size_t(a.bufferView) >= m_G.bufferViews.size())
            Refuse(at + ": buffer view " + std::to_string(a.bufferView) + " does not exist");
        const tinygltf::BufferView& v = m_G.bufferViews[std::size_t(a.bufferView)];
        if (v.buffer < 0 || std::size_t(v.buffer) >= m_G.buffers.size())
            Refuse(at + ": buffer " + std::to_string(v.buffer) + " does not exist");
        const auto& bytes = m_G.buffers[std::size_t(v.buffer)].data;
        // Written as a subtraction because offset + length could wrap round for huge values; the
        // first half ensures that the subtraction does not.
        if (v.byteOffset > bytes.size() || v.byteLength > bytes.size() - v.byteOffset)
            Refuse(at + ": buffer view out of its buffer's range");
        const std::size_t elem = std::size_t(n) * std::size_t(size);
        // A stride of 0 means tightly packed elements, so the element's own size is used.
        const std::size_t stride = v.byteStride ? v.byteStride : elem;
        if (stride < elem) Refuse(at + ": stride shorter than an element");
        if (a.count > 0) {
            // The division comes first so that the product after it cannot overflow. The last
            // element needs only its own bytes, not a full stride: two elements of 12 bytes at a
            // stride of 24 need 24 + 12 = 36 bytes, not 48. An accessor without elements skips the
            // test, as nothing is read from it.
            if (a.byteOffset > v.byteLength || a.count - 1 > (v.byteLength - a.byteOffset) / stride ||
                (a.count - 1) * stride + elem > v.byteLength - a.byteOffset)
                Refuse(at + ": reads beyond its buffer view");
        }
        return {bytes.data() + v.byteOffset + a.byteOffset, a.count, stride, std::size_t(size), n, a.componentType};
    }

    const tinygltf::Model& m_G;
};

}  // namespace

// Holds references to both the parsed file and the Model, so both must outlive it. It appends to
// the Model's lists, so it is meant for one Read on an empty Model.
class ModelReader {
public:
    ModelReader(const tinygltf::Model& g, Model& m) : m_G(g), m_M(m), m_A(g) {}

    // The order matters. Meshes take their materials from m_Materials, skins test joints against
    // the node count, the reference check needs meshes, skins and m_MaxJoint, and clips need the
    // parents of the nodes to build paths.
    void Read()
    {
        ReadNodes();
        ReadMaterials();
        ReadMeshes();
        ReadSkins();
        CheckNodeReferences();
        ReadClips();
    }

private:
    // Copies names and transforms, links parents to children, and then proves that the nodes form
    // trees. Later code that climbs or descends the hierarchy relies on that proof to come to an
    // end.
    void ReadNodes()
    {
        const auto& nodes = m_G.nodes;
        if (nodes.size() > Model::kMaxNodes) Refuse("more than " + std::to_string(Model::kMaxNodes) + " nodes");
        // Sized in full before the loop, because a node may name a child that comes later and its
        // Parent is set at once.
        m_M.m_Nodes.resize(nodes.size());
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const tinygltf::Node& n = nodes[i];
            ModelNode& out = m_M.m_Nodes[i];
            out.Name = n.name.empty() ? "node" + std::to_string(i) : n.name;
            std::replace(out.Name.begin(), out.Name.end(), '/', '_');  // names join into paths
            if (n.matrix.size() == 16) {
                Mat4 m;
                // The file lists the matrix column by column, as glm stores it: number 13 goes to
                // m[3][1], the y of the translation.
                for (int c = 0; c < 16; ++c) m[c / 4][c % 4] = float(n.matrix[std::size_t(c)]);
                out.Position = Vec3(m[3]);
                out.Scale = {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
                // The rotation is what remains once each column is divided by its length. With a
                // zero scale that would divide by zero, so the rotation keeps its default.
                if (out.Scale.x > 0 && out.Scale.y > 0 && out.Scale.z > 0)
                    out.Rotation = glm::normalize(glm::quat_cast(
                        glm::mat3(Vec3(m[0]) / out.Scale.x, Vec3(m[1]) / out.Scale.y, Vec3(m[2]) / out.Scale.z)));
            } else {
                if (n.translation.size() == 3) out.Position = {n.translation[0], n.translation[1], n.translation[2]};
                if (n.rotation.size() == 4) {
                    // The file stores x, y, z, w while the constructor takes w first.
                    const Quat q(float(n.rotation[3]), float(n.rotation[0]), float(n.rotation[1]),
                                 float(n.rotation[2]));
                    // A quaternion of zero length cannot be normalised, so it becomes no rotation
                    // at all.
                    out.Rotation = glm::length(q) > 0.0f ? glm::normalize(q) : Quat(1, 0, 0, 0);
                }
                if (n.scale.size() == 3) out.Scale = {n.scale[0], n.scale[1], n.scale[2]};
            }
            for (int k = 0; k < 3; ++k)
                if (!std::isfinite(out.Position[k]) || !std::isfinite(out.Scale[k]))
                    Refuse("node " + std::to_string(i) + ": a transform that is not finite");
            if (!std::isfinite(out.Rotation.w) || !std::isfinite(out.Rotation.x) || !std::isfinite(out.Rotation.y) ||
                !std::isfinite(out.Rotation.z))
                Refuse("node " + std::to_string(i) + ": a rotation that is not finite");
            // Copied unchecked, since meshes and skins are not read yet; CheckNodeReferences tests
            // both later.
            out.MeshIndex = n.mesh;
            out.SkinIndex = n.skin;
            for (int c : n.children) {
                if (c < 0 || std::size_t(c) >= nodes.size())
                    Refuse("node " + std::to_string(i) + ": child " + std::to_string(c) + " does not exist");
                ModelNode& child = m_M.m_Nodes[std::size_t(c)];
                // A parent is set once only, so a child listed twice, even by the same node, is
                // refused too. What is left can only be trees or closed loops.
                if (child.Parent != -1 || std::size_t(c) == i)
                    Refuse("node " + std::to_string(c) + " has more than one parent (nodes must form a tree)");
                child.Parent = int(i);
                out.Children.push_back(c);
            }
        }
        // Every node must hang below a root; the rest lie on a cycle.
        std::vector<bool> seen(nodes.size(), false);
        // An explicit stack in place of recursion, so a long chain of nodes does not use up the
        // call stack. With one parent at most, a node is pushed once.
        std::vector<int> stack;
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (m_M.m_Nodes[i].Parent == -1) {
                m_M.m_Roots.push_back(int(i));
                stack.push_back(int(i));
            }
        while (!stack.empty()) {
            const int n = stack.back();
            stack.pop_back();
            seen[std::size_t(n)] = true;
            for (int c : m_M.m_Nodes[std::size_t(n)].Children) stack.push_back(c);
        }
        // If nodes 1 and 2 name each other as child, both have a parent, neither is a root, and
        // the walk from the roots reaches neither.
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (!seen[i]) Refuse("node " + std::to_string(i) + " lies on a cycle (nodes must form a tree)");
    }

    // Makes one Material for each one in the file, in the same order, so a primitive's material
    // number is an index into m_Materials.
    void ReadMaterials()
    {
        for (const tinygltf::Material& gm : m_G.materials) {
            auto m = std::make_shared<Material>(Material::kDefaultShader);
            m->SetName(gm.name);
            const auto& f = gm.pbrMetallicRoughness.baseColorFactor;
            // Starts as opaque white; a component that is missing or not finite stays at 1.
            Vec4 color(1.0f);
            for (std::size_t k = 0; k < 4 && k < f.size(); ++k)
                if (std::isfinite(f[k])) color[int(k)] = float(f[k]);
            m->SetColor(color);
            // The base colour's picture, when the file carries one (inside it or beside it).
            if (const int texture = gm.pbrMetallicRoughness.baseColorTexture.index; texture >= 0)
                if (std::shared_ptr<const Picture> picture = PictureOfTexture(texture))
                    m->SetTexture(Material::kMainTexture, std::move(picture));
            m_Materials.push_back(std::move(m));
        }
    }

    // Goes from texture to image to decoded picture. An index that does not exist refuses the
    // whole model, while a picture that is missing or does not decode gives a warning and null,
    // and the material is then made without it.
    std::shared_ptr<const Picture> PictureOfTexture(int texture)
    {
        if (std::size_t(texture) >= m_G.textures.size())
            Refuse("texture " + std::to_string(texture) + " does not exist");
        const int source = m_G.textures[std::size_t(texture)].source;
        if (source < 0) return nullptr;  // a picture only an extension names
        if (std::size_t(source) >= m_G.images.size())
            Refuse("texture " + std::to_string(texture) + ": image " + std::to_string(source) + " does not exist");
        // Puts a null entry in before any work. The failing paths below leave it null, so a second
        // material with the same image gets null at once, without another attempt or warning.
        auto [it, first] = m_Pictures.try_emplace(source);
        if (!first) return it->second;
        const tinygltf::Image& image = m_G.images[std::size_t(source)];
        const std::string at = m_M.m_Name + ": image " + std::to_string(source) +
                               (image.name.empty() ? std::string() : " (" + image.name + ")");
        if (image.image.empty()) {
            Warn(at + (image.uri.empty() ? std::string(" holds no bytes") : " cannot be read from " + image.uri) +
                 "; drawn without it");
            return nullptr;
        }
        std::string error;
        // Passes on what is left of the model's pixel budget. After one picture of 1024 x 1024,
        // the next has 1,048,576 pixels fewer to use.
        it->second = Picture::Decode(image.image, at, error, kMaxModelPixels - m_PixelsDecoded);
        if (!it->second) {
            Warn(error + "; drawn without it");
            return nullptr;
        }
        m_PixelsDecoded += std::size_t(it->second->Width()) * std::size_t(it->second->Height());
        return it->second;
    }

    // Joins all primitives of a mesh into one set of vertex streams, with one submesh and one
    // material entry per primitive. Entry s of a mesh's material list therefore belongs to its
    // submesh s.
    void ReadMeshes()
    {
        for (std::size_t mi = 0; mi < m_G.meshes.size(); ++mi) {
            const tinygltf::Mesh& gm = m_G.meshes[mi];
            const std::string at = "mesh " + std::to_string(mi);
            std::vector<Vec3> positions, normals;
            std::vector<Vec4> colors, weights;
            std::vector<Mesh::Joints> joints;
            std::array<std::vector<Vec4>, Mesh::kUVChannels> uv;
            std::array<int, Mesh::kUVChannels> uvDim{};
            std::vector<std::vector<std::uint32_t>> submeshes;
            std::vector<std::shared_ptr<Material>> materials;
            // Found in a first pass over all primitives. A joined stream needs an entry for every
            // vertex, so when one primitive has normals, those without them must be given filler.
            bool anyNormals = false, anyColors = false, anySkin = false;
            std::array<bool, Mesh::kUVChannels> anyUV{};
            for (const auto& p : gm.primitives)
                for (int c = 0; c < Mesh::kUVChannels; ++c) {
                    anyUV[std::size_t(c)] =
                        anyUV[std::size_t(c)] || p.attributes.count("TEXCOORD_" + std::to_string(c));
                    anyNormals = anyNormals || p.attributes.count("NORMAL");
                    anyColors = anyColors || p.attributes.count("COLOR_0");
                    anySkin = anySkin || p.attributes.count("JOINTS_0");
                }
            for (std::size_t pi = 0; pi < gm.primitives.size(); ++pi) {
                const tinygltf::Primitive& p = gm.primitives[pi];
                const std::string pat = at + " primitive " + std::to_string(pi);
                // Mode -1 is a primitive that names no mode, which glTF reads as triangles.
                if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) Refuse(pat + ": only triangles are drawn");
                // Answers the accessor number of an attribute, or -1 when the primitive lacks it.
                const auto attr = [&](const char* name) {
                    auto it = p.attributes.find(name);
                    return it == p.attributes.end() ? -1 : it->second;
                };
                if (attr("POSITION") < 0) Refuse(pat + ": no positions");
                const auto pos = m_A.Floats(attr("POSITION"), {3}, pat + " positions");
                // base is the vertex count before this primitive, so it must be read before
                // positions grows. It shifts the indices further down and gives the length to
                // which filler is added.
                const std::size_t n = pos.size() / 3, base = positions.size();
                // Indices are 32 bits wide, so the joined vertices must stay countable in that
                // many.
                if (base + n > std::numeric_limits<std::uint32_t>::max()) Refuse(pat + ": too many vertices");
                for (std::size_t v = 0; v < n; ++v) positions.emplace_back(pos[v * 3], pos[v * 3 + 1], pos[v * 3 + 2]);
                const auto sameCount = [&](std::size_t got, const char* what) {
                    if (got != n) Refuse(pat + ": " + what + " count differs from the vertex count");
                };
                if (anyNormals) {
                    if (attr("NORMAL") >= 0) {
                        const auto nr = m_A.Floats(attr("NORMAL"), {3}, pat + " normals");
                        sameCount(nr.size() / 3, "normal");
                        for (std::size_t v = 0; v < n; ++v)
                            normals.emplace_back(nr[v * 3], nr[v * 3 + 1], nr[v * 3 + 2]);
                    } else {
                        // Earlier primitives have filled exactly base entries, so this adds n. If
                        // primitive 0 has 24 vertices without normals and primitive 1 has 8 with
                        // them, the stream gets 24 times straight up and then the 8 that were
                        // read.
                        normals.resize(base + n, Vec3(0, 1, 0));
                    }
                }
                if (anyColors) {
                    if (attr("COLOR_0") >= 0) {
                        // Floats reports here whether the colours have three or four numbers; with
                        // three, alpha becomes 1.
                        int k = 4;
                        const auto cl = m_A.Floats(attr("COLOR_0"), {3, 4}, pat + " colours", &k);
                        sameCount(cl.size() / std::size_t(k), "colour");
                        for (std::size_t v = 0; v < n; ++v)
                            colors.emplace_back(cl[v * k], cl[v * k + 1], cl[v * k + 2], k == 4 ? cl[v * k + 3] : 1.0f);
                    } else {
                        // White filler leaves a colour unchanged where it is multiplied in.
                        colors.resize(base + n, Vec4(1.0f));
                    }
                }
                for (int c = 0; c < Mesh::kUVChannels; ++c) {
                    if (!anyUV[std::size_t(c)]) continue;
                    const std::string name = "TEXCOORD_" + std::to_string(c);
                    auto& out = uv[std::size_t(c)];
                    if (attr(name.c_str()) >= 0) {
                        int k = 2;
                        const auto t = m_A.Floats(attr(name.c_str()), {2, 3, 4}, pat + " " + name, &k);
                        sameCount(t.size() / std::size_t(k), "texture coordinate");
                        // Primitives may differ in width, so the channel takes the widest;
                        // narrower entries have zeros in the rest.
                        uvDim[std::size_t(c)] = std::max(uvDim[std::size_t(c)], k);
                        // glTF counts v down from the picture's top row; meshes count it up
                        // from the bottom row, as textures are uploaded.
                        for (std::size_t v = 0; v < n; ++v) {
                            Vec4 e(0.0f);
                            for (int q = 0; q < k; ++q) e[q] = t[v * std::size_t(k) + std::size_t(q)];
                            // A v of 0.25 in the file becomes 0.75 here.
                            e.y = 1.0f - e.y;
                            out.push_back(e);
                        }
                    } else {
                        out.resize(base + n, Vec4(0.0f));
                    }
                }
                if (anySkin) {
                    if (attr("JOINTS_0") >= 0) {
                        if (attr("WEIGHTS_0") < 0) Refuse(pat + ": joints without weights");
                        const auto j = m_A.UInts(attr("JOINTS_0"), 4, pat + " joints");
                        const auto w = m_A.Floats(attr("WEIGHTS_0"), {4}, pat + " weights");
                        sameCount(j.size() / 4, "joint");
                        sameCount(w.size() / 4, "weight");
                        for (std::size_t v = 0; v < n; ++v) {
                            Mesh::Joints jv;
                            for (int q = 0; q < 4; ++q) {
                                const std::uint32_t idx = j[v * 4 + std::size_t(q)];
                                // Tested before the cast below, which would otherwise cut 65536
                                // down to joint 0.
                                if (idx > 0xFFFF) Refuse(pat + ": joint index beyond 65535");
                                jv[q] = static_cast<std::uint16_t>(idx);
                                // Counts each joint a vertex names, even one with weight 0.
                                // Indexing the map creates the entry, so a mesh without joint data
                                // has none.
                                m_MaxJoint[mi] = std::max(m_MaxJoint[mi], int(idx));
                            }
                            joints.push_back(jv);
                            weights.emplace_back(w[v * 4], w[v * 4 + 1], w[v * 4 + 2], w[v * 4 + 3]);
                        }
                    } else {
                        // Vertices of a primitive without joints get joint 0 with no weight. This
                        // filler is not entered in m_MaxJoint.
                        joints.resize(base + n, Mesh::Joints(0));
                        weights.resize(base + n, Vec4(0.0f));
                    }
                }
                std::vector<std::uint32_t> indices;
                if (p.indices >= 0) {
                    indices = m_A.UInts(p.indices, 1, pat + " indices");
                    for (std::uint32_t& i : indices) {
                        // Tested against this primitive's own count before the shift; afterwards a
                        // bad index could land on a vertex of another primitive. With base 24,
                        // index 3 becomes 27.
                        if (i >= n)
                            Refuse(pat + ": index " + std::to_string(i) + " beyond its " + std::to_string(n) +
                                   " vertices");
                        i += std::uint32_t(base);
                    }
                } else {
                    // Without an index list the vertices are taken in order, three to a triangle:
                    // base 24 and n = 3 give 24, 25, 26.
                    for (std::size_t v = 0; v < n; ++v) indices.push_back(std::uint32_t(base + v));
                }
                if (indices.size() % 3 != 0) Refuse(pat + ": index count is not a multiple of three");
                submeshes.push_back(std::move(indices));
                if (p.material >= 0 && std::size_t(p.material) >= m_Materials.size())
                    Refuse(pat + ": material " + std::to_string(p.material) + " does not exist");
                // A primitive that names no material gets a default one of its own, not shared
                // with other primitives.
                materials.push_back(p.material >= 0 ? m_Materials[std::size_t(p.material)]
                                                    : std::make_shared<Material>(Material::kDefaultShader));
            }
            auto mesh = std::make_shared<Mesh>(gm.name.empty() ? at : gm.name);
            // Must come before the other setters, which compare with the vertex count. Their
            // results are not tested because the counts and indices were checked above.
            mesh->SetVertices(std::move(positions));
            mesh->SetNormals(std::move(normals));
            mesh->SetColors(std::move(colors));
            for (int c = 0; c < Mesh::kUVChannels; ++c)
                if (anyUV[std::size_t(c)]) mesh->SetUV(c, std::move(uv[std::size_t(c)]), uvDim[std::size_t(c)]);
            if (anySkin) mesh->SetSkin(std::move(joints), std::move(weights));
            for (auto& s : submeshes) mesh->AddSubmesh(std::move(s));
            // One mesh is added per turn of the loop, even one without primitives, so a node's
            // mesh number stays a valid index into m_Meshes.
            m_M.m_Meshes.push_back(std::move(mesh));
            m_M.m_MeshMaterials.push_back(std::move(materials));
        }
    }

    // A skin's joints are node numbers, while vertices name a joint by its place in this list, so
    // the order must be kept.
    void ReadSkins()
    {
        for (std::size_t si = 0; si < m_G.skins.size(); ++si) {
            const tinygltf::Skin& gs = m_G.skins[si];
            const std::string at = "skin " + std::to_string(si);
            ModelSkin skin;
            for (int j : gs.joints) {
                if (j < 0 || std::size_t(j) >= m_M.m_Nodes.size())
                    Refuse(at + ": joint node " + std::to_string(j) + " does not exist");
                skin.Joints.push_back(j);
            }
            if (gs.inverseBindMatrices >= 0) {
                const auto m = m_A.Floats(gs.inverseBindMatrices, {16}, at + " inverse bind matrices");
                // Extra matrices are allowed and left unread; a joint without one is not.
                if (m.size() / 16 < skin.Joints.size()) Refuse(at + ": fewer inverse bind matrices than joints");
                for (std::size_t k = 0; k < skin.Joints.size(); ++k) {
                    Mat4 mat;
                    // Sixteen numbers per joint, column by column: joint 2's number 12 is m[44]
                    // and becomes mat[3][0], the x of its translation.
                    for (int c = 0; c < 16; ++c) mat[c / 4][c % 4] = m[k * 16 + std::size_t(c)];
                    skin.InverseBinds.push_back(mat);
                }
            } else {
                // glTF takes a skin without matrices to have the identity for each joint.
                skin.InverseBinds.assign(skin.Joints.size(), Mat4(1.0f));
            }
            m_M.m_Skins.push_back(std::move(skin));
        }
    }

    // Settles the numbers ReadNodes copied unchecked; -1 means the node has no mesh or no skin.
    void CheckNodeReferences()
    {
        for (std::size_t i = 0; i < m_M.m_Nodes.size(); ++i) {
            const ModelNode& n = m_M.m_Nodes[i];
            const std::string at = "node " + std::to_string(i);
            if (n.MeshIndex < -1 || n.MeshIndex >= int(m_M.m_Meshes.size()))
                Refuse(at + ": mesh " + std::to_string(n.MeshIndex) + " does not exist");
            if (n.SkinIndex < -1 || n.SkinIndex >= int(m_M.m_Skins.size()))
                Refuse(at + ": skin " + std::to_string(n.SkinIndex) + " does not exist");
            // Joint numbers can be tested only where a node pairs a mesh with a skin, as the mesh
            // alone does not say which skin it uses. If the highest joint named is 19, the skin
            // needs at least 20.
            if (n.SkinIndex >= 0 && n.MeshIndex >= 0) {
                const auto it = m_MaxJoint.find(std::size_t(n.MeshIndex));
                const std::size_t joints = m_M.m_Skins[std::size_t(n.SkinIndex)].Joints.size();
                if (it != m_MaxJoint.end() && std::size_t(it->second) >= joints)
                    Refuse(at + ": its mesh names joint " + std::to_string(it->second) + " of a skin with " +
                           std::to_string(joints));
            }
        }
    }

    // Makes one clip per animation. Channels that cannot move a node here are skipped, while those
    // with broken references or keys refuse the model.
    void ReadClips()
    {
        for (std::size_t ai = 0; ai < m_G.animations.size(); ++ai) {
            const tinygltf::Animation& ga = m_G.animations[ai];
            const std::string at = "animation " + std::to_string(ai);
            auto clip = std::make_shared<AnimationClip>();
            clip->Name = ga.name.empty() ? "clip" + std::to_string(ai) : ga.name;
            for (std::size_t ci = 0; ci < ga.channels.size(); ++ci) {
                const tinygltf::AnimationChannel& gc = ga.channels[ci];
                const std::string cat = at + " channel " + std::to_string(ci);
                ClipChannel ch;
                if (gc.target_path == "translation")
                    ch.Target = ChannelTarget::Translation;
                else if (gc.target_path == "rotation")
                    ch.Target = ChannelTarget::Rotation;
                else if (gc.target_path == "scale")
                    ch.Target = ChannelTarget::Scale;
                else
                    continue;  // morph weights: no morph targets here
                if (gc.target_node < 0) continue;
                if (std::size_t(gc.target_node) >= m_M.m_Nodes.size())
                    Refuse(cat + ": node " + std::to_string(gc.target_node) + " does not exist");
                if (gc.sampler < 0 || std::size_t(gc.sampler) >= ga.samplers.size())
                    Refuse(cat + ": sampler " + std::to_string(gc.sampler) + " does not exist");
                const tinygltf::AnimationSampler& s = ga.samplers[std::size_t(gc.sampler)];
                if (s.interpolation == "STEP")
                    ch.Interpolation = KeyInterpolation::Step;
                else if (s.interpolation == "CUBICSPLINE")
                    ch.Interpolation = KeyInterpolation::CubicSpline;
                else if (s.interpolation == "LINEAR" || s.interpolation.empty())
                    ch.Interpolation = KeyInterpolation::Linear;
                else
                    Refuse(cat + ": unknown interpolation \"" + s.interpolation + "\"");
                ch.Times = m_A.Floats(s.input, {1}, cat + " key times");
                // Equal neighbouring times are allowed. The test on k keeps the first key from
                // looking at the one before it.
                for (std::size_t k = 0; k < ch.Times.size(); ++k)
                    if (ch.Times[k] < 0.0f || (k && ch.Times[k] < ch.Times[k - 1]))
                        Refuse(cat + ": key times must not be negative or go back");
                // A rotation is a quaternion of four numbers; translation and scale have three.
                const int width = ch.Target == ChannelTarget::Rotation ? 4 : 3;
                const auto values = m_A.Floats(s.output, {width}, cat + " key values");
                // A cubic spline stores an incoming tangent, the value and an outgoing tangent for
                // each key, so 5 keys need 15 elements. They stay in file order, which puts the
                // value of key k at Values[3 * k + 1].
                const std::size_t per = ch.Interpolation == KeyInterpolation::CubicSpline ? 3 : 1;
                if (values.size() / std::size_t(width) != ch.Times.size() * per)
                    Refuse(cat + ": key values do not match the key times");
                for (std::size_t k = 0; k < values.size() / std::size_t(width); ++k) {
                    Vec4 v(0.0f);
                    for (int q = 0; q < width; ++q) v[q] = values[k * std::size_t(width) + std::size_t(q)];
                    ch.Values.push_back(v);
                }
                // Must come before Times.back(), which needs at least one key. The channel is
                // dropped only after its checks have run.
                if (ch.Times.empty()) continue;
                // Stored as a path of names, so the channel can be matched to its node without
                // this file's node numbers.
                ch.NodePath = m_M.NodePath(gc.target_node);
                // The clip lasts until the latest key of its channels: last keys at 1.5 and 2.0
                // give 2.0.
                clip->Length = std::max(clip->Length, ch.Times.back());
                clip->Channels.push_back(std::move(ch));
            }
            m_M.m_Clips.push_back(std::move(clip));
        }
    }

    const tinygltf::Model& m_G;
    Model& m_M;
    Accessors m_A;
    // In the file's material order. Primitives that name the same material share one object.
    std::vector<std::shared_ptr<Material>> m_Materials;
    std::map<int, std::shared_ptr<const Picture>> m_Pictures;  // by image; null once it failed
    // Every picture of one model together: four of the largest.
    static constexpr std::size_t kMaxModelPixels = std::size_t{4} * Picture::kMaxSide * Picture::kMaxSide;
    std::size_t m_PixelsDecoded = 0;
    std::map<std::size_t, int> m_MaxJoint;  // per mesh, the highest joint index its vertices name
};

// Answers a model, or null with error filled. The name is used in messages and becomes the model's
// name; file is needed only for its folder, against which external files are looked up, and root
// limits where they may lie.
std::shared_ptr<Model> Model::Parse(std::string_view bytes, std::string_view name, const fs::path& file,
                                    const fs::path& root, std::string& error)
{
    const std::string where(name);
    // The loader takes the length as an unsigned int, so a larger size would be cut short by the
    // cast below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        error = where + ": too large";
        return nullptr;
    }
    FileAccess access{root};
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &access});
    loader.SetImageLoader(&KeepImageBytes, nullptr);
    tinygltf::Model g;
    std::string err, warn;
    bool ok = false;
    // An exception from the loader leaves ok false, so it ends in the same error path as an
    // ordinary refusal.
    try {
        ok = loader.LoadBinaryFromMemory(&g, &err, &warn, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned int>(bytes.size()), file.parent_path().string());
    } catch (const std::exception& e) {
        err = e.what();
    }
    if (!ok) {
        while (!err.empty() && err.back() == '\n') err.pop_back();
        error = where + ": not a glTF binary we can read: " + (err.empty() ? "refused" : err);
        return nullptr;
    }
    auto model = std::make_shared<Model>();
    // Set before reading because warnings about pictures begin with it.
    model->m_Name = where;
    try {
        // A Fault leaves the model partly filled; returning null drops it.
        ModelReader(g, *model).Read();
    } catch (const Fault& f) {
        error = where + ": " + f.what;
        return nullptr;
    }
    return model;
}

// The first clip of that name wins when several share it; null when there is none.
std::shared_ptr<const AnimationClip> Model::FindClip(std::string_view name) const
{
    for (const auto& c : m_Clips)
        if (c->Name == name) return c;
    return nullptr;
}

// Climbs from the node to its root, putting each parent's name in front, as in "hips/spine/head".
// A number out of range gives an empty string. The climb ends because ReadNodes refuses cycles.
std::string Model::NodePath(int node) const
{
    std::string path;
    for (int n = node; n >= 0 && std::size_t(n) < m_Nodes.size(); n = m_Nodes[std::size_t(n)].Parent)
        path = path.empty() ? m_Nodes[std::size_t(n)].Name : m_Nodes[std::size_t(n)].Name + "/" + path;
    return path;
}

// Builds the path of each node in turn until one matches, so keep the answer instead of asking
// repeatedly. Siblings of the same name have the same path, and the lowest number is answered.
int Model::FindNode(std::string_view path) const
{
    for (std::size_t i = 0; i < m_Nodes.size(); ++i)
        if (NodePath(int(i)) == path) return int(i);
    return -1;
}

}  // namespace eng
