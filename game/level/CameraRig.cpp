/*
 * Drives the player's view through a level: the ride into an area, the look and zoom of the scope,
 * and the recoil after a shot. SetupForLevel binds the rig to a session and subscribes to the
 * scope events, which start and stop the aim cast; Update then turns input, sway and zoom into
 * motion. The inner pivot carries the player's yaw and pitch, the outer one the place and base
 * direction. Rides run on tweens while m_IsOpening holds Update off, until OnAreaReached settles
 * the rig. Quit undoes a setup and also begins each new one.
 */
#include "game/level/CameraRig.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/data/progress/LevelData.h"
#include "game/data/progress/SceneData.h"
#include "game/data/tables/DRHero.h"
#include "game/events/OpenShootCameraEventArgs.h"
#include "game/events/ScopeAnimationEventArgs.h"
#include "game/events/ShootCameraClosedEventArgs.h"
#include "game/events/ShootCameraInputEventArgs.h"
#include "game/level/DeferredNightVisionEffect.h"
#include "game/level/RayHits.h"
#include "game/targets/LevelScenery.h"
#include "game/level/LevelControl.h"
#include "game/level/StanceEyeHeight.h"
#include "game/models/LevelSession.h"
#include "game/targets/TargetAdjunctComponent.h"
#include "game/models/DataGM.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/models/SceneSerializationAreaData.h"
#include "game/targets/OutlineHighlight.h"
#include "game/targets/SceneTowerTrigger.h"
#include "game/targets/TargetHitPart.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "platform/rig/CameraBrain.h"
#include "platform/rig/SmoothPath.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// The direction must not be zero, since normalizing it would give no number; Update tests the
// length before it calls.
eng::Quat LookRotation(const eng::Vec3& direction)
{
    // The engine's forward is +Z.
    return glm::quatLookAtLH(glm::normalize(direction), eng::Vec3{0.0f, 1.0f, 0.0f});
}

}  // namespace

CameraRig::CameraRig(eng::GameObject& owner) : eng::Behaviour(owner) {}

CameraRig::CameraRig(eng::GameObject& owner, const nlohmann::json& fields) : eng::Behaviour(owner)
{
    // Only the paths of the child objects are stored here; Resolve looks the objects up on first
    // use. The members' own initial values are passed along with each name.
    const eng::ComponentFields read(
        fields, {"m_NormalCamera", "m_ShootCamera", "m_TransRotate", "m_TransParentRotate", "m_StartMoveRotate",
                 "m_CameraBrain", "m_FollowVirtualCamera", "m_CinematicVirtualCamera", "m_NightVision",
                 "m_CameraRecoilUpTime", "m_CameraRecoilResetTime", "m_Recoil"});
    m_NormalCameraPath = read.Text("m_NormalCamera", m_NormalCameraPath);
    m_ShootCameraPath = read.Text("m_ShootCamera", m_ShootCameraPath);
    m_TransRotatePath = read.Text("m_TransRotate", m_TransRotatePath);
    m_TransParentRotatePath = read.Text("m_TransParentRotate", m_TransParentRotatePath);
    m_StartMoveRotatePath = read.Text("m_StartMoveRotate", m_StartMoveRotatePath);
    m_CameraBrainPath = read.Text("m_CameraBrain", m_CameraBrainPath);
    m_FollowVirtualCameraPath = read.Text("m_FollowVirtualCamera", m_FollowVirtualCameraPath);
    m_CinematicVirtualCameraPath = read.Text("m_CinematicVirtualCamera", m_CinematicVirtualCameraPath);
    m_NightVisionPath = read.Text("m_NightVision", m_NightVisionPath);
    m_CameraRecoilUpTime = read.Float("m_CameraRecoilUpTime", m_CameraRecoilUpTime, 0.0f);
    m_CameraRecoilResetTime = read.Float("m_CameraRecoilResetTime", m_CameraRecoilResetTime, 0.0f);
    m_Recoil = read.Vector3("m_Recoil", m_Recoil);
}

CameraRig::~CameraRig()
{
    // The ride's tween and the event handlers both capture this rig, so they have to be withdrawn
    // before it goes.
    KillOpening();
    Unsubscribe();
}

