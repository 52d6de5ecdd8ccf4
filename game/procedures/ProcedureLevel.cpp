/*
 * Plays one level from entry to leave, with the level model deciding what state it is in and a
 * pooled controller doing the work. OnEnter builds the chain of session, layout, lighting, camera
 * rig and controller, and a missing link other than the lighting ends it early with no controller.
 * From then on, events and frames are the two inputs: the handlers pass work to the controller or
 * set flags, and OnUpdate acts on the flags in a fixed order. The handlers and OnUpdate test the
 * controller before using it, since it exists only between a complete entry and the leave.
 */
#include "game/procedures/ProcedureLevel.h"

#include <string>

#include "game/data/progress/DataGamePrefs.h"
#include "game/data/progress/LevelData.h"
#include "game/events/ClearTipsEventArgs.h"
#include "game/events/GameResultEventArgs.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/HideTargetEntityEventArgs.h"
#include "game/events/LevelStateChangeEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/events/ShowEntityInLevelEventArgs.h"
#include "game/events/SpawnTargetEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelControl.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataUIAirdrop.h"
#include "game/models/DataUIPop.h"
#include "game/models/SceneSerializationData.h"
#include "game/targets/SceneLighting.h"
#include "platform/engine/Scene.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

// Constructor and destructor are defined here, where LevelControl is a complete type; the header
// only forward-declares what its pool pointer holds.
ProcedureLevel::ProcedureLevel() = default;

ProcedureLevel::~ProcedureLevel() = default;

CameraRig* ProcedureLevel::LevelCameraControl() const
{
    return m_LevelControl ? m_LevelControl->GetCameraRig() : nullptr;
}

// The same object is entered again for a restart, so the flags of the last run are cleared first.
// The scope timer is left alone and keeps its remainder. Each early return comes before the
// controller is made and before Subscribe, so such an entry receives no level events.
void ProcedureLevel::OnEnter(fw::ProcedureOwner& owner)
{
    fw::ProcedureBase::OnEnter(owner);
    GameLog::LogInfo("ProcedureLevel entered");
    // Kept because event handlers are given no owner, and the ReStart case needs one to change
    // state.
    m_ProcedureOwner = &owner;
    m_ReturnMenu = false;
    m_IsGameOver = false;
    m_DataLevel = GetDataManager<DataLevel>();

    LevelSession* session = m_DataLevel != nullptr ? m_DataLevel->CurrentLevel() : nullptr;
    const eng::Scene* scene = session != nullptr ? FindLevelScene() : nullptr;
    if (session == nullptr) GameLog::LogError("ProcedureLevel: no level is loaded; the level stays idle");
    if (scene == nullptr) return;

    eng::GameObject* layoutObject = scene->FindObject(LAYOUT_OBJECT_NAME);
    const SceneSerializationData* holder =
        layoutObject != nullptr ? layoutObject->GetComponent<SceneSerializationData>() : nullptr;
    if (holder == nullptr) {
        GameLog::LogError("ProcedureLevel: scene '{}' has no layout holder on '{}'; the level stays idle",
                          scene->Name(), LAYOUT_OBJECT_NAME);
        return;
    }
    // The scene may hold several layouts; the level's scene area id picks the one to play. Level()
    // needs no null test here, because FindLevelScene returns a scene only when the session has a
    // level. The session must have its layout before the controller is created on it below.
    session->SetLayout(holder->GetLevelSerializationData(session->Level()->GetSceneAreaId()), holder);
    if (const SceneLighting* lighting = layoutObject->GetComponent<SceneLighting>()) {
        lighting->ApplyLighting();
    } else {
        // The level plays on under whatever lighting the engine holds.
        GameLog::LogWarning("ProcedureLevel: scene '{}' has no lighting on '{}'", scene->Name(), LAYOUT_OBJECT_NAME);
    }

    CameraRig* cameraRig = scene->FindComponent<CameraRig>(CAMERA_RIG_OBJECT_NAME);
    if (cameraRig == nullptr) {
        GameLog::LogError("ProcedureLevel: scene '{}' has no camera rig on '{}'; the level stays idle", scene->Name(),
                          CAMERA_RIG_OBJECT_NAME);
        return;
    }

    // The order matters: the controller is created and initialised before Subscribe, so no handler
    // of this class can run on a half-built one. The camera rig is set up afterwards from the same
    // session, which already has its layout.
    m_LevelControl = LevelControl::Create(*this, *session, *cameraRig);
    m_LevelControl->Init();
    Subscribe();
    if (DataUIAirdrop* airdrop = GetDataManager<DataUIAirdrop>()) airdrop->ClearAirDrop();
    cameraRig->SetupForLevel(*session);
    // Clears the result of the previous run, so that a replay does not start with an old win or
    // loss in the level model.
    m_DataLevel->SetGameType(LevelResult::None);
    GameManager::Event()->Fire(this, ClearTipsEventArgs::Create());
}

