/*
 * Builds a sliced image strip along the form's bottom edge and, on opening, moves the form onto
 * the tip layer.
 */
#include "game/frame/ui/BannerBgForm.h"

#include "game/core/GameManager.h"
#include "game/frame/ui/SpriteNames.h"
#include "game/frame/ui/TipComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"

namespace game {

void BannerBgForm::OnBuild(ui::Node& root)
{
    // A strip along the bottom of the screen, where the banner shows.
    ui::Node& backing = root.AddChild("Backing");
    // The anchors span the full width, so a width delta of 0 means exactly as wide as the parent.
    // With the pivot at the bottom, the height grows upwards from the edge.
    backing.Transform().SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    backing.Transform().SetPivot({0.5f, 0.0f});
    backing.Transform().SetSizeDelta({0.0f, BACKING_HEIGHT});
    backing.Transform().SetAnchoredPosition({0.0f, 0.0f});
    auto& image = backing.AddComponent<ui::Image>();
    image.SetSpriteName(std::string(SpriteNames::BannerBackground));
    image.SetType(ui::Image::Type::Sliced);
}

void BannerBgForm::OnOpen(const std::any& userData)
{
    UGuiForm::OnOpen(userData);
    // The tip component must exist by now; if only its layer is null, the form keeps its parent.
    if (ui::Node* layer = GameManager::Tip()->TipLayer()) {
        CachedTransform().SetParent(*layer);
        CachedTransform().Transform().ResetLocal();
    }
}

}  // namespace game
