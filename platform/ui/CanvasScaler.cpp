/*
 * Computes the canvas scale from screen and reference size, and lays the root out again after each
 * settings change.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace ui {

void CanvasScaler::SetMode(ScaleMode mode)
{
    m_Mode = mode;
    Relayout();
}

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution)
{
    // At least 1 per axis, so ScaleFactor never divides by zero.
    m_ReferenceResolution = glm::max(resolution, glm::vec2(1.0f));
    Relayout();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_Match = std::isfinite(match) ? std::clamp(match, 0.0f, 1.0f) : 0.0f;
    Relayout();
}

float CanvasScaler::ScaleFactor(glm::vec2 screenSize) const
{
    if (m_Mode == ScaleMode::ConstantPixelSize) {
        return 1.0f;
    }
    const float logW = std::log(screenSize.x / m_ReferenceResolution.x);
    const float logH = std::log(screenSize.y / m_ReferenceResolution.y);
    // Blending logarithms balances doubling against halving: at match 0.5, width ratio 2 and
    // height ratio 0.5 give 1, where a plain average gives 1.25.
    return std::exp(logW + (logH - logW) * m_Match);
}

void CanvasScaler::Relayout() const
{
    UIRoot* root = GetNode().Root();
    if (root != nullptr && &root->RootNode() == &GetNode()) {
        root->ApplyLayout();
    }
}

}  // namespace ui
