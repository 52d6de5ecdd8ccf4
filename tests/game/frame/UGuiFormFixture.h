#pragma once
// The frame's UI without the rest of the game: an engine, tweens, one UI root, the event, table and
// UI components in the hub's registry, the game's UI groups and the real UI-form table. Frames run
// in the game's order: events and forms in the framework update, tweens, then the UI's own update.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/data/tables/DRUIForm.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TipComponent.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/frame/ui/UIFormSetup.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/engine/Engine.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/UIRoot.h"

namespace uiframe {

// One analytics form report.
struct FormReport {
    std::string form;
    std::string open;
    friend bool operator==(const FormReport&, const FormReport&) = default;
};

class UGuiFormFixture : public ::testing::Test {
protected:
    UGuiFormFixture()
    {
        m_Engine.AddHook(eng::FrameStage::FrameworkUpdate, [this](const eng::Time& t) {
            m_Events.Update(t.DeltaTime, t.UnscaledDeltaTime);
            m_UI.Update(t.DeltaTime, t.UnscaledDeltaTime);
            if (m_InFrame) std::exchange(m_InFrame, {})();
        });
        m_Engine.AddHook(eng::FrameStage::Tweens,
                         [this](const eng::Time& t) { m_Tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        m_Engine.AddHook(eng::FrameStage::EndOfFrame,
                         [this](const eng::Time& t) { m_Root.Update(t.DeltaTime, t.UnscaledDeltaTime); });

        auto* table = m_Tables.CreateDataTable<game::DRUIForm>();
        std::ifstream file(std::filesystem::path(LONGSHOT_SOURCE_ASSETS) / "tables" / "UIForm.txt");
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        EXPECT_TRUE(table->ParseText(text.str(), nullptr, error)) << error;

        game::UIFormSetup::Configure(m_UI);
        m_Tip = &m_Engine.CreateGameObject("hub").AddComponent<game::TipComponent>();
        m_Tip->Setup(&game::TipComponent::CreateTipLayer(m_Root), &m_Root.Scaler());

        game::GameManager::SetEvent(&m_Events);
        game::GameManager::SetDataTable(&m_Tables);
        game::GameManager::SetUI(&m_UI);
        game::GameManager::SetTip(m_Tip);
        m_PreviousSender = game::AnalyticsEvents::Instance().SetEventSender(
            [this](const std::string& name, const std::vector<std::string>& keys,
                   const std::vector<std::string>& values) {
                // The form's name and the flag are the event's own two fields, after the common ones.
                if (name == game::AnalyticsEvents::Name::OpenForm && keys.size() >= 2 && values.size() == keys.size()) {
                    m_Reports.push_back({values[values.size() - 2], values.back()});
                }
            });
        m_PreviousSound = game::UIExtension::SetUISoundPlayer([this](game::UISoundId id) { m_Sounds.push_back(id); });
    }

    ~UGuiFormFixture() override
    {
        game::UIExtension::SetUISoundPlayer(std::move(m_PreviousSound));
        game::AnalyticsEvents::Instance().SetEventSender(std::move(m_PreviousSender));
        game::GameManager::ClearRegistry();
    }

    // Runs frames of real dt at the engine's game speed.
    void Step(int frames = 1, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < frames; ++i) m_Engine.Tick(dt);
    }
    // Runs fn inside the next frame's framework update (where the game opens its forms), then lets
    // that frame finish.
    void InFrame(std::function<void()> fn, float dt = 1.0f / 60.0f)
    {
        m_InFrame = std::move(fn);
        Step(1, dt);
    }
    void SetGameSpeed(float speed) { m_Engine.SetTimeScale(speed); }

    // A form class under the asset that the table names.
    template <class T>
    void Register(const char* tableAssetName)
    {
        game::UIExtension::RegisterUIForm<T>(m_UI, tableAssetName);
    }

    eng::Engine m_Engine;
    tween::TweenManager m_Tweens;
    ui::UIRoot m_Root;
    fw::EventComponent m_Events;
    fw::ResourceComponent m_Resources;
    fw::DataTableComponent m_Tables{m_Events, m_Resources};
    fw::UIComponent m_UI{m_Root.RootNode()};
    game::TipComponent* m_Tip = nullptr;
    std::vector<FormReport> m_Reports;
    std::vector<game::UISoundId> m_Sounds;

private:
    std::function<void()> m_InFrame;
    game::AnalyticsEvents::EventSender m_PreviousSender;
    game::UIExtension::UISoundPlayer m_PreviousSound;
};

}  // namespace uiframe
