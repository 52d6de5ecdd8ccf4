// Level play on fixture targets, beyond one shot's walk: the last bullet, slow motion, the
// bullets themselves, and the controller's counting, music, corpses and result timing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <glm/geometric.hpp>

#include "game/core/GameManager.h"
#include "game/data/tables/MusicId.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/UIExtension.h"
#include "game/data/tables/DRHitObs.h"
#include "game/data/progress/GunInfo.h"
#include "game/level/BulletEntity.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/targets/TargetBulletEntity.h"
#include "game/models/DataLevel.h"
#include "game/models/DataEntity.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/models/SceneSerializationAreaData.h"
#include "game/services/InterstitialScheduler.h"
#include "game/services/RemoteSwitches.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "platform/engine/physics/Collider.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/EntityTypeId.h"
#include "game/models/ObstacleKind.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

using game::LevelControl;
using game::LevelState;
using test::FixtureTarget;

constexpr int kTarget1 = 1;   // a counted man of 100 health
constexpr int kTarget2 = 2;   // a counted man of 150 health
constexpr int kHostage = 10;  // a man, not counted

class LevelFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::RegisterFixtureTypes(m_Game);
        ASSERT_TRUE(test::BootToMenu(m_Game));
        // Level 3: two areas, so the first is not the last.
        ASSERT_TRUE(test::EnterLevel(m_Game, 3));
        ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::WaitingOpenScope; }, 600));
        ASSERT_FALSE(Session().IsLastArea());
        ASSERT_TRUE(test::OpenScopeByTap(m_Game));
        ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::Normal; }, 60));
    }

    static game::DataLevel& Level() { return test::Level(); }
    static game::LevelSession& Session() { return *Level().CurrentLevel(); }
    static game::DataTarget& Targets() { return *game::GetDataManager<game::DataTarget>(); }
    static game::DataPlayer& Player() { return *game::GetDataManager<game::DataPlayer>(); }
    static fw::BaseComponent& Base() { return *game::GameManager::Base(); }
    LevelControl& Control() { return *test::LevelProcedure(m_Game).GetLevelControl(); }

    FixtureTarget& Spawn(int targetId)
    {
        const auto& points = Session().GetCurrentArea()->m_TargetPointDatas;
        const std::size_t before = Targets().DicEntityTarget().size();
        Control().SpawnTarget(targetId, &points.front());
        EXPECT_TRUE(m_Game.StepUntil([&] { return Targets().DicEntityTarget().size() > before; }, 10));
        return *dynamic_cast<FixtureTarget*>(Targets().DicEntityTarget().Entries().back().second);
    }

    // The aim rests on the target's body (or on nothing).
    void AimAt(FixtureTarget* target)
    {
        std::vector<eng::RaycastHit> hits;
        if (target != nullptr) {
            eng::RaycastHit hit;
            hit.ColliderRef = target->transform().Find("Body")->gameObject().GetComponent<eng::Collider>();
            hit.Point = target->transform().Position() + eng::Vec3{0.0f, 0.8f, 0.0f};
            hits.push_back(hit);
        }
        m_Aim = std::move(hits);
    }

    void FireNow()
    {
        m_Game.Step(1, 0.2f);
        // After the scope's own cast of that frame: the tap's fire is handled before the next one.
        Player().SetAimCast(eng::Ray{}, m_Aim);
        test::TapView(m_Game);
    }

    // Leaves this many bullets.
    void KeepBullets(int left)
    {
        while (Level().CurLevelBulletCount() > left) Level().RecudeBullet();
    }

    // Only these targets are left to the area's count.
    void CountedLeft(int left) { Session().AreaPassKillCount = Session().AreaPassTargetCount - left; }

    // What the aim cast meets at the next press.
    std::vector<eng::RaycastHit> m_Aim;
    test::FixtureAssets m_Assets;
    test::TestGame m_Game{m_Assets.Options()};
};

// The last bullet: a miss fails at once, before the bullet lands; into a man who lives, once the
// hit is applied (the level waited forever before).
TEST_F(LevelFlow, TheLastBulletFailsTheLevelAsSoonAsItCanNoLongerWin)
{
    KeepBullets(1);
    FixtureTarget& man = Spawn(kTarget2);
    AimAt(&man);
    FireNow();
    EXPECT_EQ(Level().GetLevelState(), LevelState::Normal) << "the bullet is still in flight";
    ASSERT_TRUE(m_Game.StepUntil([&] { return man.BulletHits() == 1; }, 30));
    EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover);
    EXPECT_FALSE(man.IsDead());
}

