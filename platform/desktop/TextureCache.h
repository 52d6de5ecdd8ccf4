#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace eng {
class Picture;
}

namespace desk {

struct GlTexture {
    unsigned Id = 0;
    glm::ivec2 Size{0, 0};
};

// GL textures by asset name, made on first use from the PNGs under the asset root and kept until
// the cache goes. A name without an ending is looked for as textures/<name>.png, then
// ui/sprites/<name>.png, then sprites/<name>.png; a sprite's in ui/sprites/, then sprites/. A missing or unreadable picture draws white and is logged once. Render
// textures join under their own names, so raw images show them like any picture.
class TextureCache {
public:
    explicit TextureCache(std::filesystem::path assetRoot);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    const GlTexture& Get(std::string_view name);
    const GlTexture& Sprite(std::string_view spriteName);
    const GlTexture& White();
    // A picture a model carries, uploaded the first time it is drawn and kept until the cache goes.
    const GlTexture& Picture(const eng::Picture& picture);
    bool Has(std::string_view name) const { return m_Textures.count(std::string(name)) != 0; }

    // A texture the caller owns (a render texture) shown under a name until forgotten.
    void SetNamed(const std::string& name, GlTexture texture) { m_Named[name] = texture; }
    void ForgetNamed(const std::string& name) { m_Named.erase(name); }

private:
    const GlTexture* Load(const std::string& assetName);

    std::filesystem::path m_Root;
    std::map<std::string, GlTexture, std::less<>> m_Textures;  // owned
    std::map<std::string, GlTexture, std::less<>> m_Named;     // not owned
    std::map<std::uint64_t, GlTexture> m_Pictures;             // owned, by picture id
    std::set<std::string, std::less<>> m_Missing;
    std::set<std::string, std::less<>> m_Undecodable;  // files that are there but are no picture
    GlTexture m_White;
};

}  // namespace desk
