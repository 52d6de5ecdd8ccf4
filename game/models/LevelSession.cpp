/*
 * Tracks the progress of one level run and turns it into events for the rest of the game. An area
 * index selects the record in the bound layout from which the read-outs take their values. Targets
 * are spawned for the area after the index, so counters and attention list already describe the
 * next area while the player still stands in the old one. Clearing an area arms a timer, Tick runs
 * it down and StartArea begins the move; AdvanceArea then raises the index. The layout has to be
 * bound before the area methods can give real values.
 */
#include "game/models/LevelSession.h"

#include <algorithm>

#include "game/data/progress/LevelData.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/HideShootCameraEventArgs.h"
#include "game/events/PlayerAreaChangeEventArgs.h"
#include "game/events/SpawnTargetEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtility.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/models/LevelSerializationData.h"
#include "game/models/SceneSerializationData.h"
#include "game/services/AnalyticsEvents.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

namespace {

// Takes over the event and passes it on; without an event component the event is dropped silently,
// so state changes made around a call must not rely on a listener.
void Fire(const void* sender, fw::PoolPtr<fw::EventArgs> e)
{
    if (fw::EventComponent* events = GameManager::Event()) events->Fire(sender, std::move(e));
}

constexpr eng::Vec2 kNoLimit{-1.0f, 1.0f};

}  // namespace

// The session keeps the address of levelData, which therefore has to outlive its use here. The
// level's target total is read once, and is 0 when the level data manager is absent.
fw::PoolPtr<LevelSession> LevelSession::Create(const LevelData& levelData)
{
    auto session = fw::ReferencePool::Acquire<LevelSession>();
    session->m_LevelData = &levelData;
    const DataLevel* level = GetDataManager<DataLevel>();
    session->m_LevelPassTargetCount =
        level != nullptr ? level->GetLevelTotalTargetCount(levelData.GetDRLevel().Id()) : 0;
    return session;
}

// The pointers are dropped without deleting anything, as the session owns none of these objects. A
// new field needs a line here too, or a pooled session would carry its old value into the next
// level.
void LevelSession::Clear()
{
    m_LevelData = nullptr;
    m_Layout = nullptr;
    m_Holder = nullptr;
    ShootCameraTransform = nullptr;
    m_AreaIndex = 0;
    m_IsFinalArea = false;
    IsFinishingShot = false;
    IsKillCamShot = false;
    AreaPassTargetCount = 0;
    AreaTargetCount = 0;
    AreaPassKillCount = 0;
    HeadKillCount = 0;
    DoubleKillCount = 0;
    m_KillCount = 0;
    m_LevelPassTargetCount = 0;
    m_IsRevived = false;
    m_AimRecords.clear();
    m_LastAimTime = 0.0;
    m_IsAreaDelayArmed = false;
    m_AreaDelayElapsed = 0.0f;
    m_AreaStartTime = 0.0;
    m_AttentionList.clear();
    m_CanShowHitTips = true;
    m_Towers.clear();
}

// The level view, the layout and the level's target total stay, so a restart needs no new binding.
void LevelSession::Reset()
{
    m_AreaIndex = 0;
    m_IsRevived = false;
    m_AimRecords.clear();
    m_KillCount = 0;
}

// Both pointers are borrowed. Without a holder the area numbers can still be read, but
// ResolveObject finds no objects.
void LevelSession::SetLayout(const LevelSerializationData* layout, const SceneSerializationData* holder)
{
    m_Layout = layout;
    m_Holder = holder;
}

const SceneSerializationAreaData* LevelSession::AreaAt(int index) const
{
    if (m_Layout == nullptr) {
        GameLog::LogError("LevelSession: no layout is bound; area {} cannot be read", index);
        return nullptr;
    }
    // The index is matched against area ids, not vector positions, while IsLastArea counts
    // entries. Ids therefore have to run from 0 without gaps: with ids 0, 1 and 3, the area after
    // 1 is looked up as 2 and is not found.
    return m_Layout->GetAreaData(index);
}

const SceneSerializationAreaData* LevelSession::GetCurrentArea() const { return AreaAt(m_AreaIndex); }

const SceneSerializationAreaData* LevelSession::GetNextArea() const
{
    if (m_Layout == nullptr) {
        GameLog::LogError("LevelSession: no layout is bound; the area after {} cannot be read", m_AreaIndex);
        return nullptr;
    }
    // The last area is tested first, so reaching the end gives null without an error in the log.
    return IsLastArea() ? nullptr : AreaAt(m_AreaIndex + 1);
}

bool LevelSession::IsFirstArea() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr && area->m_AreaId == 0;
}

bool LevelSession::IsLastArea() const
{
    const int areas = m_Layout != nullptr ? static_cast<int>(m_Layout->m_ScenesAreaDatas.size()) : 0;
    // With four areas, index 3 is the last because 3 + 1 >= 4. Without a layout the count is 0, so
    // the answer is true and nothing more is spawned.
    return m_AreaIndex + 1 >= areas;
}

