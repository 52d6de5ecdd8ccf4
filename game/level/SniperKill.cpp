/*
 * Plays one kill-cam shot as a single tween sequence whose pace comes from the length of the
 * camera's kill clip. Play places bullet, muzzle, blur and cameras, then schedules slow motion,
 * smoke, flight, blur and the closing move. The flight's completion calls OnHit, which hands the
 * picture from the clip to the virtual camera, and the closing move's completion calls OnEnd.
 * Update runs alongside and triggers a short slowdown near the target. Parts are held as weak
 * references and looked up at each use, so a lacking part is skipped. Park or OnDestroy must stop
 * the tweens, since their callbacks hold this object.
 */
#include "game/level/SniperKill.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/SceneData.h"
#include "game/events/KillCamEventArgs.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/level/BattleGunEntity.h"
#include "game/level/KillCamAnimator.h"
#include "game/level/KillTimeBlur.h"
#include "game/models/LevelSession.h"
#include "game/level/PlayerEntity.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleEffect.h"
#include "platform/engine/SceneBuildContext.h"
#include "platform/engine/Transform.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"
#include "platform/rig/CameraBrain.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/tween/TweenManager.h"

namespace game {

namespace {

// A key left out yields null and the kill-cam plays without that part. A path that finds nothing
// goes to Fail under its key, so a mistyped path is not taken for a part left out.
eng::GameObject* FindPath(const eng::ComponentFields& f, std::string_view key, const eng::SceneBuildContext& context)
{
    if (!f.Has(key)) return nullptr;
    const std::string path = f.Text(key);
    eng::GameObject* go = context.FindObject(path);
    if (!go) eng::ComponentFields::Fail(key, "names no object of the file: " + path);
    return go;
}

// Moves an object under a new parent and keeps where it stands in the world.
void Reparent(eng::GameObject& go, eng::Transform& parent)
{
    // Both are read before SetParent, because the same local pose means another place under
    // another parent. Scale is not written back.
    const eng::Vec3 position = go.transform().Position();
    const eng::Quat rotation = go.transform().Rotation();
    go.transform().SetParent(&parent);
    go.transform().SetPosition(position);
    go.transform().SetRotation(rotation);
}

}  // namespace

SniperKill::SniperKill(eng::GameObject& owner) : eng::Behaviour(owner) {}

SniperKill::SniperKill(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context)
    : SniperKill(owner)
{
    // The "camera" object serves three lookups: the camera itself, its brain and the blur all sit
    // on it. Settings missing from the fields keep the defaults of their structs.
    const eng::ComponentFields f(
        fields, {"enabled", "camera", "virtualCamera", "bullet", "bulletModel", "bulletAnimator", "smoke", "muzzle",
                 "cameraAnimator", "cameraFov", "bodyOffset", "blurTime", "blurBlendTime", "blurDist"});
    SetEnabled(f.Bool("enabled", true));
    m_CameraObject = FindPath(f, "camera", context);
    m_VirtualCameraObject = FindPath(f, "virtualCamera", context);
    m_BulletTrans = FindPath(f, "bullet", context);
    m_BulletObj = FindPath(f, "bulletModel", context);
    m_BulletAnimObject = FindPath(f, "bulletAnimator", context);
    m_EffBulletSmoke = FindPath(f, "smoke", context);
    m_MuzzleObject = FindPath(f, "muzzle", context);
    m_CameraAnimObject = FindPath(f, "cameraAnimator", context);
    KillFinishTween& finish = m_KillTimeData.m_FinishTweenData;
    // The bounds keep the angle above 0 and below 180 degrees, where a perspective has no usable
    // projection.
    finish.CameraFov = f.Float("cameraFov", finish.CameraFov, 0.01f, 179.0f);
    finish.BodyOffset = f.Vector3("bodyOffset", finish.BodyOffset);
    m_BlurData.m_GaussianBlurTime = f.Float("blurTime", m_BlurData.m_GaussianBlurTime, 0.0f);
    m_BlurData.m_GaussianBlurBlendTime = f.Float("blurBlendTime", m_BlurData.m_GaussianBlurBlendTime, 0.0f);
    m_BlurData.m_BulrDist = f.Float("blurDist", m_BlurData.m_BulrDist, 0.0f);
}

SniperKill::~SniperKill() = default;

namespace {
// Null both when the object is gone and when it lacks the component, so callers need a single
// check. Nothing is cached, and an object destroyed between two tween steps shows up as null in
// the next one.
template <class T>
T* On(const eng::WeakRef<eng::GameObject>& ref)
{
    eng::GameObject* go = ref.Get();
    return go ? go->GetComponent<T>() : nullptr;
}
}  // namespace

eng::Camera* SniperKill::KillCamera() const { return On<eng::Camera>(m_CameraObject); }
rig::VirtualCamera* SniperKill::KillVirtualCamera() const { return On<rig::VirtualCamera>(m_VirtualCameraObject); }
rig::CameraBrain* SniperKill::KillCameraBrain() const { return On<rig::CameraBrain>(m_CameraObject); }
KillTimeBlur* SniperKill::Blur() const { return On<KillTimeBlur>(m_CameraObject); }
eng::Animator* SniperKill::CameraAnimator() const { return On<eng::Animator>(m_CameraAnimObject); }
eng::Animator* SniperKill::BulletAnimator() const { return On<eng::Animator>(m_BulletAnimObject); }
eng::ParticleEffect* SniperKill::MuzzleEffect() const { return On<eng::ParticleEffect>(m_MuzzleObject); }

float SniperKill::KillClipLength() const
{
    // A missing animator, a missing clip and a negative length all give 0, so the times Play
    // derives from it are never negative.
    const eng::Animator* animator = CameraAnimator();
    if (!animator) return 0.0f;
    return std::max(0.0f, animator->ClipLength(KILL_CLIP).value_or(0.0f));
}

void SniperKill::Show(eng::GameObject* go, bool shown)
{
    if (go) go->SetActive(shown);
}

eng::Vec3 SniperKill::GunPosition() const
{
    // Falls back in steps: the battle gun's fire point, then the gun object, then this object's
    // own position. Each step tolerates a null from the one before, so a shot has a starting point
    // even without a player entity.
    const DataPlayer* player = GetDataManager<DataPlayer>();
    const PlayerEntity* entity = player ? player->EntityPlayer() : nullptr;
    // From the muzzle when the gun has one.
    if (const BattleGunEntity* battle = entity ? entity->BattleGun() : nullptr)
        if (const eng::Transform* muzzle = battle->TransformFireBullet()) return muzzle->Position();
    if (eng::GameObject* gun = entity ? entity->BattleGunObject() : nullptr) return gun->transform().Position();
    return transform().Position();
}

void SniperKill::SetGameSpeed(float speed)
{
    if (fw::BaseComponent* base = GameManager::Base()) base->SetGameSpeed(speed);
}

void SniperKill::Play(const eng::Vec3& targetPoint, std::function<void()> onHit, std::function<void()> onEnd)
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // Without tweens nothing would ever call OnHit or OnEnd, and the level would wait for good.
    // Both callbacks therefore run here, hit before end, and none of this object's state changes.
    if (!tweens) {
        GameLog::LogError("kill-cam: no tweens run; the shot is applied at once");
        if (onHit) onHit();
        if (onEnd) onEnd();
        return;
    }
    // An earlier play's tweens go before the callbacks are replaced; otherwise the old sequence
    // could report its hit through the new onHit.
    StopTweens();
    m_OnHit = std::move(onHit);
    m_OnEnd = std::move(onEnd);
    m_IsPlaying = true;