TEST_F(LevelFlow, ALastBulletThatMissesFailsBeforeItLands)
{
    KeepBullets(1);
    AimAt(nullptr);
    FireNow();
    EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover);
}

// Slow motion after the hit on the single counted target left of an area that allows it: 0.1 at
// the hit, a linear climb on real time, exactly 1 and the default physics step after 1 s.
TEST_F(LevelFlow, SlowMotionFollowsTheLastCountedTargetOfAnAreaAndEndsAtExactlyOne)
{
    FixtureTarget& man = Spawn(kTarget1);
    CountedLeft(1);
    AimAt(&man);
    FireNow();
    ASSERT_TRUE(m_Game.StepUntil([&] { return man.BulletHits() == 1; }, 30));
    ASSERT_TRUE(Control().IsSlowMotion());
    EXPECT_FLOAT_EQ(Base().GameSpeed(), 0.1f);
    EXPECT_FLOAT_EQ(Base().FixedDeltaTime(), Base().DefaultFixdeltaTime() * 0.1f);
    m_Game.Step(27);  // 0.45 s of real time
    EXPECT_NEAR(Base().GameSpeed(), 0.1f + 0.45f, 0.02f);
    m_Game.Step(33);  // 1.0 s
    m_Game.Step(2);
    EXPECT_FALSE(Control().IsSlowMotion());
    EXPECT_EQ(Base().GameSpeed(), 1.0f);
    EXPECT_EQ(Base().FixedDeltaTime(), Base().DefaultFixdeltaTime());
}

TEST_F(LevelFlow, NoSlowMotionWithTwoCountedTargetsLeftOrARowThatRefusesIt)
{
    struct Case {
        const char* name;
        int row;
        int countedLeft;
    };
    // The hostage's row refuses slow time.
    for (const Case& c : {Case{"two left", kTarget1, 2}, Case{"a row that refuses", 10, 1}}) {
        SCOPED_TRACE(c.name);
        FixtureTarget& target = Spawn(c.row);
        CountedLeft(c.countedLeft);
        AimAt(&target);
        FireNow();
        ASSERT_TRUE(m_Game.StepUntil([&] { return target.BulletHits() == 1; }, 30));
        EXPECT_FALSE(Control().IsSlowMotion());
        EXPECT_EQ(Base().GameSpeed(), 1.0f);
    }
}

// A shot finishes the area when the counted targets it pierces are every counted target left and
// each of them dies of it; a man who is not counted, in the line, changes nothing.
TEST_F(LevelFlow, AShotFinishesWhenEveryCountedTargetLeftIsInItsLineAndDiesOfIt)
{
    const float damage = Player().CurUseGun()->GetAttackValue();
    ASSERT_GT(damage, 0.0f);
    const float dies = damage;
    const float lives = damage * 2.0f;
    struct Case {
        const char* name;
        std::vector<int> rows;  // in the line, nearest first
        std::vector<float> health;
        int countedLeft;
        bool finishing;
    };
    const Case cases[] = {
        {"both men left, each dies", {kTarget1, kTarget1}, {dies, dies}, 2, true},
        {"one man of the two left", {kTarget1}, {dies}, 2, false},
        {"the man left lives", {kTarget1}, {lives}, 1, false},
        {"of the two left one lives", {kTarget1, kTarget1}, {dies, lives}, 2, false},
        {"a hostage before the man left", {kHostage, kTarget1}, {dies, dies}, 1, true},
        {"a hostage who would live before the man left", {kHostage, kTarget1}, {lives, dies}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FixtureTarget*> line;
        std::vector<eng::RaycastHit> hits;
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            line.push_back(&Spawn(c.rows[i]));
            line.back()->SetHealth(c.health[i]);
            eng::RaycastHit hit;
            hit.ColliderRef = line.back()->transform().Find("Body")->gameObject().GetComponent<eng::Collider>();
            hit.Point = Control().GetPlayerTransform()->Position() + eng::Vec3{0.0f, 0.0f, 10.0f * (i + 1.0f)};
            hit.Distance = 10.0f * (i + 1.0f);
            hits.push_back(hit);
        }
        CountedLeft(c.countedLeft);
        m_Aim = hits;
        FireNow();
        EXPECT_EQ(Session().IsFinishingShot, c.finishing);
        // Nobody falls: the next case finds the area as this one did.
        for (FixtureTarget* target : line) target->SetHealth(1.0e6f);
        m_Game.Step(30);
        ASSERT_EQ(Level().GetLevelState(), LevelState::Normal);
    }
}

