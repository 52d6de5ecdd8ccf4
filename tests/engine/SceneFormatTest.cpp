/*
 * Fixes the behaviour of the scene format and of what is built from it: parsing and its messages,
 * writing back, object trees, component factories, asset names, prefabs and the layer tables. The
 * usual path is ReadAsset or Parse to get a document, then Build, which creates all objects before
 * it runs the registered factories on their component entries. The scene tests share a fixture
 * that gives each test its own engine and registry and collects the registry's warnings in a
 * vector. Tests check both the number and the text of those warnings, so an additional warning can
 * break them.
 */
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/SceneLoader.h"

namespace {

namespace fs = std::filesystem;
using eng::ComponentRegistry;
using eng::Engine;
using eng::GameObject;
using eng::Layers;
using eng::SceneLoader;
using nlohmann::json;

// Test data sits beside the assets folder, which keeps these tests independent of edits to the
// real scenes.
const fs::path kData = fs::path(LONGSHOT_SOURCE_ASSETS).parent_path() / "tests" / "data";

// Reads its label in the constructor, so the field is in place before anything else sees it.
struct Marker : eng::Behaviour {
    // Both at() and get() throw, on a missing label and on one that is not text; the bad-fields
    // test relies on that exception.
    Marker(GameObject& go, const json& fields) : Behaviour(go), label(fields.at("label").get<std::string>()) {}
    // Takes a copy at the moment Awake runs, so a test can tell a label set before Awake from one
    // set after it.
    void Awake() override { labelAtAwake = label; }
    std::string label;
    std::string labelAtAwake;
};

// Holds a reference to another object of the file, which may come later in it.
struct Pointer : eng::Component {
    // Resolving the name this early works only because Build has made every object of the document
    // before the first component.
    Pointer(GameObject& go, const json& fields, const eng::SceneBuildContext& context)
        : Component(go), target(context.FindObject(fields.at("target").get<std::string>()))
    {}
    // Not owned; it refers to an object that belongs to the engine.
    GameObject* target;
};

struct Fixture : ::testing::Test {
    Fixture()
    {
        // Set before the registrations, so that a warning raised by one of them would be collected
        // too.
        registry.SetWarningSink([this](std::string_view m) { warnings.emplace_back(m); });
        registry.Register<Marker>("Marker");
        registry.Register<Pointer>("Pointer");
    }
    std::string ReadFile(const fs::path& p)
    {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Declared ahead of the registry and so destroyed after it, which keeps the vector alive as
    // long as the sink that appends to it.
    std::vector<std::string> warnings;
    ComponentRegistry registry;
    Engine engine;
};

using SceneFormat = Fixture;

TEST_F(SceneFormat, ExampleReadsWithEveryKindOfValue)
{
    std::string error;
    const auto doc = SceneLoader::ReadAsset(kData, "scenes/Example.json", error);
    ASSERT_TRUE(doc) << error;
    // Sizes are asserted, not merely expected, because the test indexes into the vectors straight
    // afterwards.
    ASSERT_EQ(doc->Objects.size(), 2u);
    const eng::SceneNode& level = doc->Objects[0];
    EXPECT_EQ(level.Name, "Level");
    ASSERT_EQ(level.Children.size(), 2u);
    const eng::SceneNode& ground = level.Children[0];
    EXPECT_EQ(ground.Layer, Layers::kScenery);
    EXPECT_EQ(ground.Tag, "Stone");
    EXPECT_EQ(ground.Scale, eng::Vec3(200, 1, 200));
    ASSERT_EQ(ground.Components.size(), 2u);
    EXPECT_EQ(ground.Components[0].Type, "BoxCollider");
    // The "type" key has been taken out into Type and is not repeated in Fields. The order of keys
    // does not matter to this comparison.
    EXPECT_EQ(ground.Components[0].Fields, json::parse(R"({"center":[0,0,0],"size":[1,1,1],"isTrigger":false})"));
    const eng::SceneNode& area = level.Children[1];
    EXPECT_EQ(area.Rotation, eng::Vec3(0, 90, 0));
    EXPECT_FALSE(area.Children[1].Active);
    EXPECT_TRUE(area.Children[0].Active);
    EXPECT_EQ(doc->Objects[1].Layer, Layers::kTargetBody);
}

// Comparing documents shows that no data is lost; comparing the two texts as well shows that
// saving an unchanged scene again produces no differences.
TEST_F(SceneFormat, WriteThenParseGivesTheSameDocument)
{
    std::string error;
    const auto doc = SceneLoader::ReadAsset(kData, "scenes/Example.json", error);
    ASSERT_TRUE(doc) << error;
    const std::string text = SceneLoader::Write(*doc);
    const auto again = SceneLoader::Parse(text, "written", error);
    ASSERT_TRUE(again) << error << "\n" << text;
    EXPECT_EQ(again->Objects, doc->Objects);
    EXPECT_EQ(SceneLoader::Write(*again), text) << "writing is stable";
    // Defaults are left out and short decimals stay short.
    EXPECT_EQ(text.find("\"active\": true"), std::string::npos);
    EXPECT_EQ(text.find("Untagged"), std::string::npos);
    // The float nearest to 0.76 is about 0.75999999, so widening it to double and printing all
    // digits would give 0.7599... in the file. Write has to produce the short form.
    EXPECT_NE(text.find("0.76"), std::string::npos) << text;
    EXPECT_EQ(text.find("0.7599"), std::string::npos) << text;
}

TEST_F(SceneFormat, MinimalObjectTakesTheDefaults)
{
    std::string error;
    const auto doc = SceneLoader::Parse(R"({"objects":[{"name":"A"}]})", "min", error);
    ASSERT_TRUE(doc) << error;
    // The default-constructed node is the reference, so the parser's defaults and the struct's
    // initial values have to stay equal.
    eng::SceneNode expected;
    expected.Name = "A";
    EXPECT_EQ(doc->Objects[0], expected);
    // An empty list is a valid document, unlike a missing "objects" key, which the malformed cases
    // below treat as an error.
    const auto empty = SceneLoader::Parse(R"({"objects":[]})", "empty", error);
    ASSERT_TRUE(empty) << error;
    EXPECT_TRUE(empty->Objects.empty());
}

// Each case pairs a broken text with a fragment of the expected message, leaving the rest of the
// wording free to change. Errors inside the tree give the path by name and by index, as in "A/B/C
// (objects[0].children[0].children[0])", which still identifies the object when siblings share a
// name.
TEST_F(SceneFormat, MalformedFilesFailWithAMessageThatSaysWhere)
{
    std::string deep = R"({"name":"n"})";
    // Each pass wraps the text in one more parent. With kMaxDepth + 1 passes around the first
    // object the chain has kMaxDepth + 2 levels; a limit of 2 would give 4.
    for (int i = 0; i < SceneLoader::kMaxDepth + 1; ++i) deep = R"({"name":"n","children":[)" + deep + "]}";
    // The scale of 1e39 is a valid double but exceeds the float maximum of about 3.4e38, so it has
    // to be rejected as not finite after narrowing.
    const struct {
        std::string text;
        std::string fragment;
    } cases[] = {
        {"", "not valid JSON"},
        {R"({"objects":[{"name":"A"})", "not valid JSON"},
        {R"([1,2])", "must hold a JSON object"},
        {R"({"object":[]})", "unknown key \"object\""},
        {R"({"format":2,"objects":[]})", "\"format\" must be 1"},
        {R"({})", "\"objects\" must be an array"},
        {R"({"objects":[{"active":true}]})", "objects[0]: \"name\" must be a non-empty text"},
        {R"({"objects":[{"name":""}]})", "\"name\" must be a non-empty text"},
        {R"({"objects":[{"name":"a/b"}]})", "must not contain '/'"},
        {R"({"objects":[{"name":"A","positon":[0,0,0]}]})", "unknown key \"positon\""},
        {R"({"objects":[{"name":"A","position":[0,0]}]})", "A (objects[0]): \"position\" must be an array of three"},
        {R"({"objects":[{"name":"A","rotation":[0,"90",0]}]})", "\"rotation\" must be an array of three"},
        {R"({"objects":[{"name":"A","scale":[1,1e39,1]}]})", "\"scale\" must be an array of three finite"},
        {R"({"objects":[{"name":"A","active":1}]})", "\"active\" must be true or false"},
        {R"({"objects":[{"name":"A","layer":"Nowhere"}]})", "\"layer\" must be a layer name"},
        {R"({"objects":[{"name":"A","layer":3}]})", "\"layer\" must be a layer name"},
        {R"({"objects":[{"name":"A","tag":"Glass"}]})", "\"tag\" must be a tag"},
        {R"({"objects":[{"name":"A","components":[{"size":1}]}]})", "components[0] must be an object with a \"type\""},
        {R"({"objects":[{"name":"A","components":{"type":"X"}}]})", "\"components\" must be an array"},
        {R"({"objects":[{"name":"A","children":[{"name":"B","children":[{"name":"C","scale":0}]}]}]})",
         "A/B/C (objects[0].children[0].children[0]): \"scale\""},
        {R"({"objects":[)" + deep + "]}", "children nested deeper than"},
        // Deep enough to exhaust the stack of anything that walks it.
        {R"({"objects":[{"name":"A","components":[{"type":"X","f":)" + std::string(100000, '[') +
             std::string(100000, ']') + "}]}]}",
         "JSON nested deeper than"},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that a message from the previous case cannot satisfy the
        // checks for this one.
        std::string error;
        EXPECT_FALSE(SceneLoader::Parse(c.text, "scenes/Bad.json", error)) << c.text;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << "error: " << error << "\nwanted: " << c.fragment;
        // With a start position of 0, rfind can match only at the beginning, which makes this a
        // test for the prefix.
        EXPECT_EQ(error.rfind("scenes/Bad.json: ", 0), 0u) << error;
    }
}

TEST_F(SceneFormat, BuildMakesTheTreeThenTheComponents)
{
    std::string error;
    const auto doc = SceneLoader::ReadAsset(kData, "scenes/Example.json", error);
    ASSERT_TRUE(doc) << error;
    const auto roots = SceneLoader::Build(*doc, engine, registry, "scenes/Example.json");
    ASSERT_EQ(roots.size(), 2u);
    // The count covers the whole tree: two roots, Ground and Area1 below the first, and HidePoint
    // and Spare below Area1.
    EXPECT_EQ(engine.ObjectsInScene("scenes/Example.json").size(), 6u);

    GameObject& level = *roots[0];
    GameObject* hide = &level.transform().Find("Area1/HidePoint")->gameObject();
    // Area1 at x=10 turned 90 degrees about Y: its local +Z is world +X.
    EXPECT_NEAR(hide->transform().Position().x, 15.0f, 1e-4f);
    // A child 5 along the local Z of Area1 ends at x = 10 + 5 = 15 and z = 0; without the parent's
    // rotation it would be at x = 10, z = 5. The tolerance absorbs rounding in the rotation.
    EXPECT_NEAR(hide->transform().Position().z, 0.0f, 1e-4f);
    // The path lookup reaches inactive objects as well, otherwise Find would have nothing to
    // return here.
    EXPECT_FALSE(level.transform().Find("Area1/Spare")->gameObject().ActiveSelf());
    GameObject& ground = level.transform().Find("Ground")->gameObject();
    EXPECT_EQ(ground.Layer(), Layers::kScenery);
    EXPECT_TRUE(ground.CompareTag(Layers::kTagStone));
    EXPECT_EQ(roots[1]->Layer(), Layers::kTargetBody);

    // The pointer on the first object found an object written after it.
    ASSERT_NE(level.GetComponent<Pointer>(), nullptr);
    EXPECT_EQ(level.GetComponent<Pointer>()->target, hide);
    ASSERT_NE(hide->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(hide->GetComponent<Marker>()->labelAtAwake, "hide") << "fields are read before Awake";

    // Collider and renderer types nobody registered: one line per type, the rest still built.
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_NE(warnings[0].find("unknown component type 'BoxCollider'"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("first on Level/Ground"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[2].find("'SphereCollider'"), std::string::npos);
    // An unknown type leaves no placeholder behind. The transform is not listed among the
    // components, so the list is really empty.
    EXPECT_TRUE(ground.Components().empty());
}

TEST_F(SceneFormat, AComponentWithBadFieldsIsSkippedAlone)
{
    // A factory has two ways to fail, and both are covered here: this one returns null, while
    // Marker throws from its constructor.
    registry.Register(
        "Refuses", [](GameObject&, const json&, const eng::SceneBuildContext&) -> eng::Component* { return nullptr; });
    std::string error;
    // Marker's label is a number here: the type error is reported and the next entry still runs.
    const auto doc = SceneLoader::Parse(R"({"objects":[{"name":"A","components":[
        {"type":"Marker","label":7},{"type":"Refuses"},{"type":"Marker","label":"ok"}]}]})",
                                        "scenes/Fields.json", error);
    ASSERT_TRUE(doc) << error;
    // The returned vector is a temporary, but it holds pointers to objects that live in the
    // engine, so the reference stays valid. The scene name "s" differs from the document's name to
    // show which of the two the warnings use.
    GameObject& a = *SceneLoader::Build(*doc, engine, registry, "s").front();
    ASSERT_EQ(a.Components().size(), 1u);
    EXPECT_EQ(a.GetComponent<Marker>()->label, "ok");
    ASSERT_EQ(warnings.size(), 2u);
    // Warnings carry the name given to Parse, since that is the file a person would have to
    // correct.
    EXPECT_NE(warnings[0].find("scenes/Fields.json: component 'Marker' on A: "), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("'Refuses' on A refused its fields"), std::string::npos) << warnings[1];
}

