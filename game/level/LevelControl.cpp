/*
 * Runs one level from the player's arrival to the result form, keeping entities, areas, music,
 * pause and slow motion in step. A fire press becomes a Shot, which is resolved against the ray
 * hits and delivered as a flying bullet or a kill-cam scene; its damage is dealt only when that
 * arrives. Deaths come back through OnTargetHidden, which counts them and leads to the next area
 * or to success. The level state lives in DataLevel, the area and kill counts in LevelSession and
 * the live targets in DataTarget's registry. The control is pooled, so callbacks that can outlive
 * a level ask StillServing before they touch it.
 */
#include "game/level/LevelControl.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include <glm/geometric.hpp>

#include "game/core/AssetPaths.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/KillCamEventArgs.h"
#include "game/level/ProjectorShadow.h"
#include "game/level/RayHits.h"
#include "game/targets/LevelScenery.h"
#include "game/level/SniperKill.h"
#include "platform/engine/Prefab.h"
#include "platform/framework/resource/ResourceComponent.h"
#include "platform/framework/scene/SceneComponent.h"
#include <glm/gtc/quaternion.hpp>
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/GunInfo.h"
#include "game/data/progress/LevelData.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/SceneData.h"
#include "game/data/tables/UIFormId.h"
#include "game/events/AimPressEventArgs.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/FirePressEventArgs.h"
#include "game/events/PlayerShootEventArgs.h"
#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/BulletEntity.h"
#include "game/level/CameraRig.h"
#include "game/level/GunModelComponent.h"
#include "game/models/LevelSession.h"
#include "game/level/PlayerEntity.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/models/SceneSerializationAreaData.h"
#include "game/models/TargetSerializableData.h"
#include "game/services/AnalyticsEvents.h"
#include "game/data/progress/AnalyticsSessionData.h"
#include "game/services/AndroidAnalyticsChannel.h"
#include "game/services/InterstitialScheduler.h"
#include "game/services/RemoteSwitches.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/EntityShowData.h"
#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/HelicopterFollowPoints.h"
#include "game/targets/IPausable.h"
#include "game/targets/SceneSetPieceManager.h"
#include "game/targets/SceneTowerTrigger.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/entity/Entity.h"
#include "platform/framework/entity/EntityComponent.h"
#include "platform/framework/entity/ShowEntityFailureEventArgs.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/rig/SmoothPath.h"

namespace game {

namespace {

// Where the level parks what must vanish without being destroyed.
constexpr float kOutOfSight = 50000.0f;

// Gives null when there is no timer component, and the completion then never runs. CancelTimer
// accepts such an empty handle.
std::shared_ptr<TimerTask> AddGameTimer(float duration, std::function<void()> onComplete)
{
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return nullptr;
    return timers->AddTimer(duration, std::move(onComplete));
}

// Takes the handle by reference and empties it, so cancelling twice, or cancelling a timer that
// was never started, does nothing.
void CancelTimer(std::shared_ptr<TimerTask>& timer)
{
    if (timer) timer->Cancel();
    timer.reset();
}

// Without an event component the event is dropped together with its arguments.
void Fire(const void* sender, fw::PoolPtr<fw::EventArgs> e)
{
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(sender, std::move(e));
}

// Real seconds, so that the gap between two shots is not stretched while slow motion lowers the
// game speed.
double RealNow() { return eng::GetTime().RealtimeSinceStartup; }

// A target without an info record is taken as not human, and by IsCounted as not counted.
bool IsHuman(const TargetableEntity& target)
{
    const TargetInfo* info = target.GetTargetInfo();
    return info != nullptr && info->IsHumanTarget();
}

bool IsCounted(const TargetableEntity& target)
{
    const TargetInfo* info = target.GetTargetInfo();
    return info != nullptr && info->IsPassTarget();
}

}  // namespace

// Null when the shot has no ray hit on that target. At most one hit is kept for a target, the
// nearest, because ResolveShot walks the hits in order of distance and stores the first.
const eng::RaycastHit* LevelControl::Shot::HitOf(int entityId) const
{
    for (const auto& [id, hit] : PiercedHits)
        if (id == entityId) return &hit;
    return nullptr;
}

bool LevelControl::Shot::Pierces(int entityId) const
{
    return std::any_of(PiercedTargets.begin(), PiercedTargets.end(),
                       [entityId](const auto& entry) { return entry.first == entityId; });
}

// Acquire hands out a pooled object, so the owners are filled in here instead of in a constructor.
// Only their addresses are stored: procedure, session and camera rig have to stay alive until
// Clear. Init must follow before the level does anything.
fw::PoolPtr<LevelControl> LevelControl::Create(ProcedureLevel& procedure, LevelSession& session, CameraRig& cameraRig)
{
    auto control = fw::ReferencePool::Acquire<LevelControl>();
    control->m_Procedure = &procedure;
    control->m_LevelSession = &session;
    control->m_CameraRig = &cameraRig;
    return control;
}

// Guards callbacks that may run after the level is over. The generation is captured by value: a
// check made at generation 4 answers false once Clear has made it 5, even if the same object is
// serving another level by then. The check still reads this object, so it counts on the pool
// keeping it allocated.
std::function<bool()> LevelControl::StillServing() const
{
    return [this, generation = m_Generation] { return generation == m_Generation && m_IsInitialised; };
}

// Prepares the control for its next level. The callbacks in the timers and event subscriptions
// hold a bare pointer to this object and make no StillServing check, so they have to be dropped
// here; asset loads and kill-cam callbacks are turned away by the raised generation instead.
void LevelControl::Clear()
{
    CancelTimers();
    Unsubscribe();
    UnloadLevelObjects();
    // From here on the checks handed out by StillServing answer false, for instance the one held
    // by an asset that is still loading.
    ++m_Generation;
    m_Procedure = nullptr;
    m_LevelSession = nullptr;
    m_CameraRig = nullptr;
    m_EntityTracker.reset();
    m_DataLevel = nullptr;
    m_DataPlayer = nullptr;
    // The registry was emptied at the exit; at shutdown the target model may be gone already.
    m_DataTarget = nullptr;
    m_SetPieceManager = nullptr;
    m_BattleFormSerialId.reset();
    m_IsInitialised = false;
    m_IsPaused = false;
    m_IsScopeOpen = false;
    m_PlayTime = 0.0f;
    m_IsSuccessPending = false;
    m_IsAreaClearPending = false;
    m_PlayerEntityId = 0;
    m_PlayerShowId = 0;
    m_LastShotTime = 0.0;
    m_LastFirePressTime = 0.0;
    m_ShownTargetCount = 0;
    m_PendingTargetShows.clear();
    m_CorpseIds.clear();
    m_BattleMusic = MusicId::None;
    m_ResultDelay = RESULT_DELAY;
    m_KillCamResultDelay = KILL_CAM_RESULT_DELAY;
    m_AmbientSoundSerialId.reset();
    m_Shot.reset();
    m_IsSlowMotion = false;
    m_SlowMotionTime = 0.0f;
    m_SlowMotionDuration = SLOW_MOTION_DURATION;
    m_SlowMotionRecoverRate = SLOW_MOTION_RECOVER_RATE;
}

// The ids are kept so that Unsubscribe can take back exactly these handlers. Without an event
// component the level hears no presses and no failed shows.
void LevelControl::Subscribe()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    m_Subscriptions.push_back(
        events->Subscribe<AimPressEventArgs>([this](const void*, const AimPressEventArgs&) { OnAimPress(); }));
    m_Subscriptions.push_back(
        events->Subscribe<FirePressEventArgs>([this](const void*, const FirePressEventArgs&) { OnFire(); }));
    m_Subscriptions.push_back(
        events->Subscribe<fw::ShowEntityFailureEventArgs>([this](const void*, const fw::ShowEntityFailureEventArgs& e) {
            OnShowEntityFailure(e.EntityId(), e.ErrorMessage());
        }));
}

// Clearing the list makes a second call find nothing to take back.
void LevelControl::Unsubscribe()
{
    if (fw::EventComponent* events = GameManager::Event()) {
        for (const fw::SubscriptionId id : m_Subscriptions) events->Unsubscribe(id);
    }
    m_Subscriptions.clear();
}

