/*
 * Boots a level up to Prepare and steps the engine by hand, so that a test decides exactly how
 * many frames pass. SetUp runs Start; a test then opens play with ToNormal if it needs to, shows
 * people with Show and moves time with Frames, Run or RunUntil. Two engine hooks pass every tick
 * on to the events, the framework and the tweens. Event handlers fill m_Bullets and m_Handed along
 * the way, and m_Shown remembers the ids that TearDown has to hide.
 */
#pragma once
// People among the targets on the real framework and the shipped figure prefabs: the models of a
// loaded level (day or night), the state machines, timers, tweens and the entity component over the
// asset folder, a shoot camera to aim at, and the events the men fire, kept in order.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/PlayerHitEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/targets/MuzzleFlashes.h"
#include "game/targets/EntityExtension.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/HostageTarget.h"
#include "game/targets/HumanTargetComponents.h"
#include "game/targets/TargetComponents.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/nav/NavComponents.h"
#include "platform/engine/physics/PhysicsComponents.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/procedure/FsmComponent.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/rig/SmoothPath.h"
#include "platform/tween/TweenManager.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {

// Levels 5 (day) and 6 (night) of the desert, untimed; the tasks count from level 4 on.
inline std::string HumanLevelRows()
{
    std::string rows =
        "#\tId\tNote\tSceneId\tSceneAreaId\tNameId\tDefaultBulletCount\tReliveBulletCount\tLevelTime\tIsNight\t"
        "IsNeedKillTime\tHitTip\n";
    for (int id = 1; id <= 6; ++id) {
        // The leading tab leaves the "#" column empty, and the double tab after the id leaves Note
        // empty. Row 6 therefore reads scene 1, area 6, name 78, 7 bullets, 3 on revive, time -1,
        // night 1. The order must follow the header above.
        rows += "\t" + std::to_string(id) + "\t\t1\t" + std::to_string(id) + "\t78\t7\t3\t-1\t" +
                (id == 6 ? "1" : "0") + "\tTrue\tFalse\n";
    }
    return rows;
}

class HumanTargetFixture : public ModelsFixture {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override { Start(false); }
    void TearDown() override
    {
        // A test may have hidden some of these itself, so the id is looked up first. Hiding comes
        // before the host shuts down, while the entity component still works.
        for (const int id : m_Shown) {
            if (m_Entities->HasEntity(id)) m_Entities->HideEntity(id);
        }
        m_Host.Shutdown();
        ModelsFixture::TearDown();
    }

