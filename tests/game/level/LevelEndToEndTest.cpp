// Shipped levels played from the boot through the battle HUD's touches: the scripted player opens
// the scope, drags the crosshair onto each man and lifts to fire, and the real aim cast decides
// what the shot meets. Level 1 is won and the next level stored; on level 3 the road from one area
// to the next is watched frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "game/core/GameManager.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/ScopePlayer.h"

namespace {

using game::LevelState;

// Runs a check in every frame's update, after the level's own behaviours of that frame.
class EveryFrame final : public eng::Behaviour {
public:
    EveryFrame(eng::GameObject& owner, std::function<void()> tick) : eng::Behaviour(owner), m_Tick(std::move(tick)) {}
    void Update() override { m_Tick(); }

private:
    std::function<void()> m_Tick;
};

long Frame() { return eng::GetTime().FrameCount; }

int CountedAlive()
{
    int alive = 0;
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
        const game::TargetInfo* info = target != nullptr ? target->GetTargetInfo() : nullptr;
        if (info != nullptr && info->IsPassTarget() && !target->IsDead()) ++alive;
    }
    return alive;
}

// Level 1 from the boot: every shot takes the man the crosshair rested on, the HUD's count rolls
// down a bullet a shot and the kills bring its banner, the level is won within its bullets, the
// result is shown after its delay, and leaving stores level 2 as the next one.
TEST(LevelEndToEnd, LevelOneIsWonThroughTheScopeAndTheNextLevelStored)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    test::ScopePlayer player{game};
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::LevelControl& control = *test::LevelProcedure(game).GetLevelControl();

    // Each new shot of the controller, by the target it met first.
    std::vector<int> taken;
    const game::LevelControl::Shot* seen = nullptr;
    eng::GameObject& watch = game.App().Engine().CreateGameObject("ShotWatch");
    watch.AddComponent<EveryFrame>([&] {
        const game::LevelControl::Shot* shot = control.LastShot();
        if (shot == seen || shot == nullptr) return;
        seen = shot;
        taken.push_back(shot->PiercedTargets.empty() ? 0 : shot->PiercedTargets.front().first);
    });

    // What the HUD shows meanwhile: its bullet count as it rolls, and the kill banner.
    std::vector<std::string> counts;
    bool banner = false;
    watch.AddComponent<EveryFrame>([&] {
        auto* form = dynamic_cast<game::UGuiForm*>(
            game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIBattleForm));
        if (form == nullptr) return;
        if (const ui::Node* count = form->CachedTransform().Find("Hud/Bullets/Container/CountLabel/MainCount")) {
            const std::string text = count->GetComponent<ui::Text>()->GetText();
            if (counts.empty() || counts.back() != text) counts.push_back(text);
        }
        const ui::Node* shown = form->CachedTransform().Find("Hud/KillBanner");
        banner = banner || (shown != nullptr && shown->ActiveInHierarchy());
    });
    const int bullets = test::Level().CurLevelBulletCount();

    const test::ScopePlayer::Report report = player.Play(20000);
    ASSERT_TRUE(report.result.has_value()) << report.Describe();
    ASSERT_EQ(*report.result, game::LevelResult::Success) << report.Describe();
    EXPECT_GT(test::Level().CurLevelBulletCount(), 0);
    // The count rolled down a bullet a shot, and the kills brought the banner.
    std::vector<std::string> rolled;
    for (int left = bullets; left >= bullets - report.shots; --left) rolled.push_back(std::to_string(left));
    EXPECT_EQ(counts, rolled);
    EXPECT_TRUE(banner) << "no kill banner";
    // Every lift of the finger on a man fired one shot, and each shot met a target.
    EXPECT_EQ(static_cast<int>(taken.size()), report.shots);
    EXPECT_EQ(std::count(taken.begin(), taken.end(), 0), 0) << "a shot under the crosshair met no target";
    EXPECT_EQ(taken, report.aimedAt) << "a shot met another man than the one under the crosshair";

    // The result follows 1.8 + 0.2 s of game time after the game over; the exit stores the next level.
    EXPECT_EQ(test::Level().GameType(), game::LevelResult::None);
    ASSERT_TRUE(game.StepUntil([] { return test::Level().GameType() == game::LevelResult::Success; }, 200));
    test::ChangeLevelState(game, LevelState::Exit);
    ASSERT_TRUE(test::InProcedure<game::ProcedureMenu>(game));
    EXPECT_EQ(game::GetPlayerData()->GetCurLevel(), 2);
}

