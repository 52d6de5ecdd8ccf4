// The kill-cam in a real level: the shot that finishes the last area is shown from the bullet, the
// game slows near the target, the win is told as the bullet arrives and the kill-cam ends at speed 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "game/core/GameManager.h"
#include "game/frame/events/GameResultEventArgs.h"
#include "game/frame/events/KillCamEventArgs.h"
#include "game/level/SniperKill.h"
#include "game/models/DataLevel.h"
#include "game/models/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

using game::LevelState;

game::TargetableEntity* LiveCountedTarget()
{
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
        const game::TargetInfo* info = target != nullptr ? target->GetTargetInfo() : nullptr;
        if (info != nullptr && info->IsPassTarget() && !target->IsDead()) return target;
    }
    return nullptr;
}

eng::RaycastHit BodyHit(game::TargetableEntity& target)
{
    eng::RaycastHit hit;
    for (eng::Collider* collider : target.gameObject().GetComponentsInChildren<eng::Collider>()) {
        if (collider->gameObject().GetComponent<game::BodyColliderScript>() == nullptr) continue;
        hit.ColliderRef = collider;
        hit.Point = collider->gameObject().transform().Position();
        return hit;
    }
    hit.Point = target.transform().Position() + eng::Vec3{0.0f, 1.0f, 0.0f};
    return hit;
}

TEST(KillCamInPlay, TheFinishingShotOfTheLastAreaIsShownAndEndsAtSpeedOne)
{
    test::TestGame game;
    test::HudDriver hud{game};
    ASSERT_TRUE(test::BootToMenu(game));
    std::optional<game::LevelResult> result;
    std::vector<bool> killCamEvents;
    int shotsWhenKillCamStarted = -1;
    int shots = 0;
    auto* events = game::GameManager::Event();
    events->Subscribe<game::GameResultEventArgs>(
        [&](const void*, const game::GameResultEventArgs& e) { result = e.Result(); });
    events->Subscribe<game::KillCamEventArgs>([&](const void*, const game::KillCamEventArgs& e) {
        killCamEvents.push_back(e.Active());
        if (e.Active()) shotsWhenKillCamStarted = shots;
    });
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::DataLevel& level = test::Level();
    float lowestSpeed = 1.0f;
    for (int frame = 0; frame < 20000 && !result; ++frame) {
        if (level.GetLevelState() == LevelState::WaitingOpenScope) {
            hud.OpenScope();
            game.Step();
        } else if (level.GetLevelState() == LevelState::Normal && LiveCountedTarget() != nullptr &&
                   killCamEvents.empty()) {
            game.Step(1, 0.2f);
            game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {BodyHit(*LiveCountedTarget())});
            hud.Fire();
            ++shots;
            game.Step(30);
        } else {
            game.Step();
        }
        lowestSpeed = std::min(lowestSpeed, game::GameManager::Base()->GameSpeed());
        hud.RunCloseActions();
    }
    ASSERT_TRUE(result.has_value()) << "the level did not end; shots " << shots;
    EXPECT_EQ(*result, game::LevelResult::Success);
    // The closing view goes on after the win.
    game.StepUntil([&] { return killCamEvents.size() >= 2; }, 600);
    ASSERT_EQ(killCamEvents, (std::vector<bool>{true, false})) << "one kill-cam, started and ended";
    EXPECT_EQ(shotsWhenKillCamStarted, shots) << "the last shot is the one shown";
    EXPECT_NEAR(lowestSpeed, 0.3f, 0.01f) << "the slow-down near the target";
    EXPECT_EQ(game::GameManager::Base()->GameSpeed(), 1.0f);
}

}  // namespace
