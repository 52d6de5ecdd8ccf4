/*
 * Runs the player's body in a level, from the start of a show to its end. OnShow reads the current
 * area into cached fields, and the state machine, the carrier and the movement speed are then
 * chosen from those fields. The gun, the carrier and the shadow arrive later through callbacks,
 * each of which first checks that the same show is still running. During play the animation clips
 * supply the movement, the navigation agent limits it to walkable ground, and area events refresh
 * the cache. OnHide undoes this, so that the object can be shown again.
 */
#include "game/level/PlayerEntity.h"

#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/SceneData.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/OpenShootCameraEventArgs.h"
#include "game/events/PlayerAreaChangeEventArgs.h"
#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/level/BattleGunEntity.h"
#include "game/level/GunAssembly.h"
#include "game/models/GunBuildInfo.h"
#include "game/level/GunModelComponent.h"
#include "game/models/LevelSession.h"
#include "game/level/NewGunEntity.h"
#include "game/targets/CarrierHelicopter.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/targets/IKController.h"
#include "game/level/PlayerAnimator.h"
#include "game/level/PlayerStates.h"
#include "game/level/ProjectorShadow.h"
#include "game/models/DataLevel.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTryGun.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Material.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/nav/NavAgent.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/procedure/FsmComponent.h"
#include "platform/rig/SmoothPath.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/scene/SceneComponent.h"