// Goes from session to level to scene data to asset path, then asks the scene component for the
// loaded scene of that path. Nothing is loaded here; the scene must already be in memory. The
// caller must have checked that the level model and its current session exist, as both are used
// untested.
const eng::Scene* ProcedureLevel::FindLevelScene() const
{
    const LevelSession* session = m_DataLevel->CurrentLevel();
    const LevelData* level = session->Level();
    const SceneData* sceneData = level != nullptr ? level->GetSceneData() : nullptr;
    if (sceneData == nullptr) {
        GameLog::LogError("ProcedureLevel: the current level has no scene; the level stays idle");
        return nullptr;
    }
    const std::string sceneAsset = sceneData->GetScenePath();
    const fw::SceneComponent* scenes = GameManager::Scene();
    const eng::Scene* scene = scenes != nullptr ? scenes->GetScene(sceneAsset) : nullptr;
    if (scene == nullptr)
        GameLog::LogError("ProcedureLevel: scene '{}' is not loaded; the level stays idle", sceneAsset);
    return scene;
}

// The lambdas capture this, so each id is kept and OnLeave must drop them all. Without an event
// component the list stays empty, and Unsubscribe then never touches the component.
void ProcedureLevel::Subscribe()
{
    fw::EventComponent* events = GameManager::Event();
    if (events == nullptr) return;
    m_Subscriptions.push_back(events->Subscribe<LevelStateChangeEventArgs>(
        [this](const void*, const LevelStateChangeEventArgs& e) { OnLevelStateChange(e); }));
    m_Subscriptions.push_back(
        events->Subscribe<GameResultEventArgs>([this](const void*, const GameResultEventArgs& e) { GameResult(e); }));
    m_Subscriptions.push_back(events->Subscribe<SpawnTargetEventArgs>(
        [this](const void*, const SpawnTargetEventArgs& e) { OnSpawnTarget(e); }));
    m_Subscriptions.push_back(events->Subscribe<ShowEntityInLevelEventArgs>(
        [this](const void*, const ShowEntityInLevelEventArgs& e) { OnShowEntityInLevel(e); }));
    m_Subscriptions.push_back(events->Subscribe<HideTargetEntityEventArgs>(
        [this](const void*, const HideTargetEntityEventArgs& e) { OnHideTargetEntity(e); }));
    m_Subscriptions.push_back(events->Subscribe<HideEntityInLevelEventArgs>(
        [this](const void*, const HideEntityInLevelEventArgs& e) { OnHideEntityInLevel(e); }));
    m_Subscriptions.push_back(events->Subscribe<HideShootCameraEventArgs>(
        [this](const void*, const HideShootCameraEventArgs& e) { HideShootCamera(e); }));
    m_Subscriptions.push_back(events->Subscribe<PlayerMoveToNewAreaFinishEventArgs>(
        [this](const void*, const PlayerMoveToNewAreaFinishEventArgs&) { PlayerMoveToNewAreaFinish(); }));
}

// The list is cleared because the next entry appends to it; old ids left in it would be
// unsubscribed a second time.
void ProcedureLevel::Unsubscribe()
{
    for (const fw::SubscriptionId subscription : m_Subscriptions) GameManager::Event()->Unsubscribe(subscription);
    m_Subscriptions.clear();
}

// At most one branch runs in a frame. Leaving for the menu comes first, then the scope wait, then
// a finished level, and only then the controller's own update, so the controller is not updated
// while the scope opens.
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
        // With frames of 0.2 s and a timer starting at 0, opening sets it to -0.25, and the frames
        // bring it to -0.05, 0.15 and 0.35. The third frame ends the wait and leaves 0.10. The
        // next opening then starts at -0.15 and waits 0.40 s instead of 0.50 s.
        if (m_OpenCameraTimer >= OPEN_CAMERA_RATE) {
            m_OpenCameraTimer -= OPEN_CAMERA_RATE;
            m_DataLevel->FinishOpenShootState();
        }
        return;
    }
    if (m_IsGameOver) {
        m_UpdateTimer += realElapseSeconds;
        if (m_UpdateTimer >= UPDATE_GAMESUCCESS_RATE) {
            m_UpdateTimer = 0.0f;
            // Cleared before the call, so the controller's game over runs once per result, and a
            // new result arriving during the call would not be wiped out.
            m_IsGameOver = false;
            if (m_LevelControl) m_LevelControl->GameOver(m_GameOverType);
        }
        return;
    }
    if (m_LevelControl) m_LevelControl->Update(elapseSeconds, realElapseSeconds);
}