// The handlers and the entity tracker have to exist before the player is requested: a failed show
// is reported by event, and the player's arrival leads through OnPlayerReady to the first targets,
// which are shown through the tracker. The registry is emptied before that too, so no entry of an
// earlier level mixes with them.
void LevelControl::Init()
{
    Subscribe();
    m_DataLevel = GetDataManager<DataLevel>();
    m_EntityTracker = ChildEntityTracker::Create(this, "the level");
    m_DataPlayer = GetDataManager<DataPlayer>();
    m_DataTarget = GetDataManager<DataTarget>();
    if (PlayerDataCenter* progress = GetPlayerData()) progress->ResetReviveChance();
    if (m_DataTarget != nullptr) {
        m_DataTarget->DicEntityTarget().Clear();
        m_DataTarget->SetAreaEntityTargetList();
    }
    m_CorpseIds.clear();
    m_ClearedAreaTargetIds.clear();
    // Set before anything that finishes later is requested. StillServing answers false while this
    // is unset, so checks run earlier would throw the results away.
    m_IsInitialised = true;
    if (m_DataLevel != nullptr) m_DataLevel->ProcessingArea();

    // The player, at the start position's hide point with the equipped gun.
    const HeroInfo* hero = m_DataPlayer != nullptr ? m_DataPlayer->CurUseHero() : nullptr;
    // Without a hide point the player stands at the world origin, unrotated.
    const eng::Transform* start = m_LevelSession != nullptr ? m_LevelSession->GetPlayerHidePoint() : nullptr;
    if (hero != nullptr) {
        std::shared_ptr<EntityShowData> data = BattleGunEntityData::Create(
            m_DataPlayer->CurUseGun(), start != nullptr ? start->Position() : eng::Vec3{0.0f},
            start != nullptr ? start->Rotation() : eng::Quat{1.0f, 0.0f, 0.0f, 0.0f});
        // Any of the game's entity logics on the player's prefab: the shipped one is the player
        // entity, and a stand-in may play him.
        m_PlayerShowId = ShowEntity(
            hero->GetEntityId(), std::type_index(typeid(ExtendedEntityLogic)),
            [this](fw::Entity& entity) { OnPlayerShown(entity); }, std::move(data));
    } else {
        GameLog::LogError("LevelControl: no hero is equipped; the player is not shown");
    }

    m_SlowMotionTime = 0.0f;
    m_ShownTargetCount = 0;
    m_IsSlowMotion = false;
    m_LastShotTime = 0.0;
    m_LastFirePressTime = 0.0;

    m_BattleFormSerialId = UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIBattleForm, std::any(this));
    m_SetPieceManager = m_LevelSession != nullptr ? LevelScenery::SetPieces(*m_LevelSession) : nullptr;
    if (m_SetPieceManager != nullptr) m_SetPieceManager->PrepareAll();

    const SceneData* scene = m_LevelSession != nullptr ? m_LevelSession->GetSceneData() : nullptr;
    fw::SoundComponent* sound = GameManager::Sound();
    // An id of 0 or below means that the scene has no ambient sound. The serial id then stays
    // empty, and OnAmbientTimer leaves the music alone.
    if (scene != nullptr && sound != nullptr && scene->GetMusicId() > 0)
        m_AmbientSoundSerialId = SoundExtension::PlaySound(*sound, scene->GetMusicId());
    // After this delay the ambient sound gives way to the battle music, unless a counted kill has
    // started the music sooner and cancelled the timer.
    m_AmbientTimer = AddGameTimer(AMBIENT_DELAY, [this] { OnAmbientTimer(); });

    AnalyticsEvents::Instance().EnterBattle();
    if (m_DataLevel != nullptr)
        AndroidAnalyticsChannel::Instance().ReportLevelStart(std::to_string(m_DataLevel->GetCurLevelID()));
    if (m_LevelSession != nullptr) LevelScenery::CollectTowers(*m_LevelSession);
}

// Forgets the pending show id, so that a later failure event is not taken for the player's, and
// then puts on the hero's skin before the level opens. Without a hero or a model component the
// skin is skipped and the level opens at once.
void LevelControl::OnPlayerShown(fw::Entity& entity)
{
    m_PlayerShowId = 0;
    const int entityId = entity.Id();
    const HeroInfo* hero = m_DataPlayer != nullptr ? m_DataPlayer->CurUseHero() : nullptr;
    GunModelComponent* models = GameManager::GunModel();
    if (hero == nullptr || models == nullptr) {
        OnPlayerReady(&entity);
        return;
    }
    const int heroId = hero->GetHeroId();
    // The skin may arrive later, so the lambda keeps the entity's id and not the reference. The
    // player is looked up again when it runs, and if he is gone by then the level is not opened
    // from here.
    models->LoadHeroSkin(heroId, [this, entityId, heroId, alive = StillServing()] {
        if (!alive()) return;
        fw::Entity* player = m_EntityTracker ? m_EntityTracker->GetEntity(entityId) : nullptr;
        if (player == nullptr) return;
        const std::string* skin =
            GameManager::GunModel() != nullptr ? GameManager::GunModel()->GetHeroSkin(heroId) : nullptr;
        if (auto* figure = player->LogicAs<PlayerEntity>(); figure != nullptr && skin != nullptr && !skin->empty())
            figure->SetSkinTexture(*skin);
        OnPlayerReady(player);
    });
}

// Opens the level round the player, or without him when entity is null after a failed show. A null
// entity gives the camera a null transform and leaves the player id at 0, which GetPlayerEntity
// reads as no player. The targets are spawned before the area is started, and the loading screen
// is ended last.
void LevelControl::OnPlayerReady(fw::Entity* entity)
{
    m_PlayerEntityId = entity != nullptr ? entity->Id() : 0;
    if (m_DataPlayer != nullptr) {
        m_DataPlayer->SetEntityPlayer(entity != nullptr ? entity->LogicAs<PlayerEntity>() : nullptr);
        m_DataPlayer->IsLoadFinishPlayer = true;
    }
    eng::GameObject* handle = entity != nullptr ? entity->Handle() : nullptr;
    if (m_CameraRig != nullptr) m_CameraRig->StartOpening(handle != nullptr ? &handle->transform() : nullptr);
    if (m_LevelSession != nullptr) {
        m_LevelSession->SpawnNextAreaTargets();
        m_LevelSession->StartArea(false, false);
    }
    LoadKillCam();
    if (SplashComponent* splash = GameManager::Splash()) splash->FinishLoading(FINISH_LOADING_DURATION);
}

// An id of 0 means no player. The entity is looked up on each call instead of being kept as a
// pointer, so callers have to expect null at any time.
fw::Entity* LevelControl::GetPlayerEntity() const
{
    return m_EntityTracker && m_PlayerEntityId != 0 ? m_EntityTracker->GetEntity(m_PlayerEntityId) : nullptr;
}

eng::Transform* LevelControl::GetPlayerTransform() const
{
    const fw::Entity* player = GetPlayerEntity();
    eng::GameObject* handle = player != nullptr ? player->Handle() : nullptr;
    return handle != nullptr ? &handle->transform() : nullptr;
}

// Loads a prefab asset, parses its bytes and hands the new object to onLoaded. That callback does
// not run if the load or the parsing fails, if the scene component or the engine is gone, or if
// the level was cleared meanwhile, so callers must not wait for it. Pass logFailure as false for
// an asset the level can do without.
void LevelControl::LoadLevelObject(const std::string& assetName, std::function<void(eng::GameObject&)> onLoaded,
                                   bool logFailure)
{
    fw::ResourceComponent* resources = GameManager::Resource();
    if (resources == nullptr) return;
    resources->LoadAsset(
        assetName, 0,
        {[alive = StillServing(), onLoaded = std::move(onLoaded)](const std::string& name, const fw::AssetBytes& bytes,
                                                                  float, void*) {
             // Checked before the captured callback is used, because that callback holds a bare
             // pointer to this control, which may be serving another level by now.
             if (!alive()) return;
             std::string error;
             std::optional<eng::Prefab> prefab =
                 eng::Prefab::Parse(std::string(bytes.begin(), bytes.end()), name, error);
             fw::SceneComponent* scenes = GameManager::Scene();
             eng::Engine* engine = eng::Engine::Current();
             if (!prefab || scenes == nullptr || engine == nullptr) {
                 GameLog::LogError("LevelControl: '{}' is no prefab: {}", name, error);
                 return;
             }
             onLoaded(prefab->Instantiate(*engine, scenes->GetComponentRegistry()));
         },
         [logFailure](const std::string& name, fw::LoadResourceStatus, const std::string& message, void*) {
             if (logFailure) GameLog::LogError("LevelControl: '{}' did not load: {}", name, message);
         }});
}

// Loads the kill-cam when the player is ready and leaves it inactive under him, so that
// PlayKillShot finds it at hand when the finishing shot falls. A call while the object exists does
// nothing.
void LevelControl::LoadKillCam()
{
    if (m_KillCamObject) return;
    LoadLevelObject(
        AssetPaths::GetLevelAsset(KILL_CAM_ASSET),
        [this](eng::GameObject& object) {
            m_KillCamObject = &object;
            m_SniperKill = object.GetComponentInChildren<SniperKill>();
            // Without it a shot meant for the kill-cam flies as the bullet.
            if (!m_SniperKill) GameLog::LogWarning("LevelControl: the kill-cam asset carries no kill-cam");
            // Parented before the local values are reset, since these are relative to the parent:
            // zero offset, no rotation and scale 1 put the kill-cam exactly on the player. Without
            // a player it stays at the origin.
            if (eng::Transform* player = GetPlayerTransform()) object.transform().SetParent(player);
            object.transform().SetLocalPosition(eng::Vec3{0.0f});
            object.transform().SetLocalRotation(eng::Quat{1.0f, 0.0f, 0.0f, 0.0f});
            object.transform().SetLocalScale(eng::Vec3{1.0f});
            object.SetActive(false);
        },
        true);
}