// Leaving the level ends slow motion.
TEST_F(LevelFlow, TheExitEndsSlowMotion)
{
    FixtureTarget& man = Spawn(kTarget1);
    CountedLeft(1);
    AimAt(&man);
    FireNow();
    ASSERT_TRUE(m_Game.StepUntil([&] { return Control().IsSlowMotion(); }, 30));
    test::ChangeLevelState(m_Game, LevelState::Exit);
    m_Game.Step(2);
    EXPECT_EQ(Base().GameSpeed(), 1.0f);
    EXPECT_EQ(Base().FixedDeltaTime(), Base().DefaultFixdeltaTime());
}

// Music by the share of the level's counted targets down, on every counted kill: low below 30 %,
// medium below 60 %, high from there (2, 3 and 6 kills of 10 turn it); a kill that is not counted
// changes nothing; a pause stops the music and a resume plays the chosen one again.
TEST_F(LevelFlow, TheBattleMusicRisesWithTheShareOfCountedTargetsDown)
{
    EXPECT_EQ(Control().BattleMusic(), game::MusicId::None);
    FixtureTarget& hostage = Spawn(10);
    AimAt(&hostage);
    FireNow();
    ASSERT_TRUE(m_Game.StepUntil([&] { return hostage.BulletHits() == 1; }, 30));
    m_Game.Step(3);
    EXPECT_EQ(Control().BattleMusic(), game::MusicId::None);
    EXPECT_EQ(Session().KillCount(), 0);

    const int total = Session().LevelPassTargetCount();
    ASSERT_GT(total, 0);
    CountedLeft(100);  // the area stays open however many fall
    const auto killTo = [&](int kills) {
        FixtureTarget& man = Spawn(kTarget1);
        man.TakeBulletDamage(1000.0f, eng::RaycastHit{});
        m_Game.Step(3);
        EXPECT_EQ(Session().KillCount(), kills);
    };
    // The bands by kills of ten, at their edges, as a session reckons its share.
    struct Band {
        int kills;
        game::MusicId music;
    };
    for (const Band& band : {Band{0, game::MusicId::bgm_sniper_low}, Band{2, game::MusicId::bgm_sniper_low},
                             Band{3, game::MusicId::bgm_sniper_med}, Band{5, game::MusicId::bgm_sniper_med},
                             Band{6, game::MusicId::bgm_sniper_high}, Band{10, game::MusicId::bgm_sniper_high}}) {
        EXPECT_EQ(LevelControl::BattleMusicFor(static_cast<float>(band.kills) / 10.0f), band.music) << band.kills;
    }
    // In play every counted kill picks the band of the level's share.
    for (int kills = 1; kills <= total; ++kills) {
        killTo(kills);
        EXPECT_EQ(Control().BattleMusic(), LevelControl::BattleMusicFor(Session().GetKillRatio())) << kills;
    }
    EXPECT_EQ(Control().BattleMusic(), game::MusicId::bgm_sniper_high);

    fw::SoundComponent& sound = *game::GameManager::Sound();
    ASSERT_TRUE(game::SoundExtension::CurrentMusicSerialId().has_value());
    Level().LevelPause();
    m_Game.Step();
    const auto paused = game::SoundExtension::CurrentMusicSerialId();
    EXPECT_FALSE(paused && sound.IsPlayingSound(*paused)) << "no music in the pause";
    Level().LevelResume();
    m_Game.Step();
    const auto resumed = game::SoundExtension::CurrentMusicSerialId();
    ASSERT_TRUE(resumed.has_value());
    EXPECT_TRUE(sound.IsPlayingSound(*resumed));
    EXPECT_EQ(Control().BattleMusic(), game::MusicId::bgm_sniper_high);
}