void CameraRig::Resolve()
{
    // The lookup happens once, and the flag is set before it: an object that is not found stays
    // null and is not searched for again, even if it appears later.
    if (m_IsResolved) return;
    m_IsResolved = true;
    const eng::Transform& root = transform();
    auto object = [&root](const std::string& path) -> eng::GameObject* {
        eng::Transform* found = path.empty() ? nullptr : root.Find(path);
        return found != nullptr ? &found->gameObject() : nullptr;
    };
    auto camera = [&](const std::string& path) -> eng::Camera* {
        eng::GameObject* o = object(path);
        return o != nullptr ? o->GetComponent<eng::Camera>() : nullptr;
    };
    auto pivot = [&](const std::string& path) -> eng::Transform* {
        eng::GameObject* o = object(path);
        return o != nullptr ? &o->transform() : nullptr;
    };
    m_NormalCamera = camera(m_NormalCameraPath);
    m_ShootCamera = camera(m_ShootCameraPath);
    m_TransRotate = pivot(m_TransRotatePath);
    m_TransParentRotate = pivot(m_TransParentRotatePath);
    m_StartMoveRotate = pivot(m_StartMoveRotatePath);
    if (eng::GameObject* o = object(m_CameraBrainPath)) m_CameraBrain = o->GetComponent<rig::CameraBrain>();
    if (eng::GameObject* o = object(m_FollowVirtualCameraPath))
        m_FollowVirtualCamera = o->GetComponent<rig::VirtualCamera>();
    if (eng::GameObject* o = object(m_CinematicVirtualCameraPath))
        m_CinematicVirtualCamera = o->GetComponent<rig::VirtualCamera>();
    if (eng::GameObject* o = object(m_NightVisionPath)) {
        auto* effect = o->GetComponent<DeferredNightVisionEffect>();
        if (effect == nullptr) {
            // Day and night levels share the rig; the effect waits switched off for a night one.
            effect = &o->AddComponent<DeferredNightVisionEffect>(nlohmann::json::object());
            effect->SetEnabled(false);
        }
        m_NightVision = effect;
    }
    // Only the two cameras and the two aiming pivots are reported. The brain, the virtual cameras,
    // the rider and the night vision may be absent without a word, and their users test for null.
    if (!m_NormalCamera || !m_ShootCamera || !m_TransRotate.Get() || !m_TransParentRotate.Get())
        GameLog::LogWarning(
            "CameraRig on '{}': the scene lacks some of its cameras or pivots; the level is "
            "played without them",
            gameObject().Name());
}

eng::Transform* CameraRig::TransRotate() const { return m_TransRotate.Get(); }
eng::Transform* CameraRig::TransParentRotate() const { return m_TransParentRotate.Get(); }
eng::Transform* CameraRig::StartMoveRotate() const { return m_StartMoveRotate.Get(); }

void CameraRig::SetupForLevel(LevelSession& session)
{
    // Quit withdraws the subscriptions of an earlier setup; without it a second setup would run
    // each handler twice per event. Resolve follows before the cameras and pivots are used.
    Quit();
    Resolve();
    // The session is passed in because Quit has just set m_Session to null and the new one is
    // stored only on the next line.
    ResetOpeningPath(session);
    m_Session = &session;
    m_IsPaused = false;
    m_IsHold = false;
    m_IsAimCast = false;
    m_IsLookInput = false;
    m_IsSway = false;
    m_LookLerp = DEFAULT_GUN_DRAG_LERP;
    m_ShootFarClipPlane = 0.0f;
    m_IsNightVision = false;
    RefreshSensitivity();
    m_IsShootCameraOn = true;  // so the switch below happens
    SetScope(true);
    const LevelData* level = session.Level();
    const SceneData* scene = level != nullptr ? level->GetSceneData() : nullptr;
    if (level != nullptr) m_IsNightVision = level->GetIsNight() > 0;
    SetNightVision(m_IsNightVision);
    if (TargetAdjunctComponent* indicators = GameManager::TargetAdjunct())
        indicators->SetShootCamera(m_ShootCamera.Get());
    if (scene != nullptr) m_ShootFarClipPlane = static_cast<float>(scene->GetShootFarClipPlane());
    session.ShootCameraTransform = m_ShootCamera ? &m_ShootCamera->transform() : nullptr;
    // Without scene data the follow camera keeps the far plane it has, rather than getting the 0
    // set above.
    if (rig::VirtualCamera* follow = m_FollowVirtualCamera.Get(); follow != nullptr && scene != nullptr)
        follow->GetLens().FarClipPlane = m_ShootFarClipPlane;
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const HeroInfo* hero = player != nullptr ? player->CurUseHero() : nullptr;
    // With no hero in use the accuracy keeps its last value.
    m_Accuracy = hero != nullptr ? hero->Row().AccuracyValue() : m_Accuracy;

    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    // The subscriptions come last because the return above ends the setup when there is no event
    // component; the rest of the rig is ready by then.
    m_Subscriptions.push_back(events->Subscribe<OpenShootCameraEventArgs>(
        [this](const void*, const OpenShootCameraEventArgs&) { OnOpenShootCamera(); }));
    m_Subscriptions.push_back(events->Subscribe<ShootCameraClosedEventArgs>(
        [this](const void*, const ShootCameraClosedEventArgs&) { OnShootCameraClosed(); }));
    m_Subscriptions.push_back(events->Subscribe<ShootCameraInputEventArgs>(
        [this](const void*, const ShootCameraInputEventArgs& e) { OnShootCameraInput(e.InputStopped()); }));
}

