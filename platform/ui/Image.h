#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace ui {

// A sprite drawn over the node's rectangle, optionally filled only in part (progress bars, the
// revive countdown ring).
//
// Fill origins by method:
//   Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
//   Radial90   corner it turns about: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right;
//   Radial180  edge it turns about: 0 bottom, 1 left, 2 top, 3 right;
//   Radial360  where the sweep starts: 0 bottom, 1 right, 2 top, 3 left.
// Clockwise (the default) sweeps clockwise as seen on the screen.
//
// Sliced: nine quads, the sprite's borders kept at their native size (one rect unit per sprite
// pixel; shrunk together when the rectangle is smaller than two borders) and the middle stretched.
// Tiled: the same borders, the middle repeated at its native size, the last row and column cut.
// Both draw as Simple while the sprite's size is unknown. A sprite named without a size takes
// size and borders from the UI root's sprite library, when there is one.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    const Sprite& GetSprite() const { return m_Sprite; }
    void SetSprite(Sprite sprite);
    void SetSpriteName(std::string name) { SetSprite(Sprite{std::move(name), {0.0f, 0.0f}}); }
    const std::string& SpriteName() const { return m_Sprite.Name; }
    // Shown instead of the sprite while set (button sprite swaps).
    const Sprite& OverrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(Sprite sprite);
    const Sprite& ActiveSprite() const { return m_OverrideSprite.Empty() ? m_Sprite : m_OverrideSprite; }
    // The active sprite with the size and borders its library knows, when it came without.
    Sprite ResolvedSprite() const;

    Type GetType() const { return m_Type; }
    void SetType(Type type);
    FillMethod GetFillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    int FillOrigin() const { return m_FillOrigin; }
    void SetFillOrigin(int origin);
    float FillAmount() const { return m_FillAmount; }
    // Clamped to [0, 1]; not a number counts as 0.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return m_FillClockwise; }
    void SetFillClockwise(bool clockwise);
    bool PreserveAspect() const { return m_PreserveAspect; }
    void SetPreserveAspect(bool on);

    // The rectangle takes the active sprite's native size (anchors collapsed onto anchorMin);
    // nothing when that size is unknown.
    void SetNativeSize();

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

protected:
    void OnPopulateMesh(MeshBuilder& mesh) override;

private:
    Rect DrawRect() const;
    void AddFilled(MeshBuilder& mesh, Rect r) const;
    void AddSliced(MeshBuilder& mesh, Rect r, const Sprite& sprite, bool tiled) const;

    Sprite m_Sprite;
    Sprite m_OverrideSprite;
    Type m_Type = Type::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    int m_FillOrigin = 0;
    float m_FillAmount = 1.0f;
    bool m_FillClockwise = true;
    bool m_PreserveAspect = false;
};

}  // namespace ui
