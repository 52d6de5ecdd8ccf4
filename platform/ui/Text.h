#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace ui {

// A text label. What the game measures is what the renderer draws: glyphs are placed one by one
// (no kerning) by the advances of the interface's font (DejaVu Sans), from a table made by
// tools/glyphadv and built in, so measuring needs no font:
//
//   advance(c) = fontSize x the font's advance of c in ems
//              = fontSize x 1.00  for a code point the font has no glyph for (CJK, Thai, Hangul, ...;
//                                  drawn as the font's box), one per UTF-8 code point
//   preferred width  = the widest line's sum of advances (lines split at '\n')
//   preferred height = number of lines x fontSize x 1.2 x lineSpacing  (0 for an empty text)
//
// Text builds no mesh of its own; the renderer lays its glyphs out.
class Text : public Graphic {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight,
    };

    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text);
    int FontSize() const { return m_FontSize; }
    // At least 1.
    void SetFontSize(int size);
    float LineSpacing() const { return m_LineSpacing; }
    void SetLineSpacing(float spacing);
    Anchor Alignment() const { return m_Alignment; }
    void SetAlignment(Anchor alignment) { m_Alignment = alignment; }

    float PreferredWidth() const;
    float PreferredHeight() const;

    // The measures of any text at a font size, by the rule above.
    static float MeasureWidth(std::string_view text, int fontSize);
    static float MeasureHeight(std::string_view text, int fontSize, float lineSpacing = 1.0f);
    // One code point's advance at a font size, by the rule above; the renderer places glyphs by it.
    static float Advance(std::uint32_t codePoint, int fontSize);
    // Decodes the UTF-8 code point at text[i] and moves i past it; a malformed byte is a
    // character of its own.
    static std::uint32_t NextCodePoint(std::string_view text, std::size_t& i);

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override { (void)mesh; }

private:
    std::string m_Text;
    int m_FontSize = 14;
    float m_LineSpacing = 1.0f;
    Anchor m_Alignment = Anchor::UpperLeft;
};

}  // namespace ui
