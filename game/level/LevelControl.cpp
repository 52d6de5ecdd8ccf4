#include "game/level/LevelControl.h"

#include <algorithm>
#include <any>
#include <utility>

#include "game/data/tables/DRTarget.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/events/AreaStartEventArgs.h"
#include "game/frame/events/ShootCameraClosedEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/SoundExtension.h"
#include "game/frame/ui/SplashComponent.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/CameraRig.h"
#include "game/level/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/models/DataManagers.h"
#include "game/models/TargetSerializableData.h"
#include "platform/framework/data/DataTableComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/sound/SoundComponent.h"

namespace game {

namespace {

// Loading ends this long after the player stands in the level.
constexpr float kFinishLoadingDuration = 0.1f;

std::shared_ptr<TimerTask> AddGameTimer(float duration, std::function<void()> onComplete)
{
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) return nullptr;
    return timers->AddTimer(duration, std::move(onComplete));
}

void CancelTimer(std::shared_ptr<TimerTask>& timer)
{
    if (timer) timer->Cancel();
    timer.reset();
}

}  // namespace

fw::PoolPtr<LevelControl> LevelControl::Create(ProcedureLevel& procedure, LevelSession& session, CameraRig& cameraRig)
{
    auto control = fw::ReferencePool::Acquire<LevelControl>();
    control->m_Procedure = &procedure;
    control->m_LevelSession = &session;
    control->m_CameraRig = &cameraRig;
    return control;
}

void LevelControl::Clear()
{
    CancelTimers();
    ++m_Generation;
    m_Procedure = nullptr;
    m_LevelSession = nullptr;
    m_CameraRig = nullptr;
    m_DataLevel = nullptr;
    m_IsInitialised = false;
    m_IsPaused = false;
    m_IsScopeOpen = false;
    m_PlayTime = 0.0f;
    m_TargetIds.clear();
    m_CorpseIds.clear();
}

void LevelControl::Init()
{
    m_DataLevel = GetDataManager<DataLevel>();
    m_TargetIds.clear();
    m_CorpseIds.clear();
    m_IsPaused = false;
    m_IsScopeOpen = false;
    m_PlayTime = 0.0f;
    m_AmbientTimer = AddGameTimer(AMBIENT_DELAY, [this] { OnAmbientTimer(); });
    m_IsInitialised = true;
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIBattleForm, std::any(this));
    // The player stands at once while it is not yet an entity of its own.
    if (SplashComponent* splash = GameManager::Splash()) splash->FinishLoading(kFinishLoadingDuration);
}

void LevelControl::Update(float elapseSeconds, float /*realElapseSeconds*/)
{
    if (m_IsPaused) return;
    if (m_LevelSession == nullptr || m_CameraRig == nullptr) return;
    m_PlayTime += elapseSeconds;
}

void LevelControl::GameOver(LevelResult result)
{
    CancelTimer(m_CorpseTimer);
    m_CorpseTimer = AddGameTimer(CORPSE_RELEASE_DELAY, [this] { ReleaseCorpses(); });
    ScheduleResult(result);
}

void LevelControl::ScheduleResult(LevelResult result)
{
    CancelTimer(m_ResultTimer);
    CancelTimer(m_ResultFormTimer);
    const float delay = result == LevelResult::Fail ? FAIL_RESULT_DELAY : RESULT_DELAY;
    m_ResultTimer = AddGameTimer(delay, [this, result] {
        m_ResultFormTimer = AddGameTimer(RESULT_FORM_DELAY, [this, result] { ShowResultForm(result); });
    });
}

void LevelControl::ShowResultForm(LevelResult result)
{
    UIExtension::OpenUIForm(GameManager::UI(), UIFormId::UIResultForm,
                            std::vector<std::any>{std::any(result == LevelResult::Success), std::any(true)});
    if (m_DataLevel != nullptr) m_DataLevel->SetGameType(result);
}

void LevelControl::SetScopeOpen(bool open) { m_IsScopeOpen = open; }

