// The targets of a real level on the shipped content, headless through the harness: a shot man
// falls as a ragdoll and bleeds, his blood goes by itself and is reused for the next, the dead are
// given back as animated bodies, a man thrown down gets up again, a pause freezes the men and the
// effects, and two rounds of the level leave nothing shown and every pool where it was.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "game/core/EventSubscriber.h"
#include "game/level/LevelControl.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/BodyPart.h"
#include "game/targets/ChildEntityTracker.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/RagdollManager.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/entity/EntityGroup.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

using game::LevelState;

constexpr const char* kBlood = "Effects/Blood";

class TargetsInPlay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::BootToMenu(game)); }

    fw::EntityComponent& Entities() { return *game.App().Framework().Get<fw::EntityComponent>(); }
    game::LevelControl& Control() { return *test::LevelProcedure(game).GetLevelControl(); }
    bool Shown(int id) { return Entities().HasEntity(id); }

    // Into the level, up to the hide point, and the scope open.
    void PlayToTheScope(int level)
    {
        ASSERT_TRUE(test::EnterLevel(game, level));
        ASSERT_TRUE(
            game.StepUntil([] { return test::Level().GetLevelState() == LevelState::WaitingOpenScope; }, 20000));
        ASSERT_TRUE(test::OpenScopeByTap(game));
        ASSERT_TRUE(game.StepUntil([] { return test::Level().GetLevelState() == LevelState::Normal; }, 300));
    }

    static game::TerroristTarget* LiveMan()
    {
        for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
            auto* man = dynamic_cast<game::TerroristTarget*>(target);
            const game::TargetInfo* info = man != nullptr ? man->GetTargetInfo() : nullptr;
            if (info != nullptr && info->IsPassTarget() && !man->IsDead()) return man;
        }
        return nullptr;
    }

    // The crosshair rests on one of his body parts and a tap on the view fires; the bullet
    // lands in the frames after. False when it did not reach him.
    bool ShootOnce(game::TargetableEntity& target, game::BodyPart part)
    {
        eng::RaycastHit hit;
        for (eng::Collider* collider : target.gameObject().GetComponentsInChildren<eng::Collider>()) {
            const auto* script = collider->gameObject().GetComponent<game::BodyColliderScript>();
            if (script == nullptr || script->bodyPart != part) continue;
            hit.ColliderRef = collider;
            hit.Point = collider->gameObject().transform().Position();
            break;
        }
        if (hit.GetCollider() == nullptr) return false;
        const float health = target.Health();
        game.Step(1, 0.2f);  // past the shot interval
        game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {hit});
        test::TapView(game);
        return game.StepUntil([&] { return target.Health() < health; }, 120);
    }
    // Head shots until he is down.
    void Kill(game::TargetableEntity& target)
    {
        for (int shot = 0; shot < 3 && !target.IsDead(); ++shot) ShootOnce(target, game::BodyPart::Head);
        ASSERT_TRUE(target.IsDead()) << "the bullets reached him";
    }

    // The shown entities of the asset whose logic is an auto-hiding effect.
    std::vector<fw::Entity*> ShownEffects(const std::string& asset)
    {
        std::vector<fw::Entity*> out;
        for (fw::Entity* entity : Entities().GetAllLoadedEntities())
            if (entity->EntityAssetName().find(asset) != std::string::npos &&
                entity->LogicAs<game::AutoHideParticleEntity>() != nullptr)
                out.push_back(entity);
        return out;
    }

    // One frame in the level as the player plays it: a tap opens the scope when the level waits
    // for it.
    void PlayFrame()
    {
        if (!test::OpenScopeByTap(game)) game.Step();
    }

    test::TestGame game;
};

