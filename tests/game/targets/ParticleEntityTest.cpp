/*
 * Checks how pooled, self-hiding particle effects keep time: which clock drives playback, when
 * they ask to be hidden, and what a reused one starts with. Each test builds its own framework
 * over prefab files in a temporary folder and hands it to the static GameManager. Show requests an
 * entity and ticks until its logic can be returned; Frames then moves the clock by exact amounts.
 * Hide requests arrive as events that are only recorded in hideAsks, so an effect stays shown
 * until the test hides it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/tables/DREntity.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/targets/AutoHideParticleEntity.h"
#include "game/targets/EntityExtension.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/TargetComponents.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/resource/ResourceComponent.h"

namespace {

using namespace game;
namespace fs = std::filesystem;

// Effects over a framework of their own: two effect prefabs, each a looping burst with a child
// burst, shown through the entity component as the level shows them.
class ParticleEntityTest : public ::testing::Test {
protected:
    ParticleEntityTest()
        : m_Root(fs::temp_directory_path() / ("longshot-particles-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        for (const char* name : {"Explosion", "HitFire"}) {
            const fs::path file = m_Root / "prefabs" / "entities" / "Effects" / (std::string(name) + ".json");
            // An ofstream does not create folders, so they are made first. The stream is a
            // temporary that closes with its statement, so the prefab is complete on disk before
            // anything loads it.
            fs::create_directories(file.parent_path());
            std::ofstream(file) << R"({"objects":[{"name":")" << name
                                << R"(","components":[{"type":"Burst"},{"type":"EffectEntity","lifetime":1.5}],
                                    "children":[{"name":"Sparks","components":[{"type":"Burst"}]}]}]})";
        }
        RegisterTargetComponents(m_Registry);
        // A looping 10 s burst keeps every playback time in these tests far from the end of a
        // cycle. PlayOnShow is off, which leaves starting the effect to the entity's logic.
        m_Registry.Register("Burst", [](eng::GameObject& owner, const nlohmann::json&, const eng::SceneBuildContext&) {
            auto settings = std::make_shared<eng::ParticleSettings>();
            settings->Duration = 10.0f;
            settings->Loop = true;
            settings->PlayOnShow = false;
            return static_cast<eng::Component*>(&owner.AddComponent<eng::ParticleEffect>(settings));
        });
        m_Events = &m_Entry.Add<fw::EventComponent>();
        auto& resources = m_Entry.Add<fw::ResourceComponent>(m_Root);
        // Without background loading, Show can count on two ticks to have the entity ready instead
        // of polling for it.
        resources.SetLoadInBackground(false);
        auto& tables = m_Entry.Add<fw::DataTableComponent>(*m_Events, resources);
        std::string error;
        EXPECT_TRUE(
            tables.CreateDataTable<DREntity>()->ParseText("\t10001\t\tExplosion\tEffects/Explosion\tEffect\n"
                                                          "\t10004\t\tHitFire\tEffects/HitFire\tEffect\n",
                                                          nullptr, error))
            << error;
        m_Entities = &m_Entry.Add<fw::EntityComponent>(m_Engine, *m_Events, resources, m_Registry);
        EntityExtension::Configure(*m_Entities);
        GameManager::SetEvent(m_Events);
        GameManager::SetDataTable(&tables);
        GameManager::SetEntity(m_Entities);
        // Both deltas are passed on: at a time scale of 0.1 a 0.25 s tick gives 0.025 and 0.25,
        // and effects differ in which of them they follow.
        m_Engine.AddHook(eng::FrameStage::FrameworkUpdate,
                         [this](const eng::Time& t) { m_Entry.Update(t.DeltaTime, t.UnscaledDeltaTime); });
        m_Events->Subscribe<HideEntityInLevelEventArgs>(
            [this](const void*, const HideEntityInLevelEventArgs& e) { hideAsks.push_back(e.EntityId()); });
    }
    ~ParticleEntityTest() override
    {
        // The framework stops while its files and the global registry are still there. The
        // registry is then cleared so that the next test does not find this fixture's components
        // in it.
        m_Entry.Shutdown();
        GameManager::ClearRegistry();
        fs::remove_all(m_Root);
    }

    // Returns null when no entity has the new id after the ticks, so callers assert first. Both
    // ticks have zero length: they carry the request through without moving any timer, and Elapsed
    // is still 0 on return.
    AutoHideParticleEntity* Show(EntityTypeId type, std::shared_ptr<EntityShowData> data)
    {
        const int id = EntityExtension::GenerateSerialId();
        EntityExtension::ShowEntityOfType<AutoHideParticleEntity>(*m_Entities, id, type, std::any(std::move(data)));
        Frames(2, 0.0f);
        fw::Entity* entity = m_Entities->GetEntity(id);
        return entity != nullptr ? entity->LogicAs<AutoHideParticleEntity>() : nullptr;
    }
    // Typed as the base on purpose of std::any, which matches the exact type it holds: effect data
    // and plain show data must both go in as a shared pointer to EntityShowData.
    static std::shared_ptr<EntityShowData> Effect(EntityTypeId id)
    {
        return std::shared_ptr<EntityShowData>(
            EffectEntityData::Create(id, SoundId::None, {0.0f, 0.0f, 0.0f}, eng::Quat(1, 0, 0, 0)));
    }
    // A quarter second is exact in binary, so the sums carry no rounding: six frames are exactly
    // 1.5 s, which the hide-time test relies on.
    void Frames(int count, float dt = 0.25f)
    {
        for (int i = 0; i < count; ++i) m_Engine.Tick(dt);
    }
    static std::vector<eng::ParticleEffect*> Effects(const AutoHideParticleEntity& e)
    {
        return e.gameObject().GetComponentsInChildren<eng::ParticleEffect>(true);
    }

    fs::path m_Root;
    eng::Engine m_Engine;
    eng::ComponentRegistry m_Registry;
    fw::FrameworkHost m_Entry;
    fw::EventComponent* m_Events = nullptr;
    fw::EntityComponent* m_Entities = nullptr;
    std::vector<int> hideAsks;
};

TEST_F(ParticleEntityTest, AnExplosionSlowsWithTheGameASparkDoesNotAndHidingRestoresRealTime)
{
    AutoHideParticleEntity* blast = Show(EntityTypeId::Explosion, Effect(EntityTypeId::Explosion));
    AutoHideParticleEntity* spark = Show(EntityTypeId::HitFire, Effect(EntityTypeId::HitFire));
    ASSERT_TRUE(blast && spark);
    // Four frames of 0.25 s make 1 s of real time but 0.1 s of game time, so each playback time
    // shows which clock the effect follows.
    m_Engine.SetTimeScale(0.1f);
    Frames(4);
    EXPECT_NEAR(blast->Particle()->PlaybackTime(), 0.1f, 1e-4f);
    EXPECT_NEAR(spark->Particle()->PlaybackTime(), 1.0f, 1e-4f);
    for (eng::ParticleEffect* e : Effects(*blast)) EXPECT_FALSE(e->Unscaled());
    for (eng::ParticleEffect* e : Effects(*spark)) EXPECT_TRUE(e->Unscaled());

    // The blast ran on scaled time until now. Hiding must switch its child burst back as well as
    // the root, since the pool hands the same object out again.
    m_Entities->HideEntity(blast->GetEntityId());
    for (eng::ParticleEffect* e : Effects(*blast)) {
        EXPECT_TRUE(e->Unscaled()) << "the pooled blast starts its next show in real time";
        EXPECT_FALSE(e->IsAlive());
    }
}

TEST_F(ParticleEntityTest, PauseFreezesPlaybackAndTheHideTimerAndResumeContinues)
{
    AutoHideParticleEntity* e = Show(EntityTypeId::HitFire, Effect(EntityTypeId::HitFire));
    ASSERT_NE(e, nullptr);
    Frames(2);
    e->Pause();
    const float paused = e->Particle()->PlaybackTime();
    EXPECT_NEAR(paused, 0.5f, 1e-4f);
    // Five seconds pass, well over the 1.5 s lifetime, so a timer still running during the pause
    // would have asked to be hidden.
    Frames(20);
    EXPECT_EQ(e->Particle()->PlaybackTime(), paused);
    EXPECT_NEAR(e->Elapsed(), 0.5f, 1e-4f);
    EXPECT_TRUE(hideAsks.empty());
    e->Resume();
    EXPECT_EQ(e->Particle()->PlaybackTime(), paused);
    Frames(1);
    EXPECT_NEAR(e->Particle()->PlaybackTime(), 0.75f, 1e-4f);
}

TEST_F(ParticleEntityTest, TheHideRequestFiresFirstOnTheUpdatePastTheHideTimeAndRepeats)
{
    AutoHideParticleEntity* e = Show(EntityTypeId::HitFire, Effect(EntityTypeId::HitFire));
    ASSERT_NE(e, nullptr);
    Frames(6);  // 1.5 s: not past it
    // A zero-length frame delivers whatever the sixth one queued without adding time; reaching
    // exactly 1.5 s must not count as past it.
    Frames(1, 0.0f);
    EXPECT_TRUE(hideAsks.empty());
    Frames(1);  // 1.75 s
    // The request is queued during this tick and delivered in a later one, so it is looked for in
    // the queue and not in hideAsks.
    EXPECT_EQ(m_Events->QueuedCount(), 1u);
    Frames(2);
    EXPECT_GE(hideAsks.size(), 2u) << "asked again until the level hides it";
    for (const int id : hideAsks) EXPECT_EQ(id, e->GetEntityId());

    // Hidden and shown again from the pool: the timer starts over.
    m_Entities->HideEntity(e->GetEntityId());
    AutoHideParticleEntity* again = Show(EntityTypeId::HitFire, Effect(EntityTypeId::HitFire));
    // The pool gives back the same object, so the zero below proves a reset and not merely a new
    // timer.
    EXPECT_EQ(again, e);
    EXPECT_EQ(again->Elapsed(), 0.0f);
    hideAsks.clear();  // the last ask before the hide arrives late
    Frames(6);
    Frames(1, 0.0f);
    EXPECT_TRUE(hideAsks.empty());
}

TEST_F(ParticleEntityTest, AFollowingEffectKeepsItsOffsetAndPlainShowDataGetsNoScale)
{
    eng::GameObject& part = m_Engine.CreateGameObject("rotor");
    part.transform().SetPosition({10.0f, 0.0f, 0.0f});
    AutoHideParticleEntity* e = Show(
        EntityTypeId::HitFire, std::shared_ptr<EntityShowData>(EffectEntityData::Create(
                                   &part.transform(), eng::Vec3{0.0f, 1.0f, 0.0f}, eng::Vec3{2.0f}, SoundId::None)));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->transform().LocalScale(), eng::Vec3{2.0f});
    // The offset is added to the followed position: (12, 3, 0) plus (0, 1, 0) puts the effect at
    // (12, 4, 0).
    part.transform().SetPosition({12.0f, 3.0f, 0.0f});
    Frames(1);
    const eng::Vec3 at = e->transform().Position();
    EXPECT_NEAR(at.x, 12.0f, 1e-4f);
    EXPECT_NEAR(at.y, 4.0f, 1e-4f);
    m_Entities->HideEntity(e->GetEntityId());

    // The obstacle hits are shown with plain show data: placed, not scaled, not played.
    AutoHideParticleEntity* plain = Show(
        EntityTypeId::HitFire,
        std::shared_ptr<EntityShowData>(EntityShowData::Create(eng::Vec3{1.0f, 2.0f, 3.0f}, eng::Quat(1, 0, 0, 0))));
    // This object was last shown at scale 2 with effect data, so both would still be there if
    // reuse did not reset them.
    ASSERT_EQ(plain, e);
    EXPECT_EQ(plain->transform().LocalScale(), eng::Vec3{1.0f});
    EXPECT_EQ(plain->EffectData(), nullptr);
    EXPECT_FALSE(plain->Particle()->IsPlaying());
}

}  // namespace
