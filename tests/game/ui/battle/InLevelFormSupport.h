#pragma once
// What the in-level form tests share: the open form of an id, taps on its widgets by path, and
// the analytics events the game sends, by name.
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/GameManager.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/android/ShownAd.h"
#include "platform/framework/data/DataNodeComponent.h"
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

// Rewarded videos that the Android side puts up and that end only when the test says so: each
// shown video waits for Answer. Ads are on while it lives.
class HeldVideos {
public:
    explicit HeldVideos(test::TestGame& game) : m_Game(game), m_AdsOff(game::AdManager::Instance().IsAdsOff())
    {
        m_Game.Android().SetPresenter([this](android::ShownAd ad) {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            m_Shown.push_back(std::move(ad));
        });
        game::AdManager::Instance().SetAdsOff(false);
    }
    ~HeldVideos()
    {
        m_Game.Android().SetPresenter({});
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
    }
    HeldVideos(const HeldVideos&) = delete;
    HeldVideos& operator=(const HeldVideos&) = delete;

    // Frames until a video of the scene is loaded.
    bool Ready(std::string_view scene)
    {
        game::AdManager& ads = game::AdManager::Instance();
        for (int i = 0; i < 300 && !ads.IsAdReady(Placement(), scene); ++i) {
            m_Game.Android().WaitIdle();
            m_Game.Step();
        }
        return ads.IsAdReady(Placement(), scene);
    }
    // Videos put up so far.
    std::size_t Shown()
    {
        m_Game.Android().WaitIdle();
        const std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Shown.size();
    }
    // The last video shown ends: watched to its end (rewarded) or closed early; `times` closes.
    bool Answer(bool rewarded, int times = 1)
    {
        std::optional<android::ShownAd> ad;
        if (Shown() > 0) {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            ad = m_Shown.back();
        }
        if (!ad) return false;
        if (ad->Displayed) ad->Displayed();
        for (int t = 0; t < times; ++t) {
            if (ad->Closed) ad->Closed(rewarded);
            for (int i = 0; i < 3; ++i) {
                m_Game.Android().WaitIdle();
                m_Game.Step();
            }
        }
        return true;
    }
    static std::string Placement()
    {
        const fw::DataNode* node = game::GameManager::DataNode()->GetNode(game::AdManager::REWARD_VIDEO_PLACEMENT_NODE);
        return node != nullptr ? node->GetString() : std::string();
    }

private:
    test::TestGame& m_Game;
    bool m_AdsOff;
    std::mutex m_Mutex;
    std::vector<android::ShownAd> m_Shown;
};

}  // namespace battle_test