TEST_F(TargetsInPlay, AShotManFallsAndBleedsHisBloodGoesAndIsReusedAndHisBodyComesBackAnimated)
{
    ASSERT_NO_FATAL_FAILURE(PlayToTheScope(1));
    game::TerroristTarget* first = LiveMan();
    ASSERT_NE(first, nullptr);
    const int firstId = first->EntityId();
    game::RagdollManagerHum* ragdoll = first->GetRagdollManager();
    ASSERT_NE(ragdoll, nullptr);
    const game::RagdollBone* headBone = ragdoll->GetBone(static_cast<int>(game::BodyPart::Head));
    ASSERT_NE(headBone, nullptr);
    eng::Transform* head = headBone->bone;
    ASSERT_NE(head, nullptr);
    const float standing = head->Position().y;
    EXPECT_EQ(ragdoll->State(), game::RagdollState::Animated);

    // A body shot wounds him: he bleeds and stays on his feet, under animation.
    ASSERT_TRUE(ShootOnce(*first, game::BodyPart::Spine));
    EXPECT_FALSE(first->IsDead());
    ASSERT_TRUE(game.StepUntil([&] { return !ShownEffects(kBlood).empty(); }, 120)) << "he bleeds";
    fw::Entity* blood = ShownEffects(kBlood).front();
    const int bloodId = blood->Id();
    eng::GameObject* bloodObject = blood->Handle();
    const eng::ParticleEffect* particle = blood->LogicAs<game::AutoHideParticleEntity>()->Particle();
    ASSERT_NE(particle, nullptr);
    EXPECT_TRUE(particle->IsPlaying());
    EXPECT_EQ(ragdoll->State(), game::RagdollState::Animated);
    EXPECT_FALSE(ragdoll->PhysicsActive());
    // Slow motion may follow a hit; the blood's end comes in its own time.
    ASSERT_TRUE(game.StepUntil([&] { return !Shown(bloodId); }, 900)) << "the blood hides by itself";
    EXPECT_FALSE(bloodObject->ActiveInHierarchy()) << "parked in its group";

    // The head shot kills him: he falls as a ragdoll, and his blood is the parked one again.
    ASSERT_NO_FATAL_FAILURE(Kill(*first));
    game.Step(2);
    EXPECT_EQ(ragdoll->State(), game::RagdollState::Ragdoll);
    EXPECT_TRUE(ragdoll->PhysicsActive());
    EXPECT_TRUE(ragdoll->IsFallen());
    ASSERT_FALSE(ShownEffects(kBlood).empty());
    EXPECT_EQ(ShownEffects(kBlood).front()->Handle(), bloodObject) << "reused from the group";
    EXPECT_NE(ShownEffects(kBlood).front()->Id(), bloodId) << "under a new serial id";
    ASSERT_TRUE(game.StepUntil([&] { return ShownEffects(kBlood).empty(); }, 900));
    EXPECT_TRUE(game.StepUntil([&] { return head->Position().y < standing - 0.5f; }, 900)) << "the body lies";
    // In one piece: every bone still within reach of the hips.
    const eng::Vec3 hips = ragdoll->RagdollBones().front().bone->Position();
    for (const game::RagdollBone& bone : ragdoll->RagdollBones())
        EXPECT_LT(glm::distance(bone.bone->Position(), hips), 1.2f) << bone.bone->gameObject().Name();
    EXPECT_TRUE(Shown(firstId)) << "the dead stay until the next area or the end";

    // Play on: the first body is given back at the next area or after the end.
    int kills = 1;
    for (int frame = 0; frame < 20000 && Shown(firstId); ++frame) {
        if (test::Level().GetLevelState() == LevelState::Normal) {
            if (game::TerroristTarget* next = LiveMan()) {
                ASSERT_NO_FATAL_FAILURE(Kill(*next));
                ++kills;
                continue;
            }
        }
        PlayFrame();
    }
    EXPECT_GE(kills, 2) << "level 1 has two men";
    ASSERT_FALSE(Shown(firstId)) << "the first body was given back";
    EXPECT_EQ(ragdoll->State(), game::RagdollState::Animated);
    EXPECT_FALSE(ragdoll->PhysicsActive());
    EXPECT_FALSE(ragdoll->IsFallen());
    EXPECT_TRUE(first->BodyAnimator()->Enabled()) << "under animation for his next show";
}

TEST_F(TargetsInPlay, APauseFreezesTheMenAndTheBloodAndResumeGoesOnFromThere)
{
    ASSERT_NO_FATAL_FAILURE(PlayToTheScope(1));
    game::TerroristTarget* shot = LiveMan();
    ASSERT_NE(shot, nullptr);
    ASSERT_NO_FATAL_FAILURE(Kill(*shot));
    ASSERT_TRUE(game.StepUntil([&] { return !ShownEffects(kBlood).empty(); }, 120));
    fw::Entity* blood = ShownEffects(kBlood).front();
    const int bloodId = blood->Id();
    const eng::ParticleEffect* particle = blood->LogicAs<game::AutoHideParticleEntity>()->Particle();
    game::TerroristTarget* living = LiveMan();
    ASSERT_NE(living, nullptr) << "level 1 has a second man";

    test::ChangeLevelState(game, LevelState::Pause);
    const float frozenAt = particle->PlaybackTime();
    const eng::Vec3 standing = living->transform().Position();
    game.Step(180);
    EXPECT_TRUE(Shown(bloodId)) << "no effect hides while the level is paused";
    EXPECT_FALSE(particle->IsPlaying());
    EXPECT_FLOAT_EQ(particle->PlaybackTime(), frozenAt);
    EXPECT_TRUE(living->IsPaused());
    EXPECT_EQ(living->BodyAnimator()->Speed(), 0.0f);
    EXPECT_EQ(living->transform().Position(), standing);

    test::ChangeLevelState(game, LevelState::Normal);
    EXPECT_FALSE(living->IsPaused());
    EXPECT_EQ(living->BodyAnimator()->Speed(), 1.0f);
    if (Shown(bloodId)) {
        game.Step(2);
        EXPECT_GT(particle->PlaybackTime(), frozenAt) << "it goes on from where it stood";
        EXPECT_LT(particle->PlaybackTime(), frozenAt + 0.5f) << "not from the time away";
    }
    EXPECT_TRUE(game.StepUntil([&] { return !Shown(bloodId); }, 900)) << "and hides in its time";
}