    // 1. Time, analytics and the sound of the bullet.
    m_StartTime = GameUtility::GetNowSeconds();
    AnalyticsEvents::Instance().StartKillTime();
    // The serial id is cleared first, so without a sound component OnEnd and Park find nothing to
    // stop and do not reach for an earlier play's sound.
    m_SoundSerialId.reset();
    if (fw::SoundComponent* sound = GameManager::Sound())
        m_SoundSerialId = SoundExtension::PlaySound(*sound, SoundId::BulletFollowSFX);

    // 2. The virtual camera holds the bullet; both animators wait for their moment.
    eng::GameObject* bullet = m_BulletTrans.Get();
    // With the target-frame binding the follow offset counts along the bullet's own axes, so the
    // view keeps its side of the bullet whichever way the shot goes. OnHit relies on this when it
    // computes the offset.
    if (rig::VirtualCamera* vcam = KillVirtualCamera()) {
        vcam->SetFollow(bullet);
        vcam->SetLookAt(bullet);
        vcam->SetBinding(rig::FollowBinding::TargetFrame);
    }
    // Both stay off until their tweens start, the camera's with the lead-in and the bullet's with
    // the flight, so neither clip runs ahead of the sequence.
    if (eng::Animator* a = BulletAnimator()) a->SetEnabled(false);
    if (eng::Animator* a = CameraAnimator()) a->SetEnabled(false);
    m_TargetPoint = targetPoint;

