/*
 * Drives a player entity through real engine frames without a window or a sound device. SetUp
 * wires the framework parts to the engine through frame hooks and publishes them in GameManager,
 * and TearDown undoes this in an order that lets the engine go last. A test adds its boxes first,
 * then calls Layout, which bakes the navigation mesh and gives the session its areas, and then
 * ShowPlayer, which needs that session. From there Step and StepUntil are what move time on. A
 * test may call TearDown and SetUp itself to get a fresh yard halfway through.
 */
#pragma once
// The player entity in a yard of its own: the game's models (ModelsFixture), the framework parts a
// shown entity uses (state machines, sound on the null output, entities from the shipped prefabs,
// the scene component's types), and an engine with a floor, a navigation mesh and the hide points
// of a layout. The player is shown from the shipped prefab, as the level shows him.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/tables/DRSound.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/models/LevelSession.h"
#include "game/level/PlayerComponentTypes.h"
#include "game/level/PlayerEntity.h"
#include "game/models/SceneSerializationData.h"
#include "game/targets/EntityExtension.h"
#include "game/targets/MachineComponents.h"
#include "game/targets/TargetComponents.h"
#include "game/targets/EntityShowData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/engine/nav/NavSurface.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/procedure/FsmComponent.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/framework/sound/NullAudioOutput.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/rig/RigComponents.h"
#include "platform/tween/TweenManager.h"
#include "tests/game/models/ModelsFixture.h"

namespace game::testing {

// Tests turn frame counts into seconds with this step: 75 frames are 75 / 60 = 1.25 s.
inline constexpr float kPlayerFrame = 1.0f / 60.0f;
inline constexpr const char* kYardScene = "scenes/Levels/Yard.json";

// One area of the yard's layout: where its hide point stands and faces, and its stances.
struct YardArea {
    // World position, as the hide points are created without a parent; the floor's top is at y =
    // 0.
    eng::Vec3 hidePoint;
    float yaw = 0.0f;  // degrees
    // The stance held at this hide point; pass below is the stance of the move that leaves it, so
    // area 0's pass governs the first move.
    Stance blindage = Stance::Stand;
    Stance pass = Stance::Stand;
    CarrierType carrier = CarrierType::None;
    std::string vehiclePath{};  // path of an object of the yard
};

class PlayerFixture : public ModelsFixture {
protected:
    // Runs in dependency order: the engine and the sound table come before the host's components,
    // and the component types are registered before a prefab is instantiated from them.
    void SetUp() override
    {
        Boot();
        m_Engine = std::make_unique<eng::Engine>();
        {
            std::string error;
            ASSERT_TRUE(m_Tables->CreateDataTable<DRSound>()->ParseText(
                ReadAsset(AssetPaths::GetDataTableAsset("Sound", false)), nullptr, error))
                << error;
        }
        m_Host = std::make_unique<fw::FrameworkHost>();
        m_Host->Add<fw::FsmComponent>();
        auto output = std::make_unique<fw::NullAudioOutput>();
        // The raw pointer is taken before the move, since the sound component owns the output from
        // the next line on.
        m_Audio = output.get();
        m_Sound = &m_Host->Add<fw::SoundComponent>(std::move(output));
        SoundExtension::AddSoundGroups(*m_Sound);
        m_Assets = &m_Host->Add<fw::ResourceComponent>(kAssets);
        // With background loading off, assets do not arrive at a moment set by another thread,
        // which keeps frame counts repeatable.
        m_Assets->SetLoadInBackground(false);
        m_Scenes = &m_Host->Add<fw::SceneComponent>(*m_Engine, *m_Events, kAssets);
        PlayerComponentTypes::Register(m_Scenes->GetComponentRegistry());
        rig::RegisterRigComponents(m_Scenes->GetComponentRegistry());
        RegisterMachineComponents(m_Scenes->GetComponentRegistry());
        RegisterTargetComponents(m_Scenes->GetComponentRegistry());
        m_Base = &m_Host->Add<fw::BaseComponent>();
        // The base component has no engine of its own to act on; these sinks carry its time scale
        // and fixed step over to this one.
        m_Base->SetTimeScaleSink([this](float scale) { m_Engine->SetTimeScale(scale); });
        m_Base->SetFixedDeltaTimeSink([this](float step) { m_Engine->SetFixedDeltaTime(step); });
        GameManager::SetBase(m_Base);
        m_Tweens = std::make_unique<tween::TweenManager>();
        // The hook reads m_Tweens at each tick, so the manager has to exist whenever the engine is
        // stepped.
        m_Engine->AddHook(eng::FrameStage::Tweens,
                          [this](const eng::Time& t) { m_Tweens->Update(t.DeltaTime, t.UnscaledDeltaTime); });
        m_Entities =
            &m_Host->Add<fw::EntityComponent>(*m_Engine, *m_Events, *m_Assets, m_Scenes->GetComponentRegistry());
        EntityExtension::Configure(*m_Entities);
        GameManager::SetFsm(m_Host->Get<fw::FsmComponent>());
        GameManager::SetSound(m_Sound);
        GameManager::SetResource(m_Assets);
        GameManager::SetScene(m_Scenes);
        GameManager::SetEntity(m_Entities);
        // Events and host components advance only inside an engine tick, events first, so a test
        // that fires an event or hides an entity usually steps a frame before it checks the
        // result.
        m_Engine->AddHook(eng::FrameStage::FrameworkUpdate, [this](const eng::Time& t) {
            m_Events->Update(t.DeltaTime, t.UnscaledDeltaTime);
            m_Host->Update(t.DeltaTime, t.UnscaledDeltaTime);
        });
        // One unit high and centred at y = -0.5, so the walkable top lies at y = 0. It is on the
        // shadow receiver layer, which is why the mask below names that layer besides scenery.
        Box("Floor", eng::Vec3(0, -0.5f, 0), eng::Vec3(40, 1, 40), eng::Layers::kShadowReceiver);
        eng::NavSurface::Settings s;
        s.AgentRadius = 0.3f;
        s.Mask = eng::Layers::MaskOf(eng::Layers::kScenery) | eng::Layers::MaskOf(eng::Layers::kShadowReceiver);
        // Only created here; Layout builds it, once the test's own boxes are in place.
        m_Surface = &m_Engine->CreateGameObject("NavSurface", kYardScene).AddComponent<eng::NavSurface>(s);
        m_Holder = &m_Engine->CreateGameObject("LevelLayout", kYardScene).AddComponent<SceneSerializationData>();
    }