// A living man thrown down on the level's own ground lies there, blends back onto it and gets up
// by his clip, standing where he lay.
TEST_F(TargetsInPlay, AManThrownDownOnTheLevelGroundBlendsBackAndGetsUp)
{
    ASSERT_NO_FATAL_FAILURE(PlayToTheScope(1));
    game::TerroristTarget* man = LiveMan();
    ASSERT_NE(man, nullptr);
    game::RagdollManagerHum* ragdoll = man->GetRagdollManager();
    ASSERT_NE(ragdoll, nullptr);
    const float ground = man->transform().Position().y;
    ragdoll->StartRagdollByParts({game::BodyPart::Head, game::BodyPart::Chest}, man->transform().Forward() * 6.0f,
                                 std::nullopt, true);
    game.Step(120);
    ASSERT_EQ(ragdoll->State(), game::RagdollState::Ragdoll);
    const eng::Vec3 lying = ragdoll->RootBone()->Position();
    EXPECT_LT(lying.y, ground + 0.6f) << "he lies on the ground";

    ragdoll->BlendToAnimation();
    ASSERT_TRUE(game.StepUntil([&] { return ragdoll->State() == game::RagdollState::GettingUpAnim; }, 60));
    EXPECT_EQ(man->BodyAnimator()->CurrentState().Name, "GetUpFront") << "face down, the clip from his face";
    EXPECT_NEAR(man->transform().Position().y, ground, 0.1f) << "set on the ground under him";
    ASSERT_TRUE(game.StepUntil([&] { return ragdoll->State() == game::RagdollState::Animated; }, 300));
    EXPECT_FALSE(ragdoll->IsFallen());
    EXPECT_FALSE(ragdoll->PhysicsActive());
    EXPECT_LT(glm::distance(eng::Vec3(man->transform().Position().x, 0.0f, man->transform().Position().z),
                            eng::Vec3(lying.x, 0.0f, lying.z)),
              0.5f)
        << "standing where he lay";
}

// Play a level, leave it, play it again and leave: each time nothing of it stays shown or loading,
// the target registry is empty and the show data, trackers and subscribers are given back.
TEST_F(TargetsInPlay, TwoRoundsOfALevelLeaveNothingShownAndEveryPoolWhereItWas)
{
    const auto inUse = [] {
        std::map<std::string, std::size_t> counts;
        const std::vector<std::type_index> kinds{
            typeid(game::EntityShowData),      typeid(game::EffectEntityData),   typeid(game::FollowEntityData),
            typeid(game::TargetEntityData),    typeid(game::TargetBulletData),   typeid(game::PathEntityData),
            typeid(game::BattleGunEntityData), typeid(game::ChildEntityTracker), typeid(game::EventSubscriber)};
        for (const std::type_index kind : kinds) {
            const fw::ReferencePoolInfo info = fw::ReferencePool::GetInfo(kind);
            counts[info.TypeName.empty() ? kind.name() : info.TypeName] = info.UsingCount;
        }
        return counts;
    };
    const auto before = inUse();
    const std::vector<fw::Entity*> menuEntities = Entities().GetAllLoadedEntities();
    std::map<std::string, int> parked;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(PlayToTheScope(1));
        game::TerroristTarget* man = LiveMan();
        ASSERT_NE(man, nullptr);
        ASSERT_NO_FATAL_FAILURE(Kill(*man));
        // The men shoot back, bleed and fall for a while.
        for (int frame = 0; frame < 240; ++frame) PlayFrame();
        EXPECT_GT(Control().EntityTracker()->GetAllEntities().size(), 1u);

        test::ChangeLevelState(game, LevelState::Exit);
        game.Step(30);
        ASSERT_TRUE(test::InProcedure<game::ProcedureMenu>(game));
        EXPECT_EQ(Entities().GetAllLoadedEntities(), menuEntities) << "only the menu's own";
        EXPECT_TRUE(Entities().GetAllLoadingEntityIds().empty());
        EXPECT_TRUE(game::GetDataManager<game::DataTarget>()->DicEntityTarget().empty());
        for (fw::EntityGroup* group : Entities().GetAllEntityGroups()) {
            if (eng::GameObject* root = group->Root()) {
                for (eng::Transform* child : root->transform().Children())
                    EXPECT_FALSE(child->gameObject().ActiveSelf())
                        << group->Name() << " keeps " << child->gameObject().Name() << " in the scene";
            }
        }
        EXPECT_EQ(inUse(), before);
        // The second round shows the first round's instances again: no group grows.
        for (fw::EntityGroup* group : Entities().GetAllEntityGroups()) {
            if (round == 1)
                parked[group->Name()] = group->InstanceCount();
            else
                EXPECT_EQ(group->InstanceCount(), parked[group->Name()]) << group->Name();
        }
    }
}

}  // namespace
