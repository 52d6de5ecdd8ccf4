#pragma once
// The target model: the view of every target row, the registry of the targets shown in the level,
// the pools of waiting times the target behaviours draw from, the hostages' calls for help, and the
// spreading of blast, chain, tower and crush damage over the live targets.
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "game/core/GameDataBase.h"
#include "game/models/TargetRegistry.h"
#include "game/models/TargetInfo.h"
#include "game/targets/TargetType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Random.h"

namespace eng {
class Transform;
}

namespace game {

class LevelSession;
class LiveTarget;
class TimerTask;

class DataTarget : public GameDataBase {
public:
    // Full pools of waiting times, in seconds.
    static constexpr int STAND_TIMES[] = {0, 1, 2, 3};
    static constexpr int PATROL_TIMES[] = {0, 3, 4, 5, 6};
    // Game seconds before the first call for help once the scope opens, and between calls.
    static constexpr float FIRST_HELP_DELAY = 1.0f;
    static constexpr float HELP_INTERVAL = 6.0f;
    // Real seconds between two links of an explosion chain, so the chain keeps its pace in slow
    // motion.
    static constexpr float CHAIN_STEP = 0.17f;
    // The entity type of the hostages, whom a falling tower spares.
    static constexpr int HOSTAGE_ENTITY_ID = 1010;

    // The row view of a target kind; none for a kind the table does not have.
    const TargetInfo* GetTargetInfo(int targetTypeId) const;
    const TargetInfo* GetTargetInfo(TargetType type) const { return GetTargetInfo(static_cast<int>(type)); }

    // The live targets: the level controller adds each when shown and removes it when hidden.
    TargetRegistry& DicEntityTarget() { return m_DicEntityTarget; }
    const TargetRegistry& DicEntityTarget() const { return m_DicEntityTarget; }
    // An area was cleared: no live target is left to it.
    void ClearNowTargetList() { m_DicEntityTarget.Clear(); }
    // Snapshot of the registry the marks are cleared on.
    void SetAreaEntityTargetList();
    const std::vector<TargetRegistry::Entry>& AreaEntityTargetList() const { return m_AreaEntityTargetList; }

    bool IsPlayerShoot() const { return m_IsPlayerShoot; }
    void SetPlayerShoot(bool shot) { m_IsPlayerShoot = shot; }
    bool IsHasWalkInArea = false;

    // Marks of the live targets.
    void ShowTargetIndicateUI();
    void HideTargetIndicateUI();
    void HideTargetOutline();
    // Hit tips and scope marks of the snapshot's targets that are still shown, the hostages'
    // bubbles and the tower marks go; a new snapshot is taken.
    void ClearTargetTag();
    void KillTimeClose() { ClearTargetTag(); }

    // Waiting times in seconds: each full pool is used up in random order before a value repeats.
    float GetTargetStandTime();
    float GetTargetPatrolTime();
    // Both pools full again and no walker yet: a new area begins.
    void ResetStateTime();

    // The hostages among the live targets call for help in turn, the first a second after this.
    void StartHostageHelp();
    // Every listed hostage's bubble goes; the calls go on.
    void ResetAllHostageHelp();
    const std::vector<TargetRegistry::Entry>& HostageTargetList() const { return m_HostageTargetList; }
    TargetableEntity* CurHelpHostage() const { return m_CurHelpHostage; }
    bool IsHostageHelpRunning() const;

    // Every live target is credited with Bomb; every other one within range of the blaster (below
    // 0: any distance) takes the damage from the blaster's position.
    void BlastDamageApply(const LiveTarget& blaster, float range, float damage);
    // The same targets are hit one by one on a real-time chain, from where the blaster was now; a
    // target hidden before its link is passed over.
    void InterlinkBomb(const LiveTarget& blaster, float range, float damage);
    // The targets a chain from this blaster would hit, in order; every live target is credited
    // with Bomb on the way.
    std::vector<TargetRegistry::Entry> CollectChainTargets(const LiveTarget& blaster, float range) const;
    // A falling tower crushes every live target but the hostages, wherever it stands.
    void TowerKill(const eng::Transform* tower, float range, float damage);
    void InterActiveKill(LiveTarget& target, float damage);

    // What the model asks of the scene above it; the start-up fills it. The towers' marks go.
    using TowerMarksHide = std::function<void(const LevelSession& session)>;
    void SetTowerMarksHide(TowerMarksHide hide) { m_TowerMarksHide = std::move(hide); }

    // The level is left: no help call and no chain link may reach its targets afterwards.
    void CancelLevelTimers();

    // The stream the pools and the hostages' turns draw from.
    eng::Random& GetRandom();

protected:
    void OnLoad() override;

private:
    void OnHelpTimer();
    void ChainStep(std::shared_ptr<std::vector<TargetRegistry::Entry>> chain, std::size_t index, eng::Vec3 from,
                   float damage);
    static float Draw(std::vector<int>& pool, const int* full, std::size_t fullCount, eng::Random& random);

    std::map<int, TargetInfo> m_DicTargetData;
    TargetRegistry m_DicEntityTarget;
    std::vector<TargetRegistry::Entry> m_AreaEntityTargetList;
    std::vector<int> m_CurStandlList;
    std::vector<int> m_CurPatrolList;
    bool m_IsPlayerShoot = false;
    std::vector<TargetRegistry::Entry> m_HostageTargetList;
    std::shared_ptr<TimerTask> m_HostageTimer;
    TargetableEntity* m_CurHelpHostage = nullptr;
    TowerMarksHide m_TowerMarksHide;
    std::vector<std::shared_ptr<TimerTask>> m_ChainTimers;
    eng::Random m_OwnRandom;
};

}  // namespace game
