#pragma once
#include <cstdint>

#include "platform/ui/Component.h"

namespace ui {

// A drawing layer. The top canvas of a tree, and every canvas that overrides sorting, draws at its
// own sorting order (higher on top); any other nested canvas draws within its parent canvas's
// layer. Inside a layer, hierarchy order decides: children over parents, later siblings over
// earlier ones. A disabled canvas hides, and takes no touches for, everything under it.
//
// Render mode: an overlay canvas draws over every camera's picture. A camera canvas with a camera
// (an opaque handle: the engine's instance id of the camera component) draws in that camera's pass
// instead, over its viewport and behind what the camera films, as a backdrop plane distance away;
// without a camera it draws as an overlay. World-space canvases draw as overlays here.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
    static constexpr float kDefaultPlaneDistance = 100.0f;

    RenderMode GetRenderMode() const { return m_RenderMode; }
    void SetRenderMode(RenderMode mode) { m_RenderMode = mode; }
    std::uint64_t WorldCamera() const { return m_WorldCamera; }
    void SetWorldCamera(std::uint64_t cameraHandle) { m_WorldCamera = cameraHandle; }
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
    // The camera this canvas draws with: its handle in camera mode, else 0 (the overlay).
    std::uint64_t DrawingCamera() const { return m_RenderMode == RenderMode::ScreenSpaceCamera ? m_WorldCamera : 0; }

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool on) { m_OverrideSorting = on; }

    // No canvas above this one.
    bool IsRootCanvas() const;
    // The order this canvas's layer draws at: its own when it is a root or overrides sorting,
    // else that of the canvas above it.
    int EffectiveSortingOrder() const;
    // The top-most canvas above (or this one).
    Canvas& RootCanvas();

    std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }

private:
    const Canvas* ParentCanvas() const;

    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    RenderMode m_RenderMode = RenderMode::ScreenSpaceOverlay;
    std::uint64_t m_WorldCamera = 0;
    float m_PlaneDistance = kDefaultPlaneDistance;
};

}  // namespace ui
