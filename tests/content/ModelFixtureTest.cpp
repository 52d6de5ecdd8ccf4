// An artist's export may replace any generated model, so the engine reads general files: a hand-made
// binary glTF with a second, external buffer, joints stored as bytes and a PNG inside the file; and
// texture coordinates read the way glTF counts them.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/engine/Mesh.h"
#include "platform/engine/Model.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Appends the value's bytes as they lie in memory, so T must be trivially copyable and its exact
// width matters. glTF is little-endian, which makes the fixture right on little-endian hosts only.
template <class T>
void Put(Bytes& out, const T& value)
{
    const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

// Fills up to the next multiple of four, as glTF asks of its chunks. Six bytes become eight; an
// empty or already aligned buffer is left alone.
void Pad(Bytes& out, std::uint8_t with)
{
    while (out.size() % 4 != 0) out.push_back(with);
}

// The write callback for stb_image_write, with the target buffer passed as its context. It
// appends, so the picture comes out whole even if it is delivered in several pieces.
void Append(void* context, void* data, int size)
{
    auto* out = static_cast<Bytes*>(context);
    out->insert(out->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

TEST(ModelFixtureTest, SeparateBuffersByteJointsAndAnEmbeddedPictureRead)
{
    // The process id keeps test processes running at the same time from writing into, or removing,
    // each other's directory.
    const fs::path root = fs::temp_directory_path() / ("model-fixture-" + std::to_string(::getpid()));
    fs::create_directories(root / "models");

    // The file's own buffer: positions, byte joints, weights, the inverse bind matrix, a picture.
    Bytes bin;
    // Three positions of three floats take 36 bytes, so the joints start at 36, the weights at 48,
    // the matrix at 96 and the picture at 160. Each offset is a multiple of four, so the float
    // data needs no padding in between.
    for (float v : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f}) Put(bin, v);
    const std::size_t jointsAt = bin.size();
    // Four one-byte joint numbers per vertex. Zero means the first entry of the skin's joint list,
    // which is node 1, not node 0.
    for (int i = 0; i < 3; ++i) bin.insert(bin.end(), {0, 0, 0, 0});
    const std::size_t weightsAt = bin.size();
    for (int i = 0; i < 3; ++i)
        for (float w : {1.0f, 0.0f, 0.0f, 0.0f}) Put(bin, w);
    const std::size_t inverseAt = bin.size();
    // The entries 0, 5, 10 and 15 are the diagonal of a 4x4 matrix, so this writes the identity.
    for (int k = 0; k < 16; ++k) Put(bin, k % 5 == 0 ? 1.0f : 0.0f);
    const std::size_t pngAt = bin.size();
    const std::uint8_t pixels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    Bytes png;
    // Two by two pixels of four channels each; the last argument is the length of a row, 2 * 4 = 8
    // bytes.
    stbi_write_png_to_func(Append, &png, 2, 2, 4, pixels, 8);
    bin.insert(bin.end(), png.begin(), png.end());
    // The PNG's length is not known beforehand, so it goes last and only the end needs padding.
    // Its buffer view gives the unpadded png.size(), while the buffer's length includes the
    // padding.
    Pad(bin, 0);

    // The external buffer: the indices.
    Bytes indices;
    // The loop variable's type sets the width: Put writes two bytes per index, six in all,
    // matching the view's byteLength of 6. The padding brings the file to eight.
    for (std::uint16_t i : {0, 1, 2}) Put(indices, i);
    Pad(indices, 0);
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the parser looks for it.
    std::ofstream(root / "models" / "fixture.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(indices.data()), static_cast<std::streamsize>(indices.size()));

    // Buffer 0 has no uri and therefore means the binary chunk of the file itself; buffer 1 is
    // looked up by name. View 4 is the picture and has no accessor, which is why accessor 4, the
    // indices, points at view 5. A new view in the middle shifts all these numbers.
    const std::string json = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
      "nodes":[{"name":"Root","children":[1,2]},{"name":"Joint"},{"name":"Skin","mesh":0,"skin":0}],
      "buffers":[{"byteLength":)" +
                             std::to_string(bin.size()) + R"(},{"byteLength":)" + std::to_string(indices.size()) +
                             R"(,"uri":"fixture.bin"}],
      "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},
                     {"buffer":0,"byteOffset":)" +
                             std::to_string(jointsAt) + R"(,"byteLength":12},
                     {"buffer":0,"byteOffset":)" +
                             std::to_string(weightsAt) + R"(,"byteLength":48},
                     {"buffer":0,"byteOffset":)" +
                             std::to_string(inverseAt) + R"(,"byteLength":64},
                     {"buffer":0,"byteOffset":)" +
                             std::to_string(pngAt) + R"(,"byteLength":)" + std::to_string(png.size()) + R"(},
                     {"buffer":1,"byteOffset":0,"byteLength":6}],
      "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},
                   {"bufferView":1,"componentType":5121,"count":3,"type":"VEC4"},
                   {"bufferView":2,"componentType":5126,"count":3,"type":"VEC4"},
                   {"bufferView":3,"componentType":5126,"count":1,"type":"MAT4"},
                   {"bufferView":5,"componentType":5123,"count":3,"type":"SCALAR"}],
      "images":[{"bufferView":4,"mimeType":"image/png"}],"textures":[{"source":0}],
      "materials":[{"pbrMetallicRoughness":{"baseColorFactor":[1,0.5,0.25,1],"baseColorTexture":{"index":0}}}],
      "meshes":[{"name":"Skin","primitives":[{"attributes":{"POSITION":0,"JOINTS_0":1,"WEIGHTS_0":2},"indices":4,"material":0}]}],
      "skins":[{"joints":[1],"inverseBindMatrices":3}]})";
    Bytes jsonChunk(json.begin(), json.end());
    // The JSON chunk is padded with spaces rather than zeros, because trailing spaces are still
    // valid JSON.
    Pad(jsonChunk, ' ');
    Bytes file;
    Put(file, std::uint32_t{0x46546C67});
    Put(file, std::uint32_t{2});
    // The whole file's length: a 12-byte header, then two chunks, each with 8 bytes of its own
    // header before its data. Both chunks must be padded before this point, since the lengths
    // written here and below count the padding.
    Put(file, static_cast<std::uint32_t>(12 + 8 + jsonChunk.size() + 8 + bin.size()));
    Put(file, static_cast<std::uint32_t>(jsonChunk.size()));
    Put(file, std::uint32_t{0x4E4F534A});
    file.insert(file.end(), jsonChunk.begin(), jsonChunk.end());
    Put(file, static_cast<std::uint32_t>(bin.size()));
    Put(file, std::uint32_t{0x004E4942});
    file.insert(file.end(), bin.begin(), bin.end());

    const fs::path path = root / "models" / "fixture.glb";
    std::string error;
    // The bytes come from memory and fixture.glb is never written. The path only tells the reader
    // which directory the model belongs to, so that it can find fixture.bin.
    const auto model = eng::Model::Parse(std::string_view(reinterpret_cast<const char*>(file.data()), file.size()),
                                         "models/fixture.glb", path, root, error);
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->Nodes().size(), 3u);
    ASSERT_EQ(model->Skins().size(), 1u);
    EXPECT_EQ(model->Skins()[0].Joints.size(), 1u);
    EXPECT_EQ(model->Meshes().size(), 1u);
    fs::remove_all(root);
}

