/*
 * Lets tests draw into a hidden window without a display or sound card and judge the result by
 * pixels. A namespace-scope initialiser picks the SDL drivers before main runs; SetUp then opens
 * the platform over a fresh asset directory, Read copies the frame buffer into a Frame, and
 * TearDown closes the two in reverse order. The colour checks go through Frame::At, the one place
 * where bottom-up y meets the top-down rows of the pixel data. The remaining helpers shrink, join
 * and write pictures on those raw rows.
 */
#include "tests/desktop/DesktopFixture.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>

#include <SDL2/SDL.h>
#include <stb_image_write.h>

namespace test {

void UseTestDrivers()
{
    // The last argument, 1, replaces a value already in the environment, so a developer's own SDL
    // settings can't change how the tests run.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    setenv("LP_NUM_THREADS", "2", 1);
}

namespace {
// Before any test (and before SDL reads its hints).
const bool g_Drivers = (UseTestDrivers(), true);
}  // namespace

glm::ivec4 Frame::At(int x, int y) const
{
    // A miss is recorded as a non-fatal failure and the test runs on. The -1000 returned lies far
    // from the 0..255 of a real channel, so at ordinary tolerances Near calls such a pixel
    // different.
    if (x < 0 || y < 0 || x >= size.x || y >= size.y) {
        ADD_FAILURE() << "pixel " << x << "," << y << " is outside the " << size.x << "x" << size.y << " frame";
        return {-1000, -1000, -1000, -1000};
    }
    // Row 0 of the data is the top of the picture, hence the flip: in a 270 x 480 frame (0, 0) is
    // the first pixel of row 479, byte 479 * 270 * 4 = 517320.
    const size_t i = (static_cast<size_t>(size.y - 1 - y) * static_cast<size_t>(size.x) + static_cast<size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

bool Frame::Near(int x, int y, glm::ivec3 rgb, int tolerance) const
{
    // Alpha takes no part in the match.
    const glm::ivec4 p = At(x, y);
    return std::abs(p.r - rgb.r) <= tolerance && std::abs(p.g - rgb.g) <= tolerance &&
           std::abs(p.b - rgb.b) <= tolerance;
}

int Frame::CountOther(glm::ivec4 box, glm::ivec3 rgb, int tolerance) const
{
    // A box reaching past the frame fails the test through At, and its outside pixels are counted
    // as different too.
    int n = 0;
    for (int y = box.y; y < box.w; ++y)
        for (int x = box.x; x < box.z; ++x)
            if (!Near(x, y, rgb, tolerance)) ++n;
    return n;
}

glm::ivec4 Frame::InkBounds(glm::ivec3 background, int threshold) const
{
    // The box starts inside out, so the first ink pixel sets all four sides; z still at -1 after
    // the loops means none was found. The upper sides are exclusive: one pixel at (5, 7) gives {5,
    // 7, 6, 8}.
    glm::ivec4 b{size.x, size.y, -1, -1};
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (std::abs(At(x, y).r - background.r) > threshold) {
                b.x = std::min(b.x, x);
                b.y = std::min(b.y, y);
                b.z = std::max(b.z, x + 1);
                b.w = std::max(b.w, y + 1);
            }
    if (b.z < 0) return {0, 0, 0, 0};
    return b;
}

void Frame::Save(const std::filesystem::path& file) const
{
    stbi_write_png(file.string().c_str(), size.x, size.y, 4, rgba.data(), size.x * 4);
}

void DesktopTest::SetUp()
{
    // The random suffix keeps test programs running side by side out of each other's pictures.
    std::random_device rd;
    m_Assets = std::filesystem::temp_directory_path() / ("longshot-desk-" + std::to_string(rd()));
    std::filesystem::create_directories(m_Assets);
    OpenHiddenWindow(m_Size, m_Assets);
}

void DesktopTest::OpenHiddenWindow(glm::ivec2 size, const std::filesystem::path& assets)
{
    desk::WindowOptions options;
    options.Size = size;
    options.Hidden = true;
    options.Vsync = false;
    options.AssetRoot = assets;
    std::string why;
    m_Platform = desk::DesktopPlatform::Open(options, why);
    // ASSERT leaves only this function. A caller with more to do wraps the call in
    // ASSERT_NO_FATAL_FAILURE; when SetUp fails here, gtest skips the test body but still runs
    // TearDown.
    ASSERT_NE(m_Platform, nullptr) << why;
    // Opening a window queues events of its own, which a test would otherwise take for input.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void DesktopTest::TearDown()
{
    // The platform goes first, while its asset root still exists. The error_code overload keeps a
    // failed removal from throwing out of the teardown.
    m_Platform.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_Assets, ec);
}

Frame DesktopTest::Read() const
{
    Frame f;
    f.size = m_Platform->DrawableSize();
    f.rgba = m_Platform->ReadPixels();
    // LONGSHOT_FRAMES_DIR keeps every frame read, named after its test, for a person to look at.
    if (const char* dir = std::getenv("LONGSHOT_FRAMES_DIR"); dir != nullptr && *dir != '\0') {
        // The counter starts at 0 for each test, as gtest builds a new fixture object every time;
        // the suite and test names keep the files apart.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        f.Save(std::filesystem::path(dir) /
               (std::string(info->test_suite_name()) + "." + info->name() + "." + std::to_string(m_Saved++) + ".png"));
    }
    return f;
}

// A quarter-size copy of a frame, for a sheet of them side by side.
Frame Quarter(const Frame& f)
{
    Frame q;
    // Integer division drops the odd pixels: 270 x 480 becomes 67 x 120, and the last two columns
    // are not read.
    q.size = f.size / 4;
    q.rgba.resize(static_cast<std::size_t>(q.size.x * q.size.y) * 4);
    for (int y = 0; y < q.size.y; ++y)
        for (int x = 0; x < q.size.x; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx)
                        sum += f.rgba[(static_cast<std::size_t>(y * 4 + dy) * static_cast<std::size_t>(f.size.x) +
                                       static_cast<std::size_t>(x * 4 + dx)) *
                                          4 +
                                      static_cast<std::size_t>(c)];
                // The mean of a 4 x 4 block, rounded down. Sixteen full channels sum to 4080,
                // which gives 255, so the cast can't overflow.
                q.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(q.size.x) +
                        static_cast<std::size_t>(x)) *
                           4 +
                       static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(sum / 16);
            }
    return q;
}

