/*
 * Builds one scene object from JSON text and checks that each component entry becomes a component
 * holding the given values, or is skipped with a warning. The fixture writes two material files
 * under a temporary root, hands that root to the engine's assets, and gathers the warnings of the
 * registry and of the engine-wide sink in one list. A test passes its entries to Build, then reads
 * the returned object's components and that list.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/Light.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/PrimitiveRenderer.h"
#include "platform/engine/Projector.h"
#include "platform/engine/SceneLoader.h"
#include "platform/engine/Warnings.h"

namespace {

namespace fs = std::filesystem;
using eng::Vec4;

struct EngineComponents : ::testing::Test {
    EngineComponents()
    {
        fs::create_directories(root / "materials");
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the file is complete before a test loads it.
        std::ofstream(root / "materials" / "Red.json") << R"({"shader": "Lit", "colors": {"_Color": [1, 0, 0]}})";
        // The shader is a number instead of a string, which makes this the material that fails to
        // load.
        std::ofstream(root / "materials" / "Broken.json") << R"({"shader": 3})";
        engine.Assets().AddRoot(root);
        eng::RegisterEngineComponents(registry);
        registry.SetWarningSink([this](std::string_view m) { warnings.emplace_back(m); });
        eng::SetWarningSink([this](std::string_view m) { warnings.emplace_back(m); });
    }
    ~EngineComponents() override
    {
        // This sink is global and its lambda holds the fixture's address. Members are destroyed in
        // reverse order, so the warnings list goes before the engine does; the sink has to be
        // cleared first, or a warning during teardown would write to a dead list.
        eng::SetWarningSink({});
        fs::remove_all(root);
    }
    // Takes component entries separated by commas, without the outer brackets, and wraps them in a
    // scene of one object. That object is therefore the front of what the loader returns.
    eng::GameObject& Build(const std::string& components)
    {
        std::string error;
        const auto doc = eng::SceneLoader::Parse(R"({"objects": [{"name": "o", "components": [)" + components + "]}]}",
                                                 "test.json", error);
        EXPECT_TRUE(doc) << error;
        return *eng::SceneLoader::Build(*doc, engine, registry, "test").front();
    }

    // The process id keeps test programs that run at the same time in separate directories.
    fs::path root = fs::temp_directory_path() / ("h13-components-" + std::to_string(::getpid()));
    eng::Engine engine;
    eng::ComponentRegistry registry;
    std::vector<std::string> warnings;
};

TEST_F(EngineComponents, SceneFieldsReachTheComponents)
{
    auto& go = Build(R"(
        {"type": "Camera", "fieldOfView": 20, "near": 0.1, "far": 5000, "depth": -1,
         "cullingMask": ["Default", "Player"], "clear": "SolidColor", "background": [0, 0, 0],
         "orthographic": true, "orthographicSize": 2, "viewport": [0, 0, 0.5, 1], "allowHDR": false},
        {"type": "Light", "kind": "Spot", "color": [1, 0.96, 0.88, 1], "intensity": 1.1, "range": 30,
         "spotAngle": 45, "shadows": "Soft"},
        {"type": "PrimitiveRenderer", "shape": "Capsule", "color": [0.76, 0.7, 0.5, 1]},
        {"type": "MeshFilter"},
        {"type": "MeshRenderer", "materials": ["materials/Red.json", "materials/Red.json"]},
        {"type": "Projector", "orthographic": true, "orthographicSize": 20, "near": 0.5, "far": 50,
         "ignoreLayers": ["NoShadow"], "material": "materials/Red.json"})");
    // The message is evaluated only when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    const auto* cam = go.GetComponent<eng::Camera>();
    ASSERT_TRUE(cam);
    EXPECT_EQ(cam->FieldOfView(), 20.0f);
    EXPECT_EQ(cam->FarClipPlane(), 5000.0f);
    EXPECT_EQ(cam->Depth(), -1.0f);
    // The layer names in the scene become bits that are joined into one mask.
    EXPECT_EQ(cam->CullingMask(),
              eng::Layers::MaskOf(eng::Layers::kDefault) | eng::Layers::MaskOf(eng::Layers::kPlayer));
    EXPECT_EQ(cam->ClearFlags(), eng::CameraClear::SolidColor);
    // The scene gives three numbers; the missing alpha becomes 1.
    EXPECT_EQ(cam->BackgroundColor(), Vec4(0, 0, 0, 1));
    EXPECT_TRUE(cam->Orthographic());
    EXPECT_EQ(cam->Viewport(), (eng::ViewRect{0, 0, 0.5f, 1}));
    EXPECT_FALSE(cam->AllowHDR());

    const auto* light = go.GetComponent<eng::Light>();
    ASSERT_TRUE(light);
    EXPECT_EQ(light->Kind(), eng::LightKind::Spot);
    EXPECT_FLOAT_EQ(light->Intensity(), 1.1f);
    EXPECT_EQ(light->Shadows(), eng::LightShadows::Soft);

    const auto* prim = go.GetComponent<eng::PrimitiveRenderer>();
    ASSERT_TRUE(prim);
    EXPECT_EQ(prim->Shape(), eng::PrimitiveShape::Capsule);
    EXPECT_EQ(prim->Color(), Vec4(0.76f, 0.7f, 0.5f, 1));

    // Both entries share the one loaded material.
    const auto* mesh = go.GetComponent<eng::MeshRenderer>();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->Materials().size(), 2u);
    EXPECT_EQ(mesh->Materials()[0], mesh->Materials()[1]);
    EXPECT_EQ(mesh->GetMaterial()->GetColor(), Vec4(1, 0, 0, 1));

    const auto* projector = go.GetComponent<eng::Projector>();
    ASSERT_TRUE(projector);
    EXPECT_EQ(projector->IgnoreLayers(), eng::Layers::MaskOf(eng::Layers::kNoShadow));
    // The projector names the same path as the mesh renderer and gets the same pointer, so a
    // loaded material is shared across component types too.
    EXPECT_EQ(projector->GetMaterial(), mesh->GetMaterial());
}

TEST_F(EngineComponents, AFaultyEntryIsSkippedWithAWarningThatSaysWhy)
{
    // Each row pairs a faulty entry with a fragment that its warning has to contain; the wording
    // around the fragment is left free.
    const struct {
        const char* entry;
        const char* says;
    } cases[] = {
        {R"({"type": "Light", "kind": "Neon"})", "no value \"Neon\""},
        {R"({"type": "Light", "colour": [1, 1, 1]})", "unknown field \"colour\""},
        {R"({"type": "Camera", "fieldOfView": 200})", "\"fieldOfView\""},
        {R"({"type": "Camera", "cullingMask": ["Nowhere"]})", "names no layer \"Nowhere\""},
        {R"({"type": "PrimitiveRenderer", "shape": "Cone"})", "no value \"Cone\""},
        {R"({"type": "PrimitiveRenderer", "color": [1, 1]})", "\"color\""},
    };
    for (const auto& c : cases) {
        warnings.clear();
        auto& go = Build(c.entry);
        // The object itself is still made; just the faulty component is absent.
        EXPECT_TRUE(go.Components().empty()) << c.entry;
        // Asserted rather than expected, because the next line indexes the list.
        ASSERT_EQ(warnings.size(), 1u) << c.entry;
        EXPECT_NE(warnings[0].find(c.says), std::string::npos) << warnings[0];
    }
    // A material that is missing or broken is left out of the list, and said once.
    warnings.clear();
    auto& go = Build(R"({"type": "MeshRenderer", "materials": ["materials/None.json", "materials/Broken.json",
                       "materials/Red.json", "materials/Broken.json"]})");
    ASSERT_TRUE(go.GetComponent<eng::MeshRenderer>());
    EXPECT_EQ(go.GetComponent<eng::MeshRenderer>()->Materials().size(), 1u);
    // Of the four entries, one is missing and the broken one is listed twice. That leaves one
    // material and two warnings, since the repeat adds none.
    EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