void CameraRig::Quit()
{
    KillOpening();
    m_IsOpening = false;
    SetCameraActive(m_NormalCamera.Get(), false);
    SetCameraActive(m_ShootCamera.Get(), false);
    m_IsShootCameraOn = false;
    m_IsAimCast = false;
    m_LookatPoint = nullptr;
    m_TempLookAt = nullptr;
    // The night vision and the indicators' camera are touched only if a setup took place, so the
    // Quit that opens the first setup does not disturb them.
    if (m_Session != nullptr) {
        SetNightVision(false);
        if (TargetAdjunctComponent* indicators = GameManager::TargetAdjunct()) indicators->SetShootCamera(nullptr);
    }
    Unsubscribe();
    m_Session = nullptr;
    m_IsPaused = false;
}

void CameraRig::Unsubscribe()
{
    // The registry is emptied before the objects go at shut-down; then there is nothing to withdraw.
    if (fw::EventComponent* events = GameManager::Event()) {
        for (const fw::SubscriptionId id : m_Subscriptions) events->Unsubscribe(id);
    }
    m_Subscriptions.clear();
}

void CameraRig::Pause()
{
    // The flag stops Update, but the ride runs on tweens outside it, so these are frozen through
    // their own time scale and keep their progress for Resume.
    m_IsPaused = true;
    if (m_OpeningTween) m_OpeningTween->SetTimeScale(0.0f);
    if (m_OpeningRotateTween) m_OpeningRotateTween->SetTimeScale(0.0f);
}

void CameraRig::Resume()
{
    m_IsPaused = false;
    if (m_OpeningTween) m_OpeningTween->SetTimeScale(1.0f);
    if (m_OpeningRotateTween) m_OpeningRotateTween->SetTimeScale(1.0f);
}

void CameraRig::Restart()
{
    // Only the ride is rewound; the session, the subscriptions and the scope state stay as they
    // are.
    if (m_Session != nullptr) ResetOpeningPath(*m_Session);
}

void CameraRig::RefreshSensitivity()
{
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const SniperSensitivity* current = player != nullptr ? player->CurSniperSensitivity() : nullptr;
    if (current != nullptr) {
        // This is a copy, so a setting changed later takes effect only when this method is called
        // again. When it is empty, GetLookSpeed uses its own fallback values.
        m_Sensitivity = *current;
    } else {
        m_Sensitivity.reset();
    }
}

void CameraRig::RefreshGunDragLerp()
{
    // SetupForLevel puts the default back, so a value fetched before a setup is lost.
    if (const DataGM* gm = GetDataManager<DataGM>()) m_LookLerp = gm->GunDragLerp();
}

void CameraRig::SetCameraActive(eng::Camera* camera, bool active)
{
    if (camera == nullptr) return;
    if (camera->gameObject().ActiveSelf() != active) camera->gameObject().SetActive(active);
}

void CameraRig::SetNightVision(bool on)
{
    if (DeferredNightVisionEffect* effect = m_NightVision.Get(); effect != nullptr && effect->Enabled() != on)
        effect->SetEnabled(on);
}

void CameraRig::SetScope(bool normal)
{
    Resolve();
    if (eng::Camera* camera = m_NormalCamera.Get(); camera != nullptr && camera->gameObject().ActiveSelf() != normal)
        SetCameraActive(camera, normal);
    // The scope camera is the opposite of the normal one: it needs a switch just when its state
    // equals the argument. True means the plain view, false the scope, and the zoom moves only in
    // the scope.
    if (eng::Camera* camera = m_ShootCamera.Get(); camera != nullptr && camera->gameObject().ActiveSelf() == normal)
        SetCameraActive(camera, !normal);
    m_IsShootCameraOn = !normal;
    m_IsFovLerp = !normal;
}

void CameraRig::StartLook()
{
    m_IsLookInput = true;
    m_IsSway = true;
}

void CameraRig::StopLook()
{
    m_IsLookInput = false;
    m_IsSway = false;
    // The hold ends as well, so its timer does not run on into the next look.
    m_IsHold = false;
}

bool CameraRig::IsShootLayer(int layer) { return eng::Layers::IsLayerInMask(eng::Layers::kTargetMask, layer); }

float CameraRig::GetLookSpeed() const
{
    // The wanted field of view decides, not the one reached so far, so the speed changes as soon
    // as a target is aimed at. The exact comparison holds because ResetToArea assigns this very
    // constant when the session gives no value of its own.
    const float base = m_WantedFov == DEFAULT_SCOPE_FOV ? LOOK_SPEED_ZOOMED : LOOK_SPEED_WIDE;
    const float gun = m_Sensitivity ? m_Sensitivity->GunSensitivity() : 1.0f;
    const float player = m_Sensitivity ? m_Sensitivity->PlayerSensitivity() : 0.5f;
    // A player setting of 0.5 is neutral: without sensitivity data the result is base * 1 * (0.5 +
    // 0.5), the base itself. A gun value of 2 with a player value of 0.25 gives 1.5 times the
    // base.
    return base * gun * (player + 0.5f);
}

// --- per frame