// Level 3, area 1 to area 2: the next area's men show as soon as the last man of the area falls,
// the scope is asked to close 1 s of real time later, the player walks to the next hide point and
// the level waits for the scope again; the level is then won there.
TEST(LevelEndToEnd, BetweenAreasTheNextMenShowTheScopeClosesAndThePlayerWalks)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    test::ScopePlayer player{game};
    ASSERT_TRUE(test::EnterLevel(game, 3));
    game::DataLevel& level = test::Level();
    game::LevelControl& control = *test::LevelProcedure(game).GetLevelControl();

    struct Road {
        bool fought = false;  // the scope was open in area 1
        long cleared = -1;    // area 1's last counted man down: the next area is prepared
        long shown = -1;      // a counted man of area 2 live
        long closeAsked = -1;
        long waiting = -1;  // at the next hide point, the scope awaited
        eng::Vec3 from{0.0f}, at{0.0f}, hide{0.0f};
    } road;
    fw::EventComponent& events = *game::GameManager::Event();
    const auto subscription =
        events.Subscribe<game::HideShootCameraEventArgs>([&road](const void*, const game::HideShootCameraEventArgs& e) {
            if (road.cleared >= 0 && road.closeAsked < 0 && e.ThenStartArea()) road.closeAsked = Frame();
        });
    eng::GameObject& watch = game.App().Engine().CreateGameObject("AreaWatch");
    watch.AddComponent<EveryFrame>([&] {
        const game::LevelSession* session = level.CurrentLevel();
        const eng::Transform* body = control.GetPlayerTransform();
        if (session == nullptr || body == nullptr) return;
        const LevelState state = level.GetLevelState();
        if (session->AreaIndex() == 1 && state == LevelState::Normal) road.fought = true;
        if (road.fought && road.cleared < 0 && state == LevelState::ProcessingArea) {
            road.cleared = Frame();
            road.from = body->Position();
        }
        if (road.cleared >= 0 && road.shown < 0 && CountedAlive() > 0) road.shown = Frame();
        if (road.closeAsked >= 0 && road.waiting < 0 && state == LevelState::WaitingOpenScope) {
            road.waiting = Frame();
            road.at = body->Position();
            if (const eng::Transform* hide = session->GetPlayerHidePoint()) road.hide = hide->Position();
        }
    });

    const test::ScopePlayer::Report report = player.Play(20000);
    events.Unsubscribe(subscription);
    ASSERT_TRUE(report.result.has_value()) << report.Describe();
    EXPECT_EQ(*report.result, game::LevelResult::Success) << report.Describe();
    ASSERT_GE(road.cleared, 0) << "area 1 was never cleared";
    ASSERT_GE(road.shown, 0) << "area 2's men never showed";
    EXPECT_LE(road.shown - road.cleared, 3);
    ASSERT_GE(road.closeAsked, 0) << "the scope was never asked to close";
    // The delay runs on real time, slow motion or not; its event is delivered on the next frame.
    EXPECT_NEAR(static_cast<double>(road.closeAsked - road.cleared), 61.0, 2.0);
    ASSERT_GE(road.waiting, 0) << "the level never waited for the scope in area 2";
    // About 10 m crouched from roof to roof, stance changes included: the stairs between the roofs
    // keep it to seconds (the way down one roof's back and up the next took over half a minute).
    EXPECT_LT(road.waiting - road.closeAsked, 15 * 60)
        << "the walk to the next hide point took " << (road.waiting - road.closeAsked) / 60 << " s";
    EXPECT_GT(glm::distance(road.from, road.at), 5.0f) << "the player did not move";
    EXPECT_LT(glm::distance(road.at, road.hide), 1.0f) << "the player stopped short of the hide point";
}

}  // namespace
