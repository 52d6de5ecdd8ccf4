#pragma once
#include <glm/glm.hpp>

#include "platform/ui/Component.h"

namespace ui {

// Scales the UI root's canvas to the screen. With ScaleWithScreenSize the canvas is laid out at
// the reference resolution and scaled by
//   s = exp(lerp(ln(screenW / refW), ln(screenH / refH), matchWidthOrHeight))
// so 0 keeps the reference width across the screen and 1 the reference height. ConstantPixelSize
// uses a scale of one. Only the scaler on a UIRoot's root node has an effect.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode Mode() const { return m_Mode; }
    glm::vec2 ReferenceResolution() const { return m_ReferenceResolution; }
    float MatchWidthOrHeight() const { return m_Match; }

    void SetMode(ScaleMode mode);
    // Components below one pixel are taken as one.
    void SetReferenceResolution(glm::vec2 resolution);
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);

    float ScaleFactor(glm::vec2 screenSize) const;

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
    void Relayout() const;

    ScaleMode m_Mode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 m_ReferenceResolution{1080.0f, 1920.0f};
    float m_Match = 0.0f;
};

}  // namespace ui
