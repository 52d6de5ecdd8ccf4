/*
 * Turns UTF-8 text into a width and a height. MeasureWidth steps through the bytes with
 * NextCodePoint and adds up Advance, which looks each code point up in a sorted table;
 * MeasureHeight only counts line breaks. The setters store the values these measures read and mark
 * the vertices dirty.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace ui {
namespace {}  // namespace

// Needs i < text.size() and moves i by at least one, so a loop over it ends. For the bytes 0xC3
// 0xA9 the lead gives 3 and one more byte to read, and (3 << 6) | 0x29 is 0xE9.
std::uint32_t Text::NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    std::uint32_t cp = lead;
    if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        cp = lead & 0x07u;
    } else if (lead >= 0xE0) {
        extra = lead <= 0xEF ? 2 : 0;
        cp = lead & 0x0Fu;
    } else if (lead >= 0xC2) {
        extra = lead <= 0xDF ? 1 : 0;
        cp = lead & 0x1Fu;
    }
    // Also catches a sequence cut off by the end of the text, before a byte past it is read.
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return lead;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + static_cast<std::size_t>(k)) & 0xC0u) != 0x80u) {
            // Only the lead is consumed, so the next call starts right after it and can still
            // decode a character there.
            ++i;
            return lead;
        }
        cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

namespace {

struct GlyphAdvance {
    std::uint32_t codePoint;
    int advance;  // font units
};

#include "platform/ui/GlyphAdvances.inc"

// The font's advance in ems; a code point it has no glyph for draws its box, 1 em wide.
float AdvanceEm(std::uint32_t cp)
{
    const auto* end = std::end(kGlyphAdvances);
    // The binary search needs the table in ascending code point order; a miss lands on the next
    // larger entry or the end.
    const auto* it = std::lower_bound(std::begin(kGlyphAdvances), end, cp,
                                      [](const GlyphAdvance& g, std::uint32_t c) { return g.codePoint < c; });
    if (it == end || it->codePoint != cp) return 1.0f;
    return static_cast<float>(it->advance) / static_cast<float>(kGlyphUnitsPerEm);
}

}  // namespace

void Text::SetText(std::string text)
{
    if (text != m_Text) {
        m_Text = std::move(text);
        SetVerticesDirty();
    }
}

void Text::SetFontSize(int size)
{
    m_FontSize = std::max(1, size);
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing)
{
    // NaN or infinity would carry through into PreferredHeight.
    m_LineSpacing = std::isfinite(spacing) ? spacing : 1.0f;
    SetVerticesDirty();
}

float Text::PreferredWidth() const { return MeasureWidth(m_Text, m_FontSize); }

float Text::PreferredHeight() const { return MeasureHeight(m_Text, m_FontSize, m_LineSpacing); }

float Text::MeasureWidth(std::string_view text, int fontSize)
{
    const float size = static_cast<float>(std::max(1, fontSize));
    float widest = 0.0f;
    float line = 0.0f;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::uint32_t cp = NextCodePoint(text, i);
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            continue;
        }
        line += Advance(cp, static_cast<int>(size));
    }
    // The last line may have no '\n' after it, so its width is compared here.
    return std::max(widest, line);
}

float Text::Advance(std::uint32_t codePoint, int fontSize)
{
    return static_cast<float>(std::max(1, fontSize)) * AdvanceEm(codePoint);
}

float Text::MeasureHeight(std::string_view text, int fontSize, float lineSpacing)
{
    if (text.empty()) {
        return 0.0f;
    }
    // A trailing '\n' opens one more line: "a\n" at size 10 and spacing 1 measures 2 x 10 x 1.2 =
    // 24.
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    return lines * static_cast<float>(std::max(1, fontSize)) * 1.2f * lineSpacing;
}

}  // namespace ui
