#pragma once
// The phase in which a level is played. On entry it binds the scene's layout to the level's
// session and subscribes the level's events; each frame it runs the scope-opening wait and the
// game-over step; it reacts to every change of the level state; on leave it saves the progress.
// It returns to the menu when the level reaches Exit and re-enters itself on ReStart. The level
// controller and the camera rig join it with the level play.
#include <vector>

#include "game/models/LevelResult.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/ProcedureBase.h"

namespace game {

class DataLevel;
class GameResultEventArgs;
class LevelStateChangeEventArgs;

class ProcedureLevel : public fw::ProcedureBase {
public:
    // Real seconds of one step of the scope-opening wait, and of the game-over wait.
    static constexpr float OPEN_CAMERA_RATE = 0.25f;
    static constexpr float UPDATE_GAMESUCCESS_RATE = 0.0f;
    // The level scene's object that carries its layouts.
    static constexpr const char* LAYOUT_OBJECT_NAME = "LevelLayout";

    LevelResult GameOverType() const { return m_GameOverType; }

protected:
    void OnEnter(fw::ProcedureOwner& owner) override;
    void OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(fw::ProcedureOwner& owner, bool isShutdown) override;

private:
    void BindLayout();
    void OnLevelStateChange(const LevelStateChangeEventArgs& e);
    void GameResult(const GameResultEventArgs& e);
    void Unsubscribe();

    fw::ProcedureOwner* m_ProcedureOwner = nullptr;
    DataLevel* m_DataLevel = nullptr;
    bool m_ReturnMenu = false;
    bool m_IsGameOver = false;
    float m_OpenCameraTimer = 0.0f;  // never reset: a remainder carries into the next wait
    float m_UpdateTimer = 0.0f;
    LevelResult m_GameOverType = LevelResult::None;
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

}  // namespace game
