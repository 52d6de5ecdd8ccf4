/*
 * Installs the factory that puts a UGuiGroupHelper on a group's node, adds the groups of UI_GROUPS
 * with their depths, then registers two form classes under the asset names that UIExtension turns
 * into asset paths.
 */
#include "game/frame/ui/UIFormSetup.h"

#include <string>

#include "game/frame/ui/BannerBgForm.h"
#include "game/frame/ui/UGuiGroupHelper.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UITipForm.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/Node.h"

namespace game {

void UIFormSetup::Configure(fw::UIComponent& uiComponent)
{
    uiComponent.SetUIGroupHelperFactory(
        [](ui::Node& groupNode) -> fw::UIGroupHelper& { return groupNode.AddComponent<UGuiGroupHelper>(); });
    for (const GroupConfig& group : UI_GROUPS) uiComponent.AddUIGroup(std::string(group.Name), group.Depth);
    UIExtension::RegisterUIForm<UITipForm>(uiComponent, "UITipForm");
    UIExtension::RegisterUIForm<BannerBgForm>(uiComponent, "BannerBgForm");
}

}  // namespace game