void CameraRig::Update()
{
    // ApplyLookInput reads m_Session without a test of its own and relies on this return.
    if (m_IsPaused || m_IsOpening || m_Session == nullptr) return;
    const eng::Time& time = eng::GetTime();
    const float dt = time.DeltaTime;
    // Look and smoothing divide by the game speed so that aiming feels the same in slow motion;
    // a stopped clock stops them.
    const float timeScale = time.TimeScale;
    if (m_IsLookInput && timeScale > 0.0f) ApplyLookInput(time.SmoothDeltaTime, timeScale);
    if (m_IsAimCast) AimCast();
    // Holding steadies the aim for a limited time. Once HOLD_DURATION has passed the sway comes
    // back, though only if the player is still looking.
    if (m_IsHold) {
        m_HoldTime += dt;
        if (m_HoldTime > HOLD_DURATION) {
            m_HoldTime = 0.0f;
            m_IsHold = false;
            if (m_IsLookInput) m_IsSway = true;
        }
    }
    if (m_IsFovLerp) LerpFov(dt, m_FovSpeed);
    // The offsets worked out here enter yaw and pitch in the next frame's ApplyLookInput, so sway
    // moves the aim only while look input is on. Switched off, they drop to zero at once instead
    // of fading.
    if (m_IsSway) {
        Sway();
    } else {
        m_SwayYaw = 0.0f;
        m_SwayPitch = 0.0f;
    }
    if (eng::Transform* inner = m_TransRotate.Get(); inner != nullptr && timeScale > 0.0f) {
        // The factor 60 makes m_LookLerp the share covered in a sixtieth of a second. With 0.2 a
        // frame of 1/60 s covers 0.2 of the gap and one of 1/30 s covers 0.4; the cap keeps a long
        // frame from turning past the goal.
        const float t = std::min(1.0f, m_LookLerp * time.SmoothDeltaTime / timeScale * 60.0f);
        inner->SetLocalRotation(glm::slerp(inner->LocalRotation(), eng::QuatFromEuler({m_Pitch, m_Yaw, 0.0f}), t));
    }
    eng::Transform* outer = m_TransParentRotate.Get();
    eng::Transform* lookAt = m_LookatPoint.Get();
    if (lookAt != nullptr && outer != nullptr) {
        const eng::Vec3 direction = lookAt->Position() - outer->Position();
        // At 60 frames per second or fewer the share reaches 1 and the pivot faces the look point
        // at once; at 120 it turns half of the way each frame.
        if (glm::length(direction) > 0.0f)
            outer->SetRotation(glm::slerp(outer->Rotation(), LookRotation(direction), std::min(1.0f, dt * 60.0f)));
        FollowLookPoint(lookAt->Position(), dt);
    }
}

void CameraRig::ApplyLookInput(float smoothDt, float timeScale)
{
    if (m_IsOpening) return;
    m_LookSpeed = GetLookSpeed();
    const eng::Engine* engine = eng::Engine::Current();
    const eng::Vec2 axes =
        engine != nullptr ? const_cast<eng::Engine*>(engine)->GetInput().LookAxes() : eng::Vec2{0.0f};
    // At a time scale of 0.5 a smoothed step of 0.01 s becomes 0.02 s again, so the same input
    // turns the view as far as at full speed.
    m_Yaw += (axes.x + m_SwayYaw) * m_LookSpeed * smoothDt / timeScale;
    // A positive turn about x tips the +Z forward downwards, so the vertical axis is subtracted to
    // make a positive input raise the view.
    m_Pitch -= (axes.y + m_SwayPitch) * m_LookSpeed * smoothDt / timeScale;
    const eng::Vec2 yLimit = m_Session->GetYLimit();
    const eng::Vec2 xLimit = m_Session->GetXLimit();
    // In both limits x is the lower bound and y the upper, and std::clamp needs them in that
    // order. Clamping the stored angles means that input pushed beyond a limit is not saved up and
    // need not be undone on the way back.
    m_Pitch = std::clamp(m_Pitch, yLimit.x, yLimit.y);
    m_Yaw = std::clamp(m_Yaw, xLimit.x, xLimit.y);
}

void CameraRig::Sway()
{
    eng::Engine* engine = eng::Engine::Current();
    const float r = engine != nullptr ? engine->GetRandom("CameraRig").Range(-10.0f, 10.0f) / 6.0f : 0.0f;
    const float a = m_Accuracy * m_Accuracy;
    const float t = static_cast<float>(eng::GetTime().GameTime);
    // Each call moves the offsets a hundredth of the way to a new random goal. With an accuracy of
    // 2, r = 1.5 and t = 0 the goal is 1.5 * 4 * 1 = 6 for yaw and 0 for pitch, so yaw goes from 0
    // to 0.06. The accuracy enters squared: doubling it makes the sway four times as wide.
    m_SwayYaw += (r * a * std::cos(t) - m_SwayYaw) / 100.0f;
    m_SwayPitch += (r * a * std::sin(t) - m_SwayPitch) / 100.0f;
}

