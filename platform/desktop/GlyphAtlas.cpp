/*
 * Rasterizes glyphs on demand and packs them into one CPU-side atlas that is copied to a GL
 * texture when asked for. Get looks in the glyph map first; on a miss it renders through Font,
 * crops to the ink, finds room with Place, writes the texels and marks the atlas dirty. Texture
 * uploads only a dirty atlas. When the atlas is full, Reset empties it, so glyph pointers and
 * atlas positions handed out before that no longer hold.
 */
#include "platform/desktop/GlyphAtlas.h"

#include <algorithm>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <epoxy/gl.h>

#include "platform/framework/base/Log.h"

namespace desk {

namespace {
constexpr int kMaxPixelSize = 512;
}

// If SDL_ttf does not start, m_Valid stays false: Font and Get then return null, and Ascent and
// Descent fall back to estimates.
GlyphAtlas::GlyphAtlas(std::string fontFile) : m_File(std::move(fontFile))
{
    if (TTF_Init() != 0) {
        fw::Log::Error("no font rendering: {}", TTF_GetError());
        return;
    }
    m_Valid = true;
    m_Pixels.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
}

GlyphAtlas::~GlyphAtlas()
{
    // Fonts must be closed before TTF_Quit; sizes that failed to open are stored as null.
    for (auto& [size, font] : m_Fonts)
        if (font) TTF_CloseFont(font);
    if (m_Valid) TTF_Quit();
}

TTF_Font* GlyphAtlas::Font(int pixelSize)
{
    if (!m_Valid) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto it = m_Fonts.find(pixelSize);
    // A null entry counts as found, so a size that failed is neither opened nor logged again.
    if (it != m_Fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(m_File.c_str(), pixelSize);
    if (font == nullptr) {
        fw::Log::Error("font {} cannot be opened: {}", m_File, TTF_GetError());
    } else {
        // Glyphs sit where the advance table puts them, one by one.
        TTF_SetFontKerning(font, 0);
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    m_Fonts.emplace(pixelSize, font);
    return font;
}

float GlyphAtlas::Ascent(int pixelSize)
{
    TTF_Font* f = Font(pixelSize);
    // The fallbacks of 0.8 and 0.2 add up to the pixel size, so lines still have a sensible height
    // without a font.
    return f ? static_cast<float>(TTF_FontAscent(f)) : 0.8f * static_cast<float>(pixelSize);
}

float GlyphAtlas::Descent(int pixelSize)
{
    TTF_Font* f = Font(pixelSize);
    // SDL_ttf gives the descent as a negative number below the baseline; the sign is turned here.
    return f ? static_cast<float>(-TTF_FontDescent(f)) : 0.2f * static_cast<float>(pixelSize);
}

// Forgets all glyphs together with their texels; they are rendered again as Get asks for them.
void GlyphAtlas::Reset()
{
    m_Glyphs.clear();
    std::fill(m_Pixels.begin(), m_Pixels.end(), 0);
    m_Shelf = {1, 1};
    m_ShelfHeight = 0;
    m_Dirty = true;
}

// Fills shelves from left to right with one empty texel between glyphs. At shelf x 2000 a glyph 50
// wide needs 2051 of 2048 texels, so a new shelf opens above the tallest glyph of the current one.
// False means no room is left.
bool GlyphAtlas::Place(glm::ivec2 size, glm::ivec2& at)
{
    if (size.x + 2 > kAtlasSize || size.y + 2 > kAtlasSize) return false;
    if (m_Shelf.x + size.x + 1 > kAtlasSize) {
        m_Shelf = {1, m_Shelf.y + m_ShelfHeight + 1};
        m_ShelfHeight = 0;
    }
    if (m_Shelf.y + size.y + 1 > kAtlasSize) return false;
    at = m_Shelf;
    m_Shelf.x += size.x + 1;
    m_ShelfHeight = std::max(m_ShelfHeight, size.y);
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::Get(std::uint32_t codePoint, int pixelSize)
{
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_pair(codePoint, pixelSize);
    if (auto it = m_Glyphs.find(key); it != m_Glyphs.end()) return &it->second;
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) return nullptr;
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    const bool provided = TTF_GlyphIsProvided32(font, codePoint) != 0;
    const std::uint32_t drawn = provided ? codePoint : 0xFFFFu;  // not a character: the font's box
    SDL_Surface* s = nullptr;
    // A blank such as a space has no width here, gets no bitmap and is cached with size 0 and no
    // atlas room.
    if (TTF_GlyphMetrics32(font, drawn, &minx, &maxx, &miny, &maxy, &advance) == 0 && maxx > minx)
        s = TTF_RenderGlyph32_Blended(font, drawn, SDL_Color{255, 255, 255, 255});
    if (s != nullptr) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        s = rgba;
    }
    if (s != nullptr) {
        // Crop to the ink; the surface's origin is the pen (moved right past a negative bearing),
        // its baseline at the font's ascent.
        const auto alpha = [&](int x, int y) {
            const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
            // ARGB8888 is defined on the 32-bit value, so the shift finds alpha on either byte
            // order.
            return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
        };
        int x0 = s->w, x1 = -1, y0 = s->h, y1 = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if (alpha(x, y) != 0) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        if (x1 >= x0) {
            g.Size = {x1 - x0 + 1, y1 - y0 + 1};
            const int originX = minx < 0 ? -minx : 0;
            const int baseline = TTF_FontAscent(font);
            // With an ascent of 20, ink ending in row 19 gives y offset 0 and sits on the
            // baseline; ink ending in row 24 gives -5 and hangs below it.
            g.Offset = {x0 - originX, baseline - (y1 + 1)};
            if (!Place(g.Size, g.Atlas)) {
                fw::Log::Warning("glyph atlas full; starting it again");
                // The glyph being built is still a local and enters the map at the end, so
                // clearing the map does not lose it.
                Reset();
                Place(g.Size, g.Atlas);
            }
            for (int y = 0; y < g.Size.y; ++y)
                for (int x = 0; x < g.Size.x; ++x) {
                    // Atlas rows from the bottom: the bitmap's top row goes highest.
                    const int ay = g.Atlas.y + (g.Size.y - 1 - y);
                    m_Pixels[static_cast<size_t>(ay) * kAtlasSize + static_cast<size_t>(g.Atlas.x + x)] =
                        alpha(x0 + x, y0 + y);
                }
            m_Dirty = true;
        }
        SDL_FreeSurface(s);
    }
    return &m_Glyphs.emplace(key, g).first->second;
}

unsigned GlyphAtlas::Texture()
{
    if (m_Texture == 0) {
        glGenTextures(1, &m_Texture);
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        // Glyphs are rendered at the size they are drawn at, so nearest sampling keeps them crisp.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        m_Dirty = true;
    }
    if (m_Dirty) {
        glBindTexture(GL_TEXTURE_2D, m_Texture);
        // One-byte texels are packed without row padding, which alignment 1 describes for any
        // atlas width.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, m_Pixels.data());
        m_Dirty = false;
    }
    return m_Texture;
}

// Needs the GL context current, and the destructor does not call it. A later Texture call makes a
// new texture from the kept pixels.
void GlyphAtlas::FreeTexture()
{
    if (m_Texture) glDeleteTextures(1, &m_Texture);
    m_Texture = 0;
}

}  // namespace desk