// Two guards are needed: the object covers a load that is done, the flag one that is still under
// way, as the next area can ask again before the asset has arrived.
void LevelControl::LoadShadow()
{
    if (m_ShadowObject || m_IsShadowLoading) return;
    m_IsShadowLoading = true;
    // Without its asset the level plays without a shadow.
    LoadLevelObject(
        PlayerEntity::SHADOW_ASSET,
        [this](eng::GameObject& object) {
            m_IsShadowLoading = false;
            m_ShadowObject = &object;
            m_Shadow = object.GetComponent<ProjectorShadow>();
            if (ProjectorShadow* shadow = m_Shadow.Get()) {
                shadow->m_IsPlayer = false;
                ShadowFollowFirstTarget();
            }
            const SceneData* scene = m_LevelSession != nullptr ? m_LevelSession->GetSceneData() : nullptr;
            // The angles are read by index as x, y and z, so a list with fewer than three values
            // is ignored and the prefab keeps its own rotation.
            if (scene != nullptr && scene->GetLightAngle().size() >= 3) {
                const auto& a = scene->GetLightAngle();
                object.transform().SetLocalEulerAngles(eng::Vec3(a[0], a[1], a[2]));
            }
        },
        false);
}

// Called again each time an area's targets are complete, as the target followed before may be
// gone. With an empty registry the shadow is left as it was.
void LevelControl::ShadowFollowFirstTarget()
{
    ProjectorShadow* shadow = m_Shadow.Get();
    if (shadow == nullptr || m_DataTarget == nullptr || m_DataTarget->DicEntityTarget().empty()) return;
    shadow->SetFollow(&m_DataTarget->DicEntityTarget().Entries().front().second->transform());
}

void LevelControl::UnloadLevelObjects()
{
    if (eng::GameObject* killCam = m_KillCamObject.Get()) {
        // Park works on the live component, so it has to come before the object is destroyed.
        if (SniperKill* kill = m_SniperKill.Get(); kill != nullptr && kill->IsPlaying()) kill->Park();
        if (eng::Engine* engine = eng::Engine::Current()) engine->Destroy(*killCam);
    }
    if (eng::GameObject* shadow = m_ShadowObject.Get()) {
        if (eng::Engine* engine = eng::Engine::Current()) engine->Destroy(*shadow);
    }
    m_KillCamObject.Reset();
    m_SniperKill.Reset();
    m_ShadowObject.Reset();
    m_Shadow.Reset();
    m_IsShadowLoading = false;
    // Both assets are unloaded whether or not their objects were ever made.
    if (fw::ResourceComponent* resources = GameManager::Resource()) {
        resources->UnloadAsset(AssetPaths::GetLevelAsset(KILL_CAM_ASSET));
        resources->UnloadAsset(PlayerEntity::SHADOW_ASSET);
    }
}

// Advances the level by one frame, stopping at the first gate that holds. A pause stops
// everything, while a missing session, camera rig or DataLevel still lets the slow motion run out.
// Slow motion gets the real frame time, the level clock the game's.
void LevelControl::Update(float elapseSeconds, float realElapseSeconds)
{
    if (m_IsPaused) return;
    HandBackAfterKillCam();
    m_PlayTime += elapseSeconds;
    RecoverSlowMotion(realElapseSeconds);
    if (m_LevelSession == nullptr || m_CameraRig == nullptr || m_DataLevel == nullptr) return;
    const LevelState state = m_DataLevel->GetLevelState();
    if ((state == LevelState::Normal || state == LevelState::ProcessingArea) && !m_LevelSession->IsFinalArea())
        m_LevelSession->Tick(elapseSeconds, realElapseSeconds);
    // The state is read afresh, because the tick above may have changed it. While an area is being
    // processed the level clock and the set pieces stand still.
    if (m_DataLevel->GetLevelState() == LevelState::ProcessingArea) return;
    // Hands over the length of this frame, not a total, and only while the shoot camera is on, so
    // moving between areas costs the player no time.
    if (m_DataLevel->IsTimeLevel() && m_CameraRig->IsShootCameraOn()) m_DataLevel->SetLevelTime(elapseSeconds);
    if (m_SetPieceManager != nullptr) {
        for (SceneSetPiece* piece : m_SetPieceManager->SceneOrigins()) piece->Tick();
    }
}

// --- entities

int LevelControl::ShowEntity(int entityTypeId, std::optional<std::type_index> logicType,
                             std::function<void(fw::Entity&)> onShown, std::shared_ptr<EntityShowData> showData)
{
    // The tracker exists from Init until Clear. Outside that span the answer is 0, the value
    // OnShowEntityFailure treats as no entity.
    if (!m_EntityTracker) {
        GameLog::LogError("LevelControl: entity {} asked for outside a level; nothing is shown", entityTypeId);
        return 0;
    }
    return m_EntityTracker->ShowEntity(
        entityTypeId, logicType.value_or(std::type_index(typeid(ExtendedEntityLogic))),
        [this, callback = std::move(onShown)](fw::Entity& entity) {
            // Pause reaches only the entities present when it is called. One that arrives during
            // the pause is stopped here, or it would move alone in a frozen level.
            if (m_IsPaused) {
                if (auto* pausable = dynamic_cast<IPausable*>(&entity.Logic())) pausable->Pause();
            }
            if (callback) callback(entity);
        },
        std::any(std::move(showData)));
}

// Requests one target and remembers its serial id until it is shown or fails. Its place is chosen
// in three steps, each overriding the one before: the world origin, the spawn point if it
// resolves, and the first waypoint of the patrol path if there is one. Without a target point, the
// type comes from the target's info and the posture is standing.
void LevelControl::SpawnTarget(int targetId, const TargetSerializableData* targetPoint)
{
    const TargetInfo* info = m_DataTarget != nullptr ? m_DataTarget->GetTargetInfo(targetId) : nullptr;
    if (info == nullptr) {
        GameLog::LogError("LevelControl: target {} has no target entry; nothing is shown", targetId);
        return;
    }
    if (!m_EntityTracker || m_LevelSession == nullptr) return;
    eng::GameObject* pointObject =
        targetPoint != nullptr ? m_LevelSession->ResolveObject(targetPoint->m_TargetPointTransform) : nullptr;
    eng::Transform* spawn = pointObject != nullptr ? &pointObject->transform() : nullptr;
    eng::Vec3 position = spawn != nullptr ? spawn->Position() : eng::Vec3{0.0f};
    eng::Quat rotation = spawn != nullptr ? spawn->Rotation() : eng::Quat{1.0f, 0.0f, 0.0f, 0.0f};
    auto pathOf = [this](const std::string& path) -> rig::SmoothPath* {
        eng::GameObject* object = path.empty() ? nullptr : m_LevelSession->ResolveObject(path);
        return object != nullptr ? object->GetComponent<rig::SmoothPath>() : nullptr;
    };
    rig::SmoothPath* patrol = targetPoint != nullptr ? pathOf(targetPoint->TargetPatrolPath) : nullptr;
    if (patrol != nullptr && !patrol->Waypoints().empty()) {
        const rig::Waypoint& first = patrol->Waypoints().front();
        // Waypoints are given in the path's own space, and the 1 in the fourth component lets the
        // matrix add the path's position. With an unrotated, unscaled path at (10, 0, 0), the
        // waypoint (2, 0, 3) becomes (12, 0, 3).
        position = eng::Vec3(patrol->transform().LocalToWorld() * eng::Vec4(first.Position, 1.0f));
        // The waypoint's roll is left out, so the target does not start tilted sideways.
        rotation = eng::QuatFromEuler(eng::Vec3{first.EulerAngles.x, first.EulerAngles.y, 0.0f});
    }
    eng::Transform* shooter = m_LevelSession->ShootCameraTransform;
    // The spawn transform travels with the data even when the patrol path has set the position,
    // because FindTargetAtPoint recognises the target by it later.
    std::shared_ptr<EntityShowData> data =
        TargetEntityData::Create(info, position, rotation, shooter,
                                 targetPoint != nullptr ? targetPoint->m_EnumTargetType : info->GetTargetType(),
                                 targetPoint != nullptr && targetPoint->IsUseNav, spawn,
                                 targetPoint != nullptr ? targetPoint->m_EnumTargetAttackType : Posture::Stand,
                                 targetPoint != nullptr ? pathOf(targetPoint->TargetStartPath) : nullptr,
                                 targetPoint != nullptr ? pathOf(targetPoint->TargetAttackPath) : nullptr, patrol);
    // The entity system has to know the logic type before the request below names it.
    if (fw::EntityComponent* entities = GameManager::Entity()) entities->RegisterLogicType<TargetableEntity>();
    const int serialId = m_EntityTracker->ShowEntity(
        info->EnityId(), std::type_index(typeid(TargetableEntity)),
        [this](fw::Entity& entity) {
            if (m_IsPaused) {
                if (auto* pausable = dynamic_cast<IPausable*>(&entity.Logic())) pausable->Pause();
            }
            OnTargetShown(entity);
        },
        std::any(std::move(data)));
    // The id stays listed until OnTargetShown or OnShowEntityFailure takes it out; a failure whose
    // id is not listed is no target of this level and is ignored.
    m_PendingTargetShows.push_back(serialId);
}

