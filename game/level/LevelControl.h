#pragma once
// The spine of one played level. The level procedure takes it from the reference pool on entry,
// drives it once a frame, hands it the level's entity and area events and gives it back on leave.
//
// Init shows the player; once he stands (and his skin has answered) the opening camera runs, the
// first area's targets are shown and the area starts. Every entity of the level is shown through
// the controller's tracker and every shown target is kept in the target model's live registry. A
// counted target going down counts the kill, raises the music, and either ends the level (the last
// area) or, once the area's counted targets are all down, prepares the next area. The end of the
// level opens the result form after its delay on game time.
//
// The shot: a fire press in Normal, more than FIRE_PRESS_INTERVAL real seconds after the last shot,
// takes a bullet and walks the aim cast's hits from the player outward. People let the shot pass,
// the first other target stops it (and takes it alone when the shot destroys it). The shot flies as
// a bullet that applies exactly the targets, hits and damage it was fired with; a decisive hit
// outside the last area starts slow motion, which returns to speed 1 on real time.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/data/tables/MusicId.h"
#include "game/models/LevelResult.h"
#include "game/targets/ChildEntityTracker.h"
#include "platform/engine/WeakRef.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/framework/base/Poolable.h"
#include "platform/framework/base/ReferencePool.h"
#include "platform/framework/events/EventComponent.h"

namespace eng {
class Collider;
class GameObject;
class Transform;
}  // namespace eng

namespace fw {
class Entity;
}

namespace game {

class CameraRig;
class DataLevel;
class DataPlayer;
class DataTarget;
class EntityShowData;
class LevelSession;
class ProcedureLevel;
class ProjectorShadow;
class SceneSetPieceManager;
class SniperKill;
class TargetableEntity;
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
    // Real seconds a fire press must come after the last shot; exactly this is still too early.
    static constexpr double FIRE_PRESS_INTERVAL = 0.12;
    // Slow motion: the game speed at the hit, its climb per real second, its length in real seconds.
    static constexpr float SLOW_MOTION_SPEED = 0.1f;
    static constexpr float SLOW_MOTION_RECOVER_RATE = 1.0f;
    static constexpr float SLOW_MOTION_DURATION = 1.0f;
    // The kill-cam's level asset.
    static constexpr const char* KILL_CAM_ASSET = "KillCam";
    // Real seconds after the player stands until the loading layer is gone.
    static constexpr float FINISH_LOADING_DURATION = 0.1f;

    // One accepted shot: what its bullet applies when it lands, whatever later shots do meanwhile.
    struct Shot {
        // Pierced targets by entity id, nearest first, each once.
        std::vector<std::pair<int, TargetableEntity*>> PiercedTargets;
        // The nearest hit of each pierced target, in the order met (also of those a destroyed
        // target took the bullet from).
        std::vector<std::pair<int, eng::RaycastHit>> PiercedHits;
        float Damage = 0.0f;
        bool AllWantSlowTime = false;
        bool WantSlowMotion = false;
        // The first collider of the cast, for a miss's impact.
        eng::WeakRef<eng::Collider> HitCollider;

        const eng::RaycastHit* HitOf(int entityId) const;
        bool Pierces(int entityId) const;
    };

    // A controller from the pool, bound to its procedure, the session and the scene's camera rig.
    static fw::PoolPtr<LevelControl> Create(ProcedureLevel& procedure, LevelSession& session, CameraRig& cameraRig);

    LevelControl() = default;
    // Back to the pool: every binding, list, subscription and pending timer of this controller goes.
    void Clear() override;

    // The level begins: the press handlers, the managers and the tracker bound, the registry
    // emptied, the first area prepared, the player shown, the battle form opened, the ambient
    // sound and its timer started.
    void Init();
    // Once a frame, unless the level is paused: slow-motion recovery on real time, the session's
    // area delay, the level clock while the scope is open, the set pieces.
    void Update(float elapseSeconds, float realElapseSeconds);
    // The level has ended: the dead are released 2 s later and the result form follows its delay.
    void GameOver(LevelResult result);
    // Every live target and the towers hear that the scope opened or closed.
    void SetScopeOpen(bool open);
    void Pause();
    void Resume();
    // The level starts over (after the procedure has re-entered itself): resumed, every target
    // hidden, the set pieces restored, the camera rig back to its start.
    void Restart();
    // The player was revived: the area goes on (or the next is prepared) with the scope closed.
    void Revive();
    // The level is left: slow motion ended, the battle form closed, every entity hidden.
    void Exit();