void LevelSession::SpawnNextAreaTargets()
{
    // Cleared ahead of the early returns, so the last area does not keep the attention values of
    // the one before.
    m_AttentionList.clear();
    m_CanShowHitTips = true;
    if (IsLastArea()) return;
    DataTarget* targets = GetDataManager<DataTarget>();
    if (targets != nullptr) targets->ResetStateTime();
    const SceneSerializationAreaData* next = GetNextArea();
    if (next == nullptr || next->m_TargetPointDatas.empty()) return;
    AreaPassKillCount = 0;
    AreaPassTargetCount = 0;
    AreaTargetCount = 0;
    for (const TargetSerializableData& point : next->m_TargetPointDatas) {
        const int typeId = static_cast<int>(point.m_EnumTargetType);
        const TargetInfo* info = targets != nullptr ? targets->GetTargetInfo(typeId) : nullptr;
        if (info == nullptr) {
            GameLog::LogError(
                "LevelSession: target point {} of area {} is of kind {}, which has no target row; it is "
                "left out",
                point.m_PointId, next->m_AreaId, typeId);
            // A skipped point is left out of the counters as well, so the area never waits for a
            // target that was not spawned.
            continue;
        }
        // Pass targets are counted apart from the total: five points of which three are pass
        // targets give 3 and 5.
        if (info->IsPassTarget()) ++AreaPassTargetCount;
        ++AreaTargetCount;
        const int attention = info->AttentionIndex();
        if (std::find(m_AttentionList.begin(), m_AttentionList.end(), attention) == m_AttentionList.end())
            m_AttentionList.push_back(attention);
        // One target with attention above 1, or a single tower in the scene, turns the hit tips
        // off for the whole area; later targets do not turn them on again.
        if (attention > 1 || !m_Towers.empty()) m_CanShowHitTips = false;
        // The event is given the address of the point inside the layout, so the layout must stay
        // alive and unchanged while listeners use it.
        Fire(this, SpawnTargetEventArgs::Create(typeId, &point));
    }
    // Sorting makes a position in the list a rank: targets with attention 3, 1, 3 leave the list
    // 1, 3, and GetAttentionIndex then gives 1 for a value of 3.
    std::sort(m_AttentionList.begin(), m_AttentionList.end());
}

void LevelSession::PrepareNextArea()
{
    m_IsAreaDelayArmed = true;
    SpawnNextAreaTargets();
}

void LevelSession::Tick(float /*elapseSeconds*/, float realElapseSeconds)
{
    if (!m_IsAreaDelayArmed) return;
    m_AreaDelayElapsed += realElapseSeconds;
    // Frames of 0.4 seconds add up to 0.4, 0.8 and 1.2, so the move starts on the third. The
    // surplus 0.2 is discarded by the reset and does not shorten the next delay.
    if (m_AreaDelayElapsed < NEXT_AREA_DELAY) return;
    m_AreaDelayElapsed = 0.0f;
    StartArea(true, true);
}

void LevelSession::StartArea(bool fromDelay, bool afterArea)
{
    // The index still names the area just fought, since AdvanceArea comes later; at area 0 no wave
    // has been fought that could end.
    if (!IsFirstArea()) {
        if (DataLevel* level = GetDataManager<DataLevel>()) level->EndWave();
    }
    if (!fromDelay) Fire(this, AreaStartEventArgs::Create());
    Fire(this, HideShootCameraEventArgs::Create(fromDelay, afterArea));
    // Disarming here stops Tick from starting the same move again on the next frame.
    m_IsAreaDelayArmed = false;
    m_AreaStartTime = GameUtility::GetNowSeconds();
    AnalyticsEvents::Instance().StartRunArea();
}

void LevelSession::AdvanceArea()
{
    // Raised first, so that the last-area test and the event both refer to the area just entered.
    // In a layout of three areas, going from 1 to 2 sets the final flag.
    ++m_AreaIndex;
    if (IsLastArea()) m_IsFinalArea = true;
    Fire(this, PlayerAreaChangeEventArgs::Create(m_AreaIndex));
}

double LevelSession::GetAreaTime() const { return GameUtility::GetNowSeconds() - m_AreaStartTime; }

eng::GameObject* LevelSession::ResolveObject(const std::string& path) const
{
    // An empty path means that the layout names no object, which is normal and is not logged.
    if (path.empty()) return nullptr;
    eng::Engine* engine = eng::Engine::Current();
    if (m_Holder == nullptr || engine == nullptr) {
        GameLog::LogError("LevelSession: no scene to find '{}' in", path);
        return nullptr;
    }
    // The lookup is limited to the scene that contains the holder, so an equal path in another
    // scene is not matched.
    const eng::Scene scene(*engine, m_Holder->gameObject().SceneName());
    eng::GameObject* found = scene.FindObject(path);
    if (found == nullptr) GameLog::LogError("LevelSession: '{}' names no object of scene '{}'", path, scene.Name());
    return found;
}

