#pragma once
#include "platform/engine/Component.h"
#include "platform/ui/WeakRef.h"

namespace ui {
class CanvasScaler;
class Node;
class UIRoot;
}  // namespace ui

namespace game {

// The toast layer: the node under which the toast form and the banner background form place
// themselves when they open. It also fits the main canvas scaler to the screen's shape: match the
// width (0) when the reference resolution is at least as wide for its height as the screen, else
// the height (1). Done once, when the layer is set; later changes of the screen are not followed.
class TipComponent : public eng::Behaviour {
public:
    using eng::Behaviour::Behaviour;

    // The scene's values (either may be null), then the scaler fitting.
    void Setup(ui::Node* tipLayer, ui::CanvasScaler* mainScaler);
    // The start scene's tip layer: a node over the whole UI, after everything already there.
    static ui::Node& CreateTipLayer(ui::UIRoot& root);

    ui::Node* TipLayer() const { return m_TipLayer.Get(); }

    // Without a Setup, the start scene's layer is made on the UI of the UI component.
    void Start() override;

private:
    ui::WeakRef<ui::Node> m_TipLayer;
    ui::WeakRef<ui::CanvasScaler> m_MainScaler;
    bool m_IsSetUp = false;
};

}  // namespace game