    // 3. From the rifle.
    const eng::Vec3 muzzle = GunPosition();
    // The bullet takes this object's rotation, which the level has already turned toward the
    // target, so it points along its path from the first frame.
    if (bullet) {
        bullet->transform().SetPosition(muzzle);
        bullet->transform().SetRotation(transform().Rotation());
    }
    if (eng::GameObject* fire = m_MuzzleObject.Get()) fire->transform().SetPosition(muzzle);

    // 4. The blur waits at zero; the far plane is the scene's.
    if (KillTimeBlur* blur = Blur()) {
        // Enabled but without effect: distance and strength stay 0 until the blur tween starts.
        // This also clears what an earlier play left behind.
        blur->SetEnabled(true);
        blur->m_SampleDist = 0.0f;
        blur->m_SampleStrength = 0.0f;
    }
    if (eng::Camera* camera = KillCamera()) {
        // Read only once, because OnEnd raises the depth to FINISH_DEPTH. Reading it again on a
        // second play without Park would store that 1 as the asset's own depth, and Park would
        // restore the wrong value.
        if (!m_AssetDepth) m_AssetDepth = camera->Depth();
        const DataLevel* level = GetDataManager<DataLevel>();
        const LevelSession* session = level ? level->CurrentLevel() : nullptr;
        const SceneData* scene = session ? session->GetSceneData() : nullptr;
        // A scene value of 0 or less leaves the camera's far plane as it is.
        if (scene && scene->GetKillTimeFarClipPlane() > 0)
            camera->SetFarClipPlane(static_cast<float>(scene->GetKillTimeFarClipPlane()));
    }

    // 5. The kill clip sets the pace.
    const float length = KillClipLength();
    const float leadIn = LEAD_IN_RATIO * length;

    // 6. Out of its parking.
    if (!gameObject().ActiveSelf()) {
        // The brain stays off while the clip moves the camera; OnHit turns it on. The bullet model
        // and the muzzle are hidden until their own tweens show them.
        gameObject().SetActive(true);
        if (rig::CameraBrain* brain = KillCameraBrain()) brain->SetEnabled(false);
        Show(m_VirtualCameraObject.Get(), true);
        Show(m_BulletObj.Get(), false);
        Show(m_MuzzleObject.Get(), false);
    }
    if (eng::Camera* camera = KillCamera()) camera->SetEnabled(true);