// The target enters the registry before it is counted, because the count may complete the area,
// and the steps that follow read the registry. An entity with another logic is not registered but
// still counts, so the area can begin.
void LevelControl::OnTargetShown(fw::Entity& entity)
{
    std::erase(m_PendingTargetShows, entity.Id());
    auto* target = entity.LogicAs<TargetableEntity>();
    if (target != nullptr && m_DataTarget != nullptr) m_DataTarget->DicEntityTarget().Add(entity.Id(), *target);
    CountTargetShown();
}

// Sorts a failed show by its id into the player, a pending target or something else, such as a
// bullet, which needs no answer here.
void LevelControl::OnShowEntityFailure(int entityId, const std::string& message)
{
    if (entityId != 0 && entityId == m_PlayerShowId) {
        // The level goes on with the player standing where the level starts.
        GameLog::LogError("LevelControl: the player could not be shown ({}); the level starts without him", message);
        m_PlayerShowId = 0;
        OnPlayerReady(nullptr);
        return;
    }
    const auto it = std::find(m_PendingTargetShows.begin(), m_PendingTargetShows.end(), entityId);
    if (it == m_PendingTargetShows.end()) return;
    m_PendingTargetShows.erase(it);
    // Counted as shown all the same, or its area could never start.
    GameLog::LogError("LevelControl: target entity {} could not be shown ({}); its area goes on without it", entityId,
                      message);
    CountTargetShown();
}

// Does the area's opening work once, when its last target has arrived or failed: with an
// AreaTargetCount of 5, four calls only count and the fifth goes on. CheckAreaCleared sets the
// counter back for the next area.
void LevelControl::CountTargetShown()
{
    ++m_ShownTargetCount;
    if (m_LevelSession == nullptr || m_ShownTargetCount != m_LevelSession->AreaTargetCount) return;
    if (m_DataLevel != nullptr) m_DataLevel->CreateAreaTargetFinish();
    if (m_ShadowObject.Get() == nullptr) {
        LoadShadow();
    } else {
        ShadowFollowFirstTarget();
    }
    AttachHelicopterFollowers();
    if (m_LevelSession->AreaIndex() == 0 && m_DataTarget != nullptr) m_DataTarget->SetAreaEntityTargetList();
}

// Compares the addresses of transforms, not positions, so a target that has walked or flown away
// from its spawn point is still found.
fw::Entity* LevelControl::FindTargetAtPoint(const eng::Transform* point) const
{
    if (!m_EntityTracker || point == nullptr) return nullptr;
    for (const auto& [id, entity] : m_EntityTracker->GetAllEntities()) {
        if (entity->LogicAs<TargetableEntity>() == nullptr) continue;
        const auto* data = dynamic_cast<const TargetEntityData*>(
            entity->LogicAs<DataEntityLogic>() != nullptr ? entity->LogicAs<DataEntityLogic>()->EntityData().get()
                                                          : nullptr);
        if (data != nullptr && data->SpawnTransform() == point) return entity;
    }
    return nullptr;
}

// Hangs the followers of the area's helicopter group on the helicopter and gives the camera that
// helicopter as its temporary look target. The group is found by name, the area index plus one:
// index 0 looks for a group called "1". Helicopter and followers are searched among the shown
// entities, so this has to wait until the area's targets are complete.
void LevelControl::AttachHelicopterFollowers()
{
    if (m_CameraRig != nullptr) m_CameraRig->SetTempLookAt(nullptr);
    if (m_SetPieceManager == nullptr || m_LevelSession == nullptr) return;
    const std::string wanted = std::to_string(m_LevelSession->AreaIndex() + 1);
    fw::EntityComponent* entities = GameManager::Entity();
    for (SceneSetPiece* piece : m_SetPieceManager->SceneOrigins()) {
        auto* group = dynamic_cast<HelicopterFollowPoints*>(piece);
        if (group == nullptr || group->gameObject().Name() != wanted) continue;
        fw::Entity* helicopter =
            group->HelicopterPoint != nullptr ? FindTargetAtPoint(&group->HelicopterPoint->transform()) : nullptr;
        if (helicopter == nullptr) return;
        eng::GameObject* handle = helicopter->Handle();
        if (m_CameraRig != nullptr && handle != nullptr) m_CameraRig->SetTempLookAt(&handle->transform());
        for (std::size_t i = 0; i < group->FollowTargetPoints.size(); ++i) {
            eng::GameObject* point = group->FollowTargetPoints[i];
            if (point == nullptr) {
                GameLog::LogError("LevelControl: helicopter group '{}' has no follow point {}", wanted, i);
                continue;
            }
            fw::Entity* follower = FindTargetAtPoint(&point->transform());
            if (follower != nullptr && entities != nullptr) entities->AttachEntity(follower->Id(), helicopter->Id());
        }
    }
}

// With all set, as at the level's exit, no group is passed over. Otherwise only groups whose wave
// number is one below the current area index let go: at index 3 those of wave 2.
void LevelControl::DetachHelicopterFollowers(bool all)
{
    if (m_SetPieceManager == nullptr || m_LevelSession == nullptr) return;
    fw::EntityComponent* entities = GameManager::Entity();
    const int wave = all ? m_LevelSession->AreaIndex() : m_LevelSession->AreaIndex() - 1;
    for (SceneSetPiece* piece : m_SetPieceManager->SceneOrigins()) {
        auto* group = dynamic_cast<HelicopterFollowPoints*>(piece);
        if (group == nullptr) continue;
        if (!all && static_cast<int>(group->m_ExcuteWaveNum) != wave) continue;
        fw::Entity* helicopter =
            group->HelicopterPoint != nullptr ? FindTargetAtPoint(&group->HelicopterPoint->transform()) : nullptr;
        if (helicopter != nullptr && entities != nullptr) entities->DetachChildEntities(helicopter->Id());
    }
}

// The target leaves the registry before its entity is hidden, so that no lookup in between finds a
// target that is on its way out.
void LevelControl::HideEntity(int entityId)
{
    if (!m_EntityTracker) return;
    if (m_DataTarget != nullptr) m_DataTarget->DicEntityTarget().Remove(entityId);
    m_EntityTracker->HideEntity(entityId);
}

// Only notes the id: the body stays in view until ReleaseCorpses runs, which is on reaching the
// next area, some time after the level ends, or at the exit. The search keeps an id from being
// noted twice.
void LevelControl::MarkEntityHidden(int entityId)
{
    if (std::find(m_CorpseIds.begin(), m_CorpseIds.end(), entityId) == m_CorpseIds.end())
        m_CorpseIds.push_back(entityId);
}

void LevelControl::ReleaseCorpses()
{
    // The list is swapped for an empty one before the walk, so an id added while bodies are being
    // hidden cannot disturb the loop.
    const std::vector<int> corpses = std::exchange(m_CorpseIds, {});
    for (const int id : corpses) {
        fw::Entity* entity = m_EntityTracker ? m_EntityTracker->GetEntity(id) : nullptr;
        if (entity == nullptr) continue;
        if (eng::GameObject* handle = entity->Handle()) handle->transform().SetLocalPosition(eng::Vec3{kOutOfSight});
        // The body is hidden once out of sight; a ragdoll blending back first is the body's own.
        HideEntity(id);
    }
}

// --- targets down and areas

void LevelControl::OnTargetHidden(int entityId)
{
    // A target is looked up in the registry and removed from it below, so a second report of the
    // same death finds nothing and cannot be counted again.
    TargetableEntity* target = m_DataTarget != nullptr ? m_DataTarget->DicEntityTarget().Find(entityId) : nullptr;
    // A target left standing when its area was cleared (a drum caught in the same shot as the
    // area's last man, one frame behind him) dies with nothing left to count.
    if (target == nullptr && m_ClearedAreaTargetIds.erase(entityId) > 0) return;
    if (target == nullptr || m_LevelSession == nullptr || m_DataLevel == nullptr) {
        GameLog::LogError("LevelControl: entity {} is not a live target", entityId);
        return;
    }
    if (IsCounted(*target)) {
        m_LevelSession->AreaPassKillCount += 1;
        m_LevelSession->CountKill();
        UpdateBattleMusic();
    }
    m_DataTarget->DicEntityTarget().Remove(entityId);
    // Success needs both the final area and its full number of counted kills: with 4 needed, the
    // third kill goes on to the checks below and the fourth ends the level.
    if (m_LevelSession->IsFinalArea() && m_LevelSession->AreaPassKillCount >= m_LevelSession->AreaPassTargetCount) {
        const LevelState state = m_DataLevel->GetLevelState();
        if (state == LevelState::Pause) {
            // Refused while paused: made good on resume, or the level would wait forever.
            m_IsSuccessPending = true;
        } else {
            m_DataLevel->GameSuccess();
        }
        return;
    }
    if (!m_DataLevel->CheckBulletCount()) CheckAreaCleared();
}