// The result form: 1.0 + 0.2 s of game time after the game over of a failure, 1.8 + 0.2 s after a
// success; the timers stop while paused.
TEST_F(LevelFlow, TheResultFormOpensAfterTheResultsDelayOnGameTime)
{
    KeepBullets(1);
    AimAt(nullptr);
    FireNow();
    ASSERT_EQ(Level().GetLevelState(), LevelState::Gameover);
    // The game-over step runs on the procedure's next update.
    m_Game.Step();
    const int frames =
        static_cast<int>((LevelControl::FAIL_RESULT_DELAY + LevelControl::RESULT_FORM_DELAY) / test::TestGame::kFrame);
    m_Game.Step(frames - 3);
    EXPECT_EQ(Level().GameType(), game::LevelResult::None);
    m_Game.Step(6);
    EXPECT_EQ(Level().GameType(), game::LevelResult::Fail);
}

// The last counted target of an area falling after the game over prepares no next area behind the
// result: the level stays over, in its area, and nothing is asked of the level model.
TEST_F(LevelFlow, AnAreaClearedAfterTheGameOverPreparesNothing)
{
    // Over with bullets left, as after a hostage's death.
    test::ChangeLevelState(m_Game, LevelState::Gameover);
    ASSERT_GT(Level().CurLevelBulletCount(), 1);
    const int area = Session().AreaIndex();
    game::TargetableEntity* man = nullptr;
    for (const auto& [id, target] : Targets().DicEntityTarget()) {
        if (target != nullptr && !target->IsDead() && target->GetTargetInfo()->IsPassTarget()) man = target;
    }
    ASSERT_NE(man, nullptr);
    CountedLeft(1);
    man->TakeBulletDamage(1000.0f, eng::RaycastHit{});
    m_Game.Step(5);
    EXPECT_EQ(Session().AreaPassKillCount, Session().AreaPassTargetCount);
    EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover);
    EXPECT_EQ(Session().AreaIndex(), area);
    EXPECT_EQ(m_Game.Log().Count(fw::LogLevel::Error, "ProcessingArea"), 0u);
}

// A success waits longer, 1.8 + 0.2 s of game time, and while the game stands (speed 0) so do its
// timers.
TEST_F(LevelFlow, TheResultFormOfASuccessOpensLaterAndWaitsWhileTheGameStands)
{
    Level().GameSuccess();
    ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::Gameover; }, 10));
    m_Game.Step();
    const int frames =
        static_cast<int>((LevelControl::RESULT_DELAY + LevelControl::RESULT_FORM_DELAY) / test::TestGame::kFrame);
    m_Game.Step(frames / 2);
    Base().SetGameSpeed(0.0f);
    m_Game.Step(frames);
    EXPECT_EQ(Level().GameType(), game::LevelResult::None);
    Base().SetGameSpeed(1.0f);
    m_Game.Step(frames - frames / 2 - 3);
    EXPECT_EQ(Level().GameType(), game::LevelResult::None);
    m_Game.Step(6);
    EXPECT_EQ(Level().GameType(), game::LevelResult::Success);
}

// At the end of the game-over delay the level asks the interstitial pacing when its switch reads 1,
// before the result form opens; with the switch off it does not ask. (The pacing's own decisions
// are the services' tests.)
TEST_F(LevelFlow, TheLevelEndAsksForAnInterstitialWhenItsSwitchIsOn)
{
    auto& scheduler = game::InterstitialScheduler::Instance();
    auto& switches = game::RemoteSwitches::Instance();
    std::string levelSwitch = "1";
    switches.SetConfigLookup([&](std::string_view key, std::string_view fallback) {
        return key == game::RemoteSwitches::LEVEL_CONFIG_KEY ? levelSwitch : std::string(fallback);
    });
    struct Restore {
        ~Restore()
        {
            game::RemoteSwitches::Instance().SetConfigLookup({});
            game::InterstitialScheduler::Instance().Reset();
        }
    } restore;
    scheduler.Reset();

    KeepBullets(1);
    AimAt(nullptr);
    FireNow();
    ASSERT_EQ(Level().GetLevelState(), LevelState::Gameover);
    m_Game.Step();
    const auto frames = [](float seconds) { return static_cast<int>(seconds / test::TestGame::kFrame); };
    m_Game.Step(frames(LevelControl::FAIL_RESULT_DELAY) - 2);
    EXPECT_EQ(scheduler.LevelEndCount(), 0);
    m_Game.Step(4);
    EXPECT_EQ(scheduler.LevelEndCount(), 1);
    EXPECT_EQ(Level().GameType(), game::LevelResult::None);  // the result form is still to come

    for (const char* value : {"1", "0"}) {
        scheduler.Reset();
        levelSwitch = value;
        Control().TryShowInterstitial();
        EXPECT_EQ(scheduler.LevelEndCount(), std::string(value) == "1" ? 1 : 0) << "switch " << value;
    }
}

