/*
 * Serves the target rows and acts on the live targets of the registry: their marks, their stand
 * and patrol times, the hostages' calls for help, and blasts. Work that waits on a timer keeps
 * pairs of id and target and asks Holds before it touches one, because the entity may have been
 * hidden or reused meanwhile. Blasts that hit at once walk copies of the lists, since a felled
 * target can change the registry. The timer callbacks capture this model, so CancelLevelTimers has
 * to run before a level's targets or the model go away.
 */
#include "game/models/DataTarget.h"

#include <algorithm>
#include <iterator>

#include "game/data/tables/DRTarget.h"
#include "game/events/PlayerShootEventArgs.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/frame/ui/TimerComponent.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/LiveTarget.h"
#include "platform/engine/Engine.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

namespace {

float SquaredDistance(const eng::Vec3& a, const eng::Vec3& b)
{
    const eng::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

// A negative range reaches everything; otherwise squared distances are compared, no root taken.
bool InRange(const eng::Vec3& from, const eng::Vec3& at, float range)
{
    // The edge is in range: with range 5, an offset of (3, 4, 0) gives 25 against 25 and is hit,
    // while (3, 4, 1) gives 26 and is not.
    return range < 0.0f || SquaredDistance(from, at) <= range * range;
}

}  // namespace

void DataTarget::OnLoad()
{
    m_DicTargetData.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* targets = tables->GetDataTable<DRTarget>();
    if (targets == nullptr) {
        GameLog::LogError("DataTarget: the target table is not loaded");
    } else {
        for (const DRTarget* row : targets->GetAllDataRows()) m_DicTargetData.try_emplace(row->Id(), *row);
    }
    Subscribe(PlayerShootEventArgs::EventId(), [this](const void*, const fw::EventArgs&) { m_IsPlayerShoot = true; });
    // Fills both time pools, so the first draws come from full ones.
    ResetStateTime();
}

const TargetInfo* DataTarget::GetTargetInfo(int targetTypeId) const
{
    const auto it = m_DicTargetData.find(targetTypeId);
    return it != m_DicTargetData.end() ? &it->second : nullptr;
}

eng::Random& DataTarget::GetRandom()
{
    // With an engine the draws come from its stream named for targets; the model's own generator
    // serves only when none is running.
    if (eng::Engine* engine = eng::Engine::Current()) return engine->GetRandom("targets");
    return m_OwnRandom;
}

void DataTarget::SetAreaEntityTargetList()
{
    // A snapshot that does not follow the registry: targets shown or hidden later leave it
    // unchanged until the next call.
    m_AreaEntityTargetList.assign(m_DicEntityTarget.begin(), m_DicEntityTarget.end());
}

void DataTarget::ShowTargetIndicateUI()
{
    for (LiveTarget* target : m_DicEntityTarget.LiveTargets()) {
        const TargetInfo* info = target->GetTargetInfo();
        // A target without a row is shown as not human.
        target->ShowHitTips(info != nullptr && info->IsHumanTarget());
    }
}

void DataTarget::HideTargetIndicateUI()
{
    for (LiveTarget* target : m_DicEntityTarget.LiveTargets()) target->HideHitTips();
}

void DataTarget::HideTargetOutline()
{
    for (LiveTarget* target : m_DicEntityTarget.LiveTargets()) target->SetAimHighlight(false);
}

// Takes the marks off the targets of the last snapshot that are still live, then takes a new
// snapshot. The order matters: with the new one taken first, the loop would go over the present
// targets instead of those recorded for the area.
void DataTarget::ClearTargetTag()
{
    for (const auto& [id, target] : m_AreaEntityTargetList) {
        if (!m_DicEntityTarget.Holds(id, target)) continue;
        LiveTarget* live = m_DicEntityTarget.FindLive(id);
        live->HideHitTips();
        live->SetScopeOpen(false);
    }
    ResetAllHostageHelp();
    if (const DataLevel* level = GetDataManager<DataLevel>()) {
        // The tower marks need both a session and the callback; outside a level there are none to
        // hide.
        if (LevelSession* session = level->CurrentLevel(); session != nullptr && m_TowerMarksHide)
            m_TowerMarksHide(*session);
    }
    SetAreaEntityTargetList();
}

// Draws without putting back: each value of the full table comes up once before any entry is used
// again, and an empty pool is refilled first. With a table of three, the fourth draw starts a new
// round. The index must stay below the pool's size, so this relies on Range leaving out its upper
// bound.
float DataTarget::Draw(std::vector<int>& pool, const int* full, std::size_t fullCount, eng::Random& random)
{
    if (pool.empty()) pool.assign(full, full + fullCount);
    const int at = random.Range(0, static_cast<int>(pool.size()));
    const int value = pool[static_cast<std::size_t>(at)];
    pool.erase(pool.begin() + at);
    return static_cast<float>(value);
}

float DataTarget::GetTargetStandTime()
{
    return Draw(m_CurStandlList, std::begin(STAND_TIMES), std::size(STAND_TIMES), GetRandom());
}

float DataTarget::GetTargetPatrolTime()
{
    return Draw(m_CurPatrolList, std::begin(PATROL_TIMES), std::size(PATROL_TIMES), GetRandom());
}

void DataTarget::ResetStateTime()
{
    m_CurStandlList.assign(std::begin(STAND_TIMES), std::end(STAND_TIMES));
    m_CurPatrolList.assign(std::begin(PATROL_TIMES), std::end(PATROL_TIMES));
    IsHasWalkInArea = false;
}

void DataTarget::StartHostageHelp()
{
    // A restart cancels the call still pending, so two rounds of calls never run side by side.
    if (m_HostageTimer) m_HostageTimer->Cancel();
    m_HostageTimer.reset();
    m_HostageTargetList.clear();
    const std::vector<LiveTarget*>& live = m_DicEntityTarget.LiveTargets();
    for (std::size_t i = 0; i < live.size(); ++i) {
        // Entries and LiveTargets are read by the same index, which holds only while both lists
        // keep the same order and length.
        if (live[i]->IsHostage()) m_HostageTargetList.push_back(m_DicEntityTarget.Entries()[i]);
    }
    if (m_HostageTargetList.empty()) return;
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) {
        GameLog::LogError("DataTarget: no timers; the hostages will not call for help");
        return;
    }
    m_HostageTimer = timers->AddTimer(FIRST_HELP_DELAY, [this] { OnHelpTimer(); });
}

