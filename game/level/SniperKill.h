#pragma once
// The kill-cam: the decisive shot of a level seen from the bullet's side. A camera of its own
// follows a model bullet from the rifle to the target in slow motion, blurs the picture radially,
// reports the hit and then holds a closing view for 2.5 s. The level keeps one, parked inactive
// under the player, and starts it with Play once the shot is known to be a kill-cam shot.
//
// The sequence runs on game time and sets only the base component's game speed, never the physics
// step; the hold at the target runs on real time. Whatever lowers the speed brings it back to
// exactly 1, also when the kill-cam is destroyed in the middle of a play.
#include <functional>
#include <memory>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "game/level/KillTimeSettings.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/tween/Tween.h"

namespace eng {
class Animator;
class ParticleEffect;
class SceneBuildContext;
}  // namespace eng

namespace rig {
class CameraBrain;
class VirtualCamera;
}  // namespace rig

namespace game {

class KillTimeBlur;

class SniperKill : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "SniperKill";
    // The camera animator's clip that sets the pace: L, its length.
    static constexpr const char* KILL_CLIP = "KillCam_Kill";
    static constexpr float LEAD_IN_RATIO = 0.1f;
    static constexpr float START_SPEED = 0.075f;
    static constexpr float SMOKE_AT_RATIO = 0.01f;
    static constexpr float SMOKE_DURATION = 0.01f;
    static constexpr float BULLET_START = 0.035f;  // seconds
    static constexpr int PATH_RESOLUTION = 10;
    static constexpr float FINISH_DURATION = 2.5f;
    static constexpr float IMPACT_SPEED = 0.3f;
    static constexpr float IMPACT_DISTANCE = 5.0f;
    static constexpr float IMPACT_SLOW_DURATION = 0.05f;
    static constexpr float IMPACT_HOLD = 0.25f;  // real seconds
    static constexpr eng::Vec3 CLEAR_TARGET_OFFSET{10.0f, 25.0f, -50.0f};
    // The kill camera's depth once the bullet has arrived: above the level's cameras.
    static constexpr float FINISH_DEPTH = 1.0f;

    explicit SniperKill(eng::GameObject& owner);
    // Fields: paths from the asset's root to "camera", "virtualCamera", "brain", "bullet",
    // "smoke", "muzzle", "cameraAnimator", "blur", and the settings "cameraFov", "bodyOffset",
    // "blurTime", "blurBlendTime", "blurDist".
    SniperKill(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);
    ~SniperKill() override;

    // Plays the shot at `targetPoint`. The level has already turned this object toward the point,
    // paused itself, switched its follow camera off and handed the gun over. onHit runs when the
    // bullet arrives, onEnd (when given) when the closing view ends.
    void Play(const eng::Vec3& targetPoint, std::function<void()> onHit, std::function<void()> onEnd);
    // What the closing view holds in the picture once the bullet has arrived: the body of the man
    // it hit, who falls on, seen from the closing offset laid along the bullet's line. Without one
    // (or once it is gone) the view stays on the point the bullet reached. Set before Play.
    void SetClosingFocus(eng::GameObject* focus) { m_ClosingFocus = focus; }
    // Back to where the level parked it: inactive, the kill camera at the asset's depth, no tween
    // left and the game speed 1.
    void Park();

    bool IsPlaying() const { return m_IsPlaying; }
    bool IsFlying() const { return m_Flying; }
    bool HasImpact() const { return m_Impact; }
    // L: the kill clip's length, 0 when it is missing.
    float KillClipLength() const;
    // The parts of the asset; each null when the asset lacks it. The components are looked up on
    // their objects, so they may come in any order while the asset is built.
    eng::Camera* KillCamera() const;
    rig::VirtualCamera* KillVirtualCamera() const;
    rig::CameraBrain* KillCameraBrain() const;
    KillTimeBlur* Blur() const;
    eng::Animator* CameraAnimator() const;
    eng::Animator* BulletAnimator() const;
    eng::ParticleEffect* MuzzleEffect() const;
    eng::GameObject* Bullet() const { return m_BulletObj.Get(); }
    eng::GameObject* BulletFlight() const { return m_BulletTrans.Get(); }

    KillTimeSettings m_KillTimeData;
    KillBlurSettings m_BlurData;

    void Update() override;
    void OnDestroy() override;

private:
    void OnHit();
    void OnEnd();
    void StartImpact();
    void SetGameSpeed(float speed);
    void StopTweens();
    void Show(eng::GameObject* go, bool shown);
    eng::Vec3 GunPosition() const;

    // Objects by the asset's paths; their components are taken on Awake, once all exist.
    eng::WeakRef<eng::GameObject> m_CameraObject;
    eng::WeakRef<eng::GameObject> m_VirtualCameraObject;
    eng::WeakRef<eng::GameObject> m_CameraAnimObject;
    eng::WeakRef<eng::GameObject> m_BulletAnimObject;
    eng::WeakRef<eng::GameObject> m_MuzzleObject;

    eng::WeakRef<eng::GameObject> m_BulletTrans;
    eng::WeakRef<eng::GameObject> m_BulletObj;
    eng::WeakRef<eng::GameObject> m_EffBulletSmoke;
    std::optional<float> m_AssetDepth;  // the kill camera's, read before the first play changes it

    eng::Vec3 m_TargetPoint{0.0f};
    eng::WeakRef<eng::GameObject> m_ClosingFocus;
    bool m_ClosingInWorld = false;  // the closing offset is laid out in the world, about the focus
    std::function<void()> m_OnHit;
    std::function<void()> m_OnEnd;
    bool m_IsPlaying = false;
    bool m_Flying = false;
    bool m_Impact = false;
    std::optional<int> m_SoundSerialId;
    double m_StartTime = 0.0;
    tween::Tween m_Sequence;
    tween::Tween m_FovTween;
    tween::Tween m_ImpactTween;
    tween::Tween m_ImpactHold;
};

}  // namespace game
