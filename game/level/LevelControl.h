#pragma once
// The spine of one played level. The level procedure takes it from the reference pool on entry,
// drives it once a frame, hands it the level's entity and area events and gives it back on leave.
// So far what the procedure relies on: binding, set-up, the per-frame step, pause and resume,
// restart, revive, the scope flag, the game-over timing with the result form, and the exit. Entities,
// targets, the player and the shot come with level play.
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "game/models/LevelResult.h"
#include "platform/framework/base/Poolable.h"
#include "platform/framework/base/ReferencePool.h"

namespace fw {
class Entity;
}

namespace game {

class CameraRig;
class DataLevel;
class EntityShowData;
class LevelSession;
class ProcedureLevel;
class TimerTask;
struct TargetSerializableData;

class LevelControl final : public fw::Poolable {
public:
    // Game seconds from the game-over step to the result form: the delay by result, then 0.2 s.
    static constexpr float RESULT_DELAY = 1.8f;
    static constexpr float KILL_CAM_RESULT_DELAY = 1.8f;
    static constexpr float FAIL_RESULT_DELAY = 1.0f;
    static constexpr float RESULT_FORM_DELAY = 0.2f;
    // Game seconds the dead stay on the ground after the game over.
    static constexpr float CORPSE_RELEASE_DELAY = 2.0f;
    // Game seconds of ambient sound before the battle music.
    static constexpr float AMBIENT_DELAY = 12.0f;

    // A controller from the pool, bound to its procedure, the session and the scene's camera rig.
    static fw::PoolPtr<LevelControl> Create(ProcedureLevel& procedure, LevelSession& session, CameraRig& cameraRig);

    LevelControl() = default;
    // Back to the pool: every binding, list and pending timer of this controller goes.
    void Clear() override;

    // The level begins: managers bound, lists empty, not paused, the ambient timer running; the
    // loading layer is finished once the player stands (at once, until the player is an entity).
    void Init();
    // Once a frame, unless the level is paused.
    void Update(float elapseSeconds, float realElapseSeconds);
    // The level has ended: the dead are released 2 s later and the result form follows its delay.
    void GameOver(LevelResult result);
    void SetScopeOpen(bool open);
    void Pause();
    void Resume();
    // The level starts over (after the procedure has re-entered itself): resumed, lists emptied,
    // the camera rig back to its start.
    void Restart();
    // The player was revived: the scope is closed for the targets.
    void Revive();
    // The level is left: resumed, the camera rig quit, every entity let go, music stopped, the
    // loading layer shown.
    void Exit();

    // A target of the layout is to be shown at its point; an id without a target row is logged.
    void SpawnTarget(int targetId, const TargetSerializableData* targetPoint);
    void ShowEntity(int entityTypeId, std::optional<std::type_index> logicType,
                    std::function<void(fw::Entity&)> onShown, std::shared_ptr<EntityShowData> showData);
    // A live target went down; an id that is not a live target is logged.
    void OnTargetHidden(int entityId);
    // A dead human stays lying until it is released; each id is kept once.
    void MarkEntityHidden(int entityId);
    void HideEntity(int entityId);
    // Closes the scope, animated through the HUD (the close event carries the action that
    // finishes it) or at once.
    void CloseScope(bool animated, bool afterArea);
    // The player stands in the next area: the dead of the last one are released.
    void OnAreaReached();

    CameraRig* GetCameraRig() const { return m_CameraRig; }
    LevelSession* Session() const { return m_LevelSession; }
    ProcedureLevel* Procedure() const { return m_Procedure; }
    bool IsInitialised() const { return m_IsInitialised; }
    bool IsPaused() const { return m_IsPaused; }
    bool IsScopeOpen() const { return m_IsScopeOpen; }
    // Game seconds the level has been stepped (paused frames do not count).
    float PlayTime() const { return m_PlayTime; }
    const std::vector<int>& CorpseIds() const { return m_CorpseIds; }

private:
    void ScheduleResult(LevelResult result);
    void ShowResultForm(LevelResult result);
    void ReleaseCorpses();
    void OnAmbientTimer();
    void CancelTimers();

    ProcedureLevel* m_Procedure = nullptr;
    LevelSession* m_LevelSession = nullptr;
    CameraRig* m_CameraRig = nullptr;
    DataLevel* m_DataLevel = nullptr;
    unsigned m_Generation = 0;  // counts the returns to the pool
    bool m_IsInitialised = false;
    bool m_IsPaused = false;
    bool m_IsScopeOpen = false;
    float m_PlayTime = 0.0f;
    std::vector<int> m_TargetIds;  // live targets by entity id
    std::vector<int> m_CorpseIds;
    std::shared_ptr<TimerTask> m_AmbientTimer;
    std::shared_ptr<TimerTask> m_CorpseTimer;
    std::shared_ptr<TimerTask> m_ResultTimer;
    std::shared_ptr<TimerTask> m_ResultFormTimer;
};

}  // namespace game