// The enemy bullet: 500 m/s toward a point 30 m away arrives after 0.06 s of game time and runs its
// action once; toward 1200 m it asks to be hidden after 2 s, about 1000 m out, its action never
// run; outside Normal it stands still.
TEST_F(LevelFlow, TheEnemyBulletFliesOnGameTimeOnlyInNormal)
{
    for (const float distance : {30.0f, 1200.0f}) {
        SCOPED_TRACE(distance);
        auto arrivals = std::make_shared<int>(0);
        auto hides = std::make_shared<int>(0);
        fw::EventComponent& events = *game::GameManager::Event();
        game::TargetBulletEntity* bullet = nullptr;
        int bulletId = 0;
        const auto subscription = events.Subscribe<game::HideEntityInLevelEventArgs>(
            [hides, &bulletId](const void*, const game::HideEntityInLevelEventArgs& e) {
                if (bulletId != 0 && e.EntityId() == bulletId) ++*hides;
            });
        std::shared_ptr<game::EntityShowData> data = game::TargetBulletData::Create(
            0, eng::Vec3{0.0f, 1.0f, 0.0f}, eng::Quat{1.0f, 0.0f, 0.0f, 0.0f}, eng::Vec3{0.0f, 1.0f, distance}, 500.0f,
            2.0f, true, [arrivals] { ++*arrivals; });
        Control().ShowEntity(
            20002, std::type_index(typeid(game::TargetBulletEntity)),
            [&bullet, &bulletId](fw::Entity& e) {
                bullet = e.LogicAs<game::TargetBulletEntity>();
                bulletId = e.Id();
            },
            data);
        ASSERT_TRUE(m_Game.StepUntil([&] { return bullet != nullptr; }, 10));
        // Outside Normal nothing moves.
        Level().ChangeLevelState(LevelState::OpenShootCam);
        const float flown = bullet->FlightTime;
        const eng::Vec3 at = bullet->transform().Position();
        m_Game.Step(1, 0.05f);
        EXPECT_FLOAT_EQ(bullet->FlightTime, flown);
        EXPECT_EQ(bullet->transform().Position(), at);
        Level().ChangeLevelState(LevelState::Normal);
        float flight = flown;
        while (*arrivals == 0 && !bullet->HasArrived && flight < 1.99f) {
            m_Game.Step(1, 0.01f);
            flight = bullet->FlightTime;
        }
        if (distance < 100.0f) {
            EXPECT_EQ(*arrivals, 1);
            EXPECT_NEAR(bullet->FlightTime, 0.06f, 0.011f);
        } else {
            m_Game.Step(3, 0.01f);
            EXPECT_EQ(*arrivals, 0);
            EXPECT_NEAR(bullet->transform().Position().z, 1000.0f, 6.0f);
        }
        m_Game.Step(2);
        EXPECT_GE(*hides, 1);
        EXPECT_EQ(*arrivals, distance < 100.0f ? 1 : 0);
        events.Unsubscribe(subscription);
    }
}