void CameraRig::LerpFov(float dt, float speed)
{
    eng::Camera* camera = m_ShootCamera.Get();
    if (camera == nullptr) return;
    // From 60 towards a wanted 20, a frame of 0.02 s at speed 5 gives t = 0.1 and a new value of
    // 56. The clamp stops a long frame at the wanted value instead of letting it overshoot.
    const float t = std::clamp(dt * speed, 0.0f, 1.0f);
    camera->SetFieldOfView(camera->FieldOfView() + (m_WantedFov - camera->FieldOfView()) * t);
}

void CameraRig::AimCast()
{
    DataPlayer* player = GetDataManager<DataPlayer>();
    eng::Camera* camera = m_ShootCamera.Get();
    eng::Engine* engine = eng::Engine::Current();
    if (player == nullptr || camera == nullptr || engine == nullptr) return;
    const eng::Vec3 cursor = player->CursorScreenpoint();
    eng::Ray ray = camera->RayThroughScreenPoint(eng::Vec2{cursor.x, cursor.y});
    if (glm::length(ray.Direction) > 0.0f) ray.Direction = glm::normalize(ray.Direction);
    // A sphere is cast rather than a thin ray, so a target slightly beside the cursor counts as
    // aimed at. Triggers are included because tower triggers and hit parts are looked for among
    // the hits.
    std::vector<eng::RaycastHit> hits = engine->Physics().CastSphereAll(
        ray, CAST_RADIUS, CAST_DISTANCE, eng::Layers::kAimCastMask, eng::Triggers::Include);
    RayHits::SortByDistanceFrom(hits, camera->transform().Position());
    // An empty cast keeps one empty hit and takes the point 120 m along the ray.
    player->SetAimCast(ray, hits);
    // The list is read back from the player data, not taken from the local one, so the highlight
    // works on the same hits that are stored there.
    HighlightAimedTarget(player->RaycastHitArray());
}

void CameraRig::HighlightAimedTarget(const std::vector<eng::RaycastHit>& hits)
{
    // Last frame's marks are cleared first, so a target the aim has left loses its highlight even
    // when nothing is hit now.
    if (DataTarget* targets = GetDataManager<DataTarget>()) targets->HideTargetOutline();
    if (m_Session != nullptr) LevelScenery::ClearTowerAim(*m_Session);
    // The hits must come nearest first, since the first one with an outline of its own ends the
    // walk. Targets lit through SetAimHighlight do not end it, so several in one line can light up
    // together. A hit that belongs to no target is passed over.
    for (const eng::RaycastHit& hit : hits) {
        eng::Collider* collider = hit.GetCollider();
        // The empty hit that stands for a cast without result has no collider and ends the walk
        // here.
        if (collider == nullptr) return;
        eng::GameObject& object = collider->gameObject();
        TargetableEntity* target = nullptr;
        if (auto* trigger = object.GetComponent<SceneTowerTrigger>()) {
            OnAimAtTarget();
            if (trigger->OutlineCustom != nullptr) {
                trigger->OutlineCustom->IsAim = true;
                return;
            }
        } else if (auto* part = object.GetComponent<TargetHitPart>()) {
            OnAimAtTarget();
            if (part->_Outline != nullptr) {
                part->_Outline->IsAim = true;
                return;
            }
            // A part without its own outline lights the whole target it belongs to.
            eng::GameObject* owner = part->ParentObject();
            target = owner != nullptr ? owner->GetComponent<TargetableEntity>() : nullptr;
        } else {
            target = LevelControl::GetTargetFromCollider(collider);
        }
        if (target != nullptr) {
            OnAimAtTarget();
            target->SetAimHighlight(true);
        }
    }
}

void CameraRig::OnAimAtTarget()
{
    if (!m_IsLookInput) return;
    m_FovSpeed = AIM_FOV_SPEED;
    const DataLevel* level = GetDataManager<DataLevel>();
    // Nothing in the aim cast widens the view again: the narrower value stays until ResetFov or
    // ResetToArea puts the scope's value back. In other level states only the speed changes.
    if (level != nullptr && level->GetLevelState() == LevelState::Normal) m_WantedFov = m_AimFov;
}

void CameraRig::ResetFov()
{
    m_FovSpeed = FOV_SPEED;
    m_WantedFov = m_ScopeFov;
}

// --- after a shot

void CameraRig::PlayRecoil()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    eng::Camera* camera = m_ShootCamera.Get();
    if (tweens != nullptr && camera != nullptr) {
        eng::Transform* kicked = &camera->transform();
        // A kick still running is ended first; otherwise two tweens would write the same rotation
        // when shots follow quickly. The new kick starts from wherever the camera is then.
        tweens->KillTarget(kicked);
        // The tween may outlive the camera, so its callbacks go through a weak reference and do
        // nothing once the camera is gone.
        eng::WeakRef<eng::Camera> ref = camera;
        auto get = [ref] { return ref ? ref->transform().LocalRotation() : eng::Quat{1.0f, 0.0f, 0.0f, 0.0f}; };
        auto set = [ref](const eng::Quat& q) {
            if (ref) ref->transform().SetLocalRotation(q);
        };
        // The goal is the fixed rotation m_Recoil, not one added to the current rotation, so
        // repeated shots do not climb ever higher. Unscaled time keeps the kick at its normal pace
        // in slow motion.
        tweens->ToQuat(get, set, eng::QuatFromEuler(m_Recoil), m_CameraRecoilUpTime)
            .SetUnscaled()
            .SetTarget(kicked)
            .OnComplete([this, ref] {
                if (ref) ResetRecoil();
            });
    }
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, ScopeAnimationEventArgs::Create());
}