    // A target of the layout is to be shown at its point; an id without a target row is logged.
    void SpawnTarget(int targetId, const TargetSerializableData* targetPoint);
    // Shows any level entity; one shown while the level is paused starts paused. The serial id;
    // 0 outside a level.
    int ShowEntity(int entityTypeId, std::optional<std::type_index> logicType, std::function<void(fw::Entity&)> onShown,
                   std::shared_ptr<EntityShowData> showData);
    // A live target went down; an id that was never a target of the level is logged.
    void OnTargetHidden(int entityId);
    // A dead human stays lying until it is released; each id is kept once.
    void MarkEntityHidden(int entityId);
    void HideEntity(int entityId);
    // Closes the scope, animated through the HUD (the close event carries the action that
    // finishes it) or at once.
    void CloseScope(bool animated, bool afterArea);
    // The player stands in the next area: the dead of the last one are released.
    void OnAreaReached();
    // When the area's counted targets are all down, the next area is prepared.
    void CheckAreaCleared();

    // The handlers of the HUD's aim and fire presses.
    void OnAimPress();
    void OnFire();

    // The live target on a collider's object, or on the owner its body part names; none otherwise.
    static TargetableEntity* GetTargetFromCollider(const eng::Collider* collider);

    CameraRig* GetCameraRig() const { return m_CameraRig; }
    LevelSession* Session() const { return m_LevelSession; }
    ProcedureLevel* Procedure() const { return m_Procedure; }
    bool IsInitialised() const { return m_IsInitialised; }
    bool IsPaused() const { return m_IsPaused; }
    // The targets were last told the scope is open.
    bool IsScopeOpen() const { return m_IsScopeOpen; }
    // Game seconds the level has been stepped (paused frames do not count).
    float PlayTime() const { return m_PlayTime; }
    // The player's entity and its transform; none until he stands.
    fw::Entity* GetPlayerEntity() const;
    eng::Transform* GetPlayerTransform() const;
    int PlayerEntityId() const { return m_PlayerEntityId; }
    const ChildEntityTracker* EntityTracker() const { return m_EntityTracker.get(); }
    // The latest shot; none before the first.
    const Shot* LastShot() const { return m_Shot.get(); }
    const std::vector<int>& CorpseIds() const { return m_CorpseIds; }
    int ShownTargetCount() const { return m_ShownTargetCount; }
    MusicId BattleMusic() const { return m_BattleMusic; }
    // The battle music for a share (0..1) of the level's counted targets down.
    static MusicId BattleMusicFor(float killRatio);
    bool IsSlowMotion() const { return m_IsSlowMotion; }
    float SlowMotionTime() const { return m_SlowMotionTime; }
    std::optional<int> BattleFormSerialId() const { return m_BattleFormSerialId; }
    std::optional<int> AmbientSoundSerialId() const { return m_AmbientSoundSerialId; }

    // Run at the end of the game-over delay: with the level switch at 1 the interstitial
    // scheduler is asked whether one is due.
    void TryShowInterstitial();

private:
    void Subscribe();
    void Unsubscribe();
    void OnPlayerShown(fw::Entity& entity);
    void OnPlayerReady(fw::Entity* entity);
    void OnTargetShown(fw::Entity& entity);
    void CountTargetShown();
    void OnShowEntityFailure(int entityId, const std::string& message);
    fw::Entity* FindTargetAtPoint(const eng::Transform* point) const;
    void AttachHelicopterFollowers();
    void DetachHelicopterFollowers(bool all);
    void ReleaseCorpses();
    void HideAllTargets();
    void UpdateBattleMusic();
    void OnAmbientTimer();
    void StopAmbientSound();
    void ScheduleResult(LevelResult result);
    void ShowResultForm(LevelResult result);
    void CloseBattleForm();
    void CancelTimers();
    void LoadKillCam();
    void LoadShadow();
    void ShadowFollowFirstTarget();
    void UnloadLevelObjects();
    // Loads a level prefab and makes one instance; the callback runs only while this level lasts.
    void LoadLevelObject(const std::string& assetName, std::function<void(eng::GameObject&)> onLoaded, bool logFailure);
    eng::GameObject* PlayerGunObject() const;
    void PlayKillShot(const eng::Vec3& point, const std::shared_ptr<Shot>& shot);
    void OnKillShotFinished(const std::shared_ptr<Shot>& shot);
    // After a kill-cam's closing view, once the shot's deaths are counted: a level left unwon gets
    // the view back.
    // What the kill-cam's closing view holds in the picture: the middle of the man the shot
    // reached first, or the machine itself.
    static eng::GameObject* ClosingFocus(const Shot& shot);
    void HandBackAfterKillCam();