void LevelControl::Pause()
{
    m_IsPaused = true;
    if (m_CameraRig != nullptr) m_CameraRig->Pause();
    if (TimerComponent* timers = GameManager::Timer()) timers->PauseAllTimers();
    if (fw::SoundComponent* sound = GameManager::Sound()) SoundExtension::StopMusic(*sound);
}

void LevelControl::Resume()
{
    m_IsPaused = false;
    if (m_CameraRig != nullptr) m_CameraRig->Resume();
    if (TimerComponent* timers = GameManager::Timer()) timers->ResumeAllTimers();
}

void LevelControl::Restart()
{
    if (m_IsPaused) Resume();
    m_TargetIds.clear();
    if (m_CameraRig != nullptr) m_CameraRig->Restart();
}

void LevelControl::Revive() { SetScopeOpen(false); }

void LevelControl::Exit()
{
    ReleaseCorpses();
    if (m_IsPaused) Resume();
    if (SplashComponent* splash = GameManager::Splash()) splash->ShowLoading();
    if (m_CameraRig != nullptr) m_CameraRig->Quit();
    m_TargetIds.clear();
    m_IsScopeOpen = false;
    CancelTimers();
    UIExtension::CloseUIForm(GameManager::UI(), UIFormId::UIBattleForm);
}

void LevelControl::SpawnTarget(int targetId, const TargetSerializableData* /*targetPoint*/)
{
    const fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables != nullptr ? tables->GetDataTable<DRTarget>() : nullptr;
    if (rows == nullptr || !rows->HasDataRow(targetId)) {
        GameLog::LogError("LevelControl: target {} has no target entry; nothing is shown", targetId);
        return;
    }
    GameLog::LogDebug("LevelControl: target {} is not an entity yet; nothing is shown", targetId);
}

void LevelControl::ShowEntity(int entityTypeId, std::optional<std::type_index> /*logicType*/,
                              std::function<void(fw::Entity&)> /*onShown*/,
                              std::shared_ptr<EntityShowData> /*showData*/)
{
    GameLog::LogDebug("LevelControl: entity {} is not shown, level entities are not built yet", entityTypeId);
}

void LevelControl::OnTargetHidden(int entityId)
{
    const auto it = std::find(m_TargetIds.begin(), m_TargetIds.end(), entityId);
    if (it == m_TargetIds.end()) {
        GameLog::LogError("LevelControl: entity {} is not a live target", entityId);
        return;
    }
    m_TargetIds.erase(it);
}

void LevelControl::MarkEntityHidden(int entityId)
{
    if (std::find(m_CorpseIds.begin(), m_CorpseIds.end(), entityId) == m_CorpseIds.end())
        m_CorpseIds.push_back(entityId);
}

void LevelControl::HideEntity(int entityId)
{
    GameLog::LogDebug("LevelControl: entity {} is not hidden, level entities are not built yet", entityId);
}

void LevelControl::CloseScope(bool animated, bool afterArea)
{
    fw::EventComponent* events = GameManager::Event();
    if (!animated) {
        m_IsScopeOpen = false;
        if (events != nullptr) events->Fire(this, ShootCameraClosedEventArgs::Create(nullptr));
        return;
    }
    if (events == nullptr) return;
    // The HUD runs the action when its closing animation ends; by then this controller may be
    // back in the pool or serving another level.
    events->Fire(this, ShootCameraClosedEventArgs::Create([this, afterArea, generation = m_Generation] {
                     if (generation != m_Generation || !m_IsInitialised) return;
                     m_IsScopeOpen = false;
                     if (afterArea) {
                         if (fw::EventComponent* ev = GameManager::Event())
                             ev->Fire(this, AreaStartEventArgs::Create());
                     }
                 }));
}

void LevelControl::OnAreaReached() { ReleaseCorpses(); }

void LevelControl::ReleaseCorpses() { m_CorpseIds.clear(); }

void LevelControl::OnAmbientTimer() { m_AmbientTimer.reset(); }

void LevelControl::CancelTimers()
{
    CancelTimer(m_AmbientTimer);
    CancelTimer(m_CorpseTimer);
    CancelTimer(m_ResultTimer);
    CancelTimer(m_ResultFormTimer);
}

}  // namespace game
