// The men and hostages of every scene kind stand on what is under them, headless on the shipped
// content: a level of each kind is played by the scripted player, who watches each area for 10 s
// with the scope open before his first shot there (the men walk their patrols, then run for cover
// once he fires), and at every frame each person on his feet (not riding, not fallen) is looked at
// from his hips straight down to the ground, the props and the hulls. Standing, walking and
// running, his feet are on what the ray meets, within 2 cm: the walk mesh lies a little above the
// real surface, and a man kept to it walks on air.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "game/data/progress/DataManagers.h"
#include "game/models/DataLevel.h"
#include "game/models/DataTarget.h"
#include "game/models/LevelSession.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/RagdollManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Transform.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/ScopePlayer.h"

namespace {

constexpr float kOnTheGround = 0.02f;  // m between the feet and the ground that still counts as standing
constexpr float kLookDown = 3.0f;      // m of ray under the hips
constexpr int kFramesPerLevel = 9000;
constexpr int kWatchFrames = 600;  // 10 s of each area watched before the first shot

// How far one kind of moment kept the feet off the ground, over all its frames.
struct Gap {
    int frames = 0;
    float worst = 0.0f;  // signed: above the ground positive, sunk into it negative
    std::string where;

    void Note(float gap, const std::string& who)
    {
        ++frames;
        if (std::abs(gap) > std::abs(worst)) {
            worst = gap;
            where = who;
        }
    }
};

struct Heights {
    Gap standing;  // standing, looking, kneeling, aiming, firing
    Gap walking;   // moving: a patrol or a run to cover
    int nothingUnder = 0;
    std::string nothingUnderWho;
    std::map<int, eng::Vec3> lastFeet;  // entity id -> feet in the frame before
    int onProps = 0;                    // frames a man stood on a roof, a crate or a hull rather than the land
};

// On his feet: shown, alive, animated, seated on nothing.
bool OnHisFeet(const game::HumanTargetEntity& man)
{
    if (!man.gameObject().ActiveInHierarchy() || man.IsDead() || man.IsRagdoll()) return false;
    const game::RagdollManagerHum* ragdoll = man.GetRagdollManager();
    if (ragdoll != nullptr && ragdoll->State() != game::RagdollState::Animated) return false;
    const eng::Transform* parent = man.transform().Parent();
    return parent == nullptr || parent->gameObject().GetComponentInParent<game::TargetableEntity>() == nullptr;
}

eng::Vec3 Hips(const game::HumanTargetEntity& man)
{
    const game::RagdollManagerHum* ragdoll = man.GetRagdollManager();
    if (ragdoll != nullptr && !ragdoll->RagdollBones().empty() && ragdoll->RagdollBones().front().bone != nullptr)
        return ragdoll->RagdollBones().front().bone->Position();
    return man.transform().Position() + eng::Vec3(0.0f, 0.95f, 0.0f);
}

void Measure(Heights& into, int frame)
{
    const eng::LayerMask under = eng::Layers::MaskOf(eng::Layers::kScenery) |
                                 eng::Layers::MaskOf(eng::Layers::kNoShadow) | eng::Layers::MaskOf(eng::Layers::kHull);
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
        const auto* man = dynamic_cast<const game::HumanTargetEntity*>(target);
        if (man == nullptr || !OnHisFeet(*man)) continue;
        const eng::Vec3 feet = man->transform().Position();
        const std::string who = man->gameObject().Name() + " at frame " + std::to_string(frame) + " (" +
                                std::to_string(feet.x) + ", " + std::to_string(feet.y) + ", " + std::to_string(feet.z) +
                                ")";
        // Moving since the last frame: a patrol or a run, on the walk mesh or along his path.
        const auto last = into.lastFeet.find(id);
        const bool walking =
            last != into.lastFeet.end() && std::hypot(feet.x - last->second.x, feet.z - last->second.z) > 0.002f;
        into.lastFeet[id] = feet;
        const auto hit = man->gameObject().engine().Physics().CastRay({Hips(*man), eng::Vec3(0.0f, -1.0f, 0.0f)},
                                                                      kLookDown, under, eng::Triggers::Ignore);
        if (!hit) {
            if (into.nothingUnder++ == 0) into.nothingUnderWho = who;
            continue;
        }
        (walking ? into.walking : into.standing).Note(feet.y - hit->Point.y, who);
        const eng::Collider* on = hit->GetCollider();
        if (on != nullptr && on->gameObject().Layer() != eng::Layers::kNoShadow) ++into.onProps;
    }
}

class MenOnTheGround : public ::testing::TestWithParam<int> {};

TEST_P(MenOnTheGround, StandingAndWalkingTheirFeetAreOnTheGround)
{
    const int levelId = GetParam();
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(test::EnterLevel(game, levelId));
    test::ScopePlayer player(game);
    Heights heights;
    int frame = 0;
    int watched = -1;  // the last area whose men were watched on their patrols before a shot
    const auto watchNow = [&] {
        const game::LevelSession* session = test::Level().CurrentLevel();
        return test::Level().GetLevelState() == game::LevelState::Normal && test::Level().IsOpenScope() &&
               session != nullptr && session->AreaIndex() != watched;
    };
    test::ScopePlayer::Report report;
    for (int round = 0; round < 8 && !report.result; ++round) {
        report = player.Play(kFramesPerLevel, [&] {
            Measure(heights, frame++);
            return watchNow();
        });
        if (!watchNow()) break;
        // The scope open, nobody shot yet: the men walk their patrols.
        watched = test::Level().CurrentLevel()->AreaIndex();
        for (int i = 0; i < kWatchFrames; ++i, ++frame) {
            game.Step();
            Measure(heights, frame);
        }
    }
    std::printf(
        "level %d: standing %d frames, worst %+.3f m; walking %d frames, worst %+.3f m; on props %d; "
        "nothing under %d; %d kills\n",
        levelId, heights.standing.frames, heights.standing.worst, heights.walking.frames, heights.walking.worst,
        heights.onProps, heights.nothingUnder, player.Kills());
    EXPECT_TRUE(report.result.has_value()) << report.Describe();
    EXPECT_GT(heights.walking.frames, 0) << "somebody walks or runs in the level";
    EXPECT_LE(std::abs(heights.standing.worst), kOnTheGround) << heights.standing.where;
    EXPECT_LE(std::abs(heights.walking.worst), kOnTheGround) << heights.walking.where;
    EXPECT_EQ(heights.nothingUnder, 0) << "nothing under " << heights.nothingUnderWho;
}

// Of each of the eight scene kinds, its first level where men walk a patrol on the walk mesh.
INSTANTIATE_TEST_SUITE_P(EachSceneKind, MenOnTheGround, ::testing::Values(10, 13, 23, 31, 41, 52, 63, 72),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
