// An artist's textured model drawn for real: the picture a glTF material carries is what the
// model's surface shows.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include "platform/desktop/DesktopPlatform.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Model.h"
#include "platform/engine/ModelInstance.h"
#include "platform/engine/RenderSettings.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/engine/ModelFixtures.h"

namespace {

// Draws a small board whose glTF file carries a four-coloured picture, then reads the frame back
// to see each colour in its place. This callback collects the PNG that stb encodes in memory,
// appending because the encoder may hand over its output in pieces. The test puts those bytes into
// a model file, parses and builds it in the engine, ticks one frame and looks up each quarter
// through the camera. The fixture sets flat white light, so the colours read back can be compared
// with the picture directly.
void AppendBytes(void* context, void* data, int size)
{
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    out->insert(out->end(), static_cast<unsigned char*>(data), static_cast<unsigned char*>(data) + size);
}

class TexturedModel : public test::DesktopTest {
protected:
    void SetUp() override
    {
        // The base opens the platform that Attach needs, so it runs first.
        test::DesktopTest::SetUp();
        m_Platform->Attach(engine);
        // Ambient white alone: a surface shows its picture's colours as they are.
        eng::RenderSettings& s = engine.GetRenderSettings();
        s.AmbientMode = eng::AmbientMode::Flat;
        s.AmbientSkyColor = {1.0f, 1.0f, 1.0f, 1.0f};
        s.AmbientIntensity = 1.0f;
    }
    void TearDown() override
    {
        // Detached while both the platform and the engine still exist; the base TearDown comes
        // after, and the engine member outlives both.
        m_Platform->Detach(engine);
        test::DesktopTest::TearDown();
    }
    eng::Engine engine;
};

TEST_F(TexturedModel, TheBoardShowsThePictureItsFileCarries)
{
    // A picture of four quarters: red and green on top, blue and white below.
    const unsigned char quarters[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    std::vector<unsigned char> png;
    // 2 x 2 pixels of 4 bytes each, so a row is 8 bytes long.
    stbi_write_png_to_func(AppendBytes, &png, 2, 2, 4, quarters, 8);
    const std::string bytes =
        testglb::BoardBuilder([&png](testglb::GlbBuilder& b) { return b.Picture(png, "image/png"); }).Bytes();
    const std::filesystem::path file = Assets() / "models" / "Board.glb";
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete on
    // disk before Parse is given its path. Parse gets the same bytes, the name relative to the
    // assets, and the full path.
    std::ofstream(file, std::ios::binary) << bytes;
    std::string error;
    const auto model = eng::Model::Parse(bytes, "models/Board.glb", file, Assets(), error);
    // Stops before the model is dereferenced below and prints the parser's reason.
    ASSERT_TRUE(model) << error;

    eng::GameObject& board = engine.CreateGameObject("Board");
    eng::ModelInstance::Build(*model, board);
    eng::GameObject& eye = engine.CreateGameObject("camera");
    // Three units back along z, facing the board at the origin, with negative x on the left of the
    // view.
    eye.transform().SetLocalPosition({0.0f, 0.0f, -3.0f});
    auto& camera = eye.AddComponent<eng::Camera>();
    camera.SetClearFlags(eng::CameraClear::SolidColor);
    // Black is none of the four colours, so a board that is missing or off to one side fails every
    // check it does not cover.
    camera.SetBackgroundColor({0.0f, 0.0f, 0.0f, 1.0f});
    m_Platform->Prepare(engine);
    engine.Tick(1.0f / 60.0f);
    const test::Frame f = Read();

    struct Quarter {
        const char* what;
        glm::vec3 world;
        glm::ivec3 rgb;
    };
    // The points lie half a unit from the middle, away from the lines where two colours meet. As
    // all four colours differ, a mirrored or upside-down picture fails: turned over, the top left
    // would read blue.
    const Quarter quartersSeen[] = {
        {"top left", {-0.5f, 0.5f, 0.0f}, {255, 0, 0}},
        {"top right", {0.5f, 0.5f, 0.0f}, {0, 255, 0}},
        {"bottom left", {-0.5f, -0.5f, 0.0f}, {0, 0, 255}},
        {"bottom right", {0.5f, -0.5f, 0.0f}, {255, 255, 255}},
    };
    for (const Quarter& q : quartersSeen) {
        // Projecting through the camera spares the test any assumption about the window size or
        // the field of view.
        const glm::vec3 s = camera.WorldToScreen(q.world);
        const glm::ivec4 got = f.At(static_cast<int>(s.x), static_cast<int>(s.y));
        EXPECT_TRUE(f.Near(static_cast<int>(s.x), static_cast<int>(s.y), q.rgb, 8))
            << q.what << ": " << got.r << "," << got.g << "," << got.b;
    }
}

}  // namespace