TEST_F(SceneFormat, RegisteringATypeTwiceKeepsTheFirst)
{
    // The clash is reported twice over, by the false result and by a warning, and neither is an
    // exception.
    EXPECT_FALSE(registry.Register<Pointer>("Marker"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("'Marker' registered twice"), std::string::npos);
    // One call is enough to free the name, so the refused registration has left no second entry
    // behind.
    registry.Unregister("Marker");
    EXPECT_FALSE(registry.Has("Marker"));
}

// A scratch asset root for one test. The process id keeps test programs that run at the same time
// apart, and the counter does the same for several roots within one process.
struct TempRoot {
    TempRoot()
        : path(fs::temp_directory_path() /
               ("longshot-scenes-" + std::to_string(::getpid()) + "-" + std::to_string(++count)))
    {
        fs::create_directories(path / "scenes");
    }
    // remove_all deletes a symbolic link itself and does not follow it. That matters here, because
    // a test puts a link to the shared temporary folder inside this root.
    ~TempRoot() { fs::remove_all(path); }
    static inline int count = 0;
    fs::path path;
};

TEST_F(SceneFormat, AssetNamesStayInsideTheRoot)
{
    TempRoot root;
    // The stream is a temporary, so the file is flushed and closed at the end of the statement,
    // before anything reads it.
    std::ofstream(root.path / "scenes" / "Ok.json") << R"({"objects":[]})";
    std::ofstream(root.path.parent_path() / ("outside-" + root.path.filename().string() + ".json"))
        << R"({"objects":[]})";
    // The link leads out of the root to a folder where the file written above really exists, so
    // the later refusal cannot be put down to a missing file.
    fs::create_symlink(root.path.parent_path(), root.path / "scenes" / "up");
    // These names are refused for their spelling alone: "scenes//Ok.json" and "./scenes/Ok.json"
    // would lead to a file that exists.
    for (const char* bad : {"", "/etc/passwd", "../x.json", "scenes/../../x.json", "scenes//Ok.json",
                            "./scenes/Ok.json", "scenes\\Ok.json", "scenes/"}) {
        std::string error;
        EXPECT_FALSE(SceneLoader::ResolveAssetPath(root.path, bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // This name contains no ".." and is spelled correctly, so it is only caught once the link has
    // been resolved and the result compared with the root.
    const std::string escape = "scenes/up/outside-" + root.path.filename().string() + ".json";
    EXPECT_FALSE(SceneLoader::ReadAsset(root.path, escape, error));
    EXPECT_NE(error.find("outside the asset root"), std::string::npos) << error;
    // The file lies beside the root and not in it, so the TempRoot destructor would leave it
    // behind.
    fs::remove(root.path.parent_path() / ("outside-" + root.path.filename().string() + ".json"));

    // The counterpart to the refusals: the same root still serves a plain name, so the checks do
    // not simply reject everything.
    EXPECT_TRUE(SceneLoader::ReadAsset(root.path, "scenes/Ok.json", error)) << error;
    EXPECT_FALSE(SceneLoader::ReadAsset(root.path, "scenes/Missing.json", error));
    EXPECT_NE(error.find("asset 'scenes/Missing.json': no such file"), std::string::npos) << error;
    EXPECT_FALSE(SceneLoader::ReadAsset(root.path, "scenes", error)) << "a folder is not a scene";
}

TEST_F(SceneFormat, PrefabInstancesAreIndependentCopies)
{
    std::string error;
    const auto prefab = eng::Prefab::Load(kData, "scenes/CratePrefab.json", error);
    ASSERT_TRUE(prefab) << error;
    // The holder's scene name differs from the prefab's asset name and from "elsewhere", so the
    // checks below can tell where each instance got its scene from.
    GameObject& holder = engine.CreateGameObject("Holder", "scenes/Level.json");
    GameObject& a = prefab->Instantiate(engine, registry, &holder.transform());
    GameObject& b = prefab->Instantiate(engine, registry, nullptr, "elsewhere");
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.transform().Parent(), &holder.transform());
    EXPECT_EQ(a.SceneName(), "scenes/Level.json") << "joins its parent's scene";
    EXPECT_EQ(a.transform().Find("Lid")->gameObject().SceneName(), "scenes/Level.json");
    EXPECT_EQ(b.SceneName(), "elsewhere");
    EXPECT_EQ(a.Layer(), Layers::kHull);
    // Changing one instance and reading the other shows that they share no component state,
    // although both come from the same loaded prefab.
    a.GetComponent<Marker>()->label = "changed";
    EXPECT_EQ(b.GetComponent<Marker>()->label, "crate");
    EXPECT_EQ(b.transform().Find("Lid")->gameObject().GetComponent<Marker>()->label, "lid");

    EXPECT_FALSE(eng::Prefab::Load(kData, "scenes/Example.json", error)) << "two roots";
    EXPECT_NE(error.find("exactly one root object, this one has 2"), std::string::npos) << error;
    // Parse takes the asset name separately from the text and uses it only to say where the error
    // is, so no such file has to exist.
    EXPECT_FALSE(eng::Prefab::Parse("{", "prefabs/Broken.json", error));
    EXPECT_NE(error.find("prefabs/Broken.json: not valid JSON"), std::string::npos) << error;
}

TEST(Layers, NamesMasksAndTagsAgree)
{
    int named = 0;
    for (int layer = 0; layer < Layers::kCount; ++layer) {
        const std::string_view name = Layers::LayerToName(layer);
        if (name.empty()) continue;
        ++named;
        // The round trip also proves that names are unique: if layers 3 and 9 had the same name,
        // one of them would come back as the other's number.
        EXPECT_EQ(Layers::NameToLayer(name), layer) << name;
    }
    // Keeps the loop from passing merely because nearly every slot was skipped as unnamed.
    EXPECT_GT(named, 10);
    EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "an unnamed slot is not found by the empty name";
    EXPECT_EQ(Layers::LayerToName(32), "");
    EXPECT_EQ(Layers::LayerToName(-1), "");

    // Counting bits exposes a layer listed twice, since it would set the same bit again and lower
    // the count.
    EXPECT_EQ(std::popcount(Layers::kAimCastMask), 6);
    EXPECT_EQ(std::popcount(Layers::kTargetMask), 3);
    // Clearing the cast bits from the target mask leaves exactly the targets an aim cast would
    // miss, which has to be none.
    EXPECT_EQ(Layers::kTargetMask & ~Layers::kAimCastMask, 0u) << "targets are among the cast layers";
    EXPECT_EQ(Layers::kAimCastLayers.front(), Layers::kHull);
    EXPECT_FALSE(Layers::IsLayerInMask(Layers::kTargetMask, Layers::kHull));
    EXPECT_TRUE(Layers::IsLayerInMask(Layers::kTargetMask, Layers::kBonePhysics));
    // Shifting a 32-bit value by 40 is undefined, so the range has to be tested before the shift,
    // even with every bit of the mask set.
    EXPECT_FALSE(Layers::IsLayerInMask(~0u, 40)) << "out of range is in no mask";

    for (std::string_view tag : Layers::Tags()) EXPECT_TRUE(Layers::IsTag(tag));
    EXPECT_FALSE(Layers::IsTag("Glass"));
    EXPECT_TRUE(Layers::IsTag("Wood")) << "obstacle kinds are matched by tag name";
}

}  // namespace