    // 7. The sequence, on game time.
    tween::Sequence sequence = tweens->CreateSequence();
    // The lead-in raises the game speed from 0.075 to 1 and itself runs on that slowed time, so on
    // a real clock it lasts longer than leadIn says.
    sequence.Insert(0.0f, tweens->Value(START_SPEED, 1.0f, leadIn, [this](float v) { SetGameSpeed(v); })
                              .SetEase(tween::Ease::InOutQuad)
                              .OnStart([this] {
                                  if (eng::Animator* a = CameraAnimator()) {
                                      a->SetEnabled(true);
                                      a->SetFloat(KillCamAnimator::Speed, 1.0f);
                                      a->SetTrigger(KillCamAnimator::Kill);
                                  }
                                  Show(m_MuzzleObject.Get(), true);
                                  if (eng::ParticleEffect* fire = MuzzleEffect()) {
                                      // The muzzle effect follows game time, so it is slowed
                                      // together with the shot.
                                      fire->SetUnscaled(false);
                                      fire->Play();
                                  }
                              })
                              .OnComplete([this] { SetGameSpeed(1.0f); }));
    if (eng::GameObject* smoke = m_EffBulletSmoke.Get()) {
        // The callbacks hold a weak reference, since the smoke object may be destroyed while the
        // tween is still alive. It is brought to its parent's origin first and shown only when it
        // is there.
        eng::WeakRef<eng::GameObject> ref = smoke;
        sequence.Insert(SMOKE_AT_RATIO * length,
                        tweens
                            ->ToVec3([ref] { return ref ? ref->transform().LocalPosition() : eng::Vec3(0.0f); },
                                     [ref](eng::Vec3 p) {
                                         if (ref) ref->transform().SetLocalPosition(p);
                                     },
                                     eng::Vec3(0.0f), SMOKE_DURATION)
                            .OnComplete([this] { Show(m_EffBulletSmoke.Get(), true); }));
    }
    {
        // This tween is inserted even when there is no bullet, because its completion is what
        // calls OnHit; the level gets its hit either way. The flight lasts the clip's length less
        // BULLET_START, so it lands as the clip ends, and a clip shorter than 0.035 s gives a
        // duration of 0.
        eng::WeakRef<eng::GameObject> ref = bullet;
        sequence.Insert(
            BULLET_START,
            tweens
                ->ToPath([ref] { return ref ? ref->transform().Position() : eng::Vec3(0.0f); },
                         [ref](eng::Vec3 p) {
                             if (ref) ref->transform().SetPosition(p);
                         },
                         {targetPoint}, std::max(0.0f, length - BULLET_START), tween::PathType::Linear, PATH_RESOLUTION)
                .SetEase(tween::Ease::InOutSine)
                .OnStart([this] {
                    Show(m_BulletObj.Get(), true);
                    if (eng::Animator* a = BulletAnimator()) a->SetEnabled(true);
                    // From here Update measures the distance to the target.
                    m_Flying = true;
                })
                .OnComplete([this] { OnHit(); }));
    }
    // The blur's start is in plain seconds, not a share of the clip as the lead-in and smoke are,
    // so a clip of another length needs its blurTime set to match.
    sequence.Insert(m_BlurData.m_GaussianBlurTime, tweens
                                                       ->ToFloat(
                                                           [this] {
                                                               const KillTimeBlur* blur = Blur();
                                                               return blur ? blur->m_SampleDist : 0.0f;
                                                           },
                                                           [this](float v) {
                                                               if (KillTimeBlur* blur = Blur()) blur->m_SampleDist = v;
                                                           },
                                                           m_BlurData.m_BulrDist, m_BlurData.m_GaussianBlurBlendTime)
                                                       .OnStart([this] {
                                                           if (KillTimeBlur* blur = Blur())
                                                               blur->m_SampleStrength =
                                                                   KillTimeBlur::DEFAULT_SAMPLE_STRENGTH;
                                                       }));
    const DataLevel* level = GetDataManager<DataLevel>();
    eng::Vec3 offset =
        level && level->IsClearTarget() ? CLEAR_TARGET_OFFSET : m_KillTimeData.m_FinishTweenData.BodyOffset;
    // About a falling body the offset keeps the bullet's line (the body turns as it falls): it is
    // laid out in the world once, along the line, as the bullet's own frame lays it.
    m_ClosingInWorld = m_ClosingFocus.Get() != nullptr;
    // A shot turned 90 degrees about the vertical changes the offset (10, 25, -50) into (-50, 25,
    // -10): still 50 behind along the line of fire, now in world axes.
    if (m_ClosingInWorld) offset = transform().Rotation() * offset;
    // The closing move starts 0.035 s after the clip's end, so with a clip at least that long
    // OnHit has already set the lens and offset it starts from.
    const float closeAt = length + BULLET_START;
    // Of the two closing tweens only this one reports the end; the lens tween beside it has the
    // same start and duration.
    sequence.Insert(closeAt, tweens
                                 ->ToVec3(
                                     [this] {
                                         const rig::VirtualCamera* v = KillVirtualCamera();
                                         return v ? v->FollowOffset() : eng::Vec3(0.0f);
                                     },
                                     [this](eng::Vec3 o) {
                                         if (rig::VirtualCamera* v = KillVirtualCamera()) v->SetFollowOffset(o);
                                     },
                                     offset, FINISH_DURATION)
                                 .OnComplete([this] { OnEnd(); }));
    sequence.Insert(closeAt, tweens->ToFloat(
                                 [this] {
                                     const rig::VirtualCamera* v = KillVirtualCamera();
                                     return v ? v->GetLens().FieldOfView : 0.0f;
                                 },
                                 [this](float fov) {
                                     if (rig::VirtualCamera* v = KillVirtualCamera()) v->GetLens().FieldOfView = fov;
                                 },
                                 m_KillTimeData.m_FinishTweenData.CameraFov, FINISH_DURATION));
    sequence.SetTarget(this);
    // Kept so that StopTweens can kill it: the callbacks capture this object and must not outlive
    // it.
    m_Sequence = sequence;
}

