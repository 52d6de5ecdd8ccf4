#include "platform/ui/SpriteLibrary.h"

#include <array>
#include <cstdint>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/engine/Warnings.h"

namespace ui {

namespace {

// Width and height from a PNG's header; zero when the file is not a PNG.
glm::vec2 PngSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> h{};
    if (!in.read(reinterpret_cast<char*>(h.data()), h.size())) return glm::vec2(0.0f);
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (h[static_cast<size_t>(i)] != kSignature[i]) return glm::vec2(0.0f);
    const auto be32 = [&](size_t at) {
        return (std::uint32_t{h[at]} << 24) | (std::uint32_t{h[at + 1]} << 16) | (std::uint32_t{h[at + 2]} << 8) |
               std::uint32_t{h[at + 3]};
    };
    return {static_cast<float>(be32(16)), static_cast<float>(be32(20))};
}

bool IsSafeName(std::string_view name)
{
    const std::filesystem::path p(name);
    if (name.empty() || p.is_absolute()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path assetRoot) : m_Root(std::move(assetRoot)) {}

const Sprite& SpriteLibrary::Find(std::string_view name)
{
    if (auto it = m_Sprites.find(name); it != m_Sprites.end()) return it->second;
    Sprite sprite;
    sprite.Name = std::string(name);
    if (IsSafeName(name)) {
        // The interface's sprites live in ui/sprites/; a plain sprites/ folder serves too.
        std::filesystem::path base = m_Root / "ui" / "sprites" / std::string(name);
        std::error_code missing;
        if (!std::filesystem::is_regular_file(std::filesystem::path(base).concat(".png"), missing))
            base = m_Root / "sprites" / std::string(name);
        sprite.Size = PngSize(std::filesystem::path(base).concat(".png"));
        const std::filesystem::path sidecar = std::filesystem::path(base).concat(".json");
        std::error_code ec;
        if (std::filesystem::is_regular_file(sidecar, ec)) {
            std::ifstream in(sidecar);
            const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            const auto border = doc.is_object() ? doc.find("border") : doc.end();
            bool ok = doc.is_object() && border != doc.end() && border->is_array() && border->size() == 4;
            if (ok)
                for (const auto& v : *border) ok = ok && v.is_number() && v.get<double>() >= 0.0;
            if (ok)
                sprite.Border = {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
                                 (*border)[3].get<float>()};
            else
                eng::Warn("sprite sidecar " + sidecar.string() +
                          " is not {\"border\": [left, bottom, right, top]}; no borders");
        }
    }
    return m_Sprites.emplace(std::string(name), std::move(sprite)).first->second;
}

}  // namespace ui