// The player's bullet flies on game time and applies its shot once: by its hit time (0.05 s at
// 300 m/s, some 15 m out) when the flight is longer, on arrival when it is shorter; shown while
// the level is paused it neither moves nor counts down until the level resumes.
TEST_F(LevelFlow, ThePlayerBulletAppliesItsShotOnceByItsHitTimeOrOnArrival)
{
    eng::Transform* from = Session().ShootCameraTransform;
    ASSERT_NE(from, nullptr);
    const eng::Vec3 ahead = from->Rotation() * eng::Vec3{0.0f, 0.0f, 1.0f};
    const struct {
        float distance;
        bool paused;
        bool byArrival;
    } cases[] = {{300.0f, false, false}, {6.0f, false, true}, {300.0f, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " m" << (c.paused ? ", paused" : ""));
        const eng::Vec3 target = from->Position() + ahead * c.distance;
        struct Seen {
            int applied = 0;
            float remaining = -1.0f;  // metres to the point when the shot was applied
        };
        auto seen = std::make_shared<Seen>();
        game::BulletEntity* bullet = nullptr;
        if (c.paused) Control().Pause();
        std::shared_ptr<game::EntityShowData> data =
            game::FollowEntityData::Create(from, target, [seen, &bullet, target] {
                ++seen->applied;
                if (bullet != nullptr) seen->remaining = glm::distance(bullet->transform().Position(), target);
            });
        Control().ShowEntity(
            static_cast<int>(game::EntityTypeId::NormalBullet), std::type_index(typeid(game::BulletEntity)),
            [&bullet](fw::Entity& e) { bullet = e.LogicAs<game::BulletEntity>(); }, data);
        ASSERT_TRUE(m_Game.StepUntil([&] { return bullet != nullptr; }, 10));
        ASSERT_FLOAT_EQ(bullet->ActualHitTime(), 0.05f);
        ASSERT_FLOAT_EQ(bullet->MoveSpeed(), 300.0f);
        if (c.paused) {
            const eng::Vec3 start = bullet->transform().Position();
            m_Game.Step(20);
            EXPECT_EQ(bullet->transform().Position(), start);
            EXPECT_FLOAT_EQ(bullet->HitTimer(), bullet->ActualHitTime());
            EXPECT_EQ(seen->applied, 0);
            Control().Resume();
        }
        ASSERT_TRUE(m_Game.StepUntil([&] { return seen->applied > 0; }, 10));
        if (c.byArrival) {
            EXPECT_LE(seen->remaining, game::BulletEntity::ARRIVE_DISTANCE);
        } else {
            EXPECT_NEAR(c.distance - seen->remaining, 300.0f * 0.05f, 300.0f * test::TestGame::kFrame + 0.2f);
        }
        m_Game.Step(80);
        EXPECT_EQ(seen->applied, 1);
        EXPECT_FALSE(Control().EntityTracker()->HasEntity(bullet->GetEntityId())) << "the bullet was not hidden";
    }
}

