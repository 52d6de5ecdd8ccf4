/*
 * Finds pictures by name and hands out GL textures, with one white texel as the fallback so
 * callers of Get and Sprite need no null check. Get looks at the caller-owned names first; both
 * then go through Load, which tries its cache, the name and the file before it decodes and
 * uploads. Returned references point into std::map nodes, so adding more textures leaves them
 * valid. Construction, loading and destruction call GL and need its context current.
 */
#include "platform/desktop/TextureCache.h"

#include <cstring>
#include <vector>

#include <epoxy/gl.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "platform/engine/Picture.h"
#include "platform/framework/base/Log.h"

namespace desk {

namespace {

// Asset names stay inside the asset root.
bool IsSafeName(std::string_view name)
{
    const std::filesystem::path p(name);
    if (name.empty() || p.is_absolute()) return false;
    // Compared part by part: a/../b.png is refused, a..b.png passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

// Just level 0 is uploaded, so the minifying filter must be set: GL's default one wants mipmaps,
// and without them the texture would count as incomplete.
GlTexture Upload(const unsigned char* rgba, int w, int h)
{
    GlTexture t;
    t.Size = {w, h};
    glGenTextures(1, &t.Id);
    glBindTexture(GL_TEXTURE_2D, t.Id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return t;
}

// Pictures are stored top row first; GL's texture rows start at the bottom (v = 0).
GlTexture UploadTopRowFirst(const unsigned char* rgba, int w, int h)
{
    const auto row = static_cast<size_t>(w) * 4;
    std::vector<unsigned char> flipped(row * static_cast<size_t>(h));
    // With h = 3, rows 0, 1, 2 take source rows 2, 1, 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * row], rgba + static_cast<size_t>(h - 1 - y) * row, row);
    return Upload(flipped.data(), w, h);
}

}  // namespace

TextureCache::TextureCache(std::filesystem::path assetRoot) : m_Root(std::move(assetRoot))
{
    const unsigned char white[4] = {255, 255, 255, 255};
    m_White = Upload(white, 1, 1);
}

TextureCache::~TextureCache()
{
    // m_Named is left out: its textures belong to whoever registered them.
    for (auto& [name, t] : m_Textures) glDeleteTextures(1, &t.Id);
    for (auto& [id, t] : m_Pictures) glDeleteTextures(1, &t.Id);
    glDeleteTextures(1, &m_White.Id);
}

const GlTexture& TextureCache::White() { return m_White; }

const GlTexture* TextureCache::Load(const std::string& assetName)
{
    if (auto it = m_Textures.find(assetName); it != m_Textures.end()) return &it->second;
    if (!IsSafeName(assetName) || m_Undecodable.contains(assetName)) return nullptr;
    const std::filesystem::path file = m_Root / assetName;
    std::error_code ec;
    // A file that is not there is not remembered, so one that turns up later loads on the next
    // call.
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    int w = 0, h = 0, n = 0;
    // Four channels are asked for whatever the PNG holds, because the upload counts 4 bytes a
    // pixel.
    unsigned char* pixels = stbi_load(file.string().c_str(), &w, &h, &n, 4);
    if (pixels == nullptr) {
        // Once: the file is not read again every frame it is drawn.
        m_Undecodable.insert(assetName);
        fw::Log::Warning("picture {} cannot be read: {}", assetName, stbi_failure_reason());
        return nullptr;
    }
    GlTexture t = UploadTopRowFirst(pixels, w, h);
    stbi_image_free(pixels);
    return &m_Textures.emplace(assetName, t).first->second;
}

const GlTexture& TextureCache::Picture(const eng::Picture& picture)
{
    // The id alone decides; pixels are not compared, so changed pixels under a known id do not
    // show.
    if (auto it = m_Pictures.find(picture.Id()); it != m_Pictures.end()) return it->second;
    return m_Pictures
        .emplace(picture.Id(), UploadTopRowFirst(picture.Pixels().data(), picture.Width(), picture.Height()))
        .first->second;
}

const GlTexture& TextureCache::Get(std::string_view name)
{
    if (auto it = m_Named.find(name); it != m_Named.end()) return it->second;
    const std::string key(name);
    const GlTexture* t = nullptr;
    // A name with an ending is taken as a path under the root and is not tried in the folders.
    if (std::filesystem::path(key).has_extension()) {
        t = Load(key);
    } else {
        t = Load("textures/" + key + ".png");
        if (t == nullptr) t = Load("ui/sprites/" + key + ".png");
        if (t == nullptr) t = Load("sprites/" + key + ".png");
    }
    if (t != nullptr) return *t;
    // insert reports true just the first time, and Sprite shares the set, so a name is logged once
    // between them.
    if (m_Missing.insert(key).second) fw::Log::Warning("picture {} is missing; drawn white", key);
    return m_White;
}

const GlTexture& TextureCache::Sprite(std::string_view spriteName)
{
    const std::string key(spriteName);
    // Registered names and textures/ are not consulted here.
    const GlTexture* t = std::filesystem::path(key).has_extension() ? Load(key) : Load("ui/sprites/" + key + ".png");
    if (t == nullptr && !std::filesystem::path(key).has_extension()) t = Load("sprites/" + key + ".png");
    if (t != nullptr) return *t;
    if (m_Missing.insert(key).second) fw::Log::Warning("sprite {} is missing; drawn white", key);
    return m_White;
}

}  // namespace desk
