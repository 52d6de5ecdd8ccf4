// The armed men of a shipped level answer the player's fire: once a shot has been fired in the
// area, a man turns to the player and fires bursts; each bullet is shown by the level, flies to
// beside the scope, asks to be hidden and is hidden, and a hit reaches the player's HUD.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "game/core/GameManager.h"
#include "game/events/PlayerHitEventArgs.h"
#include "game/targets/TargetBulletEntity.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

using game::LevelState;

TEST(LevelEnemyFire, AManWhoHeardTheShotFiresBulletsTheLevelShowsFliesAndHides)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::DataLevel& level = test::Level();
    ASSERT_TRUE(game.StepUntil([&] { return level.GetLevelState() == LevelState::WaitingOpenScope; }, 3000))
        << "the player did not reach his hide point";
    ASSERT_TRUE(test::OpenScopeByTap(game));
    ASSERT_TRUE(game.StepUntil([&] { return level.GetLevelState() == LevelState::Normal; }, 120));

    auto hits = std::make_shared<int>(0);
    fw::EventComponent& events = *game::GameManager::Event();
    const auto subscription =
        events.Subscribe<game::PlayerHitEventArgs>([hits](const void*, const game::PlayerHitEventArgs&) { ++*hits; });

    // A shot into the sky: nobody is hurt, every man of the area has heard it.
    game.Step(1, 0.2f);
    game::GetDataManager<game::DataPlayer>()->SetAimCast(
        eng::Ray{eng::Vec3{0.0f, 100.0f, 0.0f}, eng::Vec3{0.0f, 1.0f, 0.0f}}, {});
    test::TapView(game);
    EXPECT_TRUE(game.StepUntil([] { return game::GetDataManager<game::DataTarget>()->IsPlayerShoot(); }, 3));

    // Every enemy bullet seen, by entity id: where it was first seen, and whether it flew.
    struct Seen {
        eng::Vec3 first;
        bool moved = false;
    };
    std::map<int, Seen> bullets;
    fw::EntityComponent& entities = *game::GameManager::Entity();
    auto look = [&] {
        for (fw::Entity* entity : entities.GetAllLoadedEntities()) {
            const auto* bullet = entity->LogicAs<game::TargetBulletEntity>();
            if (bullet == nullptr || !entities.IsValidEntity(entity)) continue;
            const eng::Vec3 at = bullet->transform().Position();
            const auto [it, fresh] = bullets.try_emplace(entity->Id(), Seen{at});
            if (!fresh && at != it->second.first) it->second.moved = true;
        }
    };
    // The turn takes 1 s, the first burst comes 0-3 s later, then every 3-5 s: 14 s hears several.
    for (int frame = 0; frame < 14 * 60 && level.GetLevelState() == LevelState::Normal; ++frame) {
        game.Step();
        look();
    }
    ASSERT_EQ(level.GetLevelState(), LevelState::Normal);
    ASSERT_GE(bullets.size(), 3u) << "no burst reached the level";
    for (const auto& [id, seen] : bullets) EXPECT_TRUE(seen.moved) << "bullet " << id << " stood still";
    // Half the bursts hit on average; over this many bursts at least one did.
    EXPECT_GE(*hits, 1);
    // Each bullet asked to be hidden on arrival and the level hid it: none outlives its flight.
    game.Step(30);
    for (fw::Entity* entity : entities.GetAllLoadedEntities())
        EXPECT_EQ(entity->LogicAs<game::TargetBulletEntity>(), nullptr) << "bullet " << entity->Id() << " still shown";
    events.Unsubscribe(subscription);
    // Leaving hides the player and the men; none of the hides asks for an entity already gone.
    test::ChangeLevelState(game, LevelState::Exit);
    ASSERT_TRUE(test::InProcedure<game::ProcedureMenu>(game));
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Warning, "no shown entity has id"), 0u);
}

}  // namespace