namespace game {

namespace {
constexpr const char* kSkinTextureProperty = eng::Material::kMainTexture;
}

PlayerEntity::PlayerEntity(eng::GameObject& owner) : ExtendedEntityLogic(owner) {}

// The gun point is optional, and OnInit supplies a substitute. A path that is written but leads
// nowhere is reported through Fail, and so is a skin path whose object has no skinned renderer.
PlayerEntity::PlayerEntity(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : PlayerEntity(owner)
{
    const eng::ComponentFields f(fields, {"enabled", "gunPoint", "skinRenderers"});
    SetEnabled(f.Bool("enabled", true));
    if (f.Has("gunPoint")) {
        eng::GameObject* point = context.FindObject(f.Text("gunPoint"));
        if (!point) eng::ComponentFields::Fail("gunPoint", "names no object of the file");
        m_GunPoint = point;
    }
    for (const std::string& path : f.Texts("skinRenderers")) {
        eng::GameObject* go = context.FindObject(path);
        auto* renderer = go ? go->GetComponent<eng::SkinnedMeshRenderer>() : nullptr;
        if (!renderer) eng::ComponentFields::Fail("skinRenderers", "names no skinned renderer: " + path);
        m_skin_renderer.emplace_back(renderer);
    }
}

PlayerEntity::~PlayerEntity() = default;

eng::Transform* PlayerEntity::GunPoint() const
{
    eng::GameObject* go = m_GunPoint.Get();
    return go ? &go->transform() : nullptr;
}

// Looked up afresh on each call, as the shadow object arrives through a load callback and is
// destroyed on hide. Callers must expect null before and after that span.
ProjectorShadow* PlayerEntity::Shadow() const
{
    eng::GameObject* go = m_ShadowObject.Get();
    return go ? go->GetComponent<ProjectorShadow>() : nullptr;
}

// Empty when no machine is running, which includes the time after DestroyFsm.
std::string PlayerEntity::CurrentStateName() const { return m_Fsm ? m_Fsm->CurrentStateName() : std::string(); }

void PlayerEntity::OnInit(const std::any& userData)
{
    ExtendedEntityLogic::OnInit(userData);
    m_Agent = gameObject().GetComponent<eng::NavAgent>();
    m_Animator = gameObject().GetComponent<eng::Animator>();
    m_IK = gameObject().GetComponent<IKController>();
    // With no gun point in the fields, the gun hangs from the player's own object, so GunPoint()
    // still has a transform to give to LoadGun.
    if (!m_GunPoint) m_GunPoint = &gameObject();
}

void PlayerEntity::OnShow(const std::any& userData)
{
    ExtendedEntityLogic::OnShow(userData);
    Subscribe(PlayerAreaChangeEventArgs::EventId(), [this](const void*, const fw::EventArgs&) { OnAreaChange(); });
    Subscribe(AreaStartEventArgs::EventId(), [this](const void*, const fw::EventArgs&) { OnAreaStart(); });
    Subscribe(OpenShootCameraEventArgs::EventId(), [this](const void*, const fw::EventArgs&) {
        if (ProjectorShadow* shadow = Shadow()) shadow->SetVisible(false);
    });
    Subscribe(ShootCameraClosedEventArgs::EventId(), [this](const void*, const fw::EventArgs&) {
        if (ProjectorShadow* shadow = Shadow()) shadow->SetVisible(true);
    });

    if (eng::NavAgent* agent = m_Agent.Get()) {
        agent->SetEnabled(true);
        agent->SetUpdateUpAxis(false);
        // The agent was disabled by the last hide and knows nothing of where the object has been
        // put since, so it is set down at the current position before movement is planned.
        agent->PlaceAt(transform().Position());
    }
    m_Vault = false;
    m_IsPaused = false;
    m_Action = PlayerAction::None;
    m_PreviousAction = PlayerAction::None;
    m_MoveSpeed = 0.0f;
    m_LoggedNonePass = false;
    // Set before OnAreaChange, which reads the session through it and returns without filling
    // anything while it is null.
    m_DataLevel = GetDataManager<DataLevel>();

    // The order matters: CreateFsm and ShowCarrier both decide by m_CarrierType, and CreateFsm
    // also by m_IsFirstArea, and both fields are filled here. Later in the level the same method
    // runs on each area change event.
    OnAreaChange();
    CreateFsm();
    LoadGun();
    ShowCarrier();
    LoadShadow();
}

void PlayerEntity::OnHide(bool isShutdown, const std::any& userData)
{
    // The entity component has already taken him off the carrier and out of its shown list.
    m_CarrierId = 0;
    ExtendedEntityLogic::OnHide(isShutdown, userData);
    // Pause and FreezeAnimator can leave the animator at speed 0. OnShow clears the pause flag but
    // does not touch this speed, so it is restored here for the next show.
    if (eng::Animator* animator = m_Animator.Get()) animator->SetSpeed(1.0f);
    DestroyFsm();
    if (eng::NavAgent* agent = m_Agent.Get()) {
        agent->SetUpdateRotation(true);
        agent->SetEnabled(false);
    }
    SetRootMotion(false);
    m_DataLevel = nullptr;
    UnloadShadow();
    // The reference is empty if the gun never finished loading. Once GetEntityId no longer matches
    // the captured id, a late callback drops its result too.
    if (eng::GameObject* gun = m_GunObject.Get()) gameObject().engine().Destroy(*gun);
    m_GunObject.Reset();
    m_IsPaused = false;
}

void PlayerEntity::OnUpdate(float elapseSeconds, float realElapseSeconds)
{
    ExtendedEntityLogic::OnUpdate(elapseSeconds, realElapseSeconds);
}

void PlayerEntity::CreateFsm()
{
    fw::FsmComponent* machines = GameManager::Fsm();
    if (!machines) return;
    // A machine left from an earlier show of this object goes first: names are unique.
    if (machines->HasFsm<PlayerEntity>(gameObject().Name())) machines->DestroyFsm<PlayerEntity>(gameObject().Name());
    // The type list holds every state this machine can enter. The object's name is its key, hence
    // the removal of a namesake just above.
    m_Fsm =
        machines->CreateFsm<PlayerEntity, PlayerIdleState, PlayerStanceChangeState, PlayerMoveState, PlayerAimState>(
            gameObject().Name(), *this);
    if (!m_Fsm) return;
    // The clips carry him; the agent only plans and turns.
    if (eng::NavAgent* agent = m_Agent.Get()) agent->SetUpdatePosition(false);
    // In a first area without a carrier he begins by moving to his place. In a later area, or when
    // a carrier brings him, he begins idle: a first area with a helicopter therefore starts
    // PlayerIdleState.
    if (m_IsFirstArea && m_CarrierType == CarrierType::None) {
        m_Fsm->Start<PlayerMoveState>();
    } else {
        m_Fsm->Start<PlayerIdleState>();
    }
}

void PlayerEntity::DestroyFsm()
{
    if (!m_Fsm) return;
    if (fw::FsmComponent* machines = GameManager::Fsm()) machines->DestroyFsm(m_Fsm);
    // Cleared even when the machine component is already gone, so that CurrentStateName does not
    // follow a stale pointer.
    m_Fsm = nullptr;
}

// Copies the session's description of the current area, and of the next one if there is one, into
// fields. Without a session the old values stay.
void PlayerEntity::OnAreaChange()
{
    LevelSession* session = m_DataLevel ? m_DataLevel->CurrentLevel() : nullptr;
    if (!session) return;
    // In the last area the "next" fields keep what the previous area gave them, as there is
    // nothing ahead to ask for.
    if (!session->IsLastArea()) {
        eng::Transform* next = session->GetNextPlayerHidePoint();
        // The position is copied only when the point exists. If it is null, m_NextPoint keeps its
        // earlier value while m_NextHidePoint becomes null, so the two can differ.
        if (next) m_NextPoint = next->Position();
        m_NextBlindageType = session->GetNextBlindageType();
        m_NextHidePoint = next;
    }
    m_PassAreaType = session->GetPassAreaType();
    m_BlindageType = session->GetBlindageType();
    m_CarrierType = session->GetCarrierType();
    m_HidePoint = session->GetPlayerHidePoint();
    m_IsFirstArea = session->IsFirstArea();
}

void PlayerEntity::OnAreaStart()
{
    // Nothing to request in the first area, where CreateFsm has already chosen the opening state,
    // nor while a carrier is involved. Otherwise the run is only recorded in m_Action here; this
    // method does not switch states itself.
    if (m_IsFirstArea || m_CarrierType != CarrierType::None) return;
    m_PreviousAction = m_Action;
    m_Action = PlayerAction::Run;
}

// Stops the agent and the animator but leaves m_MoveSpeed alone, because Resume needs it to give
// the agent its speed back. OnRootMotion also checks the flag and drops any stride that still
// arrives.
void PlayerEntity::Pause()
{
    m_IsPaused = true;
    if (eng::NavAgent* agent = m_Agent.Get()) agent->SetSpeed(0.0f);
    if (eng::Animator* animator = m_Animator.Get()) animator->SetSpeed(0.0f);
}

void PlayerEntity::Resume()
{
    m_IsPaused = false;
    // Before the first ApplyMoveSpeed of a show m_MoveSpeed is 0, so resuming then leaves the
    // agent standing.
    if (eng::NavAgent* agent = m_Agent.Get()) agent->SetSpeed(m_MoveSpeed);
    if (eng::Animator* animator = m_Animator.Get()) animator->SetSpeed(1.0f);
}

void PlayerEntity::SetSkinTexture(const std::string& textureAsset)
{
    for (const auto& ref : m_skin_renderer) {
        eng::SkinnedMeshRenderer* renderer = ref.Get();
        if (!renderer) continue;
        // Its own copy: the hero's skin must not recolour every figure sharing the material.
        std::vector<std::shared_ptr<eng::Material>> materials;
        for (const std::shared_ptr<eng::Material>& m : renderer->Materials()) {
            // An empty slot gets a fresh material rather than being skipped, so the new list has
            // as many entries as the old one and each material stays at its index.
            std::shared_ptr<eng::Material> copy = m ? m->Copy() : std::make_shared<eng::Material>();
            copy->SetTexture(kSkinTextureProperty, textureAsset);
            materials.push_back(std::move(copy));
        }
        renderer->SetMaterials(std::move(materials));
    }
}

void PlayerEntity::FreezeAnimator(bool freeze)
{
    if (eng::Animator* animator = m_Animator.Get()) animator->SetSpeed(freeze ? 0.0f : 1.0f);
}

// Sets the speed for the pass stance of the current area. The three real stances share MOVE_SPEED.
void PlayerEntity::ApplyMoveSpeed()
{
    switch (m_PassAreaType) {
    case Stance::Crouch:
    case Stance::Stand:
    case Stance::Prone: m_MoveSpeed = MOVE_SPEED; break;
    case Stance::None:
        // A layout without a pass stance would leave the agent at speed 0 on the first move, and
        // the player would never arrive: it moves as standing.
        if (!m_LoggedNonePass) {
            GameLog::LogError("player: area without a pass stance; moving standing");
            m_LoggedNonePass = true;
        }
        // The replacement is written back to the field, so further calls in this area take the
        // normal branch. If the next area also reports None, it becomes Stand again, but without a
        // second log line, since the flag is reset only by OnShow.
        m_PassAreaType = Stance::Stand;
        m_MoveSpeed = MOVE_SPEED;
        break;
    }
    // A move that begins during a pause still stores its speed in m_MoveSpeed but gives the agent
    // 0; Resume then applies the stored value.
    if (eng::NavAgent* agent = m_Agent.Get()) agent->SetSpeed(m_IsPaused ? 0.0f : m_MoveSpeed);
}

void PlayerEntity::SetRootMotion(bool on)
{
    m_RootMotion = on;
    if (eng::Animator* animator = m_Animator.Get()) animator->SetApplyRootMotion(on);
}

// Applies one step of the clip's own movement. The step is offered to the agent first, and the
// place the agent accepts is what the player gets, which is why NextPosition is read only after
// SetNextPosition.
void PlayerEntity::OnRootMotion(eng::Animator& animator, const eng::RootMotion& motion)
{
    (void)animator;
    eng::NavAgent* agent = m_Agent.Get();
    if (m_IsPaused || !agent || !m_RootMotion) return;
    eng::Transform& t = transform();
    eng::Vec3 position = t.Position() + motion.DeltaPosition;
    // The agent keeps to the walkable ground, and the player to the agent: a stride that would
    // leave the mesh (into a wall, off a roof) slides along its edge.
    agent->SetNextPosition(position);
    const eng::Vec3& kept = agent->NextPosition();
    const float ground = OnGround(kept).y;
    // Sideways the agent decides; height comes from the ground under the accepted point, except in
    // a vault, where the clip may lift him. With ground at 0 and a clip height of 1.2 he is put at
    // 1.2 during a vault and at 0 otherwise. A vaulting clip that dips to -0.1 is still held at 0.
    position = {kept.x, m_Vault ? std::max(position.y, ground) : ground, kept.z};
    t.SetPosition(position);
    // The agent does not move the object itself, so it is told the clip's velocity.
    agent->SetVelocity(motion.Velocity);
}

eng::Vec3 PlayerEntity::OnGround(const eng::Vec3& point) const
{
    return HumanTargetEntity::GroundUnder(gameObject().engine().Physics(), point);
}

// The two clip events bracket the part of the vault in which OnRootMotion lets him leave the
// ground. OnShow also clears the flag, so a vault cut short by hiding does not carry over.
void PlayerEntity::OnAnimationEvent(std::string_view name)
{
    if (name == PlayerAnimator::StartVault) m_Vault = true;
    if (name == PlayerAnimator::StopVault) m_Vault = false;
}

// Picks a build, loads its parts, then spawns the model at the gun point. The last two steps
// answer through callbacks, so the player may be without a gun for a while, and BattleGun()
// returns null until then.
void PlayerEntity::LoadGun()
{
    // The gun lent for this battle, else the equipped build.
    std::optional<GunBuildInfo> chosen;
    const DataTryGun* tryGun = GetDataManager<DataTryGun>();
    if (tryGun && tryGun->GetCurBattleTryGunId()) {
        chosen = *tryGun->GetCurBattleTryGunId();
    } else if (const DataInstrumen* arms = GetDataManager<DataInstrumen>()) {
        chosen = arms->EquippedGunComInfo();
    }
    if (!chosen) return;
    const GunBuildInfo& build = *chosen;
    GunModelComponent* models = GameManager::GunModel();
    if (!models || build.GunId() <= 0) {
        GameLog::LogWarning("player: no gun to hold (gun {})", build.GunId());
        return;
    }
    // Identifies this show. The callbacks compare it with the current entity id, since Available()
    // alone would also be true if the object had been hidden and shown again in the meantime.
    const int serial = GetEntityId();
    const int gunId = build.GunId();
    models->LoadGunAssembly(build.BuildKey(), build, [this, serial, gunId](std::shared_ptr<GunAssembly> assembly) {
        // A load that finishes after this show ended belongs to nobody.
        if (!assembly || !Available() || GetEntityId() != serial) return;
        eng::Transform* point = GunPoint();
        if (!point) return;
        assembly->SpawnModel(*point, [this, serial, gunId](NewGunEntity* model) {
            // Checked a second time because spawning has its own callback, and the show may have
            // ended after the assembly arrived.
            if (!model || !Available() || GetEntityId() != serial) return;
            eng::GameObject& go = model->gameObject();
            // The model is bound to its gun before BattleGunEntity takes it over, so what is taken
            // already knows its gun id.
            model->BindGun(gunId);
            BattleGunEntity* gun = go.GetComponent<BattleGunEntity>();
            if (!gun) gun = &go.AddComponent<BattleGunEntity>();
            gun->TakeModel(*model);
            go.SetActive(true);
            for (eng::Renderer* r : go.GetComponentsInChildren<eng::Renderer>(true))
                r->gameObject().SetLayer(eng::Layers::kPlayer);
            m_GunObject = &go;
            // The pose relative to the gun point is noted while the gun is in the hand, for
            // ReturnGunToHand to restore.
            m_GunLocalPosition = go.transform().LocalPosition();
            m_GunLocalRotation = go.transform().LocalRotation();
            if (auto* data = dynamic_cast<BattleGunEntityData*>(m_EntityData.get())) data->BattleGun = gun;
            // Comes last, because OnGunReady finds the gun through m_GunObject, set just above.
            OnGunReady();
        });
    });
}

void PlayerEntity::OnGunReady()
{
    IKController* ik = m_IK.Get();
    if (!ik) return;
    ik->SetIKActive(true);
    // The supporting hand holds the fore-end of whatever gun he was given.
    const BattleGunEntity* gun = BattleGun();
    if (eng::Transform* grip = gun ? gun->TransformWeaponIK() : nullptr) ik->SetLeftHandIKTarget(grip);
}

BattleGunEntity* PlayerEntity::BattleGun() const
{
    eng::GameObject* go = m_GunObject.Get();
    return go ? go->GetComponent<BattleGunEntity>() : nullptr;
}

// Puts the gun back under the gun point in the pose noted at spawn. The parent is set first, since
// local position and rotation are measured from the parent. Does nothing while there is no gun.
void PlayerEntity::ReturnGunToHand()
{
    eng::GameObject* gun = m_GunObject.Get();
    eng::Transform* point = GunPoint();
    if (!gun || !point) return;
    gun->transform().SetParent(point);
    gun->transform().SetLocalPosition(m_GunLocalPosition);
    gun->transform().SetLocalRotation(m_GunLocalRotation);
}

// Shows the helicopter as a child entity on the level's vehicle path. Without a carrier type, a
// session or a smooth path on the path object, no carrier appears.
void PlayerEntity::ShowCarrier()
{
    if (m_CarrierType == CarrierType::None) return;
    LevelSession* session = m_DataLevel ? m_DataLevel->CurrentLevel() : nullptr;
    eng::GameObject* pathObject = session ? session->GetVehiclePath() : nullptr;
    auto* path = pathObject ? pathObject->GetComponent<rig::SmoothPath>() : nullptr;
    if (!path) return;
    const eng::Transform& at = pathObject->transform();
    std::shared_ptr<EntityShowData> data(PathEntityData::Create(at.Position(), at.Rotation(), path));
    const int serial = GetEntityId();
    m_CarrierId = ShowChildEntity(
        EntityTypeId::Helicopter, typeid(CarrierHelicopter),
        [this, serial](fw::Entity& carrier) {
            if (!Available() || GetEntityId() != serial) return;
            OnCarrierShown(carrier);
        },
        data);
}

// Attaching comes before the seat offset, because CARRIER_SEAT is a local position and is meant
// relative to the carrier.
void PlayerEntity::OnCarrierShown(fw::Entity& carrier)
{
    fw::EntityComponent* entities = GameManager::Entity();
    if (!entities) return;
    entities->AttachEntity(GetEntityId(), carrier.Id());
    transform().SetLocalPosition(CARRIER_SEAT);
}

void PlayerEntity::LoadShadow()
{
    fw::ResourceComponent* resources = GameManager::Resource();
    if (!resources) return;
    const int serial = GetEntityId();
    resources->LoadAsset(SHADOW_ASSET, 0,
                         {[this, serial](const std::string& name, const fw::AssetBytes& bytes, float, void*) {
                              // A load that finishes after this show ended belongs to nobody.
                              if (!Available() || GetEntityId() != serial) return;
                              OnShadowLoaded(name, bytes);
                          },
                          [](const std::string& name, fw::LoadResourceStatus, const std::string& message, void*) {
                              GameLog::LogError("player shadow '{}' did not load: {}", name, message);
                          }});
}

void PlayerEntity::OnShadowLoaded(const std::string& name, const fw::AssetBytes& bytes)
{
    std::string error;
    const std::string text(bytes.begin(), bytes.end());
    std::optional<eng::Prefab> prefab = eng::Prefab::Parse(text, name, error);
    fw::SceneComponent* scenes = GameManager::Scene();
    if (!prefab || !scenes) {
        GameLog::LogError("player shadow '{}' is no prefab: {}", name, error);
        return;
    }
    eng::GameObject& go = prefab->Instantiate(gameObject().engine(), scenes->GetComponentRegistry());
    m_ShadowObject = &go;
    if (auto* shadow = go.GetComponent<ProjectorShadow>()) {
        shadow->m_IsPlayer = true;
        // The shadow object is instantiated on its own, not under the player, so it has to be told
        // whom to follow.
        shadow->SetFollow(&transform());
    }
    LevelSession* session = m_DataLevel ? m_DataLevel->CurrentLevel() : nullptr;
    const SceneData* scene = session ? session->GetSceneData() : nullptr;
    // The scene's light direction needs three angles; with fewer, the prefab keeps its own
    // rotation. Angles of 50, 30 and 0 would become the local Euler angles x 50, y 30, z 0.
    if (scene && scene->GetLightAngle().size() >= 3) {
        const auto& a = scene->GetLightAngle();
        go.transform().SetLocalEulerAngles(eng::Vec3(a[0], a[1], a[2]));
    }
}

// The instance is destroyed before the asset it was built from is released. The release is the
// counterpart of the LoadAsset call made on each show.
void PlayerEntity::UnloadShadow()
{
    if (eng::GameObject* go = m_ShadowObject.Get()) gameObject().engine().Destroy(*go);
    m_ShadowObject.Reset();
    if (fw::ResourceComponent* resources = GameManager::Resource()) resources->UnloadAsset(SHADOW_ASSET);
}

}  // namespace game
