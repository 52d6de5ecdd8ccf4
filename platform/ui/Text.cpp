#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui {
namespace {

// Decodes one UTF-8 code point at text[i] and advances i; a malformed byte counts as one
// character of its own.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& i)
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
    if (extra == 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return lead;
    }
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + static_cast<std::size_t>(k)) & 0xC0u) != 0x80u) {
            ++i;
            return lead;
        }
        cp = (cp << 6) | (byte(i + static_cast<std::size_t>(k)) & 0x3Fu);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool IsWide(std::uint32_t cp)
{
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
           (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float AdvanceFactor(std::uint32_t cp)
{
    switch (cp) {
    case ' ':
    case '.':
    case ',':
    case ':':
    case ';':
    case '!':
    case '\'':
    case '|':
        return 0.30f;
    default:
        return IsWide(cp) ? 1.0f : 0.55f;
    }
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
    m_LineSpacing = std::isfinite(spacing) ? spacing : 1.0f;
    SetVerticesDirty();
}

float Text::PreferredWidth() const
{
    return MeasureWidth(m_Text, m_FontSize);
}

float Text::PreferredHeight() const
{
    return MeasureHeight(m_Text, m_FontSize, m_LineSpacing);
}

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
        line += size * AdvanceFactor(cp);
    }
    return std::max(widest, line);
}

float Text::MeasureHeight(std::string_view text, int fontSize, float lineSpacing)
{
    if (text.empty()) {
        return 0.0f;
    }
    const auto lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
    return lines * static_cast<float>(std::max(1, fontSize)) * 1.2f * lineSpacing;
}

}  // namespace ui