    // The player is hidden while the entity component still runs. The id check covers a test that
    // showed no player, the HasEntity check one that already hid him.
    void TearDown() override
    {
        if (m_PlayerId != 0 && m_Entities->HasEntity(m_PlayerId)) m_Entities->HideEntity(m_PlayerId);
        m_Host->Shutdown();
        // What goes down with the engine must not reach the framework parts already gone.
        GameManager::SetBase(nullptr);
        GameManager::SetFsm(nullptr);
        GameManager::SetSound(nullptr);
        GameManager::SetResource(nullptr);
        GameManager::SetScene(nullptr);
        GameManager::SetEntity(nullptr);
        m_Host.reset();
        m_Tweens.reset();
        m_Engine.reset();
        // Needed when a test sets up again by hand: an id left from the old host would be looked
        // up in the new one.
        m_PlayerId = 0;
        GameManager::ClearRegistry();
        ModelsFixture::TearDown();
    }

    // On the default layer the box is part of what the navigation mesh is built from, so a wall
    // has to be added before Layout to be walked round. The engine owns the object.
    eng::GameObject& Box(const std::string& name, const eng::Vec3& at, const eng::Vec3& size,
                         int layer = eng::Layers::kScenery)
    {
        eng::GameObject& go = m_Engine->CreateGameObject(name, kYardScene);
        go.SetLayer(layer);
        go.transform().SetLocalPosition(at);
        go.AddComponent<eng::BoxCollider>().SetSize(size);
        return go;
    }