void LevelControl::CheckAreaCleared()
{
    // Moves the level on once the area's counted kills are reached. The method can be called at
    // any time, as it leaves without a change when kills are lacking or when the state forbids the
    // step.
    if (m_LevelSession == nullptr || m_DataLevel == nullptr) return;
    if (m_LevelSession->AreaPassKillCount < m_LevelSession->AreaPassTargetCount) return;
    // Behind a result nothing more is prepared.
    if (m_DataLevel->GetLevelState() == LevelState::Gameover) return;
    if (m_DataLevel->GetLevelState() == LevelState::Pause) {
        // Refused while paused (a kill landing in the kill-cam's pause): made good on resume, or the
        // area's milestones would stay marked and the level would never wait for the scope.
        m_IsAreaClearPending = true;
        return;
    }
    m_DataLevel->ProcessingArea();
    // DataLevel may refuse the change, so the state is read back and the next area is prepared
    // only if it was accepted.
    if (m_DataLevel->GetLevelState() != LevelState::ProcessingArea) return;
    // Zeroed before the next area is prepared, since CountTargetShown counts from here up to that
    // area's number of targets.
    m_ShownTargetCount = 0;
    m_LevelSession->PrepareNextArea();
    if (m_DataTarget != nullptr) {
        m_DataTarget->SetPlayerShoot(false);
        // The ids are gathered before the list is cleared, so that OnTargetHidden can recognise a
        // late death among them.
        for (const auto& [id, left] : m_DataTarget->DicEntityTarget()) m_ClearedAreaTargetIds.insert(id);
        m_DataTarget->ClearNowTargetList();
    }
}

// Closes the move between two areas. The session's index is advanced first, because the detaching
// at the end compares wave numbers with the new index.
void LevelControl::OnAreaReached()
{
    if (m_LevelSession == nullptr) return;
    m_LevelSession->AdvanceArea();
    if (m_CameraRig != nullptr) m_CameraRig->OnAreaReached();
    if (m_DataLevel != nullptr) m_DataLevel->HeroMoveAreaFinish();
    ReleaseCorpses();
    if (m_SetPieceManager != nullptr) m_SetPieceManager->PrepareAll();
    m_LevelSession->IsFinishingShot = false;
    // The lowest index let through is 2, at which the groups of wave 1 are released.
    if (m_LevelSession->AreaIndex() > 1) DetachHelicopterFollowers(false);
}

// --- scope

void LevelControl::OnAimPress()
{
    if (m_IsPaused || m_LevelSession == nullptr || m_CameraRig == nullptr || m_DataLevel == nullptr) return;
    const LevelState state = m_DataLevel->GetLevelState();
    // A press counts only while the level waits for the scope or is in play. In another state,
    // such as ProcessingArea, it is dropped and not kept for later.
    if (state != LevelState::OpenShootCam && state != LevelState::Normal) return;
    m_CameraRig->StartLook();
    m_LevelSession->BeginAim();
}

// Tells the targets registered at this moment, and the tower outlines, whether the scope is open.
void LevelControl::SetScopeOpen(bool open)
{
    m_IsScopeOpen = open;
    if (m_DataTarget != nullptr) {
        for (const auto& [id, target] : m_DataTarget->DicEntityTarget()) target->SetScopeOpen(open);
    }
    if (m_LevelSession != nullptr) LevelScenery::SetTowerOutlines(*m_LevelSession, open);
}

// Closes the scope at once, or leaves the closing steps to the HUD, which runs them after its
// animation. Only the animated way can lead on to the next area: afterArea is not read when
// animated is false.
void LevelControl::CloseScope(bool animated, bool afterArea)
{
    if (!animated) {
        if (m_DataTarget != nullptr) m_DataTarget->ClearTargetTag();
        if (m_CameraRig != nullptr) m_CameraRig->SetScope(true);
        m_IsScopeOpen = false;
        Fire(this, ShootCameraClosedEventArgs::Create(nullptr));
        if (m_DataLevel != nullptr) m_DataLevel->SetIsOpenScope(false);
        return;
    }
    // The HUD runs the action when its closing animation ends; by then this controller may be
    // back in the pool or serving another level. A second run of the same close does nothing, or
    // the next area would start twice.
    auto done = std::make_shared<bool>(false);
    Fire(this, ShootCameraClosedEventArgs::Create([this, afterArea, alive = StillServing(), done] {
             if (!alive() || *done) return;
             *done = true;
             m_IsScopeOpen = false;
             if (m_CameraRig != nullptr) m_CameraRig->SetScope(true);
             if (afterArea) {
                 Fire(this, AreaStartEventArgs::Create());
                 if (m_CameraRig != nullptr) m_CameraRig->MoveToNextArea(GetPlayerTransform());
             }
             if (m_DataLevel != nullptr) m_DataLevel->SetIsOpenScope(false);
             if (m_DataTarget != nullptr) m_DataTarget->ClearTargetTag();
         }));
}

// --- music

MusicId LevelControl::BattleMusicFor(float killRatio)
{
    // A ratio of 0.25 gives 25 and the low track, 0.5 gives 50 and the middle one, 0.75 gives 75
    // and the high one. Exactly 30 or 60 already belongs to the higher track.
    const float percent = killRatio * 100.0f;
    return percent < 30.0f   ? MusicId::bgm_sniper_low
           : percent < 60.0f ? MusicId::bgm_sniper_med
                             : MusicId::bgm_sniper_high;
}

// Runs on each counted kill, or from the ambient timer if no kill comes first. The timer is
// cancelled because its hand-over is done once battle music plays. The chosen track is kept in
// m_BattleMusic, from which Resume starts it again.
void LevelControl::UpdateBattleMusic()
{
    CancelTimer(m_AmbientTimer);
    const MusicId music = BattleMusicFor(m_LevelSession != nullptr ? m_LevelSession->GetKillRatio() : 0.0f);
    m_BattleMusic = music;
    StopAmbientSound();
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayMusic(*sound, music);
}

void LevelControl::OnAmbientTimer()
{
    m_AmbientTimer.reset();
    fw::SoundComponent* sound = GameManager::Sound();
    // If the ambient sound has ended or a pause has stopped it, no music is started here; the next
    // counted kill brings it in.
    if (!m_AmbientSoundSerialId || sound == nullptr || !sound->IsPlayingSound(*m_AmbientSoundSerialId)) return;
    StopAmbientSound();
    UpdateBattleMusic();
}

// The id is dropped even if the sound has ended by itself, so that a later call returns at once.
void LevelControl::StopAmbientSound()
{
    if (!m_AmbientSoundSerialId) return;
    if (fw::SoundComponent* sound = GameManager::Sound()) {
        if (sound->IsPlayingSound(*m_AmbientSoundSerialId)) sound->StopSound(*m_AmbientSoundSerialId);
    }
    m_AmbientSoundSerialId.reset();
}

// --- pause, resume, restart, revive

void LevelControl::Pause()
{
    // Raised before the walk below, since entities that arrive later are paused by reading this
    // flag.
    m_IsPaused = true;
    if (m_EntityTracker) {
        for (const auto& [id, entity] : m_EntityTracker->GetAllEntities()) {
            if (auto* pausable = dynamic_cast<IPausable*>(&entity->Logic())) pausable->Pause();
        }
    }
    if (m_CameraRig != nullptr) m_CameraRig->Pause();
    // Stops the timers of the shared component, among them this level's ambient, corpse and result
    // timers, so their delays do not run out behind the pause menu.
    if (TimerComponent* timers = GameManager::Timer()) timers->PauseAllTimers();
    fw::SoundComponent* sound = GameManager::Sound();
    if (sound != nullptr) {
        SoundExtension::StopMusic(*sound);
        // The ambient sound stops for good; its id stays so the ambient timer knows it is over.
        if (m_AmbientSoundSerialId && sound->IsPlayingSound(*m_AmbientSoundSerialId))
            sound->StopSound(*m_AmbientSoundSerialId);
    }
}

void LevelControl::Resume()
{
    m_IsPaused = false;
    if (m_EntityTracker) {
        for (const auto& [id, entity] : m_EntityTracker->GetAllEntities()) {
            if (auto* pausable = dynamic_cast<IPausable*>(&entity->Logic())) pausable->Resume();
        }
    }
    if (m_CameraRig != nullptr) m_CameraRig->Resume();
    if (TimerComponent* timers = GameManager::Timer()) timers->ResumeAllTimers();
    // The value is None until the first battle track has played, so a level paused before that
    // resumes without music.
    if (m_BattleMusic != MusicId::None) {
        if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::PlayMusic(*sound, m_BattleMusic);
    }
    // The postponed win is made good only if the state is Normal again, so DataLevel has to leave
    // its pause before this method is called. Otherwise the flag stays up for a later resume.
    if (m_IsSuccessPending && m_DataLevel != nullptr && m_DataLevel->GetLevelState() == LevelState::Normal) {
        m_IsSuccessPending = false;
        m_DataLevel->GameSuccess();
    }
    // The state is asked again, because the win above may just have changed it.
    if (m_IsAreaClearPending && m_DataLevel != nullptr && m_DataLevel->GetLevelState() == LevelState::Normal) {
        m_IsAreaClearPending = false;
        CheckAreaCleared();
    }
}

