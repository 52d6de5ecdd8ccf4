// The first levels on the shipped content: the real player walks from the level's start up onto
// his hide points, the real armed men stand in the scene; the HUD's part is played by the driver and
// the aim rests on one live counted target after another, as a player puts the crosshair on each,
// until the level ends.
#include <gtest/gtest.h>

#include <optional>

#include "game/core/GameManager.h"
#include "game/frame/events/GameResultEventArgs.h"
#include "game/models/DataLevel.h"
#include "game/models/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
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

// Where the crosshair rests on the target: one of its body parts.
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

class RealLevel : public ::testing::TestWithParam<int> {};

TEST_P(RealLevel, IsWonFromTheScope)
{
    test::TestGame game;
    test::HudDriver hud{game};
    ASSERT_TRUE(test::BootToMenu(game));
    std::optional<game::LevelResult> result;
    game::GameManager::Event()->Subscribe<game::GameResultEventArgs>(
        [&](const void*, const game::GameResultEventArgs& e) { result = e.Result(); });
    ASSERT_TRUE(test::EnterLevel(game, GetParam()));
    game::DataLevel& level = test::Level();
    int shots = 0;
    bool scopeOpened = false;
    for (int frame = 0; frame < 20000 && !result; ++frame) {
        if (level.GetLevelState() == LevelState::WaitingOpenScope) {
            scopeOpened = hud.OpenScope() || scopeOpened;
            game.Step();
        } else if (level.GetLevelState() == LevelState::Normal && LiveCountedTarget() != nullptr) {
            game.Step(1, 0.2f);
            game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {BodyHit(*LiveCountedTarget())});
            hud.Fire();
            ++shots;
            game.Step(30);
        } else {
            game.Step();
        }
        hud.RunCloseActions();
    }
    EXPECT_TRUE(scopeOpened) << "the player reached his hide point and the level waited for the scope";
    ASSERT_TRUE(result.has_value()) << "the level did not end; shots " << shots;
    EXPECT_EQ(*result, game::LevelResult::Success)
        << "shots " << shots << ", bullets left " << level.CurLevelBulletCount();
    EXPECT_GT(level.CurLevelBulletCount(), 0) << "bullets to spare";
}

// The levels the starting gun is meant to win; later ones ask for the guns the progression buys.
INSTANTIATE_TEST_SUITE_P(StartingGun, RealLevel, ::testing::Values(1, 2, 3));

}  // namespace
