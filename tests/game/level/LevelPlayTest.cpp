// Level play on fixture targets: the shot from the fire press to the damage, the bullets, slow
// motion, and the controller's counting, music, corpses and result timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/AnalyticsSessionData.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/HideTargetEntityEventArgs.h"
#include "game/events/PlayerShootEventArgs.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/models/SceneSerializationAreaData.h"
#include "game/targets/SceneTowerTrigger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

using game::KillKind;
using game::LevelControl;
using game::LevelState;
using test::FixtureTarget;

constexpr int kTarget1 = 1;   // a counted man of 100 health
constexpr int kDrum = 5;      // goes at any hit, its blast reaches 8 m
constexpr int kCar = 7;       // 250 health, counted
constexpr int kHostage = 10;  // a man, not counted
constexpr float kGunDamage = 50.0f;

// Level 1 on fixture targets, its first area open for play: the scope opened by a tap on the HUD,
// level state Normal. Shots are fired by taps on the HUD's view.
class LevelPlay : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::RegisterFixtureTypes(m_Game);
        ASSERT_TRUE(test::BootToMenu(m_Game));
        ASSERT_TRUE(test::EnterLevel(m_Game, 1));
        ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::WaitingOpenScope; }, 1200))
            << "state " << game::DataLevel::StateName(Level().GetLevelState());
        ASSERT_TRUE(test::OpenScopeByTap(m_Game));
        ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::Normal; }, 60));
        FixtureTarget::BulletLog().clear();
        m_ShotCounter = game::GameManager::Event()->Subscribe<game::PlayerShootEventArgs>(
            [this](const void*, const game::PlayerShootEventArgs&) { ++m_Shots; });
    }
    void TearDown() override
    {
        if (fw::EventComponent* events = game::GameManager::Event()) events->Unsubscribe(m_ShotCounter);
    }

    static game::DataLevel& Level() { return test::Level(); }
    static game::LevelSession& Session() { return *Level().CurrentLevel(); }
    static game::DataTarget& Targets() { return *game::GetDataManager<game::DataTarget>(); }
    static game::DataPlayer& Player() { return *game::GetDataManager<game::DataPlayer>(); }
    LevelControl& Control() { return *test::LevelProcedure(m_Game).GetLevelControl(); }

    // One more target of the row, at the first target point of the area.
    FixtureTarget& Spawn(int targetId)
    {
        const auto& points = Session().GetCurrentArea()->m_TargetPointDatas;
        const std::size_t before = Targets().DicEntityTarget().size();
        Control().SpawnTarget(targetId, &points.front());
        EXPECT_TRUE(m_Game.StepUntil([&] { return Targets().DicEntityTarget().size() > before; }, 10));
        return *dynamic_cast<FixtureTarget*>(Targets().DicEntityTarget().Entries().back().second);
    }

    // The aim cast meets these colliders at these distances from the player, in this order.
    void AimThrough(const std::vector<std::pair<eng::Collider*, float>>& along)
    {
        const eng::Vec3 from =
            Control().GetPlayerTransform() != nullptr ? Control().GetPlayerTransform()->Position() : eng::Vec3{0.0f};
        std::vector<eng::RaycastHit> hits;
        for (const auto& [collider, distance] : along) {
            eng::RaycastHit hit;
            hit.ColliderRef = collider;
            hit.Point = from + eng::Vec3{0.0f, 0.0f, distance};
            hit.Distance = distance;
            hits.push_back(hit);
        }
        m_Aim = std::move(hits);
    }

    static eng::Collider* Part(FixtureTarget& target, const char* name)
    {
        eng::Transform* part = target.transform().Find(name);
        return part != nullptr ? part->gameObject().GetComponent<eng::Collider>() : nullptr;
    }

    // One tap on the HUD's view with the aim as set, its frame run; the tap comes a good while
    // after the last shot.
    void FireNow()
    {
        m_Game.Step(1, 0.2f);
        // After the scope's own cast of that frame: the tap's fire is handled before the next one.
        Player().SetAimCast(eng::Ray{}, m_Aim);
        test::TapView(m_Game);
    }

    // Frames until every bullet in flight has landed.
    void LetBulletsLand() { m_Game.Step(30); }

    // What the aim cast meets at the next press.
    std::vector<eng::RaycastHit> m_Aim;
    test::FixtureAssets m_Assets;
    test::TestGame m_Game{m_Assets.Options()};
    fw::SubscriptionId m_ShotCounter{};
    int m_Shots = 0;  // shots the level took
};