void LevelControl::HideAllTargets()
{
    if (m_DataTarget == nullptr) return;
    // A copy of the entries, so that a change to the registry while the entities are being hidden
    // cannot upset the loop.
    const std::vector<TargetRegistry::Entry> targets = m_DataTarget->DicEntityTarget().Entries();
    for (const auto& [id, target] : targets) {
        if (m_EntityTracker && m_EntityTracker->HasEntity(id)) m_EntityTracker->HideEntity(id);
    }
    m_DataTarget->DicEntityTarget().Clear();
}

void LevelControl::Restart()
{
    // Resumed first, so that timers, entities and the camera do not stay frozen when the level
    // starts over.
    if (m_IsPaused) Resume();
    HideAllTargets();
    if (m_SetPieceManager != nullptr) m_SetPieceManager->RestoreAll();
    if (m_CameraRig != nullptr) m_CameraRig->Restart();
}

void LevelControl::Revive()
{
    // Has to come before the area check, which gives up while the state is Gameover.
    if (m_DataLevel != nullptr) m_DataLevel->GameReviveFinish();
    // The counted kills may have been reached just as the level failed; the step refused then is
    // tried again here.
    CheckAreaCleared();
    SetScopeOpen(false);
    if (m_CameraRig != nullptr) m_CameraRig->RestoreLookPoint();
}

// --- end of the level

void LevelControl::GameOver(LevelResult result)
{
    // An earlier corpse timer is cancelled, so that a second call restarts the wait instead of
    // releasing the bodies twice.
    CancelTimer(m_CorpseTimer);
    m_CorpseTimer = AddGameTimer(CORPSE_RELEASE_DELAY, [this] { ReleaseCorpses(); });
    ScheduleResult(result);
    if (m_DataTarget != nullptr) m_DataTarget->ResetAllHostageHelp();
}

// Chains two timers: the first waits for the closing scene and then offers the advertisement, and
// the second, started only at that point, opens the result form. Both old timers are cancelled
// first, so no two results can be under way together.
void LevelControl::ScheduleResult(LevelResult result)
{
    CancelTimer(m_ResultTimer);
    CancelTimer(m_ResultFormTimer);
    const bool killCam = m_LevelSession != nullptr && m_LevelSession->IsKillCamShot;
    // The kill-cam is asked about before the result, so its delay holds whenever the last shot was
    // a kill-cam shot, won or lost.
    const float delay = killCam                       ? m_KillCamResultDelay
                        : result == LevelResult::Fail ? FAIL_RESULT_DELAY
                                                      : m_ResultDelay;
    // These callbacks make no StillServing check. They rely on CancelTimers, called by Exit and
    // Clear, to keep them from running after the level.
    m_ResultTimer = AddGameTimer(delay, [this, result] {
        TryShowInterstitial();
        m_ResultFormTimer = AddGameTimer(RESULT_FORM_DELAY, [this, result] { ShowResultForm(result); });
    });
}

void LevelControl::TryShowInterstitial()
{
    // Only the remote value 1 turns the advertisement at the level's end on.
    if (RemoteSwitches::Instance().GetLevelConfigValue() != 1) return;
    InterstitialScheduler::Instance().TryShowAtLevelEnd();
}

void LevelControl::ShowResultForm(LevelResult result)
{
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIResultForm,
                            std::vector<std::any>{std::any(result == LevelResult::Success), std::any(true)});
    if (m_DataLevel != nullptr) m_DataLevel->SetGameType(result);
}

void LevelControl::CloseBattleForm()
{
    if (m_BattleFormSerialId) {
        fw::UIComponent* ui = GameManager::UI();
        // The form may have been closed by other means already, so it is asked for by its id
        // first.
        if (ui != nullptr && ui->HasUIForm(*m_BattleFormSerialId)) ui->CloseUIForm(*m_BattleFormSerialId);
        m_BattleFormSerialId.reset();
    }
    if (SplashComponent* splash = GameManager::Splash()) splash->ShowLoading();
}

// Takes the level apart while the session, the camera and the tracker are still set; Clear drops
// them afterwards. Followers are detached and bodies released before HideAll, because both steps
// look their entities up in the tracker.
void LevelControl::Exit()
{
    DetachHelicopterFollowers(true);
    ReleaseCorpses();
    if (m_IsPaused) {
        // The timer component is shared with the rest of the game, so leaving during a pause
        // without this would keep its timers stopped.
        Resume();
        m_IsPaused = false;
    }
    if (m_DataPlayer != nullptr) m_DataPlayer->SetEntityPlayer(nullptr);
    CloseBattleForm();
    if (m_DataTarget != nullptr) m_DataTarget->SetPlayerShoot(false);
    if (m_CameraRig != nullptr) m_CameraRig->Quit();
    // The game speed belongs to the base component and outlasts the level, so a slow motion cut
    // short here must be undone.
    EndSlowMotion();
    if (m_DataPlayer != nullptr) m_DataPlayer->IsLoadFinishPlayer = false;
    m_LastShotTime = 0.0;
    m_LastFirePressTime = 0.0;
    if (m_EntityTracker) m_EntityTracker->HideAll();
    if (m_DataTarget != nullptr) m_DataTarget->DicEntityTarget().Clear();
    m_ClearedAreaTargetIds.clear();
    m_PendingTargetShows.clear();
    m_BattleMusic = MusicId::None;
    m_AmbientSoundSerialId.reset();
    m_IsSuccessPending = false;
    m_IsAreaClearPending = false;
    m_KillCamEnded.reset();
    CancelTimers();
}

// Called by both Exit and Clear; the second pass finds only empty handles.
void LevelControl::CancelTimers()
{
    CancelTimer(m_AmbientTimer);
    CancelTimer(m_CorpseTimer);
    CancelTimer(m_ResultTimer);
    CancelTimer(m_ResultFormTimer);
}

// --- the shot

void LevelControl::OnFire()
{
    if (m_IsPaused || m_LevelSession == nullptr || m_CameraRig == nullptr || m_DataLevel == nullptr) return;
    // Comes before the checks below, so looking round ends with the press even when no shot
    // follows.
    m_CameraRig->StopLook();
    if (m_DataLevel->GetLevelState() != LevelState::Normal) return;
    const double now = RealNow();
    m_LastFirePressTime = now;
    // A press too soon after the last shot is dropped. The shot time is set by FinishShot and not
    // here, so hammering the button does not lengthen the wait.
    if (now - m_LastShotTime <= FIRE_PRESS_INTERVAL) return;
    if (fw::SoundComponent* sound = GameManager::Sound(); sound != nullptr && m_DataPlayer != nullptr)
        SoundExtension::PlaySound(*sound, m_DataPlayer->CurGunFireSound());
    m_LevelSession->EndAim();
    // The ray hits are read before the recoil, the turn to the first target and the reset of the
    // field of view can move the camera.
    ResolveShot();
    m_CameraRig->PlayRecoil();
    m_CameraRig->FaceFirstTarget();
    m_CameraRig->ResetFov();
}

// Looks on the collider's own object first, then follows a body part to the object that owns it.
// Null means the collider belongs to no target, as with scenery.
TargetableEntity* LevelControl::GetTargetFromCollider(const eng::Collider* collider)
{
    if (collider == nullptr) return nullptr;
    eng::GameObject& object = collider->gameObject();
    if (auto* target = object.GetComponent<TargetableEntity>()) return target;
    const auto* part = object.GetComponent<BodyColliderScript>();
    eng::GameObject* owner = part != nullptr ? part->ParentObject() : nullptr;
    return owner != nullptr ? owner->GetComponent<TargetableEntity>() : nullptr;
}

