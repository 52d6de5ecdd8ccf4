#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

typedef struct _TTF_Font TTF_Font;

namespace desk {

// The interface's glyphs: DejaVu Sans through SDL2_ttf, each rendered once at the pixel size it
// is drawn at (kerning off, light hinting) into one R8 atlas. A code point the font lacks draws the
// font's box. The pixels are kept on the CPU and sent to GL when drawn, so layout runs without a
// context (the interface pass's walk is measured that way).
class GlyphAtlas {
public:
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kAtlasSize = 2048;

    struct Glyph {
        glm::ivec2 Atlas{0, 0};   // lower-left texel of the bitmap
        glm::ivec2 Size{0, 0};    // bitmap size; 0 for blanks
        glm::ivec2 Offset{0, 0};  // bitmap's lower-left corner from the pen on the baseline, y up
    };

    explicit GlyphAtlas(std::string fontFile = kFontFile);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;
    ~GlyphAtlas();

    bool Valid() const { return m_Valid; }
    // Null when the font cannot be opened at that size.
    const Glyph* Get(std::uint32_t codePoint, int pixelSize);
    // Ascent and descent (positive, below the baseline) in pixels at a size.
    float Ascent(int pixelSize);
    float Descent(int pixelSize);

    // The atlas texture, brought up to date (GL context current).
    unsigned Texture();
    void FreeTexture();
    // R8 texels, rows from the bottom.
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }

private:
    TTF_Font* Font(int pixelSize);
    bool Place(glm::ivec2 size, glm::ivec2& at);
    void Reset();

    std::string m_File;
    bool m_Valid = false;
    std::map<int, TTF_Font*> m_Fonts;
    std::map<std::pair<std::uint32_t, int>, Glyph> m_Glyphs;
    std::vector<std::uint8_t> m_Pixels;
    glm::ivec2 m_Shelf{1, 1};
    int m_ShelfHeight = 0;
    bool m_Dirty = true;
    unsigned m_Texture = 0;
};

}  // namespace desk