// The player's one model wears six skin pictures on one layout: every vertex's coordinates, as a
// mesh counts them (v up from the bottom row), fall in a palette cell of the picture, not in its
// grey lower half. glTF counts v down from the top, so a reader that takes it as it stands puts the
// whole figure in the grey.
TEST(ModelFixtureTest, ThePlayersCoordinatesFallInTheSkinPicturesPalette)
{
    const fs::path assets = LONGSHOT_SOURCE_ASSETS;
    std::ifstream in(assets / "models/Player.glb", std::ios::binary);
    // The extra brackets around the first iterator keep this from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    const auto model = eng::Model::Parse(bytes, "models/Player.glb", assets / "models/Player.glb", assets, error);
    ASSERT_TRUE(model) << error;
    int w = 0, h = 0, n = 0;
    // Asking for four channels fixes the pixel size at four bytes, whatever channel count the file
    // reports in n.
    stbi_uc* skin = stbi_load((assets / "textures/heroes/hero_skin_1.png").string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(skin, nullptr);
    // Looks up the pixel under a coordinate and compares its colour, not its alpha, with one exact
    // grey. In a picture 64 pixels high, v = 0.75 gives row 16 from the top, while v = 0 gives 64,
    // which is clamped to the last row, 63. The clamp also covers u = 1 and coordinates outside
    // the picture.
    const auto grey = [&](float u, float v) {
        const int x = std::clamp(static_cast<int>(u * static_cast<float>(w)), 0, w - 1);
        const int y = std::clamp(static_cast<int>((1.0f - v) * static_cast<float>(h)), 0, h - 1);
        const stbi_uc* p = skin + 4 * (y * w + x);
        return p[0] == 0x80 && p[1] == 0x80 && p[2] == 0x80;
    };
    int vertices = 0, inGrey = 0;
    for (const auto& mesh : model->Meshes())
        for (const eng::Vec4& uv : mesh->UV(0)) {
            ++vertices;
            inGrey += grey(uv.x, uv.y) ? 1 : 0;
        }
    // The lambda reads these pixels, so they can be released only after the last vertex.
    stbi_image_free(skin);
    // A model without texture coordinates would otherwise pass, with zero vertices in the grey.
    EXPECT_GT(vertices, 0);
    EXPECT_EQ(inGrey, 0) << "of " << vertices << " vertices";
}

}  // namespace