    // Boots the models in a fresh level: the night level when asked, state Prepare, scope closed.
    void Start(bool night)
    {
        m_Engine.Assets().AddRoot(kAssets);
        m_Layouts = ShippedLayouts();
        m_Layouts["Desert"].clear();
        // Layout n lands at index n - 1; the night ? 5 : 4 further down relies on this to reach
        // levels 6 and 5. The first area is empty and the second holds one Target1.
        for (int id = 1; id <= 6; ++id) {
            m_Layouts["Desert"].push_back(Entry(MakeLayout(id, {{0, {}}, {1, {TargetType::Target1}}})));
        }
        // Boot gets the address of m_Layouts, a member, so the layouts stay in place for the whole
        // test.
        Boot({{"Level", HumanLevelRows()}}, &m_Layouts);
        eng::RegisterEngineComponents(m_Registry);
        eng::RegisterPhysicsComponents(m_Registry);
        eng::RegisterNavComponents(m_Registry);
        RegisterTargetComponents(m_Registry);
        RegisterHumanTargetComponents(m_Registry);
        m_Registry.Register<MuzzleFlashes>(MuzzleFlashes::TypeName);
        GameManager::SetFsm(&m_Host.Add<fw::FsmComponent>());
        auto& resources = m_Host.Add<fw::ResourceComponent>(kAssets);
        // Show allows a fixed two frames for an entity to appear, which a background load could
        // outlast.
        resources.SetLoadInBackground(false);
        m_Entities = &m_Host.Add<fw::EntityComponent>(m_Engine, *m_Events, resources, m_Registry);
        EntityExtension::Configure(*m_Entities);
        GameManager::SetEntity(m_Entities);
        GameManager::SetTimer(&m_Timers);
        // Queued events go out before the framework updates in the same frame. Both clocks are
        // passed on, so under a slowed time scale the real delta stays available beside the game
        // delta.
        m_Engine.AddHook(eng::FrameStage::FrameworkUpdate, [this](const eng::Time& t) {
            m_Events->Update(t.DeltaTime, t.UnscaledDeltaTime);
            m_Host.Update(t.DeltaTime, t.UnscaledDeltaTime);
        });
        m_Engine.AddHook(eng::FrameStage::Tweens,
                         [this](const eng::Time& t) { m_Tweens.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        // The player's scope camera, 60 m south and 10 m up, looking north.
        m_Shooter.transform().SetPosition({0.0f, 10.0f, -60.0f});
        Record<ShowEntityInLevelEventArgs>([this](const ShowEntityInLevelEventArgs& e) {
            // Other entity types are shown through the same event and are skipped. The cast leaves
            // data null if the show data is not a TargetBulletData.
            if (e.EntityTypeId() == static_cast<int>(EntityTypeId::NormalTargetBullet)) {
                m_Bullets.push_back({m_Engine.GetTime().GameTime, m_Engine.GetTime().UnscaledTime,
                                     std::dynamic_pointer_cast<TargetBulletData>(e.ShowData())});
            }
        });
        Record<HideEntityInLevelEventArgs>(
            [this](const HideEntityInLevelEventArgs& e) { m_Handed.emplace_back(e.EntityId(), e.RecordOnly()); });
        Record<PlayerHitEventArgs>();
        // The level number is set before LoadLevel, and the layout is given before the change to
        // Prepare, so the state starts with its areas in place.
        Store().SetCurLevel(night ? 6 : 5);
        Level().LoadLevel();
        // A fatal assertion returns from Start alone, which is enough to keep the lines below from
        // using a null level.
        ASSERT_NE(Level().CurrentLevel(), nullptr);
        Level().CurrentLevel()->SetLayout(&*m_Layouts["Desert"][night ? 5 : 4].LevelData);
        Level().ChangeLevelState(LevelState::Prepare);
        Targets().ResetStateTime();
        Deliver();
    }

    // From Prepare to Normal, scope open.
    void ToNormal()
    {
        // The calls step the level through its opening in the order play does, and the order
        // matters because the end state is checked. A failed assertion leaves this helper but not
        // the test that called it.
        Level().ProcessingArea();
        Level().MoveCameraFinish();
        Level().HeroMoveAreaFinish();
        Level().CreateAreaTargetFinish();
        Level().SetOpenShootState();
        Level().FinishOpenShootState();
        ASSERT_EQ(Level().GetLevelState(), LevelState::Normal);
        ASSERT_TRUE(Level().IsOpenScope());
    }

    // Callers use designated initialisers, which must follow the order of declaration; a test that
    // names just the kind gets a standing figure at the origin without path or navigation.
    struct ShowArgs {
        Posture posture = Posture::Stand;
        eng::Vec3 at{0.0f};
        rig::SmoothPath* patrol = nullptr;
        bool useNav = false;
        TargetType kind = TargetType::Target1;
    };

    // Shows a man (or, for the hostage kind, a hostage) as the level does, and waits for him.
    template <class Logic = TerroristTarget>
    Logic& Show(const ShowArgs& args)
    {
        const TargetInfo* info = Targets().GetTargetInfo(args.kind);
        EXPECT_NE(info, nullptr);
        // std::any remembers the exact type put into it, so the pointer is held as a shared_ptr to
        // the base type; an any_cast must name that same type.
        std::shared_ptr<EntityShowData> data =
            TargetEntityData::Create(info, args.at, eng::Quat(1.0f, 0.0f, 0.0f, 0.0f), &m_Shooter.transform(),
                                     args.kind, args.useNav, nullptr, args.posture, nullptr, nullptr, args.patrol);
        const int id = EntityExtension::GenerateSerialId();
        EntityExtension::ShowEntityOfType<Logic>(*m_Entities, id, info->EnityId(), std::any(data));
        Frames(2);
        fw::Entity* entity = m_Entities->GetEntity(id);
        EXPECT_NE(entity, nullptr) << "entity " << info->EnityId() << " was not shown";
        m_Shown.push_back(id);
        // The cast is to a reference: if the entity carries another logic class it throws
        // std::bad_cast instead of giving null.
        return dynamic_cast<Logic&>(entity->Logic());
    }
    void Hide(const TargetableEntity& target) { m_Entities->HideEntity(target.GetEntityId()); }

    void Frames(int count, float dt = kDt)
    {
        for (int i = 0; i < count; ++i) m_Engine.Tick(dt);
    }
    // Game seconds at the frame rate.
    void Run(float seconds, float dt = kDt)
    {
        // Rounds to the nearest whole frame: 0.05 s gives 3 frames, while 0.02 s is 1.2 frames and
        // gives 1, so very short runs are coarse.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        Frames(frames, dt);
    }
    template <class Pred>
    bool RunUntil(Pred&& pred, float maxSeconds, float dt = kDt)
    {
        // The condition is tested before each tick, so one that already holds costs no frame. The
        // call after the loop catches a condition met by the last tick, and with a limit of zero
        // it is the sole check.
        for (float t = 0.0f; t < maxSeconds; t += dt) {
            if (pred()) return true;
            m_Engine.Tick(dt);
        }
        return pred();
    }

    template <class State, class Owner>
    static bool In(const Owner& man)
    {
        // The test for a null current state comes before the comparison, so that a missing state
        // and no current state cannot count as a match.
        const auto* fsm = man.Fsm();
        return fsm != nullptr && fsm->CurrentState() != nullptr &&
               fsm->template GetState<State>() == fsm->CurrentState();
    }

    // A patrol path of straight legs through the points, eased linearly over its time.
    rig::SmoothPath& Path(const std::vector<eng::Vec3>& points, float seconds = 4.0f, int attackIndex = 0)
    {
        // The counter gives each path object its own name, PatrolPath1, PatrolPath2 and so on. The
        // engine owns the object; the caller just gets a reference.
        eng::GameObject& object = m_Engine.CreateGameObject("PatrolPath" + std::to_string(++m_PathCount));
        auto& path = object.AddComponent<rig::SmoothPath>();
        std::vector<rig::Waypoint> waypoints;
        for (const eng::Vec3& p : points) waypoints.push_back(rig::Waypoint{p, eng::Vec3(0.0f), 1});
        path.SetWaypoints(waypoints);
        path.AnimationTime = seconds;
        path.EaseType = tween::Ease::Linear;
        path.AttackPosIndex = attackIndex;
        return path;
    }

    eng::Random& Random() { return m_Engine.GetRandom("targets"); }

    // Both clocks are kept because they drift apart when the time scale is not 1.
    struct Bullet {
        double at;    // game seconds
        double real;  // real seconds
        std::shared_ptr<TargetBulletData> data;
    };

    // Must stay ahead of m_Timers and m_Shooter, whose initialisers create objects in it; members
    // are built in declaration order and destroyed in reverse.
    eng::Engine m_Engine;
    eng::ComponentRegistry m_Registry;
    fw::FrameworkHost m_Host;
    tween::TweenManager m_Tweens;
    TimerComponent& m_Timers = m_Engine.CreateGameObject("hub").AddComponent<TimerComponent>();
    eng::GameObject& m_Shooter = m_Engine.CreateGameObject("ShootCamera");
    fw::EntityComponent* m_Entities = nullptr;
    DataScene::LevelDataByKind m_Layouts;
    std::vector<int> m_Shown;
    std::vector<Bullet> m_Bullets;
    // The entity id and the RecordOnly flag of each hide event, in the order delivered.
    std::vector<std::pair<int, bool>> m_Handed;
    int m_PathCount = 0;
};

}  // namespace game::testing
