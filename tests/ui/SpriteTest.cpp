// Sprites by name: native size and borders from the asset root, and the sliced and tiled meshes
// images build from them.
#include <array>
#include <filesystem>
#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "platform/engine/Warnings.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/SpriteLibrary.h"
#include "platform/ui/UIRoot.h"

namespace {

class Sprites : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device rd;
        m_Root = std::filesystem::temp_directory_path() / ("longshot-sprites-" + std::to_string(rd()));
        std::filesystem::create_directories(m_Root / "sprites");
        eng::SetWarningSink([this](std::string_view w) { warnings.emplace_back(w); });
    }
    void TearDown() override
    {
        eng::SetWarningSink({});
        std::error_code ec;
        std::filesystem::remove_all(m_Root, ec);
    }
    // The start of a PNG: what the library reads of it.
    void Png(const std::string& name, std::uint32_t w, std::uint32_t h)
    {
        std::array<unsigned char, 24> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                           0,    0,   0,   13,  'I',  'H',  'D',  'R'};
        for (int i = 0; i < 4; ++i) {
            b[static_cast<size_t>(16 + i)] = static_cast<unsigned char>(w >> (24 - 8 * i));
            b[static_cast<size_t>(20 + i)] = static_cast<unsigned char>(h >> (24 - 8 * i));
        }
        std::ofstream(m_Root / "sprites" / (name + ".png"), std::ios::binary)
            .write(reinterpret_cast<const char*>(b.data()), b.size());
    }
    void Sidecar(const std::string& name, const std::string& json)
    {
        std::ofstream(m_Root / "sprites" / (name + ".json")) << json;
    }

    std::filesystem::path m_Root;
    std::vector<std::string> warnings;
};

TEST_F(Sprites, SizeComesFromThePictureAndBordersFromItsSidecar)
{
    Png("panel", 64, 32);
    Sidecar("panel", R"({"border": [10, 4, 12, 6]})");
    Png("plain", 8, 8);
    Png("odd", 16, 16);
    Sidecar("odd", R"({"border": [1, 2, 3]})");
    std::ofstream(m_Root / "sprites" / "fake.png") << "not a picture at all, only text";
    struct Case {
        const char* name;
        glm::vec2 size;
        glm::vec4 border;
        size_t warnings;
    };
    const Case cases[] = {
        {"panel", {64, 32}, {10, 4, 12, 6}, 0},  {"plain", {8, 8}, {0, 0, 0, 0}, 0},
        {"odd", {16, 16}, {0, 0, 0, 0}, 1},  // a border of three numbers is refused
        {"fake", {0, 0}, {0, 0, 0, 0}, 0},       {"missing", {0, 0}, {0, 0, 0, 0}, 0},
        {"../outside", {0, 0}, {0, 0, 0, 0}, 0},
    };
    ui::SpriteLibrary library(m_Root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        const ui::Sprite& s = library.Find(c.name);
        EXPECT_EQ(s.Name, c.name);
        EXPECT_EQ(s.Size, c.size);
        EXPECT_EQ(s.Border, c.border);
        EXPECT_EQ(warnings.size(), c.warnings);
    }
}

TEST_F(Sprites, ImagesNamedWithoutASizeTakeTheLibrarysForNativeSizeAndSlicing)
{
    Png("frame", 40, 40);
    Sidecar("frame", R"({"border": [10, 10, 10, 10]})");
    ui::UIRoot root;
    root.SetSprites(std::make_unique<ui::SpriteLibrary>(m_Root));
    ui::Node& n = root.RootNode().AddChild("frame");
    auto& image = n.AddComponent<ui::Image>();
    image.SetSpriteName("frame");
    image.SetNativeSize();
    EXPECT_EQ(n.Transform().Size(), glm::vec2(40.0f, 40.0f));
    image.SetType(ui::Image::Type::Sliced);
    struct Case {
        glm::vec2 size;
        float left;  // where the left border ends, from the rectangle's left
        int quads;
    };
    // Smaller than two borders: they shrink to meet and the middle row and column vanish.
    for (const Case c : {Case{{200, 100}, 10.0f, 9}, Case{{400, 50}, 10.0f, 9}, Case{{10, 10}, 5.0f, 4}}) {
        n.Transform().SetSizeDelta(c.size);
        const ui::MeshBuilder& mesh = image.GetMesh();
        EXPECT_EQ(mesh.VertexCount(), c.quads * 4);
        // The second vertex column stands where the left border ends, whatever the size.
        float minX = 1e9f, second = 1e9f;
        for (const ui::UIVertex& v : mesh.Vertices()) minX = std::min(minX, v.Position.x);
        for (const ui::UIVertex& v : mesh.Vertices())
            if (v.Position.x > minX + 1e-3f) second = std::min(second, v.Position.x);
        EXPECT_FLOAT_EQ(second - minX, c.left) << c.size.x;
    }
}

TEST_F(Sprites, TiledImagesRepeatTheMiddleAtItsNativeSize)
{
    ui::UIRoot root;
    ui::Node& n = root.RootNode().AddChild("tiles");
    auto& image = n.AddComponent<ui::Image>();
    image.SetSprite(ui::Sprite{"brick", {20.0f, 10.0f}, {0.0f, 0.0f, 0.0f, 0.0f}});
    image.SetType(ui::Image::Type::Tiled);
    n.Transform().SetSizeDelta({50.0f, 20.0f});
    // 2.5 x 2 tiles: three columns (the last cut in half) by two rows.
    const ui::MeshBuilder& mesh = image.GetMesh();
    EXPECT_EQ(mesh.VertexCount(), 6 * 4);
    float maxU = 0.0f;
    for (const ui::UIVertex& v : mesh.Vertices()) maxU = std::max(maxU, v.Uv.x);
    EXPECT_FLOAT_EQ(maxU, 1.0f);
    // Without a known size it is one quad, as a simple image.
    image.SetSprite(ui::Sprite{"unknown"});
    EXPECT_EQ(image.GetMesh().VertexCount(), 4);
}

}  // namespace