// 8. The bullet has arrived.
void SniperKill::OnHit()
{
    eng::Transform& root = transform();
    // Only objects hanging elsewhere are moved, and they keep their world pose, so the bullet
    // stays at the point the view is about to hold.
    if (eng::GameObject* bullet = m_BulletTrans.Get(); bullet && bullet->transform().Parent() != &root)
        Reparent(*bullet, root);
    if (eng::GameObject* fire = m_MuzzleObject.Get(); fire && fire->transform().Parent() != &root)
        Reparent(*fire, root);
    // The closing view starts from what the kill camera shows now: its lens, and where it rides
    // behind the bullet, outside the man the bullet has reached.
    if (rig::VirtualCamera* vcam = KillVirtualCamera()) {
        if (const eng::Camera* camera = KillCamera()) {
            vcam->GetLens().FieldOfView = camera->FieldOfView();
            const eng::Vec3 at = camera->transform().Position();
            eng::GameObject* focus = m_ClosingFocus.Get();
            // A focus that is gone or inactive by now is replaced by the bullet. The binding still
            // follows m_ClosingInWorld, because Play has already laid out the closing offset in
            // world axes.
            if (focus == nullptr || !focus->ActiveInHierarchy()) focus = m_BulletTrans.Get();
            if (m_ClosingInWorld && focus) {
                // From there on it holds the falling man: the offset in the world, about his body.
                vcam->SetFollow(focus);
                vcam->SetLookAt(focus);
                vcam->SetBinding(rig::FollowBinding::World);
                // World binding takes the plain difference: a camera at (10, 2, -8) and a body at
                // (10, 0, 0) give (0, 2, -8).
                vcam->SetFollowOffset(at - focus->transform().Position());
            } else if (const eng::GameObject* bullet = m_BulletTrans.Get()) {
                const eng::Transform& t = bullet->transform();
                // The inverse rotation brings the world difference into the bullet's axes, as the
                // target-frame binding expects. For a bullet turned 90 degrees about the vertical,
                // a camera at world offset (-5, 0, 0) gets (0, 0, -5).
                vcam->SetFollowOffset(glm::inverse(t.Rotation()) * (at - t.Position()));
            }
        }
    }
    // Turned on only after the virtual camera has its lens and offset, so the picture does not
    // jump when the brain takes over.
    if (rig::CameraBrain* brain = KillCameraBrain()) brain->SetEnabled(true);
    if (KillTimeBlur* blur = Blur()) blur->SetEnabled(false);
    if (eng::Animator* a = BulletAnimator()) a->SetEnabled(false);
    Show(m_BulletObj.Get(), false);
    // The state is settled before the callback runs, so onHit already sees the flight as over. A
    // slowdown begun by StartImpact goes on, and its hold still restores the speed.
    m_Flying = false;
    m_Impact = false;
    // The callback runs from a local, so a Park called inside it can clear m_OnHit without
    // destroying the function being run.
    if (auto hit = std::move(m_OnHit)) hit();
}

