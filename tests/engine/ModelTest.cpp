/*
 * Builds small glTF binaries in memory, reads them back through the engine's model parser or scene
 * loader, and checks what comes out. The fixture keeps a temporary asset root with a folder above
 * it, so that a file can be placed inside or outside the root, and it gathers engine warnings in a
 * list that tests compare with the outcome. Models come from the builders, which a test may damage
 * before they are serialized; the JSON rewriter damages the bytes afterwards. Later tests go
 * beyond parsing: they instantiate nodes, move bones and compare skinned vertices, merge a model
 * with a scene file's children, and follow pictures into materials.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"
#include "platform/engine/Picture.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Warnings.h"
#include "tests/engine/ModelFixtures.h"

namespace {

namespace fs = std::filesystem;
using eng::Model;
using eng::Vec3;

// Rewrites the JSON chunk of a glb (the binary chunk stays), to make files tinygltf's writer would not.
std::string EditJson(const std::string& glb, const std::function<void(nlohmann::json&)>& edit)
{
    // The file header takes bytes 0 to 11, the first chunk's length sits at 12 and its type at 16,
    // so the JSON text starts at 20.
    std::uint32_t jsonLength;
    std::memcpy(&jsonLength, glb.data() + 12, 4);
    nlohmann::json j = nlohmann::json::parse(glb.substr(20, jsonLength));
    edit(j);
    // The edited text may have another length than the old one. glTF wants chunks to end on a
    // 4-byte boundary, and JSON is padded with spaces because they do not change its meaning: 101
    // characters become 104.
    std::string text = j.dump();
    while (text.size() % 4) text.push_back(' ');
    // This tail begins with the binary chunk's own length and type, so it can be appended
    // untouched.
    const std::string rest = glb.substr(20 + jsonLength);
    std::string out(12, '\0');
    // The total counts the 12-byte header, the 8 bytes of the JSON chunk's length and type, the
    // padded text and the tail. It must be taken after padding, or the header would disagree with
    // the file's size.
    const std::uint32_t magic = 0x46546C67, version = 2, total = std::uint32_t(12 + 8 + text.size() + rest.size());
    const std::uint32_t length = std::uint32_t(text.size()), type = 0x4E4F534A;
    std::memcpy(out.data(), &magic, 4);
    std::memcpy(out.data() + 4, &version, 4);
    std::memcpy(out.data() + 8, &total, 4);
    out.append(reinterpret_cast<const char*>(&length), 4);
    out.append(reinterpret_cast<const char*>(&type), 4);
    return out + text + rest;
}

// Each test gets a fresh fixture, hence an empty warning list and a newly made folder tree.
struct ModelFiles : ::testing::Test {
    ModelFiles()
    {
        // Creating the deepest folder also creates the two above it, so tests can write into all
        // three at once.
        fs::create_directories(root / "models");
        // The sink captures this fixture, so it must not outlive it; the destructor takes it out
        // again before the list is destroyed.
        eng::SetWarningSink([this](std::string_view m) { warnings.emplace_back(m); });
    }
    ~ModelFiles() override
    {
        eng::SetWarningSink({});
        // The root lies below this folder, so one call removes both.
        fs::remove_all(outside);
    }
    // Stores the bytes on disk and parses the same bytes from memory. The file path and root go
    // along so that names inside the model can be resolved against its folder and checked against
    // the root.
    std::shared_ptr<Model> Parse(const std::string& bytes, std::string& error)
    {
        const fs::path file = root / "models" / "Test.glb";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before parsing begins.
        std::ofstream(file, std::ios::binary) << bytes;
        return Model::Parse(bytes, "models/Test.glb", file, root, error);
    }
    // The process id keeps test runs going on at the same time out of each other's folders. This
    // member must stay declared before the root, which is initialized from it.
    fs::path outside = fs::temp_directory_path() / ("h13-models-" + std::to_string(::getpid()));
    fs::path root = outside / "assets";
    std::vector<std::string> warnings;
};

// Node numbers follow the order in which the builder made them: Arm 0, Upper 1, Fore 2, Hand 3,
// Skin 4. The expected indices below rest on that order.
TEST_F(ModelFiles, AnArmReadsAsItsTreeMeshesSkinAndClips)
{
    std::string error;
    const auto model = Parse(testglb::ArmBuilder().Bytes(), error);
    ASSERT_TRUE(model) << error;
    ASSERT_EQ(model->Nodes().size(), 5u);
    EXPECT_EQ(model->Roots(), std::vector<int>{0});
    EXPECT_EQ(model->NodePath(3), "Arm/Upper/Fore/Hand");
    EXPECT_EQ(model->FindNode("Arm/Upper/Fore"), 2);
    EXPECT_EQ(model->Nodes()[2].Position, Vec3(1, 0, 0));
    ASSERT_EQ(model->Meshes().size(), 1u);
    const eng::Mesh& mesh = *model->Meshes()[0];
    EXPECT_EQ(mesh.VertexCount(), 4u);
    EXPECT_EQ(mesh.SubmeshCount(), 1);
    EXPECT_EQ(mesh.Indices(0).size(), 6u);
    // A vertex names a position in the skin's joint list, not a node: vertex 2 holds joint 2,
    // which the list below maps to node 3, the hand.
    EXPECT_EQ(mesh.JointIndices()[2].x, 2);
    EXPECT_EQ(mesh.GetBounds().Max(), Vec3(2, 0.5f, 0));
    // The primitive's own colour is its material.
    ASSERT_EQ(model->MeshMaterials()[0].size(), 1u);
    EXPECT_EQ(model->MeshMaterials()[0][0]->GetColor(), eng::Vec4(0.2f, 0.4f, 0.6f, 1.0f));
    ASSERT_EQ(model->Skins().size(), 1u);
    EXPECT_EQ(model->Skins()[0].Joints, (std::vector<int>{1, 2, 3}));
    const auto move = model->FindClip("Move");
    ASSERT_TRUE(move);
    EXPECT_FLOAT_EQ(move->Length, 1.0f);
    EXPECT_EQ(move->Channels[0].NodePath, "Arm");
    // The root's keys are z = 0 at 0 s and z = 1 at 1 s, so a quarter of the way through gives
    // 0.25.
    EXPECT_EQ(Vec3(move->Channels[0].Sample(0.25f)), Vec3(0, 0, 0.25f));
    EXPECT_FALSE(model->FindClip("Nope"));
}

// Each case damages one thing in an otherwise good arm and names the words its error must contain.
// Damage the builder can express is done before serializing, the rest on the finished JSON; two
// cases need bytes of their own and are picked out by name in the loop.
TEST_F(ModelFiles, BrokenFilesAreRefusedWithAMessage)
{
    // The file really exists and has the length the case below declares, so the refusal is about
    // where it lies and not about a missing or short file.
    std::ofstream(outside / "secret.bin", std::ios::binary) << std::string(64, 'x');
    std::ofstream(root / "models" / "data.bin", std::ios::binary) << std::string(64, 'x');
    const auto arm = testglb::ArmBuilder();
    const struct {
        const char* name;
        std::function<void(testglb::GlbBuilder&)> breakModel;
        std::function<void(nlohmann::json&)> breakJson;
        const char* says;
    } cases[] = {
        {"bad accessor", [](auto& b) { b.m.meshes[0].primitives[0].attributes["POSITION"] = 99; }, nullptr,
         "accessor 99 does not exist"},
        {"buffer view out of range", [](auto& b) { b.m.bufferViews[0].byteLength = 1 << 20; }, nullptr,
         "out of its buffer's range"},
        {"accessor beyond its view", [](auto& b) { b.m.accessors[0].count = 1000; }, nullptr, "beyond its buffer view"},
        {"node cycle", nullptr,
         [](auto& j) {
             // Node 4 is already a child of node 0, so this closes the loop 0 > 4 > 0.
             j["nodes"][4]["children"] = {0};  // the root hangs below its own child
             j["scenes"][0]["nodes"] = nlohmann::json::array();
         },
         "cycle"},
        {"two parents", [](auto& b) { b.m.nodes[4].children.push_back(2); }, nullptr, "more than one parent"},
        {"missing child", [](auto& b) { b.m.nodes[3].children.push_back(40); }, nullptr, "child 40 does not exist"},
        {"joint beyond the skin", [](auto& b) { b.m.skins[0].joints.pop_back(); }, nullptr, "names joint 2"},
        {"index beyond the vertices", nullptr, nullptr, nullptr},
        {"external file outside the root", nullptr,
         [](auto& j) {
             // The model lies in the root's "models" folder, so two steps up lead out of the root
             // to the folder that holds the file written above.
             j["buffers"].push_back({{"uri", "../../secret.bin"}, {"byteLength", 64}});
         },
         "outside the asset root"},
        {"not a glb", nullptr, nullptr, "not a glTF binary"},
    };
    for (const auto& c : cases) {
        std::string bytes;
        if (std::string(c.name) == "not a glb") {
            bytes = "{\"asset\": 3}";
        } else if (std::string(c.name) == "index beyond the vertices") {
            // Works on a copy, so one case's damage does not reach the next.
            auto b = arm;
            // Indices are the last accessor of the mesh; write a 9 into the first index.
            const auto& view = b.m.bufferViews[std::size_t(
                b.m.accessors[std::size_t(b.m.meshes[0].primitives[0].indices)].bufferView)];
            // The first index is 0 and stored low byte first, so changing this single byte makes
            // it 9, while the mesh has only vertices 0 to 3.
            b.m.buffers[0].data[view.byteOffset] = 9;
            bytes = b.Bytes();
        } else {
            auto b = arm;
            if (c.breakModel) c.breakModel(b);
            bytes = b.Bytes();
            // Must come after serializing, because it edits the bytes the builder produced.
            if (c.breakJson) bytes = EditJson(bytes, c.breakJson);
        }
        std::string error;
        EXPECT_FALSE(Parse(bytes, error)) << c.name;
        // The case without a text of its own is the one with the bad index.
        const std::string says = c.says ? c.says : "index 9 beyond its 4 vertices";
        EXPECT_NE(error.find(says), std::string::npos) << c.name << ": " << error;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the model's path.
        EXPECT_EQ(error.rfind("models/Test.glb", 0), 0u) << error;
    }
    // A buffer inside the root may be named.
    std::string error;
    // The counterpart of the refused buffer: same length and same way of naming it, but beside the
    // model, so the refusal above is not a ban on external buffers as such.
    EXPECT_TRUE(Parse(EditJson(arm.Bytes(),
                               [](auto& j) {
                                   j["buffers"].push_back({{"uri", "data.bin"}, {"byteLength", 64}});
                               }),
                      error))
        << error;
}

// Follows the skin through four states: at bind, with bent joints, with a bone under another
// parent, and after a whole engine frame. The built objects are indexed like the model's nodes, so
// 2 is the forearm, 3 the hand and 4 the skinned mesh.
TEST_F(ModelFiles, AVertexBoundToOneJointFollowsIt)
{
    std::string error;
    const auto model = Parse(testglb::ArmBuilder().Bytes(), error);
    ASSERT_TRUE(model) << error;
    eng::Engine engine;
    auto& holder = engine.CreateGameObject("Player");
    holder.transform().SetPosition({5, 0, 0});
    const auto made = eng::ModelInstance::Build(*model, holder);
    ASSERT_EQ(made.size(), 5u);
    EXPECT_EQ(&made[0]->transform().Parent()->gameObject(), &holder);
    auto* skin = made[4]->GetComponent<eng::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Materials(), model->MeshMaterials()[0]);
    // At bind each vertex is where the mesh put it, moved with the holder.
    skin->UpdateSkinMatrices();
    // The mesh has vertex 3 at (2, 0.5, 0), and the holder adds (5, 0, 0).
    EXPECT_NEAR(glm::distance(skin->SkinnedVertex(3), Vec3(7, 0.5f, 0)), 0.0f, 1e-5f);
    // Bend the elbow and turn the hand: the hand's vertices keep their place relative to it.
    made[2]->transform().SetLocalEulerAngles({0, 0, 90});
    made[3]->transform().SetLocalEulerAngles({30, 0, 0});
    skin->UpdateSkinMatrices();
    const eng::Mat4 hand = made[3]->transform().LocalToWorld();
    // The matrix's fourth column is the hand's world position, which is where vertex 2 sat at
    // bind. With the elbow at (6, 0, 0) turned 90 degrees about Z, that is (6, 1, 0).
    EXPECT_NEAR(glm::distance(skin->SkinnedVertex(2), Vec3(hand[3])), 0.0f, 1e-5f);
    // Vertex 3 was half a metre above the hand at bind, so in the hand's own space it stays at (0,
    // 0.5, 0) however the hand turns.
    EXPECT_NEAR(glm::distance(skin->SkinnedVertex(3), Vec3(hand * eng::Vec4(0, 0.5f, 0, 1))), 0.0f, 1e-5f);
    // Vertex 0 belongs to the upper arm, which did not turn, so it must not move with the elbow.
    EXPECT_NEAR(glm::distance(skin->SkinnedVertex(0), Vec3(5, 0, 0)), 0.0f, 1e-5f);
    // A bone taken out of its chain (as a ragdoll does) is still followed.
    made[3]->transform().SetParent(&holder.transform());
    // The hand now hangs directly below the holder at (5, 0, 0), which puts it at (5, 3, 0)
    // whatever the forearm does.
    made[3]->transform().SetLocalPosition({0, 3, 0});
    skin->UpdateSkinMatrices();
    EXPECT_NEAR(glm::distance(skin->SkinnedVertex(2), Vec3(5, 3, 0)), 0.0f, 1e-5f);
    made[3]->transform().SetParent(&made[2]->transform());
    // The render stage hands the skin matrices over.
    engine.CreateGameObject("cam").AddComponent<eng::Camera>();
    // The pose changes once more and no skin update is called by hand, so the last check passes
    // only if the frame itself refreshed the matrices.
    made[2]->transform().SetLocalEulerAngles({0, 0, 45});
    holder.transform().SetPosition({0, 0, 10});
    engine.Tick(1.0f / 60);
    ASSERT_EQ(engine.Render().NullBackend().Cameras().size(), 1u);
    // The camera must have been given the skinned renderer and nothing else; the plain bones carry
    // nothing to draw.
    EXPECT_EQ(engine.Render().NullBackend().Cameras()[0].Renderers, std::vector<const eng::Renderer*>{skin});
    EXPECT_NEAR(glm::distance(skin->SkinnedVertex(2), made[3]->transform().Position()), 0.0f, 1e-5f);
}

}  // namespace

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/SceneLoader.h"

namespace {

// A marker that keeps a label from its JSON fields, empty when none is given. It shows which
// object a component written in the scene file ended up on.
struct Tagged : eng::Component {
    Tagged(eng::GameObject& go, const nlohmann::json& fields) : Component(go), label(fields.value("label", "")) {}
    std::string label;
};

// The scene file names children that partly match the model's nodes. Matching names must be merged
// into the model's objects, others added after them.
TEST_F(ModelFiles, AModelKeyMakesTheNodesFirstAndFileChildrenExtendThem)
{
    // Here the loader has to find the model by its asset path, so the bytes are written under the
    // root that is handed to the engine below.
    std::ofstream(root / "models" / "Man.glb", std::ios::binary) << testglb::ManBuilder().Bytes();
    eng::Engine engine;
    engine.Assets().AddRoot(root);
    eng::ComponentRegistry registry;
    eng::RegisterEngineComponents(registry);
    registry.Register<Tagged>("Tagged");
    registry.SetWarningSink([this](std::string_view m) { warnings.emplace_back(m); });
    std::string error;
    // "Gun" is listed before "Man" on purpose: the order checked later then shows that the model's
    // nodes come first and not simply the file's order.
    const auto doc = eng::SceneLoader::Parse(R"({"objects": [{"name": "Terrorist", "model": "models/Man.glb",
        "components": [{"type": "Tagged", "label": "root"}],
        "children": [
          {"name": "Gun", "components": [{"type": "Tagged", "label": "gun"}]},
          {"name": "Man", "children": [{"name": "Hips", "layer": "BoneAnimated", "position": [0, 0.9, 0],
             "components": [{"type": "Tagged", "label": "hips"}],
             "children": [{"name": "Spine", "components": [{"type": "Tagged", "label": "spine"}]}]}]}]}]})",
                                             "prefabs/Terrorist.json", error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ(doc->Objects[0].Model, "models/Man.glb");
    EXPECT_NE(eng::SceneLoader::Write(*doc).find("\"model\": \"models/Man.glb\""), std::string::npos);
    eng::GameObject& go = *eng::SceneLoader::Build(*doc, engine, registry, "level").front();
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    // The model's root first, then the file's own child; "Man" is not made twice.
    const auto& children = go.transform().Children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->gameObject().Name(), "Man");
    EXPECT_EQ(children[1]->gameObject().Name(), "Gun");
    eng::Transform* hips = go.transform().Find("Man/Hips");
    ASSERT_TRUE(hips);
    EXPECT_EQ(hips->gameObject().Layer(), eng::Layers::kBoneAnimated);
    // The model puts the hips at height 1, so 0.9 can only have come from the file.
    EXPECT_EQ(hips->LocalPosition(), Vec3(0, 0.9f, 0));  // the file's value over the model's
    ASSERT_TRUE(hips->gameObject().GetComponent<Tagged>());
    EXPECT_EQ(hips->gameObject().GetComponent<Tagged>()->label, "hips");
    eng::Transform* spine = go.transform().Find("Man/Hips/Spine");
    ASSERT_TRUE(spine);
    EXPECT_EQ(spine->LocalPosition(), Vec3(0, 0.1f, 0));  // not given: the model's
    EXPECT_EQ(spine->gameObject().GetComponent<Tagged>()->label, "spine");
    EXPECT_EQ(hips->Children().size(), 3u);  // spine and two thighs, nothing added
    eng::Transform* body = go.transform().Find("Man/Body");
    ASSERT_TRUE(body);
    auto* skin = body->gameObject().GetComponent<eng::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->BoneCount(), 22u);
    // The skin's joint list begins with the hips, and the bone must be the very object the file
    // extended, not a second one of that name.
    EXPECT_EQ(skin->Bone(0), hips);

    // A model that cannot be read leaves the object and its own children.
    warnings.clear();
    // With no model to merge into, "Man" is made as an ordinary child, which accounts for the
    // single child expected below.
    const auto broken = eng::SceneLoader::Parse(
        R"({"objects": [{"name": "X", "model": "models/Missing.glb", "children": [{"name": "Man"}]}]})", "p.json",
        error);
    ASSERT_TRUE(broken);
    eng::GameObject& x = *eng::SceneLoader::Build(*broken, engine, registry, "level").front();
    EXPECT_EQ(x.transform().Children().size(), 1u);
    EXPECT_FALSE(warnings.empty());
    // A bad value of the key is refused when read.
    EXPECT_FALSE(eng::SceneLoader::Parse(R"({"objects": [{"name": "X", "model": 3}]})", "p.json", error));
    EXPECT_NE(error.find("\"model\""), std::string::npos) << error;
}

// 2 x 2 pictures: red, green on the top row; blue, white below.
const unsigned char kQuarters[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};

// The image writer may hand over its output in several pieces, so each call appends to the vector
// passed as context.
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
}

// The last argument is the row stride: 2 pixels of 4 bytes make 8.
std::vector<unsigned char> Png()
{
    std::vector<unsigned char> png;
    stbi_write_png_to_func(AppendBytes, &png, 2, 2, 4, kQuarters, 8);
    return png;
}

// A JPEG of one colour: its blocks keep a flat colour close to what it was.
std::vector<unsigned char> Jpeg(glm::u8vec3 rgb)
{
    // Three bytes a pixel and no alpha, 16 x 16 x 3 = 768 bytes; the expected alpha of 255 is
    // therefore supplied on reading.
    std::vector<unsigned char> pixels;
    for (int i = 0; i < 16 * 16; ++i) pixels.insert(pixels.end(), {rgb.r, rgb.g, rgb.b});
    std::vector<unsigned char> jpg;
    stbi_write_jpg_to_func(AppendBytes, &jpg, 16, 16, 3, pixels.data(), 95);
    return jpg;
}

// Runs the same textured board with pictures from different sources. A picture that cannot be used
// must not cost the model: it still loads, its material has no picture, and exactly one warning is
// given.
TEST_F(ModelFiles, ABaseColourPictureInsideOrBesideTheFileBecomesTheMainTexture)
{
    std::ofstream(root / "models" / "board.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(Png().data()), static_cast<std::streamsize>(Png().size()));
    // A valid picture, so its case fails only because of where the file lies.
    std::ofstream(outside / "secret.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(Png().data()), static_cast<std::streamsize>(Png().size()));
    struct Case {
        const char* what;
        std::function<int(testglb::GlbBuilder&)> picture;
        int width;                 // 0: no picture, one warning
        glm::ivec4 firstPixel{0};  // the picture's top-left pixel
    };
    const std::vector<Case> cases = {
        {"a PNG inside the file",
         [](testglb::GlbBuilder& b) { return b.Picture(Png(), "image/png"); },
         2,
         {255, 0, 0, 255}},
        {"a JPEG inside the file",
         [](testglb::GlbBuilder& b) {
             return b.Picture(Jpeg({0, 0, 250}), "image/jpeg");
         },
         16,
         {0, 0, 250, 255}},
        {"a PNG beside the file",
         [](testglb::GlbBuilder& b) { return b.PictureUri("board.png"); },
         2,
         {255, 0, 0, 255}},
        {"bytes that are no picture",
         [](testglb::GlbBuilder& b) {
             return b.Picture({'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}, "image/png");
         },
         0},
        {"a picture wider than a picture may be",
         [](testglb::GlbBuilder& b) {
             // One pixel over the limit in width and only one pixel high, which keeps the data
             // small. The PNG is otherwise well formed, so its size is the only thing to object
             // to.
             const std::vector<unsigned char> row(std::size_t{eng::Picture::kMaxSide + 1} * 4, 200);
             std::vector<unsigned char> png;
             stbi_write_png_to_func(AppendBytes, &png, eng::Picture::kMaxSide + 1, 1, 4, row.data(), 0);
             return b.Picture(png, "image/png");
         },
         0},
        {"a picture file that is not there", [](testglb::GlbBuilder& b) { return b.PictureUri("gone.png"); }, 0},
        {"a picture outside the asset root", [](testglb::GlbBuilder& b) { return b.PictureUri("../../secret.png"); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list belongs to the fixture and lasts through the loop; without this, one case's
        // warning would be counted in the next.
        warnings.clear();
        testglb::GlbBuilder board = testglb::BoardBuilder(c.picture);
        std::string error;
        const auto model = Parse(board.Bytes(), error);
        ASSERT_TRUE(model) << error;
        const eng::Material::Texture main = model->MeshMaterials()[0][0]->GetTexture();
        // The main texture holds either an asset name or a picture, and one that comes with the
        // model has no asset name, even when it was read from a file beside it.
        EXPECT_TRUE(main.asset.empty());
        if (c.width == 0) {
            EXPECT_EQ(main.picture, nullptr);
            EXPECT_EQ(warnings.size(), 1u);
            continue;
        }
        ASSERT_NE(main.picture, nullptr);
        EXPECT_TRUE(warnings.empty());
        EXPECT_EQ(main.picture->Width(), c.width);
        const auto px = main.picture->Pixels();
        // Widening the bytes to int lets the difference from the expected value go below zero
        // instead of wrapping. The tolerance of 6 is there for JPEG, which does not keep colours
        // exactly.
        const glm::ivec4 first(px[0], px[1], px[2], px[3]);
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(first[k], c.firstPixel[k], 6) << k;
    }
}

// One mesh has two primitives with the same geometry and different materials, both showing one
// image.
TEST_F(ModelFiles, APictureTwoMaterialsShowIsDecodedOnceAndSharedAndCopiesKeepIt)
{
    testglb::GlbBuilder b;
    const int picture = b.Picture(Png(), "image/png");
    const int first = b.TexturedMaterial(picture);
    const int second = b.TexturedMaterial(picture, {1, 0.5, 0.5, 1});
    const int node = b.Node("Two");
    b.m.nodes[std::size_t(node)].mesh =
        b.TexturedMesh({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2}, first);
    // The vector appends a copy of its own first element, which the standard library allows even
    // when it has to reallocate. The material is then changed on the copy alone.
    b.m.meshes[0].primitives.push_back(b.m.meshes[0].primitives[0]);
    b.m.meshes[0].primitives[1].material = second;
    std::string error;
    const auto model = Parse(b.Bytes(), error);
    ASSERT_TRUE(model) << error;
    const auto& materials = model->MeshMaterials()[0];
    ASSERT_EQ(materials.size(), 2u);
    EXPECT_NE(materials[0], materials[1]);
    // Compares pointers, not pixels: equal contents decoded twice would fail here.
    EXPECT_EQ(materials[0]->GetTexture().picture, materials[1]->GetTexture().picture);
    EXPECT_EQ(materials[0]->Copy()->GetTexture(), materials[0]->GetTexture());
    eng::Material other;
    other.SetTexture(eng::Material::kMainTexture, materials[0]->GetTexture());
    EXPECT_EQ(other.GetTexture().picture, materials[0]->GetTexture().picture);
    // A texture the game names for itself replaces the model's picture.
    materials[1]->SetTexture(eng::Material::kMainTexture, std::string("textures/Sand.png"));
    EXPECT_EQ(materials[1]->GetTexture().picture, nullptr);
}

}  // namespace
