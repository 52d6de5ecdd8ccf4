#pragma once
// A decoded picture: 8-bit RGBA, top row first, as the file stores it. A model's own pictures are
// decoded once when the model is read and shared by every material that shows them; a back end
// uploads each once, by Id(), which is never reused.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Picture {
public:
    // Larger sides are refused before anything is decoded.
    static constexpr int kMaxSide = 4096;

    // PNG or JPEG bytes; nothing and a message when they are not a picture we can read or hold more
    // than `maxPixels` pixels.
    static std::shared_ptr<Picture> Decode(std::span<const unsigned char> bytes, std::string name, std::string& error,
                                           std::size_t maxPixels = std::size_t{kMaxSide} * kMaxSide);
    Picture(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::string& Name() const { return m_Name; }
    std::uint64_t Id() const { return m_Id; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // Width x height x 4 bytes.
    std::span<const std::uint8_t> Pixels() const { return m_Pixels; }

private:
    std::string m_Name;
    std::uint64_t m_Id;
    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
};

}  // namespace eng