// Frames of one size in a row.
Frame Row(const std::vector<Frame>& frames)
{
    Frame row;
    if (frames.empty()) return row;
    // The first frame sets the size for all, and the copy below relies on the others having it
    // too.
    const glm::ivec2 one = frames.front().size;
    row.size = {one.x * static_cast<int>(frames.size()), one.y};
    row.rgba.resize(static_cast<std::size_t>(row.size.x * row.size.y) * 4);
    for (std::size_t i = 0; i < frames.size(); ++i)
        for (int y = 0; y < one.y; ++y)
            std::copy_n(
                &frames[i].rgba[static_cast<std::size_t>(y * one.x) * 4], static_cast<std::size_t>(one.x) * 4,
                &row.rgba[(static_cast<std::size_t>(y * row.size.x) + i * static_cast<std::size_t>(one.x)) * 4]);
    return row;
}

void WritePng(const std::filesystem::path& file, int w, int h, glm::ivec4 fill, int border, glm::ivec4 edge)
{
    std::filesystem::create_directories(file.parent_path());
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With a border of 0 no pixel is on the edge; with 2 on an 8 x 8 picture, columns and
            // rows 0, 1, 6 and 7 are.
            const bool onEdge = x < border || y < border || x >= w - border || y >= h - border;
            const glm::ivec4 c = onEdge ? edge : fill;
            for (int k = 0; k < 4; ++k)
                px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 +
                   static_cast<size_t>(k)] = static_cast<std::uint8_t>(c[k]);
        }
    stbi_write_png(file.string().c_str(), w, h, 4, px.data(), w * 4);
}

}  // namespace test