void CameraRig::ResetRecoil()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    eng::Camera* camera = m_ShootCamera.Get();
    if (tweens == nullptr || camera == nullptr) return;
    eng::WeakRef<eng::Camera> ref = camera;
    // The second half of the kick leads back to no rotation. It carries the same target as the
    // first, so a new shot or the opening of the scope ends either half in the same way.
    tweens
        ->ToQuat(
            [ref] {
                return ref ? ref->transform().LocalRotation() : eng::Quat{1.0f, 0.0f, 0.0f, 0.0f};
            },
            [ref](const eng::Quat& q) {
                if (ref) ref->transform().SetLocalRotation(q);
            },
            eng::Quat{1.0f, 0.0f, 0.0f, 0.0f}, m_CameraRecoilResetTime)
        .SetUnscaled()
        .SetTarget(&camera->transform());
}

eng::Vec3 CameraRig::ProjectToHidePoint(const eng::Vec3& p) const
{
    const eng::Transform* hide = m_Session != nullptr ? m_Session->GetPlayerHidePoint() : nullptr;
    if (hide == nullptr) return p;
    const eng::Vec3 toHide = hide->Position() - p;
    // Steps back from the target towards the hide point; then only the depth along the hide
    // point's forward is kept. With the hide point at the origin facing +Z, a target at (30, 0,
    // 40) and a distance of 10, q is (24, 0, 32) and the result (0, 0, 32). A target that stands
    // on the hide point itself has no direction and is used as it is.
    const eng::Vec3 q = glm::length(toHide) > 0.0f ? p + glm::normalize(toHide) * PROJECT_DISTANCE : p;
    const eng::Vec3 local = eng::Vec3(glm::inverse(hide->LocalToWorld()) * eng::Vec4(q, 1.0f));
    // A target nearer than the projection distance would put the scope behind the player's own
    // cover; it stays at the hide point then.
    return eng::Vec3(hide->LocalToWorld() * eng::Vec4(0.0f, 0.0f, std::max(local.z, 0.0f), 1.0f));
}

void CameraRig::FaceFirstTarget()
{
    const DataTarget* targets = GetDataManager<DataTarget>();
    eng::Transform* outer = m_TransParentRotate.Get();
    if (targets == nullptr || outer == nullptr || targets->DicEntityTarget().empty()) return;
    // First means first in the container's order, not nearest to the player.
    const TargetableEntity* first = targets->DicEntityTarget().Entries().front().second;
    outer->SetLocalPosition(ProjectToHidePoint(first->Position()));
}

void CameraRig::FollowLookPoint(const eng::Vec3& p, float dt)
{
    eng::Transform* outer = m_TransParentRotate.Get();
    if (outer == nullptr) return;
    // A share of the remaining gap is covered each frame: 0.04 of it at 0.02 s. The pivot
    // therefore trails a moving look point and eases in when the point stops.
    const float t = std::min(1.0f, dt * 2.0f);
    outer->SetLocalPosition(outer->LocalPosition() + (ProjectToHidePoint(p) - outer->LocalPosition()) * t);
}

void CameraRig::SetFollowCamera(bool on)
{
    if (rig::VirtualCamera* follow = m_FollowVirtualCamera.Get()) follow->gameObject().SetActive(on);
}

void CameraRig::SetTempLookAt(eng::Transform* lookAt) { m_TempLookAt = lookAt; }

// Closing the scope clears the look point but not the remembered one, so this can bring it back.
// Quit clears both.
void CameraRig::RestoreLookPoint() { m_LookatPoint = m_TempLookAt.Get(); }

// --- areas

