// The shipped sniper in a real level: the gun he is given sits in his right hand and his left hand
// holds its fore-end, wherever the clips put his arm.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/BattleGunEntity.h"
#include "game/level/PlayerEntity.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/targets/IKController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

constexpr const char* kShoulder = "Armature/Spine/Chest/LeftShoulder";
constexpr const char* kElbow = "Armature/Spine/Chest/LeftShoulder/LeftElbow";
constexpr const char* kLeftHand = "Armature/Spine/Chest/LeftShoulder/LeftElbow/LeftHand";

TEST(PlayerInPlay, HisLeftHandHoldsTheGunsForeEnd)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::PlayerEntity* player = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            player = game::GetDataManager<game::DataPlayer>()->EntityPlayer();
            return player != nullptr && player->BattleGun() != nullptr;
        },
        600))
        << "the player or his gun never came";
    const eng::Transform* grip = player->BattleGun()->TransformWeaponIK();
    ASSERT_NE(grip, nullptr) << "the gun has no fore-end point";
    auto* ik = player->gameObject().GetComponent<game::IKController>();
    ASSERT_NE(ik, nullptr);
    EXPECT_TRUE(ik->ikActive);
    EXPECT_EQ(ik->LeftHandIKTarget(), grip);
    const eng::Transform* hand = player->transform().Find(kLeftHand);
    ASSERT_NE(hand, nullptr);

    // As he walks the hand is on the grip, or as near as the stretched arm reaches while the
    // clips blend into the walk.
    const eng::Transform* shoulder = player->transform().Find(kShoulder);
    const eng::Transform* elbow = player->transform().Find(kElbow);
    ASSERT_TRUE(shoulder != nullptr && elbow != nullptr);
    const float arm =
        glm::distance(shoulder->Position(), elbow->Position()) + glm::distance(elbow->Position(), hand->Position());
    game.Step();
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        const float beyondReach = std::max(0.0f, glm::distance(shoulder->Position(), grip->Position()) - arm);
        ASSERT_LT(glm::distance(hand->Position(), grip->Position()), beyondReach + 0.01f) << "frame " << frame;
    }
    EXPECT_LT(glm::distance(hand->Position(), grip->Position()), 0.01f) << "walking, the grip is in reach";

    // Let go, the clip's own pose leaves the hand elsewhere: the hold is the IK's.
    ik->SetIKActive(false);
    game.Step(2);
    EXPECT_GT(glm::distance(hand->Position(), grip->Position()), 0.05f);
}

}  // namespace
