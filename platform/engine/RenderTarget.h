#pragma once
// An off-screen picture a camera can draw into and a material can read: size, depth buffer,
// format, sampling. The engine keeps a pool of temporary targets, so image effects that want one a
// frame reuse the same few. A back end keys its own texture by Id(), which is never reused.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

enum class RenderTargetFormat { RGBA8, R8 };
enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

struct RenderTargetDesc {
    int Width = 256;
    int Height = 256;
    int DepthBits = 0;  // 0, 16 or 24
    RenderTargetFormat Format = RenderTargetFormat::RGBA8;
    FilterMode Filter = FilterMode::Bilinear;
    WrapMode Wrap = WrapMode::Clamp;
    int Samples = 1;  // anti-aliasing samples: 1, 2, 4 or 8
    std::string Name{};

    friend bool operator==(const RenderTargetDesc&, const RenderTargetDesc&) = default;
};

class RenderTarget {
public:
    // Sizes below 1 become 1; depth bits, samples snap to the nearest value allowed.
    explicit RenderTarget(RenderTargetDesc desc);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    const RenderTargetDesc& Desc() const { return m_Desc; }
    int Width() const { return m_Desc.Width; }
    int Height() const { return m_Desc.Height; }
    const std::string& Name() const { return m_Desc.Name; }
    void SetName(std::string name) { m_Desc.Name = std::move(name); }
    void SetFilter(FilterMode filter) { m_Desc.Filter = filter; }
    void SetWrap(WrapMode wrap) { m_Desc.Wrap = wrap; }
    std::uint64_t Id() const { return m_Id; }

private:
    RenderTargetDesc m_Desc;
    std::uint64_t m_Id;
};

// Temporary targets: Take gives a free one of the same description, or a new one; Return hands it
// back for reuse. One not taken again for kKeepFrames frames is dropped at EndFrame.
class RenderTargetPool {
public:
    static constexpr int kKeepFrames = 4;

    std::shared_ptr<RenderTarget> TakeTemporary(const RenderTargetDesc& desc);
    // A target the pool did not hand out, or one already returned, is ignored.
    void ReturnTemporary(const std::shared_ptr<RenderTarget>& target);
    void EndFrame();

    std::size_t TakenCount() const;
    std::size_t FreeCount() const;

private:
    struct Entry {
        std::shared_ptr<RenderTarget> target;
        bool taken = false;
        int idleFrames = 0;
    };
    std::vector<Entry> m_Entries;
};

}  // namespace eng