    // The shot, in the order it runs.
    void ResolveShot();
    void FinishShot(const std::shared_ptr<Shot>& shot);
    void DeliverShot(const std::shared_ptr<Shot>& shot);
    void ShowPlayerBullet(const eng::Vec3& point, std::function<void()> onArrive, eng::Collider* missCollider);
    void OnBulletArrived(const std::shared_ptr<Shot>& shot);
    void ApplyHits(const Shot& shot);
    void MarkMultiKill(const std::vector<TargetableEntity*>& targets);
    void StartSlowMotion(const Shot& shot);
    void RecoverSlowMotion(float realElapseSeconds);
    void EndSlowMotion();
    // A guard for callbacks that may outlive this controller's level.
    std::function<bool()> StillServing() const;

    ProcedureLevel* m_Procedure = nullptr;
    LevelSession* m_LevelSession = nullptr;
    CameraRig* m_CameraRig = nullptr;
    fw::PoolPtr<ChildEntityTracker> m_EntityTracker;
    DataLevel* m_DataLevel = nullptr;
    DataPlayer* m_DataPlayer = nullptr;
    DataTarget* m_DataTarget = nullptr;
    SceneSetPieceManager* m_SetPieceManager = nullptr;
    std::optional<int> m_BattleFormSerialId;
    std::vector<fw::SubscriptionId> m_Subscriptions;
    unsigned m_Generation = 0;  // counts the returns to the pool
    bool m_IsInitialised = false;
    bool m_IsPaused = false;
    bool m_IsScopeOpen = false;
    float m_PlayTime = 0.0f;
    // A success refused while paused, made good on resume.
    bool m_IsSuccessPending = false;
    // An area cleared while paused, whose next area is prepared on resume.
    bool m_IsAreaClearPending = false;
    // The kill-cam shot whose closing view has ended, waiting for its deaths to be counted.
    std::shared_ptr<Shot> m_KillCamEnded;
    int m_PlayerEntityId = 0;
    int m_PlayerShowId = 0;  // the player's show on its way
    double m_LastShotTime = 0.0;
    double m_LastFirePressTime = 0.0;
    int m_ShownTargetCount = 0;
    // Target shows on their way, so a failed one still counts for its area.
    std::vector<int> m_PendingTargetShows;
    std::vector<int> m_CorpseIds;
    // Targets still listed when their area was cleared, until they die or the level ends.
    std::set<int> m_ClearedAreaTargetIds;
    MusicId m_BattleMusic = MusicId::None;
    float m_ResultDelay = RESULT_DELAY;
    float m_KillCamResultDelay = KILL_CAM_RESULT_DELAY;
    std::optional<int> m_AmbientSoundSerialId;
    std::shared_ptr<TimerTask> m_AmbientTimer;
    std::shared_ptr<TimerTask> m_CorpseTimer;
    std::shared_ptr<TimerTask> m_ResultTimer;
    std::shared_ptr<TimerTask> m_ResultFormTimer;
    std::shared_ptr<Shot> m_Shot;
    eng::WeakRef<eng::GameObject> m_KillCamObject;
    eng::WeakRef<SniperKill> m_SniperKill;
    eng::WeakRef<eng::GameObject> m_ShadowObject;
    eng::WeakRef<ProjectorShadow> m_Shadow;
    bool m_IsShadowLoading = false;
    bool m_IsSlowMotion = false;
    float m_SlowMotionTime = 0.0f;
    float m_SlowMotionDuration = SLOW_MOTION_DURATION;
    float m_SlowMotionRecoverRate = SLOW_MOTION_RECOVER_RATE;
};

}  // namespace game
