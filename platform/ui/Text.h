#pragma once
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

namespace ui {

// A text label. Layout is left to the renderer; what the game measures is deterministic:
//
//   advance(c) = fontSize x 0.30  for a space and . , : ; ! ' |
//              = fontSize x 1.00  for wide characters (CJK, Hangul, full-width forms)
//              = fontSize x 0.55  for every other character (one per UTF-8 code point)
//   preferred width  = the widest line's sum of advances (lines split at '\n')
//   preferred height = number of lines x fontSize x 1.2 x lineSpacing  (0 for an empty text)
//
// Text builds no mesh of its own.
class Text : public Graphic {
public:
    enum class Anchor {
        UpperLeft, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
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
