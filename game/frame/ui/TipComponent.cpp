/*
 * Gives the component its tip layer and scaler once: a Setup made before Start wins, otherwise
 * Start builds the layer on the UI root and passes it to Setup with that root's scaler.
 */
#include "game/frame/ui/TipComponent.h"

#include "game/core/GameManager.h"
#include "game/frame/ui/UIScreenFit.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace game {

void TipComponent::Setup(ui::Node* tipLayer, ui::CanvasScaler* mainScaler)
{
    // Set even when both arguments are null, so such a Setup still keeps Start from making a
    // layer.
    m_IsSetUp = true;
    m_TipLayer = tipLayer;
    m_MainScaler = mainScaler;
    if (mainScaler != nullptr) UIScreenFit::MatchScalerToScreen(*mainScaler);
}

ui::Node& TipComponent::CreateTipLayer(ui::UIRoot& root)
{
    ui::Node& layer = root.RootNode().AddChild("TipLayer");
    layer.Transform().StretchToParent();
    return layer;
}

void TipComponent::Start()
{
    if (m_IsSetUp) return;
    const fw::UIComponent* uiComponent = GameManager::UI();
    ui::Node* instances = uiComponent != nullptr ? uiComponent->InstanceRoot() : nullptr;
    ui::UIRoot* root = instances != nullptr ? instances->Root() : nullptr;
    if (root == nullptr) return;
    Setup(&CreateTipLayer(*root), &root->Scaler());
}

}  // namespace game