// Turns one press into a Shot. The hits are walked from near to far: people are pierced and the
// walk goes on, while the first live target that is not a person ends it. On the way the session's
// kill-cam and finishing flags are set, and DeliverShot picks the kill-cam or the bullet by the
// first of them. The bullet is spent at the start, so later bullet checks see the new number.
void LevelControl::ResolveShot()
{
    m_DataLevel->RecudeBullet();
    Fire(this, PlayerShootEventArgs::Create());

    std::vector<eng::RaycastHit> hits =
        m_DataPlayer != nullptr ? m_DataPlayer->RaycastHitArray() : std::vector<eng::RaycastHit>{};
    auto shot = std::make_shared<Shot>();
    m_Shot = shot;
    // Nothing of an earlier shot decides this one.
    m_LevelSession->IsKillCamShot = false;
    m_LevelSession->IsFinishingShot = false;
    m_DataLevel->SetIsClearTarget(false);
    const GunInfo* gun = m_DataPlayer != nullptr ? m_DataPlayer->CurUseGun() : nullptr;
    shot->Damage = gun != nullptr ? gun->GetAttackValue() : 0.0f;

    const eng::Transform* player = GetPlayerTransform();
    const eng::Transform* from = player != nullptr ? player : m_LevelSession->ShootCameraTransform;
    // The piercing order and the nearest hit both rest on this sort. Distances are taken from the
    // player, or from the shoot camera when there is no player.
    RayHits::SortByDistanceFrom(hits, from != nullptr ? from->Position() : eng::Vec3{0.0f});
    if (!hits.empty()) shot->HitCollider = hits.front().GetCollider();
    if (m_DataPlayer != nullptr) m_DataPlayer->HitCollider = shot->HitCollider;

    const bool needKillTime = m_LevelSession->Level() != nullptr && m_LevelSession->Level()->GetIsNeedKillTime();
    // Counted targets still to fall before this shot: with 5 needed and 3 down it is 2, and a shot
    // finishes the area through people only if it pierces and kills both.
    const int countedLeft = m_LevelSession->AreaPassTargetCount - m_LevelSession->AreaPassKillCount;
    for (const eng::RaycastHit& hit : hits) {
        eng::Collider* collider = hit.GetCollider();
        TargetableEntity* target = nullptr;
        if (collider != nullptr && CameraRig::IsShootLayer(collider->gameObject().Layer())) {
            target = GetTargetFromCollider(collider);
            // A dead target, or one no longer registered under its id, is treated as if it were
            // not there, and the bullet goes on to what lies behind.
            if (target != nullptr &&
                (target->IsDead() || !m_DataTarget->DicEntityTarget().Holds(target->EntityId(), target)))
                target = nullptr;
        }
        if (target != nullptr) {
            const TargetInfo* info = target->GetTargetInfo();
            const auto* part = collider->gameObject().GetComponent<BodyColliderScript>();
            const int id = target->EntityId();
            if (info->IsHumanTarget()) {
                // A human collider without a part counts as a body hit.
                if (part != nullptr && part->bodyPart == BodyPart::Head) target->AddKillKind(KillKind::HeadKill);
                // The ray can cross several colliders of one person, such as an arm and the chest.
                // Only the first enters the lists, while the head is looked for on each of them.
                if (!shot->Pierces(id)) {
                    shot->PiercedTargets.emplace_back(id, target);
                    shot->PiercedHits.emplace_back(id, hit);
                }
                // Finishing: the pierced counted targets are all the area's counted targets left,
                // and each would die of this shot.
                int counted = 0;
                bool eachDies = true;
                for (const auto& [pid, pierced] : shot->PiercedTargets) {
                    if (!IsCounted(*pierced)) continue;
                    ++counted;
                    eachDies = eachDies && pierced->WouldKill(shot->Damage);
                }
                // With 2 counted targets left, a shot through one of them and a bystander gives a
                // count of 1 and does not finish. The sum is done anew for each person hit, so the
                // second counted target further back can still make it true.
                const bool finishing = counted > 0 && counted == countedLeft && eachDies;
                m_LevelSession->IsKillCamShot =
                    finishing && m_LevelSession->IsLastArea() && needKillTime && info->IsPassTarget();
                m_LevelSession->IsFinishingShot = finishing;
            } else {
                auto* hitPart = dynamic_cast<TargetHitPart*>(collider->gameObject().GetComponent<BodyColliderScript>());
                // hitPart is null when the collider carries no part of this kind, and the target
                // is asked all the same.
                const bool clears = target->RegisterHitPart(hitPart);
                m_DataLevel->SetIsClearTarget(clears);
                // A destroyed target takes the bullet alone; the people in front keep their hits.
                if (clears) shot->PiercedTargets.clear();
                if (!shot->Pierces(id)) {
                    shot->PiercedTargets.emplace_back(id, target);
                    if (shot->HitOf(id) == nullptr) shot->PiercedHits.emplace_back(id, hit);
                }
                // Only a target with a negative explosion range counts as reaching all: destroying
                // one with a range of 5 leaves both flags below unset.
                const bool reachesAll = info->ExplosionRange() < 0.0f;
                m_LevelSession->IsKillCamShot = m_LevelSession->IsLastArea() && clears && reachesAll && needKillTime;
                m_LevelSession->IsFinishingShot = clears && reachesAll;
                // The bullet stops in this target, so the hits behind it are not looked at.
                FinishShot(shot);
                return;
            }
        }
        // A tower trigger does not stop the bullet: the walk goes on to the targets behind it.
        if (collider != nullptr && collider->gameObject().CompareTag(eng::Layers::kTagTowerTrigger)) {
            if (auto* trigger = collider->gameObject().GetComponent<SceneTowerTrigger>()) trigger->OnShot();
            m_LevelSession->IsFinishingShot = true;
        }
    }
    FinishShot(shot);
}

// Separates misses from hits. A miss still shows a bullet flying to the aimed point, but without
// an arrival callback, as there is nobody to damage. In both cases the time taken at the end
// starts the interval that OnFire checks.
void LevelControl::FinishShot(const std::shared_ptr<Shot>& shot)
{
    if (shot->PiercedTargets.empty()) {
        const eng::Vec3 point = m_DataPlayer != nullptr ? m_DataPlayer->RayPoint : eng::Vec3{0.0f};
        ShowPlayerBullet(point, nullptr, shot->HitCollider.Get());
        // The last bullet missed: the level fails now, before the bullet lands.
        m_DataLevel->CheckBulletCount();
    } else {
        // One pierced target that does not want slow motion, or has no info, is enough to refuse
        // it. The empty list, for which all_of would answer true, is dealt with above.
        shot->AllWantSlowTime =
            std::all_of(shot->PiercedTargets.begin(), shot->PiercedTargets.end(), [](const auto& e) {
                const TargetInfo* info = e.second->GetTargetInfo();
                return info != nullptr && info->IsNeedSlowTime();
            });
        DeliverShot(shot);
    }
    m_LastShotTime = RealNow();
}

// Chooses between the kill-cam and the bullet. The shot must have at least one pierced target, as
// the front of the list is read without a check; FinishShot sees to that.
void LevelControl::DeliverShot(const std::shared_ptr<Shot>& shot)
{
    if (m_LevelSession->IsKillCamShot) {
        if (m_SniperKill.Get() != nullptr) {
            if (m_DataTarget != nullptr) m_DataTarget->KillTimeClose();
            const eng::RaycastHit& first = shot->PiercedHits.front().second;
            if (eng::GameObject* gun = PlayerGunObject()) {
                const eng::Vec3 toPoint = first.Point - gun->transform().Position();
                // Normalizing a zero vector divides by zero, so a gun that already sits at the hit
                // point keeps its rotation. PlayKillShot has the same test for the kill-cam.
                if (glm::length(toPoint) > 0.0f)
                    gun->transform().SetRotation(
                        glm::quatLookAtLH(glm::normalize(toPoint), eng::Vec3{0.0f, 1.0f, 0.0f}));
            }
            PlayKillShot(first.Point, shot);
            LevelScenery::SetTowerOutlines(*m_LevelSession, false);
            return;
        }
        // Without a kill-cam the shot flies as the bullet rather than having no effect at all.
        GameLog::LogWarning("LevelControl: no kill-cam to show the finishing shot; it flies as a bullet");
        // Lowered so that ScheduleResult does not wait out the kill-cam's delay for a scene that
        // was not played.
        m_LevelSession->IsKillCamShot = false;
    }
    bool slow = false;
    const int countedLeft = m_LevelSession->AreaPassTargetCount - m_LevelSession->AreaPassKillCount;
    // Slow motion is considered only when one counted target is left or the shot destroys its
    // target. The area must also allow it, must not be the last one, and all pierced targets must
    // want it.
    if (countedLeft == 1 || m_DataLevel->IsClearTarget()) {
        const SceneSerializationAreaData* area = m_LevelSession->GetCurrentArea();
        slow = area != nullptr && area->m_IsCanDoSlowTime && !m_LevelSession->IsLastArea() && shot->AllWantSlowTime;
    }
    shot->WantSlowMotion = slow;
    // Asks for the hit of the first listed target, not simply for the first hit: after a destroyed
    // target has cleared the list, the first hit may belong to a person who stood in front of it.
    const eng::RaycastHit* first = shot->HitOf(shot->PiercedTargets.front().first);
    ShowPlayerBullet(
        first != nullptr ? first->Point : m_DataPlayer->RayPoint,
        [this, shot, alive = StillServing()] {
            if (alive()) OnBulletArrived(shot);
        },
        nullptr);
    LevelScenery::SetTowerOutlines(*m_LevelSession, false);
}

eng::GameObject* LevelControl::PlayerGunObject() const
{
    const fw::Entity* player = GetPlayerEntity();
    const auto* figure = player != nullptr ? player->LogicAs<PlayerEntity>() : nullptr;
    return figure != nullptr ? figure->BattleGunObject() : nullptr;
}

