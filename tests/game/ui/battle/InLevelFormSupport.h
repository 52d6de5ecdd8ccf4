#pragma once
// What the in-level form tests share: the open form of an id, taps on its widgets by path, the
// analytics events the game sends and the rewarded videos it shows.
#include <string_view>

#include "game/core/GameManager.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/HeldVideos.h"
#include "tests/support/TestGame.h"

namespace battle_test {

template <class Form>
Form* OpenForm(game::UIFormId id)
{
    return dynamic_cast<Form*>(game::UIExtension::GetUGuiForm(game::GameManager::UI(), id));
}

inline ui::Node* FormWidget(game::UIFormId id, std::string_view path)
{
    game::UGuiForm* form = game::UIExtension::GetUGuiForm(game::GameManager::UI(), id);
    return form != nullptr ? form->CachedTransform().Find(path) : nullptr;
}

// A tap at the widget's centre, routed as the window's touches are, without stepping a frame.
inline bool TapWidget(test::TestGame& game, game::UIFormId id, std::string_view path)
{
    const ui::Node* node = FormWidget(id, path);
    if (node == nullptr || !node->ActiveInHierarchy()) return false;
    const glm::vec3 at = node->Transform().WorldPosition();
    return game.App().UIRoot().Events().Tap({at.x, at.y});
}

// The analytics recorder and the held videos serve the menu tests too.
using test::AnalyticsLog;
using test::HeldVideos;

}  // namespace battle_test