// A miss shows the impact of what it hit: an obstacle's tag names the material whose effect shows,
// anything else shows the generic impact.
TEST_F(LevelFlow, AMissShowsTheImpactOfTheMaterialItHit)
{
    eng::Transform* from = Session().ShootCameraTransform;
    ASSERT_NE(from, nullptr);
    eng::GameObject& wall = m_Game.App().Engine().CreateGameObject("Wall");
    auto& box = wall.AddComponent<eng::BoxCollider>();
    const game::DRHitObs* stone = Level().GetHitObsRow(game::ObstacleKind::Stone);
    ASSERT_NE(stone, nullptr);
    const std::optional<int> stoneEffect =
        game::GetDataManager<game::DataEntity>()->GetEntityIdByName(stone->HitEffect());
    ASSERT_TRUE(stoneEffect.has_value());
    ASSERT_NE(*stoneEffect, static_cast<int>(game::EntityTypeId::Fx_miss));

    auto effects = std::make_shared<std::vector<int>>();
    fw::EventComponent& events = *game::GameManager::Event();
    const auto subscription = events.Subscribe<game::ShowEntityInLevelEventArgs>(
        [effects](const void*, const game::ShowEntityInLevelEventArgs& e) {
            if (e.LogicType() == std::type_index(typeid(game::AutoHideParticleEntity)))
                effects->push_back(e.EntityTypeId());
        });
    const struct {
        const char* tag;
        int effect;
    } cases[] = {{"Stone", *stoneEffect}, {"Untagged", static_cast<int>(game::EntityTypeId::Fx_miss)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        wall.SetTag(c.tag);
        effects->clear();
        std::shared_ptr<game::EntityShowData> data = game::FollowEntityData::Create(
            from, from->Position() + from->Rotation() * eng::Vec3{0.0f, 0.0f, 30.0f}, nullptr);
        Control().ShowEntity(
            static_cast<int>(game::EntityTypeId::NormalBullet), std::type_index(typeid(game::BulletEntity)),
            [&box](fw::Entity& e) { e.LogicAs<game::BulletEntity>()->SetMissCollider(&box); }, data);
        m_Game.Step(20);
        EXPECT_EQ(*effects, std::vector<int>{c.effect});
    }
    events.Unsubscribe(subscription);
}

// A man who falls stays lying, listed once however often his fall is reported, until he is
// released: when the player reaches the next area, and 2 s of game time after the game over.
TEST_F(LevelFlow, ACorpseIsListedOnceAndReleasedOnTheNextAreaAndAfterTheGameOver)
{
    auto fall = [&](game::TargetableEntity& man) {
        const int id = man.EntityId();
        man.TakeBulletDamage(1000.0f, eng::RaycastHit{});
        m_Game.Step();
        game::GameManager::Event()->Fire(this, game::HideEntityInLevelEventArgs::Create(id, true));
        m_Game.Step();
        EXPECT_EQ(Control().CorpseIds(), std::vector<int>{id});
        EXPECT_TRUE(Control().EntityTracker()->HasEntity(id)) << "the body went before its release";
        return id;
    };
    auto released = [&](int id) { return Control().CorpseIds().empty() && !Control().EntityTracker()->HasEntity(id); };
    auto counted = [] {
        for (const auto& [id, target] : Targets().DicEntityTarget()) {
            if (target != nullptr && !target->IsDead() && target->GetTargetInfo()->IsPassTarget()) return target;
        }
        return static_cast<game::TargetableEntity*>(nullptr);
    };

    // Area 1's last man: the next area is prepared, the scope closes, the player walks on.
    game::TargetableEntity* man = counted();
    ASSERT_NE(man, nullptr);
    const int first = fall(*man);
    ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::WaitingOpenScope; }, 600));
    EXPECT_TRUE(released(first));

    // The last area's last man: the level is won, and he lies 2 s of game time more.
    ASSERT_TRUE(test::OpenScopeByTap(m_Game));
    ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::Normal; }, 60));
    ASSERT_TRUE(Session().IsLastArea());
    man = counted();
    ASSERT_NE(man, nullptr);
    const int second = fall(*man);
    ASSERT_EQ(Level().GetLevelState(), LevelState::Gameover);
    const int frames = static_cast<int>(LevelControl::CORPSE_RELEASE_DELAY / test::TestGame::kFrame);
    m_Game.Step(frames - 4);
    EXPECT_FALSE(released(second));
    m_Game.Step(6);
    EXPECT_TRUE(released(second));
}

// One shot takes the area's last man and a drum beside him: the man's death clears the area, the
// drum's comes a frame behind. It was left standing with its area, so nothing is counted for it
// and it is no error; an id that was never a target still is.
TEST_F(LevelFlow, ADrumThatDiesJustAfterItsAreaIsClearedIsNoError)
{
    constexpr int kDrum = 5;  // not counted
    CountedLeft(1);
    FixtureTarget& drum = Spawn(kDrum);
    ASSERT_FALSE(drum.GetTargetInfo()->IsPassTarget());
    const int drumId = drum.EntityId();
    game::TargetableEntity* man = nullptr;
    for (const auto& [id, target] : Targets().DicEntityTarget()) {
        if (target != nullptr && !target->IsDead() && target->GetTargetInfo()->IsPassTarget()) man = target;
    }
    ASSERT_NE(man, nullptr);
    man->TakeBulletDamage(1000.0f, eng::RaycastHit{});
    drum.TakeBulletDamage(1000.0f, eng::RaycastHit{});
    m_Game.Step(2);
    EXPECT_EQ(Level().GetLevelState(), LevelState::ProcessingArea);
    EXPECT_EQ(m_Game.Log().Count(fw::LogLevel::Error, "is not a live target"), 0u);
    Control().OnTargetHidden(drumId);
    Control().OnTargetHidden(-999999);
    EXPECT_EQ(m_Game.Log().Count(fw::LogLevel::Error, "is not a live target"), 2u)
        << "a second death of the drum and a stranger are logged";
}