// Freezes the level and lets the kill-cam carry the bullet to the point. The kill-cam is turned to
// the point before the gun is hung on it, because the gun takes its direction from the parent
// through a zero local rotation. The first callback deals the damage, the second gives the view
// back.
void LevelControl::PlayKillShot(const eng::Vec3& point, const std::shared_ptr<Shot>& shot)
{
    SniperKill* kill = m_SniperKill.Get();
    eng::GameObject* killCam = m_KillCamObject.Get();
    if (kill == nullptr || killCam == nullptr) {
        GameLog::LogError("LevelControl: no kill-cam to play the shot");
        return;
    }
    Fire(this, KillCamEventArgs::Create(true));
    const eng::Vec3 toPoint = point - killCam->transform().Position();
    if (glm::length(toPoint) > 0.0f)
        killCam->transform().SetRotation(glm::quatLookAtLH(glm::normalize(toPoint), eng::Vec3{0.0f, 1.0f, 0.0f}));
    // The level stays paused for the bullet's flight; OnKillShotFinished resumes it.
    m_DataLevel->LevelPause();
    m_CameraRig->SetFollowCamera(false);
    if (eng::GameObject* gun = PlayerGunObject()) {
        // The rifle stays where the player holds it, pointed along the kill-cam's line: the bullet
        // leaves its muzzle.
        gun->transform().SetParentKeepWorld(&killCam->transform());
        gun->transform().SetLocalRotation(eng::Quat{1.0f, 0.0f, 0.0f, 0.0f});
    }
    killCam->SetActive(true);
    kill->SetClosingFocus(ClosingFocus(*shot));
    kill->Play(
        point,
        [this, shot, alive = StillServing()] {
            if (alive()) OnKillShotFinished(shot);
        },
        [this, shot, alive = StillServing()] {
            if (!alive()) return;
            // Kept beyond this callback, because the deaths may not have been reported yet. Update
            // then tries the hand-back on each frame until it goes through.
            m_KillCamEnded = shot;
            HandBackAfterKillCam();
        });
}

// Picks what the closing view follows: the first collider marked as the spine, or else the
// target's own object. Null means that the shot has no target.
eng::GameObject* LevelControl::ClosingFocus(const Shot& shot)
{
    if (shot.PiercedTargets.empty() || shot.PiercedTargets.front().second == nullptr) return nullptr;
    eng::GameObject& target = shot.PiercedTargets.front().second->gameObject();
    // A man is held by his middle, which his ragdoll carries as he falls; a machine by itself.
    for (eng::Collider* collider : target.GetComponentsInChildren<eng::Collider>()) {
        const auto* body = collider->gameObject().GetComponent<BodyColliderScript>();
        if (body != nullptr && body->bodyPart == BodyPart::Spine) return &collider->gameObject();
    }
    return &target;
}

// Does its work once for each finished kill-cam shot. A dead target that is still registered has
// not been through OnTargetHidden, which may yet declare the win, so the test for Gameover is
// worth making only after the loop finds none.
void LevelControl::HandBackAfterKillCam()
{
    if (!m_KillCamEnded || m_DataLevel == nullptr) return;
    // The deaths are reported a frame after the hits: a win they bring keeps the kill-cam's view.
    for (const auto& [id, target] : m_KillCamEnded->PiercedTargets) {
        if (m_DataTarget != nullptr && m_DataTarget->DicEntityTarget().Holds(id, target) && target->IsDead()) return;
    }
    m_KillCamEnded.reset();
    if (m_DataLevel->GetLevelState() == LevelState::Gameover) return;
    // A shot that did not win hands the view back: the gun to the hand, the kill-cam parked.
    const fw::Entity* player = GetPlayerEntity();
    // The gun still hangs on the kill-cam from PlayKillShot, so it goes back to the hand before
    // the kill-cam is parked.
    if (auto* figure = player != nullptr ? player->LogicAs<PlayerEntity>() : nullptr) figure->ReturnGunToHand();
    if (SniperKill* k = m_SniperKill.Get()) k->Park();
    if (m_CameraRig != nullptr) m_CameraRig->SetFollowCamera(true);
    // The scope closed with the kill-cam; the level waits for the player to open it again.
    if (m_DataLevel->GetLevelState() == LevelState::Normal) m_DataLevel->KillCamReturnToScope();
}

// The level is resumed before the damage is dealt; otherwise a win or a cleared area would meet
// the paused state and be put off.
void LevelControl::OnKillShotFinished(const std::shared_ptr<Shot>& shot)
{
    m_DataLevel->LevelResume();
    ApplyHits(*shot);
    Fire(this, HideShootCameraEventArgs::Create(false, false));
}

// Sends a bullet from the shoot camera to the point. The arrival callback travels in the entity's
// data and is empty for a miss; missCollider is the nearest thing a missed shot met and may be
// null.
void LevelControl::ShowPlayerBullet(const eng::Vec3& point, std::function<void()> onArrive, eng::Collider* missCollider)
{
    eng::Transform* shooter = m_LevelSession->ShootCameraTransform;
    std::shared_ptr<EntityShowData> data = FollowEntityData::Create(shooter, point, std::move(onArrive));
    // The collider is held by a weak reference, as it may be destroyed before the bullet entity is
    // shown.
    ShowEntity(
        static_cast<int>(EntityTypeId::NormalBullet), std::type_index(typeid(BulletEntity)),
        [collider = eng::WeakRef<eng::Collider>(missCollider)](fw::Entity& entity) {
            if (auto* bullet = entity.LogicAs<BulletEntity>()) bullet->SetMissCollider(collider.Get());
        },
        std::move(data));
}

// Slow motion begins after the hits, so it shows the targets falling and not the bullet's flight.
void LevelControl::OnBulletArrived(const std::shared_ptr<Shot>& shot)
{
    ApplyHits(*shot);
    if (shot->WantSlowMotion) StartSlowMotion(*shot);
}

void LevelControl::ApplyHits(const Shot& shot)
{
    // Only targets still shown under their id: one may have gone while the bullet flew.
    std::vector<std::pair<int, TargetableEntity*>> live;
    // Holds compares both the id and the pointer, so a target object that has since been taken
    // out, or is registered under another id, is not struck by mistake. The survivors go into a
    // list of their own, which later changes to the registry do not touch.
    for (const auto& entry : shot.PiercedTargets) {
        if (m_DataTarget != nullptr && m_DataTarget->DicEntityTarget().Holds(entry.first, entry.second))
            live.push_back(entry);
    }
    if (live.empty()) {
        // With the targets gone, no death will be reported for this shot, so the bullets are
        // checked here. A shot that pierced nobody had its check in FinishShot.
        if (!shot.PiercedTargets.empty() && m_DataLevel != nullptr) m_DataLevel->CheckBulletCount();
        return;
    }
    std::vector<TargetableEntity*> targets;
    for (const auto& [id, target] : live) targets.push_back(target);
    const bool humanFirst = IsHuman(*targets.front());
    // Marked before the damage is dealt, so that the kinds are in place by the time a target dies.
    if (humanFirst) MarkMultiKill(targets);
    bool anyDied = false;
    for (const auto& [id, target] : live) {
        const eng::RaycastHit* hit = shot.HitOf(id);
        target->TakeBulletDamage(shot.Damage, hit != nullptr ? *hit : eng::RaycastHit{});
        anyDied = anyDied || target->IsDead();
    }
    // A kill checks the bullets when the target is counted down; a shot that killed nobody must
    // check them here, or a last bullet into a survivor would leave the level waiting.
    if ((!humanFirst || !anyDied) && m_DataLevel != nullptr) m_DataLevel->CheckBulletCount();
}

// Credits a single double kill however many are pierced: with three targets the first gets
// DoubleKill, the other two get Normal, and the session's count goes up by 1.
void LevelControl::MarkMultiKill(const std::vector<TargetableEntity*>& targets)
{
    if (targets.size() < 2) return;
    targets.front()->AddKillKind(KillKind::DoubleKill);
    for (std::size_t i = 1; i < targets.size(); ++i) targets[i]->AddKillKind(KillKind::Normal);
    if (m_LevelSession != nullptr) m_LevelSession->DoubleKillCount += 1;
}

// The speed drops in one step here and climbs back in RecoverSlowMotion. Starting again during a
// slow motion sets its clock back to zero.
void LevelControl::StartSlowMotion(const Shot& shot)
{
    if (!shot.WantSlowMotion) return;
    if (fw::BaseComponent* base = GameManager::Base()) base->SetGameFixPhysicsSpeed(SLOW_MOTION_SPEED);
    m_IsSlowMotion = true;
    m_SlowMotionTime = 0.0f;
}

// Works in real seconds, because game seconds are themselves slowed. The speed rises in a straight
// line and is held at 1: at a rate of 0.5, a frame of 0.1 seconds lifts 0.2 to 0.25. Once the
// duration has passed, the speed is set to 1 whatever it has reached.
void LevelControl::RecoverSlowMotion(float realElapseSeconds)
{
    if (!m_IsSlowMotion) return;
    m_SlowMotionTime += realElapseSeconds;
    fw::BaseComponent* base = GameManager::Base();
    if (base != nullptr && base->GameSpeed() < 1.0f)
        base->SetGameFixPhysicsSpeed(std::min(1.0f, base->GameSpeed() + m_SlowMotionRecoverRate * realElapseSeconds));
    if (m_SlowMotionTime > m_SlowMotionDuration) {
        m_IsSlowMotion = false;
        m_SlowMotionTime = 0.0f;
        EndSlowMotion();
    }
}

// Sets the normal speed without asking whether slow motion is on, as Exit calls it in either case.
void LevelControl::EndSlowMotion()
{
    m_IsSlowMotion = false;
    m_SlowMotionTime = 0.0f;
    if (fw::BaseComponent* base = GameManager::Base()) base->SetGameFixPhysicsSpeed(1.0f);
}

}  // namespace game