// One call for help: picks a random hostage among those still live, shows its bubble and sets the
// timer for the next call. The same hostage may be picked twice running. The first call comes
// after FIRST_HELP_DELAY, the later ones HELP_INTERVAL apart.
void DataTarget::OnHelpTimer()
{
    // This timer has fired, so its handle goes; if no new one is set below, IsHostageHelpRunning
    // answers false.
    m_HostageTimer.reset();
    // Hostages hidden since the list was made are no longer asked; with none left the calls end.
    std::erase_if(m_HostageTargetList,
                  [this](const auto& entry) { return !m_DicEntityTarget.Holds(entry.first, entry.second); });
    if (m_HostageTargetList.empty()) {
        m_CurHelpHostage = nullptr;
        return;
    }
    const int at = GetRandom().Range(0, static_cast<int>(m_HostageTargetList.size()));
    const auto& [id, hostage] = m_HostageTargetList[static_cast<std::size_t>(at)];
    m_DicEntityTarget.FindLive(id)->ShowHelpBubble();
    m_CurHelpHostage = hostage;
    if (TimerComponent* timers = GameManager::Timer())
        m_HostageTimer = timers->AddTimer(HELP_INTERVAL, [this] { OnHelpTimer(); });
}

bool DataTarget::IsHostageHelpRunning() const { return m_HostageTimer && !m_HostageTimer->IsFinished(); }

// Only the bubbles go. The timer is left alone, so the next call can show one again;
// CancelLevelTimers is what ends the calls.
void DataTarget::ResetAllHostageHelp()
{
    for (const auto& [id, hostage] : m_HostageTargetList) {
        if (m_DicEntityTarget.Holds(id, hostage)) m_DicEntityTarget.FindLive(id)->HideHelpBubble();
    }
}

void DataTarget::BlastDamageApply(const LiveTarget& blaster, float range, float damage)
{
    if (m_DicEntityTarget.empty()) return;
    const int blasterId = blaster.EntityId();
    // Taken once before the loop, so every target is measured and hit from the same point,
    // whatever the damage sets off.
    const eng::Vec3 from = blaster.Position();
    // A copy: a target felled here may set off a blast of its own that reaches into the registry.
    const std::vector<TargetRegistry::Entry> targets = m_DicEntityTarget.Entries();
    const std::vector<LiveTarget*> live = m_DicEntityTarget.LiveTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        LiveTarget* target = live[i];
        target->AddKillKind(KillKind::Bomb);
        // The blaster is left out by id, so its own blast does not damage it.
        if (targets[i].first == blasterId) continue;
        if (!InRange(from, target->Position(), range)) continue;
        target->TakeDamageFrom(damage, from);
    }
}

