#pragma once
// The level's camera rig, on the level scene's camera object: the normal camera that shows the
// player between fights, the scope camera under two pivots (the outer one placed at the player's
// hide point, the inner one carrying the drag), the pivot that rides the opening path, and the
// follow and cinematic virtual cameras of the normal camera's brain.
//
// The level procedure sets it up for a level; the level controller starts the opening, moves it to
// each area and reacts to each shot. While the scope is open it turns the view by the player's
// drag with a hand sway, casts the aim every frame through the cursor and stores the hits for the
// shot, outlines what is aimed at and zooms on it. Pausing freezes all of it; the opening path runs
// on game time, look and smoothing divide by the game speed and the recoil runs on real time, so
// slow motion changes neither how aiming feels nor how long the kick takes.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/progress/SniperSensitivity.h"
#include "game/targets/EntityShowData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ray.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/tween/Tween.h"

namespace eng {
class Camera;
class Transform;
}  // namespace eng

namespace rig {
class CameraBrain;
class SmoothPath;
class VirtualCamera;
}  // namespace rig

namespace game {

class DeferredNightVisionEffect;
class LevelSession;

class CameraRig : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "CameraRig";
    // The drag smoothing a rig starts every level with.
    static constexpr float DEFAULT_GUN_DRAG_LERP = 0.07f;
    // Fields of view when the area gives none (-1 or less).
    static constexpr float DEFAULT_SCOPE_FOV = 20.0f;
    static constexpr float DEFAULT_AIM_FOV = 10.0f;
    // Drag speeds: at the scope's own field of view, and zoomed in.
    static constexpr float LOOK_SPEED_ZOOMED = 24.0f;
    static constexpr float LOOK_SPEED_WIDE = 17.0f;
    static constexpr float FOV_SPEED = 10.0f;
    static constexpr float AIM_FOV_SPEED = 5.0f;
    // Game seconds the sway waits after a drag stops.
    static constexpr float HOLD_DURATION = 0.12f;
    // The aim cast: a sphere this wide, this far.
    static constexpr float CAST_RADIUS = 0.05f;
    static constexpr float CAST_DISTANCE = 10000.0f;
    static constexpr float PROJECT_DISTANCE = 100.0f;
    static constexpr eng::Vec3 PIVOT_OFFSET{0.0f, 0.0f, -0.11f};

    explicit CameraRig(eng::GameObject& owner);
    // Fields: the paths below the rig's object of "m_NormalCamera", "m_ShootCamera", "m_TransRotate",
    // "m_TransParentRotate", "m_StartMoveRotate", "m_CameraBrain", "m_FollowVirtualCamera",
    // "m_CinematicVirtualCamera", "m_NightVision" (the object whose night-vision effect the rig
    // switches; the shoot camera's by default, given one when it has none) (defaults: the names
    // the level scenes use), and
    // "m_CameraRecoilUpTime", "m_CameraRecoilResetTime", "m_Recoil".
    CameraRig(eng::GameObject& owner, const nlohmann::json& fields);
    ~CameraRig() override;

    // Binds the session and the aim sensitivity, starts on the normal camera with the default drag
    // smoothing, takes the far clip and night vision from the level and its scene, hands the shoot
    // camera to the target indicators, and listens to the scope events. Setting up again first
    // lets go of the previous level.
    void SetupForLevel(LevelSession& session);
    // The level is left: the opening stops, both cameras go off, night vision goes off, the
    // indicators lose the shoot camera, the session is let go and the scope events are no longer
    // heard.
    void Quit();
    void Pause();
    void Resume();
    // The level starts over: the opening path back at its start.
    void Restart();
    // The aim sensitivity := the player model's current pair (none while it has none).
    void RefreshSensitivity();
    // The drag smoothing := the debug override's.
    void RefreshGunDragLerp();

    // The opening camera path runs for the level's start; the next area's move after an area.
    void StartOpening(eng::Transform* player);
    void MoveToNextArea(eng::Transform* player);
    // The player stands in the area: the opening is over and the rig settles at the hide point.
    void OnAreaReached();
    // The normal camera (true) or the scope camera.
    void SetScope(bool normal);
    // The aim press starts the drag's look and sway, the fire press stops them.
    void StartLook();
    void StopLook();
    // After each shot: the kick, the outer pivot turned toward the first live target, the zoom out.
    void PlayRecoil();
    void FaceFirstTarget();
    void ResetFov();
    void SetFollowCamera(bool on);
    void SetTempLookAt(eng::Transform* lookAt);
    void RestoreLookPoint();
    // A collider on this layer can be a target.
    static bool IsShootLayer(int layer);

    void Update() override;

    LevelSession* Session() const { return m_Session; }
    bool IsSetUp() const { return m_Session != nullptr; }
    bool IsPaused() const { return m_IsPaused; }
    bool IsOpening() const { return m_IsOpening; }
    // The scope camera is the active one.
    bool IsShootCameraOn() const { return m_IsShootCameraOn; }
    bool IsAimCast() const { return m_IsAimCast; }
    bool IsLookInput() const { return m_IsLookInput; }
    bool IsSway() const { return m_IsSway; }
    // The HUD's drag has stopped feeding the aim.
    bool IsInputStopped() const { return m_IsHold; }
    float GunDragLerp() const { return m_LookLerp; }
    const SniperSensitivity* Sensitivity() const { return m_Sensitivity ? &*m_Sensitivity : nullptr; }
    // The scope camera's far clip plane, from the level's scene; 0 before a set-up.
    float ShootFarClipPlane() const { return m_ShootFarClipPlane; }
    bool IsNightVision() const { return m_IsNightVision; }
    float Yaw() const { return m_Yaw; }
    float Pitch() const { return m_Pitch; }
    float SwayYaw() const { return m_SwayYaw; }
    float SwayPitch() const { return m_SwayPitch; }
    float LookSpeed() const { return m_LookSpeed; }
    float WantedFov() const { return m_WantedFov; }
    float ScopeFov() const { return m_ScopeFov; }
    float AimFov() const { return m_AimFov; }
    float Accuracy() const { return m_Accuracy; }
    void SetAccuracy(float accuracy) { m_Accuracy = accuracy; }
    float PathPosition() const { return m_PathPosition; }
    // The look speed for the wanted field of view and the sensitivity.
    float GetLookSpeed() const;
    // The point on the hide point's forward axis at the depth of the point 100 m from p toward it.
    eng::Vec3 ProjectToHidePoint(const eng::Vec3& p) const;