// The close action of the scope after an area runs once however often it is run: the next area
// starts once.
TEST_F(LevelFlow, TheScopesCloseActionStartsTheNextAreaOnce)
{
    auto starts = std::make_shared<int>(0);
    auto action = std::make_shared<std::function<void()>>();
    fw::EventComponent& events = *game::GameManager::Event();
    const auto counting = events.Subscribe<game::AreaStartEventArgs>(
        [starts](const void*, const game::AreaStartEventArgs&) { ++*starts; });
    const auto closing = events.Subscribe<game::ShootCameraClosedEventArgs>(
        [action](const void*, const game::ShootCameraClosedEventArgs& e) {
            if (e.OnClosed()) *action = e.OnClosed();
        });
    CountedLeft(1);
    game::TargetableEntity* man = nullptr;
    for (const auto& [id, target] : Targets().DicEntityTarget()) {
        if (target != nullptr && !target->IsDead() && target->GetTargetInfo()->IsPassTarget()) man = target;
    }
    ASSERT_NE(man, nullptr);
    man->TakeBulletDamage(1000.0f, eng::RaycastHit{});
    ASSERT_TRUE(m_Game.StepUntil([&] { return static_cast<bool>(*action); }, 120)) << "the scope was never closed";
    (*action)();
    (*action)();
    m_Game.Step(2);
    EXPECT_EQ(*starts, 1);
    events.Unsubscribe(counting);
    events.Unsubscribe(closing);
}

// The area's last counted man falls while the level is paused: nothing is prepared and nothing is
// won then. On resume the first area moves on to the next, so the level waits for the scope again;
// in the last area the level is won.
TEST_F(LevelFlow, AnAreaClearedWhilePausedMovesOnOrWinsOnResume)
{
    const auto killTheLastWhilePaused = [this] {
        CountedLeft(1);
        game::TargetableEntity* man = nullptr;
        for (const auto& [id, target] : Targets().DicEntityTarget()) {
            if (target != nullptr && !target->IsDead() && target->GetTargetInfo()->IsPassTarget()) man = target;
        }
        ASSERT_NE(man, nullptr);
        Level().LevelPause();
        m_Game.Step();
        man->TakeBulletDamage(1000.0f, eng::RaycastHit{});
        m_Game.Step(5);
        EXPECT_EQ(Level().GetLevelState(), LevelState::Pause);
        Level().LevelResume();
    };
    const int area = Session().AreaIndex();
    killTheLastWhilePaused();
    ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::WaitingOpenScope; }, 600));
    EXPECT_EQ(Session().AreaIndex(), area + 1);

    ASSERT_TRUE(Session().IsLastArea());
    ASSERT_TRUE(test::OpenScopeByTap(m_Game));
    ASSERT_TRUE(m_Game.StepUntil([] { return Level().GetLevelState() == LevelState::Normal; }, 60));
    m_Game.Step(30);
    killTheLastWhilePaused();
    m_Game.Step(3);
    EXPECT_EQ(Level().GetLevelState(), LevelState::Gameover) << "the win refused in the pause";
    EXPECT_EQ(Level().BattleWinTimes(), 1);
}

// A target whose show fails counts as shown all the same, with an error: its area starts without
// it and the level waits for the scope. Level 1's first area shows two men of a prefab that is gone.
TEST(LevelTargetShow, ATargetThatCannotBeShownLetsItsAreaStartWithoutIt)
{
    test::FixtureAssets assets;
    ASSERT_TRUE(std::filesystem::remove(assets.Root() / "prefabs/entities/Targets/Target1.json"));
    test::TestGame game{assets.Options()};
    test::RegisterFixtureTypes(game);
    ASSERT_TRUE(test::BootToMenu(game));
    ASSERT_TRUE(test::EnterLevel(game, 1));
    EXPECT_TRUE(game.StepUntil([] { return test::Level().GetLevelState() == LevelState::WaitingOpenScope; }, 1200))
        << "state " << game::DataLevel::StateName(test::Level().GetLevelState());
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Error, "could not be shown"), 2u);
}

}  // namespace