std::vector<TargetRegistry::Entry> DataTarget::CollectChainTargets(const LiveTarget& blaster, float range) const
{
    std::vector<TargetRegistry::Entry> chain;
    const int blasterId = blaster.EntityId();
    const eng::Vec3 from = blaster.Position();
    const std::vector<TargetRegistry::Entry>& targets = m_DicEntityTarget.Entries();
    const std::vector<LiveTarget*>& live = m_DicEntityTarget.LiveTargets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        live[i]->AddKillKind(KillKind::Bomb);
        if (targets[i].first == blasterId || !InRange(from, live[i]->Position(), range)) continue;
        chain.push_back(targets[i]);
    }
    return chain;
}

// The targets are chosen now, by where they stand at the blast, and hit one after another later.
// One that walks out of range before its turn is still hit.
void DataTarget::InterlinkBomb(const LiveTarget& blaster, float range, float damage)
{
    if (m_DicEntityTarget.empty()) return;
    auto chain = std::make_shared<std::vector<TargetRegistry::Entry>>(CollectChainTargets(blaster, range));
    ChainStep(std::move(chain), 0, blaster.Position(), damage);
}

// Sets a timer for one target, whose callback deals the damage and sets up the next step. Three
// targets are hit after one, two and three times CHAIN_STEP, each from the point of the first
// blast. The list is shared by the callbacks, so it lives as long as the last step that needs it.
void DataTarget::ChainStep(std::shared_ptr<std::vector<TargetRegistry::Entry>> chain, std::size_t index, eng::Vec3 from,
                           float damage)
{
    // Each step adds a handle, so the finished ones are dropped here to keep the list from growing
    // through a level.
    std::erase_if(m_ChainTimers, [](const auto& timer) { return timer->IsFinished(); });
    if (index >= chain->size()) return;
    TimerComponent* timers = GameManager::Timer();
    if (timers == nullptr) {
        GameLog::LogError("DataTarget: no timers; the explosion chain stops");
        return;
    }
    m_ChainTimers.push_back(timers->AddTimer(
        CHAIN_STEP,
        [this, chain, index, from, damage] {
            const auto& [id, target] = (*chain)[index];
            // A target hidden since the blast may already serve another show.
            if (m_DicEntityTarget.Holds(id, target)) m_DicEntityTarget.FindLive(id)->TakeDamageFrom(damage, from);
            // Runs even when the target was skipped: a hidden one costs its step of time but does
            // not break the chain.
            ChainStep(chain, index + 1, from, damage);
        },
        nullptr, false, true));
}

void DataTarget::TowerKill(const eng::Transform* /*tower*/, float /*range*/, float damage)
{
    // A copy, because the damage below can fell targets and change the registry during the loop.
    const std::vector<LiveTarget*> targets = m_DicEntityTarget.LiveTargets();
    for (LiveTarget* target : targets) {
        const TargetInfo* info = target->GetTargetInfo();
        // Hostages are spared by their entity id; a target without a row is hit like the others.
        if (info != nullptr && info->EnityId() == HOSTAGE_ENTITY_ID) continue;
        target->RagdollNow();
        // The kill kind is added before the damage, so a target felled by it already carries the
        // kind.
        target->AddKillKind(KillKind::InterActiveKill);
        target->TakeBlastDamage(damage);
    }
}

void DataTarget::InterActiveKill(LiveTarget& target, float damage)
{
    target.AddKillKind(KillKind::InterActiveKill);
    target.TakeBlastDamage(damage);
}

// Ends the help calls and every explosion chain still under way; chain targets not yet reached
// take no damage. Handles are cancelled before they are dropped, as nothing could stop the
// callbacks afterwards.
void DataTarget::CancelLevelTimers()
{
    if (m_HostageTimer) m_HostageTimer->Cancel();
    m_HostageTimer.reset();
    m_HostageTargetList.clear();
    m_CurHelpHostage = nullptr;
    for (const auto& timer : m_ChainTimers) timer->Cancel();
    m_ChainTimers.clear();
}

}  // namespace game
