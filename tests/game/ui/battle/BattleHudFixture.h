#pragma once
// A level played headless with its battle HUD open: the game booted from a copy of the assets whose
// first level has the bullets and the time this test asks for, the level entered from the menu,
// and the HUD's events written into a log as the level would hear them.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/AimPressEventArgs.h"
#include "game/events/FirePressEventArgs.h"
#include "game/events/OpenShootCameraEventArgs.h"
#include "game/events/ShootCameraInputEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/models/GunBuildInfo.h"
#include "game/models/DataTryGun.h"
#include "game/models/DataUIGuidance.h"
#include "game/ui/battle/UIBattleForm.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace battle_test {

// Level 1 as the copied table holds it.
struct LevelSetup {
    int bullets = 7;
    int reliveBullets = 3;
    float levelTime = 100.0f;  // below 0: not a time level
    int tryGunId = 0;          // a try gun taken for the level, or none
    // Runs in the menu, just before the level is entered.
    std::function<void(test::TestGame&)> beforeLevel = nullptr;
    // The tutorial finished before the level, so its overlay stays away; else a fresh install's.
    bool tutorialDone = true;
};

// The assets with level 1's row rewritten.
inline std::filesystem::path CopyAssets(const std::filesystem::path& into, const LevelSetup& setup)
{
    namespace fs = std::filesystem;
    const fs::path source = LONGSHOT_SOURCE_ASSETS;
    const fs::path root = into / "assets";
    fs::copy(source, root, fs::copy_options::recursive);
    const fs::path table = root / "tables" / "Level.txt";
    std::ifstream in(table);
    std::stringstream out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("\t1\t", 0) == 0) {
            // Id, Note, SceneId, SceneAreaId, NameId, DefaultBulletCount, ReliveBulletCount, LevelTime, ...
            std::vector<std::string> cells;
            std::stringstream split(line);
            std::string cell;
            while (std::getline(split, cell, '\t')) cells.push_back(cell);
            cells.at(6) = std::to_string(setup.bullets);
            cells.at(7) = std::to_string(setup.reliveBullets);
            std::ostringstream time;
            time << setup.levelTime;
            cells.at(8) = time.str();
            line.clear();
            for (std::size_t i = 0; i < cells.size(); ++i) line += (i == 0 ? "" : "\t") + cells[i];
        }
        out << line << '\n';
    }
    in.close();
    std::ofstream(table, std::ios::trunc) << out.str();
    return root;
}

class BattleHud {
public:
    explicit BattleHud(LevelSetup setup = {})
        : m_Assets(std::make_unique<test::TempDir>()), m_Game(Options(*m_Assets, setup))
    {
        EXPECT_TRUE(test::BootToMenu(m_Game));
        if (setup.tutorialDone) game::GetDataManager<game::DataUIGuidance>()->SetLeadStage(game::LeadStage::Finish);
        if (setup.tryGunId != 0) {
            game::GetDataManager<game::DataTryGun>()->SetBattleTryGunId(
                std::make_shared<const game::GunBuildInfo>(setup.tryGunId, std::vector<int>{}), 0);
        }
        if (setup.beforeLevel) setup.beforeLevel(m_Game);
        EXPECT_TRUE(test::EnterLevel(m_Game, 1));
        // The level controller's own start (the player shown, the first area's targets asked for
        // and the start's scope close delivered) is over.
        EXPECT_TRUE(m_Game.StepUntil([] { return test::Level().CurrentLevel()->AreaTargetCount > 0; }, 300));
        m_Game.Step(30);
        fw::EventComponent* events = game::GameManager::Event();
        m_Subscriptions.push_back(events->Subscribe<game::AimPressEventArgs>(
            [this](const void*, const game::AimPressEventArgs&) { log.push_back("aim"); }));
        m_Subscriptions.push_back(events->Subscribe<game::FirePressEventArgs>(
            [this](const void*, const game::FirePressEventArgs&) { log.push_back("fire"); }));
        m_Subscriptions.push_back(events->Subscribe<game::OpenShootCameraEventArgs>(
            [this](const void*, const game::OpenShootCameraEventArgs& e) {
                log.push_back(e.Opened() ? "open" : "open:false");
            }));
        m_Subscriptions.push_back(events->Subscribe<game::ShootCameraInputEventArgs>(
            [this](const void*, const game::ShootCameraInputEventArgs& e) { inputs.push_back(e.InputStopped()); }));
    }
    ~BattleHud()
    {
        if (fw::EventComponent* events = game::GameManager::Event()) {
            for (auto id : m_Subscriptions) events->Unsubscribe(id);
        }
    }

    test::TestGame& Game() { return m_Game; }
    void Step(int frames = 1, float dt = test::TestGame::kFrame) { m_Game.Step(frames, dt); }
    // Real seconds of frames at the current game speed.
    void StepSeconds(float seconds)
    {
        const int frames = static_cast<int>(std::ceil(seconds / test::TestGame::kFrame - 1e-3f));
        m_Game.Step(frames);
    }

    game::UIBattleForm* Form() const
    {
        return dynamic_cast<game::UIBattleForm*>(
            game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIBattleForm));
    }
    ui::Node* Widget(std::string_view path) const
    {
        game::UIBattleForm* form = Form();
        return form != nullptr ? form->CachedTransform().Find(path) : nullptr;
    }
    bool Shown(std::string_view path) const
    {
        const ui::Node* node = Widget(path);
        return node != nullptr && node->ActiveInHierarchy();
    }

    // A point of the screen relay away from every button.
    static glm::vec2 Middle() { return {540.0f, 700.0f}; }
    // A tap there, in one frame of the engine's input.
    void Tap() { m_Game.Tap(Middle()); }

    void WaitForScope() { test::ChangeLevelState(m_Game, game::LevelState::WaitingOpenScope); }
    // Waiting for the scope, one tap, and the frame that delivers its events.
    void OpenScope()
    {
        WaitForScope();
        Tap();
        Step();
    }

    std::vector<std::string> log;
    std::vector<bool> inputs;

private:
    static game::LaunchOptions Options(const test::TempDir& dir, const LevelSetup& setup)
    {
        game::LaunchOptions options;
        options.AssetRoot = CopyAssets(dir.Path(), setup);
        return options;
    }

    std::unique_ptr<test::TempDir> m_Assets;
    test::TestGame m_Game;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace battle_test