// The walk of one shot through what the aim cast met, nearest the player first.
TEST_F(LevelPlay, TheShotPassesThroughPeopleAndStopsAtTheFirstOtherTarget)
{
    struct Case {
        const char* name;
        std::vector<int> rows;         // targets, in the order the cast reports them
        std::vector<float> distances;  // of each one's body from the player
        std::vector<float> health;     // after the bullet landed
        std::vector<std::vector<KillKind>> kinds;
        std::vector<int> bulletOrder;  // indices of the targets the bullet reached, in order
        bool clearTarget;
        int doubleKills;
    };
    const Case cases[] = {
        {"three men in a line",
         {kTarget1, kTarget1, kTarget1},
         {30.0f, 10.0f, 20.0f},
         {50.0f, 50.0f, 50.0f},
         {{KillKind::Normal}, {KillKind::DoubleKill}, {KillKind::Normal}},
         {1, 2, 0},
         false,
         1},
        {"a man in front of a drum that goes",
         {kTarget1, kDrum},
         {10.0f, 20.0f},
         {100.0f, 0.0f},
         {{}, {KillKind::Normal}},
         {1},
         true,
         0},
        {"a man in front of a car that stands",
         {kCar, kTarget1},
         {20.0f, 10.0f},
         {200.0f, 50.0f},
         {{KillKind::Normal}, {KillKind::DoubleKill}},
         {1, 0},
         false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FixtureTarget*> targets;
        std::vector<int> ids;  // a hidden target forgets its id
        std::vector<std::pair<eng::Collider*, float>> along;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            targets.push_back(&Spawn(c.rows[i]));
            ids.push_back(targets.back()->EntityId());
            along.emplace_back(Part(*targets.back(), "Body"), c.distances[i]);
        }
        const int doubleKills = Session().DoubleKillCount;
        FixtureTarget::BulletLog().clear();
        AimThrough(along);
        FireNow();
        EXPECT_EQ(Level().IsClearTarget(), c.clearTarget);
        EXPECT_FALSE(Session().IsKillCamShot);
        LetBulletsLand();
        std::vector<int> expectedOrder;
        for (const int index : c.bulletOrder) expectedOrder.push_back(ids[index]);
        EXPECT_EQ(FixtureTarget::BulletLog(), expectedOrder);
        for (std::size_t i = 0; i < targets.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(targets[i]->Health(), c.health[i]);
            if (!targets[i]->IsDead()) {
                std::vector<KillKind> kinds = targets[i]->KillKinds();
                EXPECT_EQ(kinds, c.kinds[i]);
            }
        }
        EXPECT_EQ(Session().DoubleKillCount, doubleKills + c.doubleKills);
    }
}