void ProcedureLevel::OnLevelStateChange(const LevelStateChangeEventArgs& e)
{
    switch (e.NewState()) {
    case LevelState::OpenShootCam:
        m_OpenCameraTimer -= OPEN_CAMERA_RATE;
        if (m_LevelControl) m_LevelControl->SetScopeOpen(true);
        break;
    case LevelState::Pause:
        if (m_LevelControl) m_LevelControl->Pause();
        break;
    case LevelState::ReStart:
        // A complete leave and entry inside this delivery: the progress is saved, every timer
        // cancelled and a new controller made. The new entry's subscription is not handed this
        // same event again, so the restart runs once.
        if (m_ProcedureOwner != nullptr) ChangeState<ProcedureLevel>(*m_ProcedureOwner);
        // m_LevelControl is by now the controller of the new entry, or empty if that entry stopped
        // early, hence the test.
        if (m_LevelControl) m_LevelControl->Restart();
        break;
    case LevelState::ReLive:
        if (m_LevelControl) m_LevelControl->Revive();
        break;
    case LevelState::Exit:
        if (DataUIPop* pop = GetDataManager<DataUIPop>()) pop->CheckAndAddPopObjLevelPop();
        // Only a flag: the controller lives on until the next OnUpdate changes the state. The
        // return skips the Resume below, so leaving from the pause menu does not set the level
        // running again.
        m_ReturnMenu = true;
        return;
    default: break;
    }
    // A restart or revive chosen from the pause menu also resumes the (new) controller.
    if (e.OldState() == LevelState::Pause && m_LevelControl) m_LevelControl->Resume();
}

// Records the result for the next OnUpdate, which hands it to the controller, and tells the level
// model at once. Only Success counts as won there; any other result is passed as false.
void ProcedureLevel::GameResult(const GameResultEventArgs& e)
{
    m_UpdateTimer = 0.0f;
    m_IsGameOver = true;
    m_GameOverType = e.Result();
    if (m_DataLevel != nullptr) m_DataLevel->EndLevel(e.Result() == LevelResult::Success);
}

void ProcedureLevel::OnSpawnTarget(const SpawnTargetEventArgs& e)
{
    if (m_LevelControl) m_LevelControl->SpawnTarget(e.TargetId(), e.TargetPoint());
}

void ProcedureLevel::OnShowEntityInLevel(const ShowEntityInLevelEventArgs& e)
{
    if (m_LevelControl) m_LevelControl->ShowEntity(e.EntityTypeId(), e.LogicType(), e.OnShown(), e.ShowData());
}

void ProcedureLevel::OnHideTargetEntity(const HideTargetEntityEventArgs& e)
{
    if (m_LevelControl) m_LevelControl->OnTargetHidden(e.EntityId());
}

void ProcedureLevel::OnHideEntityInLevel(const HideEntityInLevelEventArgs& e)
{
    if (!m_LevelControl) return;
    // A record-only event just has the controller note that the entity is hidden; otherwise the
    // controller is asked to hide it.
    if (e.RecordOnly()) {
        m_LevelControl->MarkEntityHidden(e.EntityId());
    } else {
        m_LevelControl->HideEntity(e.EntityId());
    }
}

void ProcedureLevel::HideShootCamera(const HideShootCameraEventArgs& e)
{
    if (m_LevelControl) m_LevelControl->CloseScope(e.Animated(), e.ThenStartArea());
}

void ProcedureLevel::PlayerMoveToNewAreaFinish()
{
    if (m_LevelControl) m_LevelControl->OnAreaReached();
}

// Takes the level apart in the reverse of its making. Unsubscribing comes first, so events fired
// by the steps below do not come back to these handlers. Exit needs the live controller and
// therefore precedes the reset that gives it back. A shutdown skips the sound, saving, timer and
// Exit steps.
void ProcedureLevel::OnLeave(fw::ProcedureOwner& owner, bool isShutdown)
{
    fw::ProcedureBase::OnLeave(owner, isShutdown);
    Unsubscribe();
    if (!isShutdown) {
        SoundExtension::StopMusic(*GameManager::Sound());
        // Every leave saves, for the menu or for a restart; a quit is saved by the hub.
        if (DataGamePrefs* prefs = GetDataManager<DataGamePrefs>()) prefs->SaveDB();
        GameManager::Timer()->CancelAllTimers();
        if (m_LevelControl) m_LevelControl->Exit();
    }
    m_LevelControl.reset();
    // Sessions replaced while this phase ran were still read by its controller until now. At
    // shutdown the level model may be gone already and lets go of them itself.
    if (!isShutdown) {
        if (DataLevel* level = GetDataManager<DataLevel>()) level->ReleaseRetiredLevels();
    }
}

}  // namespace game