    // The level's session over these areas (area 0 the start), their hide points in the yard.
    void Layout(const std::vector<YardArea>& areas)
    {
        // Replaces the layout of an earlier call, so area ids start again at 0 and equal the index
        // in the argument.
        m_Layout = MakeLayout(1, {});
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const std::string name = "Hide" + std::to_string(i);
            eng::GameObject& point = m_Engine->CreateGameObject(name, kYardScene);
            point.transform().SetLocalPosition(areas[i].hidePoint);
            point.transform().SetLocalEulerAngles(eng::Vec3(0.0f, areas[i].yaw, 0.0f));
            SceneSerializationAreaData& area = m_Layout.m_ScenesAreaDatas.emplace_back();
            area.m_AreaId = static_cast<int>(i);
            area.m_PlayerPointData.m_PlayerHidePointTransform = name;
            area.m_PlayerPointData.m_BlindageType = areas[i].blindage;
            area.m_PlayerPointData.m_PassAreaType = areas[i].pass;
            area.m_PlayerPointData.m_CarrierType = areas[i].carrier;
            area.m_PlayerPointData.VehiclePath = areas[i].vehiclePath;
        }
        // Bakes whatever colliders stand in the yard now; a box added later is not in this mesh.
        m_Surface->Build();
        Level().LoadLevel();
        ASSERT_NE(Level().CurrentLevel(), nullptr);
        // The session gets the address of the member, not of a local, so the layout is still there
        // after this method returns.
        Session().SetLayout(&m_Layout, m_Holder);
    }

    LevelSession& Session() { return *Level().CurrentLevel(); }

    // Shows the player at area 0's hide point and runs frames until he stands.
    PlayerEntity& ShowPlayer()
    {
        eng::Transform* start = Session().GetPlayerHidePoint();
        EXPECT_NE(start, nullptr);
        std::shared_ptr<EntityShowData> data(
            BattleGunEntityData::Create(nullptr, start->Position(), start->Rotation()));
        // Kept in the member so that TearDown can hide the player and tests can look him up.
        m_PlayerId = EntityExtension::GenerateSerialId();
        m_Entities->ShowEntity<PlayerEntity>(m_PlayerId, "prefabs/entities/Player.json", "Player", 0, data);
        // The show may take some frames to complete; the loop stops at the first one in which the
        // entity exists and gives up after ten.
        for (int i = 0; i < 10 && !m_Entities->HasEntity(m_PlayerId); ++i) Step();
        fw::Entity* entity = m_Entities->GetEntity(m_PlayerId);
        EXPECT_NE(entity, nullptr);
        return *entity->LogicAs<PlayerEntity>();
    }

    // A copy of a shipped prefab, built with the scene component's types.
    eng::GameObject& Instantiate(const std::string& asset)
    {
        std::string error;
        std::optional<eng::Prefab> prefab = eng::Prefab::Load(kAssets, asset, error);
        EXPECT_TRUE(prefab) << error;
        return prefab->Instantiate(*m_Engine, m_Scenes->GetComponentRegistry());
    }

    void Step(int frames = 1, float dt = kPlayerFrame)
    {
        for (int i = 0; i < frames; ++i) m_Engine->Tick(dt);
    }
    // Returns the number of frames stepped before the predicate held, 0 if it held at once, or -1
    // if it never did. The predicate runs once before each step and once after the last: with
    // maxFrames 3 it is asked up to four times, and success after the third step returns 3. Tests
    // rely on this to sample values every frame inside the predicate.
    template <class Pred>
    int StepUntil(Pred&& pred, int maxFrames = 1200)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return i;
            Step();
        }
        return pred() ? maxFrames : -1;
    }

    // Both accessors dereference the lookup, so the player's prefab must carry the component.
    eng::NavAgent& Agent(PlayerEntity& p) { return *p.gameObject().GetComponent<eng::NavAgent>(); }
    eng::Animator& Anim(PlayerEntity& p) { return *p.gameObject().GetComponent<eng::Animator>(); }

    // Declared before the host and the tweens, so that it is also destroyed after them; the host's
    // components hold references to it.
    std::unique_ptr<eng::Engine> m_Engine;
    std::unique_ptr<fw::FrameworkHost> m_Host;
    std::unique_ptr<tween::TweenManager> m_Tweens;
    // The raw pointers from here on own nothing: the framework parts live in m_Host, the surface
    // and the holder on objects of m_Engine. They are valid between SetUp and TearDown.
    fw::BaseComponent* m_Base = nullptr;
    fw::NullAudioOutput* m_Audio = nullptr;
    fw::SoundComponent* m_Sound = nullptr;
    fw::ResourceComponent* m_Assets = nullptr;
    fw::SceneComponent* m_Scenes = nullptr;
    fw::EntityComponent* m_Entities = nullptr;
    eng::NavSurface* m_Surface = nullptr;
    SceneSerializationData* m_Holder = nullptr;
    LevelSerializationData m_Layout;
    // 0 means that no player has been shown.
    int m_PlayerId = 0;
};

}  // namespace game::testing