void CameraRig::ResetToArea()
{
    if (m_Session == nullptr) return;
    const float scopeFov = m_Session->GetShootCamFov();
    const float aimFov = m_Session->GetAimCamFov();
    // A value of -1 or less stands for not set: -1 gives the default, while 25 is used as it is.
    m_ScopeFov = scopeFov <= -1.0f ? DEFAULT_SCOPE_FOV : scopeFov;
    m_AimFov = aimFov <= -1.0f ? DEFAULT_AIM_FOV : aimFov;
    m_WantedFov = m_ScopeFov;
    const eng::Transform* hide = m_Session->GetPlayerHidePoint();
    m_BaseEuler = hide != nullptr ? hide->LocalEulerAngles() : eng::Vec3{0.0f};
    if (eng::Transform* inner = m_TransRotate.Get()) {
        inner->SetLocalRotation(eng::Quat{1.0f, 0.0f, 0.0f, 0.0f});
        inner->SetLocalPosition(eng::Vec3{0.0f});
    }
    if (eng::Transform* outer = m_TransParentRotate.Get()) {
        outer->SetRotation(eng::QuatFromEuler(m_BaseEuler));
        if (hide != nullptr) outer->SetPosition(hide->Position() + PIVOT_OFFSET);
    }
    // The hide point is where the player's feet are; the scope looks from his eye, over his cover.
    if (eng::Camera* shoot = m_ShootCamera.Get())
        shoot->transform().SetLocalPosition(eng::Vec3{0.0f, StanceEyeHeight(m_Session->GetBlindageType()), 0.0f});
    m_LookatPoint = m_TempLookAt.Get();
    const SceneSerializationAreaData* area = m_Session->GetCurrentArea();
    // Replaces the position set above, so it has to come after it; an area without target points
    // keeps the pivot at the hide point.
    if (area != nullptr && !area->m_TargetPointDatas.empty()) FaceFirstTarget();
}

void CameraRig::SettleInArea()
{
    ResetToArea();
    // Update eases the inner pivot towards these angles, so without the reset the view would swing
    // back to where it pointed in the area before.
    m_Yaw = 0.0f;
    m_Pitch = 0.0f;
    // While a ride is on, the level is not told that the camera has finished; that report follows
    // from OnAreaReached.
    if (m_IsOpening) return;
    if (DataLevel* level = GetDataManager<DataLevel>()) level->MoveCameraFinish();
}

void CameraRig::OnAreaReached()
{
    KillOpening();
    // Cleared before SettleInArea, which otherwise returns without telling the level that the
    // camera has arrived.
    m_IsOpening = false;
    SettleInArea();
}

// --- the opening path

void CameraRig::ResetOpeningPath(LevelSession& session)
{
    Resolve();
    KillOpening();
    eng::GameObject* pathObject = session.GetStartCameraPath();
    rig::SmoothPath* path = pathObject != nullptr ? pathObject->GetComponent<rig::SmoothPath>() : nullptr;
    m_Path = path;
    // PlayOpeningPath starts from the position stored in the path, so this is what makes the next
    // ride begin at the start.
    if (path != nullptr) path->m_Position = 0.0f;
    UseFollowCamera(false);
    if (rig::VirtualCamera* cinematic = m_CinematicVirtualCamera.Get()) cinematic->gameObject().SetActive(false);
    if (eng::Camera* normal = m_NormalCamera.Get(); normal != nullptr && path != nullptr)
        normal->transform().SetPosition(path->EvaluatePosition(0.0f));
    // The rider faces the way the player will in the first area.
    eng::Transform* rider = m_StartMoveRotate.Get();
    const eng::Transform* firstHide = session.AreaIndex() == 0 ? session.GetNextPlayerHidePoint() : nullptr;
    if (path != nullptr && !path->IsStartFollow && rider != nullptr && firstHide != nullptr)
        rider->SetRotation(firstHide->Rotation());
}

void CameraRig::StartOpening(eng::Transform* player)
{
    m_IsOpening = true;
    m_PathPosition = 0.0f;
    BeginOpening(player);
}

// Unlike StartOpening this leaves the stored position alone, and the ride goes on from where the
// path stands.
void CameraRig::MoveToNextArea(eng::Transform* player) { BeginOpening(player); }

void CameraRig::BeginOpening(eng::Transform* player)
{
    // The targets are set before the follow camera is switched on, so it does not start with those
    // of an earlier ride.
    SetupFollow(player);
    UseFollowCamera(true);
    StartOpeningPath();
}

void CameraRig::SetupFollow(eng::Transform* target)
{
    rig::VirtualCamera* follow = m_FollowVirtualCamera.Get();
    if (follow == nullptr) return;
    const rig::SmoothPath* path = m_Path.Get();
    eng::GameObject* targetObject = target != nullptr ? &target->gameObject() : nullptr;
    eng::Transform* rider = m_StartMoveRotate.Get();
    // Without a path to ride, or when the path asks for plain following, the camera both follows
    // and watches the player. Otherwise it moves with the rider and watches the player, except
    // with a carrier, where it watches the rider as well.
    if (path == nullptr || path->IsStartFollow || rider == nullptr) {
        follow->SetFollow(targetObject);
        follow->SetLookAt(targetObject);
        return;
    }
    follow->SetFollow(&rider->gameObject());
    const bool carrier = m_Session != nullptr && m_Session->GetCarrierType() != CarrierType::None;
    follow->SetLookAt(carrier ? &rider->gameObject() : targetObject);
}

void CameraRig::UseFollowCamera(bool useFollow)
{
    if (rig::VirtualCamera* follow = m_FollowVirtualCamera.Get()) follow->gameObject().SetActive(useFollow);
    if (rig::VirtualCamera* cinematic = m_CinematicVirtualCamera.Get()) cinematic->gameObject().SetActive(false);
}