// 9. The closing view has ended.
void SniperKill::OnEnd()
{
    if (m_SoundSerialId) {
        if (fw::SoundComponent* sound = GameManager::Sound(); sound && sound->IsPlayingSound(*m_SoundSerialId))
            sound->StopSound(*m_SoundSerialId);
    }
    m_SoundSerialId.reset();
    // Raised so the closing view stays in front of the level's cameras until Park puts the asset's
    // depth back.
    if (eng::Camera* camera = KillCamera()) camera->SetDepth(FINISH_DEPTH);
    // Cleared before the callback, so onEnd already finds IsPlaying false. The event and the
    // analytics come after it.
    m_IsPlaying = false;
    if (auto end = std::move(m_OnEnd)) end();
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, KillCamEventArgs::Create(false));
    // The cast drops the fraction: a play of 4.9 s is reported as 4.
    AnalyticsEvents::Instance().EndKillTime(
        static_cast<double>(static_cast<long long>(GameUtility::GetNowSeconds() - m_StartTime)));
}

void SniperKill::Update()
{
    // m_Impact makes the slowdown start once per flight. The bullet sets it off in the first frame
    // that finds it within 5 units, so on a 100-unit shot after about 95; a target nearer than
    // that sets it off at once.
    if (!m_Flying || m_Impact) return;
    const eng::GameObject* bullet = m_BulletTrans.Get();
    if (!bullet || glm::distance(m_TargetPoint, bullet->transform().Position()) > IMPACT_DISTANCE) return;
    StartImpact();
}

void SniperKill::StartImpact()
{
    tween::TweenManager* tweens = tween::TweenManager::Current();
    // Set even when no tweens run; otherwise Update would come back here every frame.
    m_Impact = true;
    if (KillTimeBlur* blur = Blur()) {
        blur->m_SampleDist = 0.0f;
        blur->m_SampleStrength = 0.0f;
        blur->SetEnabled(false);
    }
    if (!tweens) return;
    m_ImpactTween = tweens->ToFloat(
        [] {
            const fw::BaseComponent* base = GameManager::Base();
            return base ? base->GameSpeed() : 1.0f;
        },
        [this](float v) { SetGameSpeed(v); }, IMPACT_SPEED, IMPACT_SLOW_DURATION);
    // The hold runs on real time, so the slowed game cannot stretch it beyond 0.25 s. When it ends
    // it kills the slowing tween first, which could otherwise lower the speed again, and then
    // restores 1.
    m_ImpactHold = tweens->Value(0.0f, 1.0f, IMPACT_HOLD, [](float) {}).SetUnscaled().OnComplete([this] {
        m_ImpactTween.Kill();
        Show(m_EffBulletSmoke.Get(), false);
        SetGameSpeed(1.0f);
    });
}

void SniperKill::StopTweens()
{
    m_Sequence.Kill();
    m_ImpactTween.Kill();
    m_ImpactHold.Kill();
    // The handles are emptied as well, so a later call has no old tween to act on.
    m_Sequence = {};
    m_ImpactTween = {};
    m_ImpactHold = {};
}

void SniperKill::Park()
{
    // Read before the tweens and flags are cleared, since it decides whether the speed has to be
    // restored. When no play was running the game speed is left alone, as others may have set it.
    const bool wasPlaying = m_IsPlaying || m_Flying;
    StopTweens();
    m_IsPlaying = m_Flying = m_Impact = false;
    // A play cut short by Park drops its callbacks without running them. The closing focus goes
    // too, so it has to be set again before the next Play.
    m_OnHit = nullptr;
    m_OnEnd = nullptr;
    m_ClosingFocus.Reset();
    if (m_SoundSerialId) {
        if (fw::SoundComponent* sound = GameManager::Sound()) sound->StopSound(*m_SoundSerialId);
        m_SoundSerialId.reset();
    }
    // Before the first play no depth has been stored, and the camera keeps the one it has.
    if (eng::Camera* camera = KillCamera()) camera->SetDepth(m_AssetDepth.value_or(camera->Depth()));
    if (KillTimeBlur* blur = Blur()) blur->SetEnabled(false);
    if (wasPlaying) SetGameSpeed(1.0f);
    gameObject().SetActive(false);
}

void SniperKill::OnDestroy()
{
    // Left mid-play (the level quit): no tween may reach this object, and the game runs at speed 1.
    const bool wasPlaying = m_IsPlaying || m_Flying || m_ImpactHold.IsActive();
    StopTweens();
    // The speed belongs to the base component and not to this object, so without this the game
    // would stay slow after the kill-cam is gone.
    if (wasPlaying) SetGameSpeed(1.0f);
    m_IsPlaying = m_Flying = false;
}

}  // namespace game