// A head box earns HeadKill also on a man who survives; colliders off the target layers are not
// targets, and a tower's trigger on any cast layer makes the shot a finishing one.
TEST_F(LevelPlay, HeadHitsSceneryAndTowerTriggers)
{
    FixtureTarget& man = Spawn(kTarget1);
    AimThrough({{Part(man, "Head"), 10.0f}, {Part(man, "Body"), 10.2f}});
    FireNow();
    LetBulletsLand();
    EXPECT_FLOAT_EQ(man.Health(), 50.0f);
    EXPECT_EQ(man.KillKinds(), (std::vector<KillKind>{KillKind::HeadKill}));
    EXPECT_EQ(man.BulletHits(), 1);

    // The same man's body moved to the scenery layer is scenery to the shot.
    FixtureTarget& other = Spawn(kTarget1);
    eng::Collider* body = Part(other, "Body");
    body->gameObject().SetLayer(eng::Layers::kScenery);
    eng::GameObject& trigger = eng::Engine::Current()->CreateGameObject("TowerTrigger");
    trigger.SetLayer(eng::Layers::kHull);
    trigger.SetTag(std::string(eng::Layers::kTagTowerTrigger));
    auto& box = trigger.AddComponent<eng::BoxCollider>();
    trigger.AddComponent<game::SceneTowerTrigger>();
    AimThrough({{body, 10.0f}, {&box, 20.0f}});
    FireNow();
    EXPECT_TRUE(Session().IsFinishingShot);
    LetBulletsLand();
    EXPECT_EQ(other.BulletHits(), 0);
    EXPECT_FLOAT_EQ(other.Health(), 100.0f);

    // The next shot's flags are its own.
    AimThrough({});
    FireNow();
    EXPECT_FALSE(Session().IsFinishingShot);
    EXPECT_FALSE(Level().IsClearTarget());
}

// Presses 0.12 s of real time after a shot are dropped; 0.13 s after, they fire. Outside Normal a
// press only stops the look.
TEST_F(LevelPlay, FirePressesCloserThanTheIntervalAreDropped)
{
    for (const float gap : {0.12f, 0.13f}) {
        SCOPED_TRACE(gap);
        AimThrough({});
        const int bullets = Level().CurLevelBulletCount();
        const int shots = m_Shots;
        m_Game.Step(1, 0.5f);
        Player().SetAimCast(eng::Ray{}, {});
        test::TapView(m_Game);
        // The second tap's frame ends `gap` seconds after the first's.
        m_Game.Step(1, gap - test::TestGame::kFrame);
        Player().SetAimCast(eng::Ray{}, {});
        test::TapView(m_Game);
        m_Game.Step(2);
        const int fired = gap > 0.125f ? 2 : 1;
        EXPECT_EQ(Level().CurLevelBulletCount(), bullets - fired);
        EXPECT_EQ(m_Shots, shots + fired);
    }
    Level().ChangeLevelState(LevelState::OpenShootCam);
    const int bullets = Level().CurLevelBulletCount();
    Control().GetCameraRig()->StartLook();
    // Short of the scope's half second of opening.
    m_Game.Step(1, 0.2f);
    ASSERT_EQ(Level().GetLevelState(), LevelState::OpenShootCam);
    test::TapView(m_Game);
    EXPECT_EQ(Level().CurLevelBulletCount(), bullets);
    EXPECT_FALSE(Control().GetCameraRig()->IsLookInput());
}
// Analytics queues a kill once, at the death: a man the shot passes through and leaves standing
// is in neither queue, and the one it kills is in each once.
TEST_F(LevelPlay, AKillIsQueuedForAnalyticsOnceAndAPiercedSurvivorNotAtAll)
{
    game::AnalyticsSessionData& analytics = game::AnalyticsSessionData::Instance();
    FixtureTarget& survivor = Spawn(kTarget1);
    FixtureTarget& victim = Spawn(kTarget1);
    AimThrough({{Part(victim, "Body"), 20.0f}});
    FireNow();
    LetBulletsLand();
    analytics.ClearLevelKills();
    AimThrough({{Part(survivor, "Body"), 10.0f}, {Part(victim, "Body"), 20.0f}});
    FireNow();
    LetBulletsLand();
    EXPECT_FLOAT_EQ(survivor.Health(), 50.0f);
    ASSERT_TRUE(victim.IsDead());
    const std::vector<game::TargetType> once{victim.GetTargetType()};
    EXPECT_EQ(analytics.LevelKills(), once);
    EXPECT_EQ(analytics.WaveKills(), once);
}

}  // namespace
