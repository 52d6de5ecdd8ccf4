// glyphadv FONT.ttf OUT.inc — writes the advance table the interface measures and places text by:
// every code point of the Basic Multilingual Plane the font maps, with its advance in font units.
// The output is committed (platform/ui/GlyphAdvances.inc), so measuring needs no font at run time.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: glyphadv FONT.ttf OUT.inc\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo info;
    if (font.empty() || !stbtt_InitFont(&info, font.data(), stbtt_GetFontOffsetForIndex(font.data(), 0))) {
        std::fprintf(stderr, "glyphadv: %s is not a font\n", argv[1]);
        return 1;
    }
    const int unitsPerEm = ttUSHORT(info.data + info.head + 18);
    std::FILE* out = std::fopen(argv[2], "w");
    if (out == nullptr) {
        std::fprintf(stderr, "glyphadv: cannot write %s\n", argv[2]);
        return 1;
    }
    std::fprintf(out, "// Made by tools/glyphadv from DejaVu Sans; do not edit.\n");
    std::fprintf(out, "// {code point, advance in font units}, by code point.\n");
    std::fprintf(out, "constexpr int kGlyphUnitsPerEm = %d;\n", unitsPerEm);
    std::fprintf(out, "constexpr GlyphAdvance kGlyphAdvances[] = {\n");
    int n = 0;
    for (int cp = 0x20; cp <= 0xFFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        if (stbtt_FindGlyphIndex(&info, cp) == 0) continue;
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, cp, &advance, &bearing);
        std::fprintf(out, "%s{0x%04X, %d},", n % 8 == 0 ? (n ? "\n    " : "    ") : " ", cp, advance);
        ++n;
    }
    std::fprintf(out, "\n};\n");
    std::fclose(out);
    std::printf("glyphadv: %d glyphs, %d units per em\n", n, unitsPerEm);
    return 0;
}
