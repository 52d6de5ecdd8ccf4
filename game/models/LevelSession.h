#pragma once
// The record of one level being played: its row and bound layout, the area the player is in, the
// counted targets and kills of the area and of the level, head and double kills, the aims, the
// scene's towers and the short delay between a cleared area and the move to the next.
//
// The level model makes one from the pool per load and returns it when the level phase that used
// it is over. The level procedure binds the scene's layout on entry; the level controller drives it
// area by area: SpawnNextAreaTargets and StartArea(false, false) at the start, AdvanceArea when
// the player stands in the next area, PrepareNextArea when an area's counted targets are all down,
// and Tick once a frame, which after NEXT_AREA_DELAY real seconds calls StartArea(true, true).
// Area i is the layout's area whose id is i; area 0 is the start point and is not fought.
#include <string>
#include <utility>
#include <vector>

#include "game/level/Stance.h"
#include "game/targets/CarrierType.h"
#include "platform/engine/Math.h"
#include "platform/framework/base/Poolable.h"
#include "platform/framework/base/ReferencePool.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class LevelData;
class LevelSerializationData;
class SceneData;
class SceneSerializationAreaData;
class SceneSerializationData;
class SceneTower;
class TargetInfo;

class LevelSession final : public fw::Poolable {
public:
    // Real seconds from clearing an area to the move to the next; slow motion does not stretch it.
    static constexpr float NEXT_AREA_DELAY = 1.0f;

    // A session from the pool for the level of this view, with the level's counted targets.
    static fw::PoolPtr<LevelSession> Create(const LevelData& levelData);

    // Every field back to a fresh session's.
    void Clear() override;
    // The level starts over: first area, not revived, no aims, no kills.
    void Reset();
    void MarkRevived() { m_IsRevived = true; }

    // Binds the scene's layout of this level, and the holder whose scene its object paths name.
    void SetLayout(const LevelSerializationData* layout, const SceneSerializationData* holder = nullptr);
    const LevelSerializationData* Layout() const { return m_Layout; }
    // The view of the level played.
    const LevelData* Level() const { return m_LevelData; }

    // --- areas
    // None, with an error naming the index, without a layout or without that area.
    const SceneSerializationAreaData* GetCurrentArea() const;
    // None in the last area.
    const SceneSerializationAreaData* GetNextArea() const;
    bool IsFirstArea() const;
    bool IsLastArea() const;
    int AreaIndex() const { return m_AreaIndex; }
    bool IsFinalArea() const { return m_IsFinalArea; }

    // The next area's targets are shown (the player is still where it is) and its counters set.
    void SpawnNextAreaTargets();
    // An area is cleared: the next one's targets are shown and the delay before the move starts.
    void PrepareNextArea();
    void Tick(float elapseSeconds, float realElapseSeconds);
    // The move to the next area begins: the wave just fought ends (unless at the start), the scope
    // closes (animated when from the delay) and the area starts, at once at the level's start or
    // by the controller once the scope has closed.
    void StartArea(bool fromDelay, bool afterArea);
    // The player stands in the next area.
    void AdvanceArea();
    bool IsAreaDelayArmed() const { return m_IsAreaDelayArmed; }
    float AreaDelayElapsed() const { return m_AreaDelayElapsed; }
    // Whole wall-clock seconds since the last move started.
    double GetAreaTime() const;

    // Written by the shot resolution.
    bool IsFinishingShot = false;
    bool IsKillCamShot = false;
    // The scope camera, set by the camera rig.
    eng::Transform* ShootCameraTransform = nullptr;

    // --- read-outs of the current (or next) area; none or 0 without one
    eng::Transform* GetPlayerHidePoint() const;
    eng::Transform* GetNextPlayerHidePoint() const;
    Stance GetBlindageType() const;
    Stance GetNextBlindageType() const;
    Stance GetPassAreaType() const;
    CarrierType GetCarrierType() const;
    eng::GameObject* GetVehiclePath() const;
    float GetAimCamFov() const;
    float GetShootCamFov() const;
    // The look limits; (-1, 1) without a current area.
    eng::Vec2 GetXLimit() const;
    eng::Vec2 GetYLimit() const;
    eng::GameObject* GetStartCameraPath() const;
    const SceneData* GetSceneData() const;
    std::string GetLevelName() const;
    int GetReliveBulletCount() const;
    // The object a layout path names in the holder's scene; none for an empty path, and none with
    // an error for a path that names no object.
    eng::GameObject* ResolveObject(const std::string& path) const;

    // --- kills
    int AreaPassTargetCount = 0;
    int AreaTargetCount = 0;
    int AreaPassKillCount = 0;
    int HeadKillCount = 0;
    int DoubleKillCount = 0;
    int KillCount() const { return m_KillCount; }
    int LevelPassTargetCount() const { return m_LevelPassTargetCount; }
    void CountKill() { ++m_KillCount; }
    // Counted targets down over the level's counted targets; 0 for a level without any.
    float GetKillRatio() const;
    bool IsRevived() const { return m_IsRevived; }

    // --- aims, in wall-clock milliseconds
    // The aim button was pressed: an unfinished aim starts again, else a new one begins.
    void BeginAim();
    // A shot ended the aim; nothing when no aim has begun.
    void EndAim();
    // Each aim's length in seconds, in order.
    std::vector<double> GetAimTimes() const;
    const std::vector<std::pair<double, double>>& AimRecords() const { return m_AimRecords; }
    double LastAimTime() const { return m_LastAimTime; }

    // --- attention of the next area's targets
    int GetAttentionIndex(const TargetInfo& info) const;
    int GetAttentionCount() const { return static_cast<int>(m_AttentionList.size()); }
    const std::vector<int>& AttentionList() const { return m_AttentionList; }
    bool CanShowHitTips() const { return m_CanShowHitTips; }

    // --- towers: the layout's towers whose trigger has an outline (LevelScenery collects them)
    void SetTowers(std::vector<SceneTower*> towers) { m_Towers = std::move(towers); }
    const std::vector<SceneTower*>& Towers() const { return m_Towers; }

private:
    const SceneSerializationAreaData* AreaAt(int index) const;

    const LevelData* m_LevelData = nullptr;
    const LevelSerializationData* m_Layout = nullptr;
    const SceneSerializationData* m_Holder = nullptr;
    int m_AreaIndex = 0;
    bool m_IsFinalArea = false;
    int m_KillCount = 0;
    int m_LevelPassTargetCount = 0;
    bool m_IsRevived = false;
    std::vector<std::pair<double, double>> m_AimRecords;
    double m_LastAimTime = 0.0;
    bool m_IsAreaDelayArmed = false;
    float m_AreaDelayElapsed = 0.0f;
    double m_AreaStartTime = 0.0;
    std::vector<int> m_AttentionList;
    bool m_CanShowHitTips = true;
    std::vector<SceneTower*> m_Towers;
};

}  // namespace game
