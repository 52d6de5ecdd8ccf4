/*
 * Drives a level from its entry to the return to the menu or the restart. Events and updates share
 * the work: event handlers set flags and timers, and OnUpdate, called each frame, reads them. A
 * restart is the exception, as it changes the state straight from the event handler through the
 * owner kept in OnEnter. Subscriptions made on entry are dropped on leave, which keeps a
 * re-entered level from hearing an event twice.
 */
#include "game/frame/procedures/ProcedureLevel.h"

#include "game/data/progress/LevelData.h"
#include "game/frame/events/ClearTipsEventArgs.h"
#include "game/frame/events/GameResultEventArgs.h"
#include "game/frame/events/LevelStateChangeEventArgs.h"
#include "game/frame/procedures/AssetPaths.h"
#include "game/frame/procedures/GameLog.h"
#include "game/frame/procedures/GameManager.h"
#include "game/frame/procedures/ProcedureMenu.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/level/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/models/DataManagers.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIPop.h"
#include "game/models/SceneSerializationData.h"
#include "platform/engine/Scene.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SoundComponent.h"

namespace game {

void ProcedureLevel::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureLevel entered");
    m_ProcedureOwner = &owner;
    // Still true from the last exit, this would send the next level back to the menu on its first
    // update.
    m_ReturnMenu = false;
    m_IsGameOver = false;
    m_DataLevel = GetDataManager<DataLevel>();
    BindLayout();
    if (fw::EventComponent* events = GameManager::Event()) {
        m_Subscriptions.push_back(events->Subscribe<LevelStateChangeEventArgs>(
            [this](const void*, const LevelStateChangeEventArgs& e) { OnLevelStateChange(e); }));
        m_Subscriptions.push_back(events->Subscribe<GameResultEventArgs>(
            [this](const void*, const GameResultEventArgs& e) { GameResult(e); }));
    }
    if (DataUIAirdrop* airdrop = GetDataManager<DataUIAirdrop>()) airdrop->ClearAirDrop();
    if (m_DataLevel != nullptr) m_DataLevel->SetGameType(LevelResult::None);
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(this, ClearTipsEventArgs::Create());
}

// Follows the chain from level to session, scene and layout holder. Any missing link is logged and
// ends the method with the session's layout unset by this call, while the entry into the level
// goes on.
void ProcedureLevel::BindLayout()
{
    LevelSession* session = m_DataLevel != nullptr ? m_DataLevel->CurrentLevel() : nullptr;
    const LevelData* level = session != nullptr ? session->Level() : nullptr;
    if (level == nullptr || level->GetSceneData() == nullptr) {
        GameLog::LogError("ProcedureLevel: no level is loaded");
        return;
    }
    const std::string sceneAsset = AssetPaths::GetSceneAsset(level->GetSceneData()->GetDRScene().ScenePath());
    const fw::SceneComponent* scenes = GameManager::Scene();
    const eng::Scene* scene = scenes != nullptr ? scenes->GetScene(sceneAsset) : nullptr;
    const SceneSerializationData* holder =
        scene != nullptr ? scene->FindComponent<SceneSerializationData>(LAYOUT_OBJECT_NAME) : nullptr;
    if (holder == nullptr) {
        GameLog::LogError("ProcedureLevel: scene '{}' has no layout holder on '{}'", sceneAsset, LAYOUT_OBJECT_NAME);
        return;
    }
    session->SetLayout(holder->GetLevelSerializationData(level->GetSceneAreaId()));
}

void ProcedureLevel::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds)
{
    fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
    if (m_ReturnMenu) {
        ChangeState<ProcedureMenu>(owner);
        return;
    }
    if (m_DataLevel != nullptr && m_DataLevel->GetLevelState() == LevelState::OpenShootCam) {
        // Real time, so slow motion does not stretch the wait.
        m_OpenCameraTimer += realElapseSeconds;
        // Example with frames of 0.2 s and a timer at 0 before the state change: it drops to
        // -0.25, then reads -0.05, 0.15 and 0.35. The third frame ends the wait and leaves 0.10,
        // so the next wait is that much shorter.
        if (m_OpenCameraTimer >= OPEN_CAMERA_RATE) {
            m_OpenCameraTimer -= OPEN_CAMERA_RATE;
            m_DataLevel->FinishOpenShootState();
        }
        return;
    }
    if (m_IsGameOver) {
        m_UpdateTimer += realElapseSeconds;
        // The rate is 0, so the first update that gets here after a result already clears the
        // flag.
        if (m_UpdateTimer >= UPDATE_GAMESUCCESS_RATE) {
            m_UpdateTimer = 0.0f;
            m_IsGameOver = false;
        }
    }
}

void ProcedureLevel::OnLevelStateChange(const LevelStateChangeEventArgs& e)
{
    switch (e.NewState()) {
        case LevelState::OpenShootCam:
            m_OpenCameraTimer -= OPEN_CAMERA_RATE;
            break;
        case LevelState::ReStart:
            // A complete leave and entry inside this delivery; the new entry's subscription does not
            // see this same event again.
            if (m_ProcedureOwner != nullptr) ChangeState<ProcedureLevel>(*m_ProcedureOwner);
            break;
        case LevelState::Exit:
            if (DataUIPop* pop = GetDataManager<DataUIPop>()) pop->CheckAndAddPopObjLevelPop();
            // The menu follows in the next OnUpdate rather than inside the event delivery.
            m_ReturnMenu = true;
            return;
        default:
            break;
    }
}

// Result and flag are set before EndLevel, so code that runs from within that call already sees
// the new values.
void ProcedureLevel::GameResult(const GameResultEventArgs& e)
{
    m_UpdateTimer = 0.0f;
    m_IsGameOver = true;
    m_GameOverType = e.Result();
    if (m_DataLevel != nullptr) m_DataLevel->EndLevel(e.Result() == LevelResult::Success);
}

void ProcedureLevel::Unsubscribe()
{
    if (fw::EventComponent* events = GameManager::Event()) {
        for (const fw::SubscriptionId subscription : m_Subscriptions) events->Unsubscribe(subscription);
    }
    // Emptied even without an event component, so that no old id is used again after the next
    // entry.
    m_Subscriptions.clear();
}

void ProcedureLevel::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    fw::ProcedureBase::OnLeave(owner, isShutdown);
    Unsubscribe();
    // A shutdown only drops the subscriptions; music, saving and timers are left alone here.
    if (isShutdown) return;
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::StopMusic(*sound);
    // Every leave saves, for the menu or for a restart.
    if (DataGamePrefs* prefs = GetDataManager<DataGamePrefs>()) prefs->SaveDB();
    if (TimerComponent* timers = GameManager::Timer()) timers->CancelAllTimers();
}

}  // namespace game
