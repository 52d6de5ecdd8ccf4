#pragma once
// The phase in which a level is played. On entry it binds the scene's layout to the level's
// session, applies the scene's lighting, creates the level controller on the scene's camera rig
// and subscribes the level's events; each frame it drives the controller, except while the scope
// opens and in the frame that hands a finished level to the controller's game over; it passes the
// level's entity and area events to the controller and reacts to every change of the level state;
// on leave it saves the progress, cancels every timer and gives the controller back. It returns to
// the menu when the level reaches Exit and re-enters itself on ReStart.
#include <vector>

#include "game/level/LevelProcedure.h"
#include "game/models/LevelResult.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/base/ReferencePool.h"

namespace eng {
class Scene;
}

namespace game {

class CameraRig;
class DataLevel;
class GameResultEventArgs;
class HideEntityInLevelEventArgs;
class HideShootCameraEventArgs;
class HideTargetEntityEventArgs;
class LevelControl;
class LevelStateChangeEventArgs;
class ShowEntityInLevelEventArgs;
class SpawnTargetEventArgs;

class ProcedureLevel : public LevelProcedure {
public:
    // Real seconds of one step of the scope-opening wait: the wait is two steps from a timer at 0,
    // since the timer is taken down one step when the scope starts to open.
    static constexpr float OPEN_CAMERA_RATE = 0.25f;
    // Real seconds of the game-over wait: none, the step runs in the first update after the result.
    static constexpr float UPDATE_GAMESUCCESS_RATE = 0.0f;
    // The level scene's objects: the one with the layouts and the lighting, and the camera rig.
    static constexpr const char* LAYOUT_OBJECT_NAME = "LevelLayout";
    static constexpr const char* CAMERA_RIG_OBJECT_NAME = "CameraRig";

    ProcedureLevel();
    ~ProcedureLevel() override;

    // The camera rig of the running controller; none outside a level or when the entry failed.
    CameraRig* LevelCameraControl() const override;
    // The running controller; none outside a level or when the entry failed.
    LevelControl* GetLevelControl() const { return m_LevelControl.get(); }
    LevelResult GameOverType() const { return m_GameOverType; }
    bool IsGameOver() const { return m_IsGameOver; }
    bool IsReturnMenu() const { return m_ReturnMenu; }
    float OpenCameraTimer() const { return m_OpenCameraTimer; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

private:
    // The loaded scene of the current level; none (logged) without a level or its scene.
    const eng::Scene* FindLevelScene() const;
    void Subscribe();
    void Unsubscribe();

    void OnLevelStateChange(const LevelStateChangeEventArgs& e);
    void GameResult(const GameResultEventArgs& e);
    void OnSpawnTarget(const SpawnTargetEventArgs& e);
    void OnShowEntityInLevel(const ShowEntityInLevelEventArgs& e);
    void OnHideTargetEntity(const HideTargetEntityEventArgs& e);
    void OnHideEntityInLevel(const HideEntityInLevelEventArgs& e);
    void HideShootCamera(const HideShootCameraEventArgs& e);
    void PlayerMoveToNewAreaFinish();

    fw::ProcedureOwner* m_ProcedureOwner = nullptr;
    fw::PoolPtr<LevelControl> m_LevelControl;
    DataLevel* m_DataLevel = nullptr;
    bool m_ReturnMenu = false;
    bool m_IsGameOver = false;
    float m_OpenCameraTimer = 0.0f;  // never reset: a remainder carries into the next wait
    float m_UpdateTimer = 0.0f;
    LevelResult m_GameOverType = LevelResult::None;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
