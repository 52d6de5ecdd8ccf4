#pragma once
// What the in-level form tests share: the open form of an id, taps on its widgets by path, and
// the analytics events the game sends, by name.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/GameManager.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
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

// Every analytics event sent while it lives: name and values.
class AnalyticsLog {
public:
    AnalyticsLog()
    {
        m_Previous = game::AnalyticsEvents::Instance().SetEventSender(
            [this](const std::string& name, const std::vector<std::string>& keys,
                   const std::vector<std::string>& values) { events.emplace_back(name, OwnFields(keys, values)); });
    }
    ~AnalyticsLog() { game::AnalyticsEvents::Instance().SetEventSender(std::move(m_Previous)); }
    AnalyticsLog(const AnalyticsLog&) = delete;
    AnalyticsLog& operator=(const AnalyticsLog&) = delete;

    std::vector<std::vector<std::string>> Named(std::string_view name) const
    {
        std::vector<std::vector<std::string>> found;
        for (const auto& [n, values] : events)
            if (n == name) found.push_back(values);
        return found;
    }

    std::vector<std::pair<std::string, std::vector<std::string>>> events;

    // The values after the ten common fields, when the event carries them.
    static std::vector<std::string> OwnFields(const std::vector<std::string>& keys,
                                              const std::vector<std::string>& values)
    {
        const bool common = !keys.empty() && keys.front() == game::AnalyticsEvents::Common::InstallDate;
        return common && values.size() >= 10 ? std::vector<std::string>(values.begin() + 10, values.end()) : values;
    }

private:
    game::AnalyticsEvents::EventSender m_Previous;
};

}  // namespace battle_test