void CameraRig::StartOpeningPath()
{
    // Set even if the return below means that nothing moves. Update then stays off, and scope
    // requests are ignored, until OnAreaReached or Quit clears the flag; the ride's tweens do not
    // clear it when they end.
    m_IsOpening = true;
    rig::SmoothPath* path = m_Path.Get();
    eng::Transform* rider = m_StartMoveRotate.Get();
    if (path == nullptr || path->PathLength() <= 0.0f || path->IsStartFollow || rider == nullptr) return;
    path->FollowTransform = &rider->gameObject();
    path->AreaId = m_Session != nullptr ? m_Session->AreaIndex() : -1;
    PlayOpeningPath();
}

void CameraRig::PlayOpeningPath()
{
    rig::SmoothPath* path = m_Path.Get();
    tween::TweenManager* tweens = tween::TweenManager::Current();
    if (path == nullptr || tweens == nullptr || path->Waypoints().empty()) return;
    // Both tweens of an earlier ride are ended first, so that two rides do not write to the rider
    // at once.
    KillOpening();
    m_PathPosition = path->m_Position;
    const float end = path->MaxPosition();
    eng::WeakRef<rig::SmoothPath> ref = path;
    // The duration is the path's full time wherever the ride starts: from position 3 of 5 it takes
    // as long as from 0.
    tween::Tween move =
        tweens->Value(m_PathPosition, end, path->AnimationTime, [this](float v) { SetPathPosition(v); });
    if (path->IsCustomAnim) {
        // The curve is copied into the easing function, which therefore does not depend on the
        // path staying alive.
        const eng::Curve curve = path->CustomCurve;
        move.SetEase([curve](float t) { return curve.Evaluate(t); });
    } else {
        move.SetEase(tween::Ease::InOutSine);
    }
    move.SetTarget(this);
    m_OpeningTween = move;
    if (eng::Transform* rider = m_StartMoveRotate.Get()) {
        eng::WeakRef<eng::GameObject> riderRef = &rider->gameObject();
        const eng::Vec3 endEuler = path->Waypoints().back().EulerAngles;
        // The rider turns to the last waypoint's angles in the same time as it travels. The easing
        // chosen above belongs to the movement alone.
        m_OpeningRotateTween =
            tweens
                ->ToQuat(
                    [riderRef] {
                        return riderRef ? riderRef->transform().Rotation() : eng::Quat{1.0f, 0.0f, 0.0f, 0.0f};
                    },
                    [riderRef](const eng::Quat& q) {
                        if (riderRef) riderRef->transform().SetRotation(q);
                    },
                    eng::QuatFromEuler(endEuler), path->AnimationTime)
                .SetTarget(this);
    }
    // New tweens start at normal speed, so a pause already in force has to be applied to them too.
    if (m_IsPaused) Pause();
}

void CameraRig::SetPathPosition(float position)
{
    m_PathPosition = position;
    rig::SmoothPath* path = m_Path.Get();
    eng::Transform* rider = m_StartMoveRotate.Get();
    if (path == nullptr || rider == nullptr) return;
    // Written back to the path so that a ride started later continues from here.
    path->m_Position = position;
    rider->SetPosition(path->EvaluatePosition(position));
}

void CameraRig::KillOpening()
{
    // Both ride tweens carry this rig as their target and end together. The recoil is tied to the
    // camera's transform and goes on. The rider stays where it was.
    if (tween::TweenManager* tweens = tween::TweenManager::Current()) tweens->KillTarget(this);
    m_OpeningTween.reset();
    m_OpeningRotateTween.reset();
}

// --- the scope

void CameraRig::OnOpenShootCamera()
{
    if (m_IsOpening) return;
    // A recoil still under way is ended, so it does not turn the camera while the scope opens.
    if (tween::TweenManager* tweens = tween::TweenManager::Current(); tweens != nullptr && m_ShootCamera)
        tweens->KillTarget(&m_ShootCamera->transform());
    m_IsAimCast = true;
    SetScope(false);
    if (DataTarget* targets = GetDataManager<DataTarget>()) {
        targets->ShowTargetIndicateUI();
        targets->StartHostageHelp();
    }
    if (m_Session != nullptr) LevelScenery::ShowTowerMarks(*m_Session);
}

void CameraRig::OnShootCameraClosed()
{
    // The cameras are not switched here; that takes a separate SetScope(true). This ends the aim
    // cast and removes what was shown for it.
    m_IsAimCast = false;
    m_LookatPoint = nullptr;
    if (DataTarget* targets = GetDataManager<DataTarget>()) targets->HideTargetIndicateUI();
    if (m_Session != nullptr) LevelScenery::ClearTowerMarks(*m_Session);
}

void CameraRig::OnShootCameraInput(bool hold)
{
    m_IsHold = hold;
    // Each event restarts the count, so a new hold gets its full duration. Its end is timed in
    // Update, not here.
    m_HoldTime = 0.0f;
    m_IsSway = !hold;
}

}  // namespace game
