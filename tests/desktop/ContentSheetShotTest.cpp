// Every generated model drawn by the renderer, one cell each, framed on its bounds from a
// three-quarter view: each cell shows the model (pixels other than the sky). With
// LONGSHOT_CONTENT_RENDER=FILE the cells are kept as one contact sheet (docs/content-render.png).
#include <gtest/gtest.h>

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Light.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"
#include "platform/engine/Renderer.h"
#include "tests/desktop/DesktopFixture.h"

namespace {

namespace fs = std::filesystem;

class ContentSheetShot : public test::DesktopTest {
protected:
    ContentSheetShot() { m_Size = {160, 160}; }

    // The models of the content, by asset name; the clip-only file has nothing to draw.
    static std::vector<std::string> Models()
    {
        std::vector<std::string> names;
        const fs::path root = fs::path(LONGSHOT_SOURCE_ASSETS) / "models";
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.path().extension() != ".glb" || e.path().stem() == "GunClips") continue;
            names.push_back(fs::relative(e.path(), LONGSHOT_SOURCE_ASSETS).generic_string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // One model alone in the engine, seen from in front, a little from the side and above.
    test::Frame Draw(const std::string& asset, bool& drawnAny)
    {
        eng::Engine engine;
        engine.Assets().AddRoot(LONGSHOT_SOURCE_ASSETS);
        eng::RenderSettings& s = engine.GetRenderSettings();
        s.AmbientMode = eng::AmbientMode::Trilight;
        s.AmbientSkyColor = {0.55f, 0.62f, 0.72f, 1.0f};
        s.AmbientEquatorColor = {0.42f, 0.42f, 0.42f, 1.0f};
        s.AmbientGroundColor = {0.25f, 0.24f, 0.22f, 1.0f};
        std::string error;
        const auto model = engine.Assets().Get<eng::Model>(asset, &error);
        EXPECT_TRUE(model) << asset << ": " << error;
        drawnAny = false;
        if (!model) return {};
        eng::GameObject& holder = engine.CreateGameObject("Model");
        eng::ModelInstance::Build(*model, holder);
        eng::Bounds bounds;
        bool first = true;
        for (eng::Renderer* r : holder.GetComponentsInChildren<eng::Renderer>()) {
            const eng::Bounds b = r->WorldBounds();
            if (first)
                bounds = b;
            else
                bounds.Encapsulate(b);
            first = false;
        }
        drawnAny = !first;
        if (!drawnAny) return {};

        eng::GameObject& sun = engine.CreateGameObject("Sun");
        sun.transform().SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
        sun.AddComponent<eng::Light>().SetIntensity(1.0f);
        const float yaw = 210.0f, pitch = 20.0f;
        const float radius = std::max(glm::length(bounds.Extents), 0.05f);
        const eng::Vec3 forward(std::sin(glm::radians(yaw)) * std::cos(glm::radians(pitch)),
                                -std::sin(glm::radians(pitch)),
                                std::cos(glm::radians(yaw)) * std::cos(glm::radians(pitch)));
        eng::GameObject& eye = engine.CreateGameObject("Eye");
        const float fov = 30.0f;
        eye.transform().SetLocalPosition(bounds.Center - forward * (radius / std::sin(glm::radians(fov * 0.5f))));
        eye.transform().SetLocalEulerAngles({pitch, yaw, 0.0f});
        auto& camera = eye.AddComponent<eng::Camera>();
        camera.SetFieldOfView(fov);
        camera.SetNearClipPlane(radius * 0.05f);
        camera.SetFarClipPlane(radius * 10.0f);
        camera.SetClearFlags(eng::CameraClear::SolidColor);
        camera.SetBackgroundColor({0.85f, 0.88f, 0.92f, 1.0f});
        m_Platform->Attach(engine);
        m_Platform->Prepare(engine);
        engine.Tick(1.0f / 60.0f);
        test::Frame frame = Read();
        m_Platform->Detach(engine);
        return frame;
    }
};

TEST_F(ContentSheetShot, EveryModelDrawsInItsCell)
{
    const std::vector<std::string> models = Models();
    ASSERT_FALSE(models.empty());
    constexpr int kColumns = 8;
    const int cell = m_Size.x;
    const int rows = (static_cast<int>(models.size()) + kColumns - 1) / kColumns;
    std::vector<std::uint8_t> sheet(static_cast<std::size_t>(kColumns * cell * rows * cell * 4), 255);
    const glm::ivec3 background{217, 224, 235};

    for (std::size_t i = 0; i < models.size(); ++i) {
        SCOPED_TRACE(models[i]);
        bool drawnAny = false;
        const test::Frame f = Draw(models[i], drawnAny);
        if (!drawnAny) continue;  // a model of nodes only (a rig, a skeleton) has nothing to see
        ASSERT_EQ(f.size, m_Size);
        EXPECT_GT(f.CountOther({0, 0, cell, cell}, background, 12), cell * cell / 50) << "the model does not show";
        const int cx = static_cast<int>(i) % kColumns, cy = static_cast<int>(i) / kColumns;
        for (int y = 0; y < cell; ++y)
            std::copy_n(&f.rgba[static_cast<std::size_t>(y * cell * 4)], cell * 4,
                        &sheet[(static_cast<std::size_t>(cy * cell + y) * kColumns * cell + cx * cell) * 4]);
    }
    if (const char* file = std::getenv("LONGSHOT_CONTENT_RENDER"))
        stbi_write_png(file, kColumns * cell, rows * cell, 4, sheet.data(), kColumns * cell * 4);
}

}  // namespace