// Null covers a missing area, an empty path and a path without an object alike, so callers have to
// check before use.
eng::Transform* LevelSession::GetPlayerHidePoint() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    eng::GameObject* point =
        area != nullptr ? ResolveObject(area->m_PlayerPointData.m_PlayerHidePointTransform) : nullptr;
    return point != nullptr ? &point->transform() : nullptr;
}

eng::Transform* LevelSession::GetNextPlayerHidePoint() const
{
    const SceneSerializationAreaData* area = GetNextArea();
    eng::GameObject* point =
        area != nullptr ? ResolveObject(area->m_PlayerPointData.m_PlayerHidePointTransform) : nullptr;
    return point != nullptr ? &point->transform() : nullptr;
}

Stance LevelSession::GetBlindageType() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr ? area->m_PlayerPointData.m_BlindageType : Stance::None;
}

// In the last area there is no next record, and the result is Stance::None.
Stance LevelSession::GetNextBlindageType() const
{
    const SceneSerializationAreaData* area = GetNextArea();
    return area != nullptr ? area->m_PlayerPointData.m_BlindageType : Stance::None;
}

Stance LevelSession::GetPassAreaType() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr ? area->m_PlayerPointData.m_PassAreaType : Stance::None;
}

CarrierType LevelSession::GetCarrierType() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr ? area->m_PlayerPointData.m_CarrierType : CarrierType::None;
}

eng::GameObject* LevelSession::GetVehiclePath() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr ? ResolveObject(area->m_PlayerPointData.VehiclePath) : nullptr;
}

float LevelSession::GetAimCamFov() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr ? area->m_LevelCameraSerializeData.m_AimCamFov : 0.0f;
}

float LevelSession::GetShootCamFov() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr ? area->m_LevelCameraSerializeData.m_ShootCamFov : 0.0f;
}

eng::Vec2 LevelSession::GetXLimit() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr ? area->m_LevelCameraSerializeData.m_xLimit : kNoLimit;
}

eng::Vec2 LevelSession::GetYLimit() const
{
    const SceneSerializationAreaData* area = GetCurrentArea();
    return area != nullptr ? area->m_LevelCameraSerializeData.m_yLimit : kNoLimit;
}

// This path belongs to the whole level, so the result does not depend on the current area.
eng::GameObject* LevelSession::GetStartCameraPath() const
{
    return m_Layout != nullptr ? ResolveObject(m_Layout->m_StartCameraMovePath) : nullptr;
}

const SceneData* LevelSession::GetSceneData() const
{
    return m_LevelData != nullptr ? m_LevelData->GetSceneData() : nullptr;
}

std::string LevelSession::GetLevelName() const
{
    return m_LevelData != nullptr ? m_LevelData->GetLevelName() : std::string();
}

int LevelSession::GetReliveBulletCount() const
{
    return m_LevelData != nullptr ? m_LevelData->GetReliveBulletCount() : 0;
}

float LevelSession::GetKillRatio() const
{
    // A level without counted targets has nothing to be a share of.
    if (m_LevelPassTargetCount <= 0) return 0.0f;
    // The casts avoid integer division: 3 kills of 4 give 0.75 instead of 0.
    return static_cast<float>(m_KillCount) / static_cast<float>(m_LevelPassTargetCount);
}

void LevelSession::BeginAim()
{
    const double now = GameUtility::GetNowMilliseconds();
    // The placeholder has an end of 0, which marks an aim as unfinished, so the first press fills
    // it in below instead of adding a second record.
    if (m_AimRecords.empty()) m_AimRecords.emplace_back(0.0, 0.0);
    auto& last = m_AimRecords.back();
    if (last.second <= 0.0) {
        // A press at 1000 and another at 1400 without a shot between them leave one record
        // starting at 1400. After a shot at 2000, a press at 5000 appends a new one.
        last.first = now;
    } else {
        m_AimRecords.emplace_back(now, 0.0);
    }
}

void LevelSession::EndAim()
{
    if (m_AimRecords.empty()) return;
    auto& last = m_AimRecords.back();
    last.second = GameUtility::GetNowMilliseconds();
    // Records are in milliseconds and lengths in seconds: an aim from 1400 to 2000 gives 0.6.
    m_LastAimTime = (last.second - last.first) / 1000.0;
}

std::vector<double> LevelSession::GetAimTimes() const
{
    std::vector<double> times;
    times.reserve(m_AimRecords.size());
    for (const auto& [start, end] : m_AimRecords) times.push_back((end - start) / 1000.0);
    return times;
}

int LevelSession::GetAttentionIndex(const TargetInfo& info) const
{
    const auto it = std::find(m_AttentionList.begin(), m_AttentionList.end(), info.AttentionIndex());
    // Gives -1 when no spawned target of the area has this attention value, so check the result
    // before using it as an index.
    return it != m_AttentionList.end() ? static_cast<int>(it - m_AttentionList.begin()) : -1;
}

}  // namespace game
