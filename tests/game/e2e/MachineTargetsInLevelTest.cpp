// The machine targets of the shipped levels, headless through the harness: shown by the level at
// their points with their own logic, blown up, and intact again after a restart.
#include <gtest/gtest.h>

#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/DrumTarget.h"
#include "game/targets/MultiHitDrumTarget.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::LevelState;

// The first drum of either kind among the live targets; none yet.
game::TargetableEntity* FindDrum()
{
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
        if (dynamic_cast<game::DrumTarget*>(target) != nullptr ||
            dynamic_cast<game::MultiHitDrumTarget*>(target) != nullptr)
            return target;
    }
    return nullptr;
}

bool BrokenShown(game::TargetableEntity& drum)
{
    if (auto* plain = dynamic_cast<game::DrumTarget*>(&drum))
        return plain->m_BrokenObject.Get() != nullptr && plain->m_BrokenObject.Get()->ActiveSelf();
    auto& twoHit = dynamic_cast<game::MultiHitDrumTarget&>(drum);
    return !twoHit.m_BrokenObjectArr.empty() && twoHit.m_BrokenObjectArr.front().Get()->ActiveSelf();
}

// Level 5 puts a drum by the first man of its first fought area.
TEST(MachineTargetsInLevel, ADrumOfTheLevelExplodesAndIsIntactAgainAfterARestart)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(test::EnterLevel(game, 5));
    ASSERT_TRUE(game.StepUntil([] { return FindDrum() != nullptr; }, 900)) << "the level shows its drum";
    game::TargetableEntity* drum = FindDrum();
    EXPECT_NE(drum->GetEntity(), nullptr) << "shown by the level's entity component";
    EXPECT_FALSE(BrokenShown(*drum));

    drum->TakeBlastDamage(1000.0f);
    game.Step(5);
    EXPECT_TRUE(drum->IsDead());
    EXPECT_TRUE(BrokenShown(*drum));

    test::ChangeLevelState(game, LevelState::ReStart);
    ASSERT_TRUE(game.StepUntil([] { return FindDrum() != nullptr && !FindDrum()->IsDead(); }, 900));
    EXPECT_FALSE(BrokenShown(*FindDrum())) << "the new show is intact";
}

}  // namespace
