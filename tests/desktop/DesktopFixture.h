#pragma once
// Small frames drawn for real: SDL's offscreen driver with Mesa's software GL, sound into a file
// through the disk driver. The drivers are chosen here, before SDL starts.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include "platform/desktop/DesktopPlatform.h"

namespace test {

// Sets the drivers (and a small software-GL thread count) for the whole test program.
void UseTestDrivers();

// A picture read back from the frame buffer: rows from the top, y counted from the bottom here,
// as GL and the interface count it.
struct Frame {
    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> rgba;

    glm::ivec4 At(int x, int y) const;
    bool Near(int x, int y, glm::ivec3 rgb, int tolerance = 2) const;
    // Pixels in a box (x0..x1, y0..y1 exclusive) that differ from the colour by more than the tolerance.
    int CountOther(glm::ivec4 box, glm::ivec3 rgb, int tolerance = 8) const;
    // The bounds of pixels whose red differs from the background's, or none (z = 0).
    glm::ivec4 InkBounds(glm::ivec3 background, int threshold = 40) const;
    void Save(const std::filesystem::path& file) const;
};

// A quarter-size copy of a frame, for a sheet of them side by side.
Frame Quarter(const Frame& f);
// Frames of one size in a row.
Frame Row(const std::vector<Frame>& frames);

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Frame Read() const;
    // Opens a hidden window of `size` whose pictures come from `assets`, with no events queued;
    // the test fails without one.
    void OpenHiddenWindow(glm::ivec2 size, const std::filesystem::path& assets);
    // Where the test's pictures and sounds go, as the asset root.
    const std::filesystem::path& Assets() const { return m_Assets; }

    glm::ivec2 m_Size{270, 480};
    std::unique_ptr<desk::DesktopPlatform> m_Platform;

private:
    std::filesystem::path m_Assets;
    mutable int m_Saved = 0;
};

// A w x h PNG of one colour with an optional differently coloured border of `border` pixels.
void WritePng(const std::filesystem::path& file, int w, int h, glm::ivec4 fill, int border = 0,
              glm::ivec4 edge = {0, 0, 0, 255});

}  // namespace test
