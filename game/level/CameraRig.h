#pragma once
// The level's camera rig: the normal and the scope camera of the player. So far what the level
// procedure and the level controller rely on: it is set up for a level (its session, the far clip
// and night vision of the level, the scope events of the HUD), paused, restarted and quit with the
// level. Looking, sway, zoom, recoil and the aim cast come with the camera work.
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/progress/SniperSensitivity.h"
#include "game/targets/EntityShowData.h"

#include "platform/engine/Component.h"
#include "platform/engine/Layers.h"
#include "platform/engine/WeakRef.h"
#include "platform/framework/events/EventComponent.h"

namespace eng {
class Transform;
}

namespace game {

class LevelSession;

class CameraRig : public eng::Behaviour {
public:
    static constexpr const char* TypeName = "CameraRig";
    // The drag smoothing a rig starts every level with.
    static constexpr float DEFAULT_GUN_DRAG_LERP = 0.07f;

    explicit CameraRig(eng::GameObject& owner);
    // From a scene file; the rig has no authored fields yet, so every field is ignored.
    CameraRig(eng::GameObject& owner, const nlohmann::json& fields);
    ~CameraRig() override;

    // Binds the session and the aim sensitivity, starts on the normal camera with the default drag
    // smoothing, takes the far clip and night vision from the level and its scene, and listens to
    // the scope events. Setting up again first lets go of the previous level.
    void SetupForLevel(LevelSession& session);
    // The level is left: the session is let go and the scope events are no longer heard.
    void Quit();
    void Pause();
    void Resume();
    // The level starts over: back on the normal camera, not paused.
    void Restart();
    // The opening camera runs for the level's start; the next area's move after an area.
    void StartOpening(eng::Transform* player);
    void MoveToNextArea(eng::Transform* player);
    // The player stands in the area: the opening is over and the rig settles at the hide point.
    void OnAreaReached();
    // The normal camera (true) or the scope camera.
    void SetScope(bool normal);
    // The aim press starts the drag's look and sway, the fire press stops them.
    void StartLook();
    void StopLook();
    // After each shot.
    void PlayRecoil();
    void FaceFirstTarget();
    void ResetFov();
    void SetFollowCamera(bool on);
    void SetTempLookAt(eng::Transform* lookAt);
    void RestoreLookPoint();
    // A collider on this layer can be a target.
    static bool IsShootLayer(int layer);
    bool IsOpening() const { return m_IsOpening; }
    bool IsLookInput() const { return m_IsLookInput; }
    // The aim sensitivity := the player model's current pair (none while it has none).
    void RefreshSensitivity();
    // The drag smoothing := the debug override's.
    void RefreshGunDragLerp();

    LevelSession* Session() const { return m_Session; }
    bool IsSetUp() const { return m_Session != nullptr; }
    bool IsPaused() const { return m_IsPaused; }
    // The scope camera is open (the HUD opened it; a close returns to the normal camera).
    bool IsShootCameraOn() const { return m_IsShootCameraOn; }
    // The HUD's drag has stopped feeding the aim.
    bool IsInputStopped() const { return m_IsInputStopped; }
    float GunDragLerp() const { return m_GunDragLerp; }
    const SniperSensitivity* Sensitivity() const { return m_Sensitivity ? &*m_Sensitivity : nullptr; }
    // The scope camera's far clip plane, from the level's scene; 0 before a set-up.
    float ShootFarClipPlane() const { return m_ShootFarClipPlane; }
    bool IsNightVision() const { return m_IsNightVision; }

private:
    void Unsubscribe();
    void SettleInArea();

    LevelSession* m_Session = nullptr;
    std::vector<fw::SubscriptionId> m_Subscriptions;
    bool m_IsPaused = false;
    bool m_IsShootCameraOn = false;
    bool m_IsInputStopped = false;
    float m_GunDragLerp = DEFAULT_GUN_DRAG_LERP;
    std::optional<SniperSensitivity> m_Sensitivity;
    float m_ShootFarClipPlane = 0.0f;
    bool m_IsNightVision = false;
    bool m_IsOpening = false;
    bool m_IsLookInput = false;
    bool m_IsSway = false;
    TransformRef m_LookatPoint;
    TransformRef m_TempLookAt;
};

}  // namespace game