    // The rig's objects; none when the scene lacks them.
    eng::Camera* NormalCamera() const { return m_NormalCamera.Get(); }
    eng::Camera* ShootCamera() const { return m_ShootCamera.Get(); }
    eng::Transform* TransRotate() const;
    eng::Transform* TransParentRotate() const;
    eng::Transform* StartMoveRotate() const;
    rig::VirtualCamera* FollowVirtualCamera() const { return m_FollowVirtualCamera.Get(); }
    rig::VirtualCamera* CinematicVirtualCamera() const { return m_CinematicVirtualCamera.Get(); }
    DeferredNightVisionEffect* NightVision() const { return m_NightVision.Get(); }

private:
    void Resolve();
    void Unsubscribe();
    void ApplyLookInput(float smoothDt, float timeScale);
    void Sway();
    void AimCast();
    void HighlightAimedTarget(const std::vector<eng::RaycastHit>& hits);
    void OnAimAtTarget();
    void LerpFov(float dt, float speed);
    void FollowLookPoint(const eng::Vec3& p, float dt);
    void ResetToArea();
    void SettleInArea();
    void ResetOpeningPath(LevelSession& session);
    void BeginOpening(eng::Transform* player);
    void SetupFollow(eng::Transform* target);
    void UseFollowCamera(bool follow);
    void StartOpeningPath();
    void PlayOpeningPath();
    void SetPathPosition(float position);
    void KillOpening();
    void ResetRecoil();
    void OnOpenShootCamera();
    void OnShootCameraClosed();
    void OnShootCameraInput(bool hold);
    static void SetCameraActive(eng::Camera* camera, bool active);
    void SetNightVision(bool on);

    // Paths of the rig's objects below its own.
    std::string m_NormalCameraPath = "NormalCamera";
    std::string m_ShootCameraPath = "ParentRotate/Rotate/ShootCamera";
    std::string m_TransRotatePath = "ParentRotate/Rotate";
    std::string m_TransParentRotatePath = "ParentRotate";
    std::string m_StartMoveRotatePath = "StartMoveRotate";
    std::string m_CameraBrainPath = "NormalCamera";
    std::string m_FollowVirtualCameraPath = "FollowCamera";
    std::string m_CinematicVirtualCameraPath = "CinematicCamera";
    std::string m_NightVisionPath = "ParentRotate/Rotate/ShootCamera";
    bool m_IsResolved = false;

    eng::WeakRef<eng::Camera> m_NormalCamera;
    eng::WeakRef<eng::Camera> m_ShootCamera;
    TransformRef m_TransRotate;
    TransformRef m_TransParentRotate;
    TransformRef m_StartMoveRotate;
    eng::WeakRef<rig::CameraBrain> m_CameraBrain;
    eng::WeakRef<rig::VirtualCamera> m_FollowVirtualCamera;
    eng::WeakRef<rig::VirtualCamera> m_CinematicVirtualCamera;
    eng::WeakRef<DeferredNightVisionEffect> m_NightVision;
    float m_CameraRecoilUpTime = 0.12f;
    float m_CameraRecoilResetTime = 0.42f;
    eng::Vec3 m_Recoil{-0.25f, 0.02f, 0.0f};

    LevelSession* m_Session = nullptr;
    std::vector<fw::SubscriptionId> m_Subscriptions;
    TransformRef m_LookatPoint;
    TransformRef m_TempLookAt;
    eng::WeakRef<rig::SmoothPath> m_Path;
    bool m_IsPaused = false;
    bool m_IsOpening = false;
    bool m_IsShootCameraOn = false;
    bool m_IsFovLerp = false;
    bool m_IsAimCast = false;
    bool m_IsLookInput = false;
    bool m_IsHold = false;
    float m_HoldTime = 0.0f;
    bool m_IsSway = false;
    float m_ScopeFov = DEFAULT_SCOPE_FOV;
    float m_AimFov = DEFAULT_AIM_FOV;
    float m_WantedFov = DEFAULT_SCOPE_FOV;
    float m_FovSpeed = FOV_SPEED;
    float m_Yaw = 0.0f;
    float m_Pitch = 0.0f;
    float m_SwayYaw = 0.0f;
    float m_SwayPitch = 0.0f;
    float m_LookLerp = DEFAULT_GUN_DRAG_LERP;
    float m_LookSpeed = 12.0f;
    eng::Vec3 m_BaseEuler{0.0f};
    float m_Accuracy = 0.5f;
    float m_PathPosition = 0.0f;
    std::optional<tween::Tween> m_OpeningTween;
    std::optional<tween::Tween> m_OpeningRotateTween;
    std::optional<SniperSensitivity> m_Sensitivity;
    float m_ShootFarClipPlane = 0.0f;
    bool m_IsNightVision = false;
};

}  // namespace game
