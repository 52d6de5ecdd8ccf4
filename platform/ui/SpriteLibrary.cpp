/*
 * Resolves sprite names to a size and borders, reading the disk on the first request for a name
 * and answering from m_Sprites after that. Find picks a folder, takes the size from the head of
 * the PNG and the borders from a JSON file beside it. Failures leave zeros in the entry instead of
 * raising errors, and they are cached like successes, so later changes on disk go unnoticed.
 */
#include "platform/ui/SpriteLibrary.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/Warnings.h"

namespace ui {

namespace {

// The first bytes of a file, as many as a PNG's size takes.
std::string ReadHead(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string head(24, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A short or missing file leaves a shorter or empty string, which PngSize rejects by length.
    head.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return head;
}

bool IsSafeName(std::string_view name)
{
    const std::filesystem::path p(name);
    // Joining an absolute path with operator/ would discard the root. Subfolders such as
    // icons/coin pass, while a ".." part anywhere is refused.
    if (name.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path assetRoot) : m_Root(std::move(assetRoot)) {}

glm::vec2 SpriteLibrary::PngSize(std::string_view head)
{
    static constexpr std::string_view kSignature("\x89PNG\r\n\x1A\n", 8);
    if (head.size() < 24 || head.substr(0, 8) != kSignature || head.substr(12, 4) != "IHDR") return glm::vec2(0.0f);
    const auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // PNG stores numbers with the high byte first: 00 00 01 00 reads as 256. The unsigned cast
        // keeps bytes from 0x80 up from sign-extending over the bits already gathered.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(head[at + i]);
        return v;
    };
    const std::uint32_t width = be32(16), height = be32(20);
    constexpr std::uint32_t kLargest = 0x7FFFFFFFu;
    // PNG limits dimensions to 2^31 - 1 and forbids zero, so other values mean a damaged header.
    if (width == 0 || height == 0 || width > kLargest || height > kLargest) return glm::vec2(0.0f);
    return {static_cast<float>(width), static_cast<float>(height)};
}

std::optional<glm::vec4> SpriteLibrary::ParseBorder(std::string_view json)
{
    // With exceptions off, malformed text yields a discarded value, which fails the object test
    // below.
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    const auto border = doc.is_object() ? doc.find("border") : doc.end();
    if (!doc.is_object() || border == doc.end() || !border->is_array() || border->size() != 4) return std::nullopt;
    glm::vec4 b(0.0f);
    for (int i = 0; i < 4; ++i) {
        const auto& v = (*border)[static_cast<std::size_t>(i)];
        if (!v.is_number()) return std::nullopt;
        const double d = v.get<double>();
        // Written as a negated range so that NaN fails too. The upper bound matters because
        // converting a double beyond float's range is undefined. One bad entry rejects all four.
        if (!(d >= 0.0 && d <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
        b[i] = static_cast<float>(d);
    }
    return b;
}

const Sprite& SpriteLibrary::Find(std::string_view name)
{
    if (auto it = m_Sprites.find(name); it != m_Sprites.end()) return it->second;
    Sprite sprite;
    // The name is kept even when no file is found, so the entry is not Empty for a non-empty name.
    sprite.Name = std::string(name);
    if (IsSafeName(name)) {
        // The interface's sprites live in ui/sprites/; a plain sprites/ folder serves too.
        std::filesystem::path base = m_Root / "ui" / "sprites" / std::string(name);
        std::error_code missing;
        // The error_code overload reports trouble as "not a file" instead of throwing.
        if (!std::filesystem::is_regular_file(std::filesystem::path(base).concat(".png"), missing))
            base = m_Root / "sprites" / std::string(name);
        sprite.Size = PngSize(ReadHead(std::filesystem::path(base).concat(".png")));
        // Built from the folder chosen above, so the borders come from beside the picture used.
        // concat appends, so a name like icon.v2 keeps its dot part.
        const std::filesystem::path sidecar = std::filesystem::path(base).concat(".json");
        std::error_code ec;
        if (std::filesystem::is_regular_file(sidecar, ec)) {
            std::ifstream in(sidecar, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (const auto border = ParseBorder(text))
                sprite.Border = *border;
            else
                eng::Warn("sprite sidecar " + sidecar.string() +
                          " is not {\"border\": [left, bottom, right, top]}; no borders");
        }
    }
    // Stored whatever was found, so a missing picture or bad sidecar costs one disk visit and one
    // warning at most.
    return m_Sprites.emplace(std::string(name), std::move(sprite)).first->second;
}

}  // namespace ui
