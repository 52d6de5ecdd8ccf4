/*
 * Steps the routines of one node from its UI update. Run takes a routine's first step at once and
 * keeps the routine only if it goes on; OnUpdate then steps it in later frames until Step answers
 * false. Entries are shared and carry a stopped flag, so a step may start or stop routines, its
 * own included, while the runner is busy with them.
 */
#include "game/frame/ui/UIRoutineRunner.h"

#include <algorithm>
#include <utility>

#include "game/core/GameLog.h"
#include "game/frame/ui/UIRoutine.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Node.h"

namespace game {

namespace {

// Without an engine there is no frame count; every UI update then counts as a later frame.
bool StartedThisFrame(long startFrame)
{
    return eng::Engine::Current() != nullptr && eng::GetTime().FrameCount == startFrame;
}

}  // namespace

UIRoutineRunner::RoutineId UIRoutineRunner::Start(ui::Node& node, std::unique_ptr<UIRoutine> routine)
{
    if (!routine) return 0;
    if (!node.ActiveInHierarchy()) {
        GameLog::LogWarning("a routine cannot start on the hidden node '{}'", node.Path());
        return 0;
    }
    return node.GetOrAddComponent<UIRoutineRunner>().Run(std::move(routine));
}

void UIRoutineRunner::StopAll(ui::Node& node)
{
    if (auto* runner = node.GetComponent<UIRoutineRunner>()) runner->StopAll();
}

UIRoutineRunner::RoutineId UIRoutineRunner::Run(std::unique_ptr<UIRoutine> routine)
{
    if (!routine || !IsActiveAndEnabled()) return 0;
    // Ids count up from 1, which leaves 0 free to mean that nothing is running.
    auto entry = std::make_shared<Entry>(Entry{m_NextId++, std::move(routine), eng::GetTime().FrameCount});
    // Listed before its first step, so that StopAll called from within that step reaches it too.
    m_Entries.push_back(entry);
    // The entry stays alive through its first step even if that step stops every routine here.
    if (!entry->routine->Step() || entry->stopped) {
        entry->stopped = true;
        std::erase(m_Entries, entry);
        return 0;
    }
    return entry->id;
}

bool UIRoutineRunner::Stop(RoutineId id)
{
    for (const auto& entry : m_Entries) {
        if (entry->id == id && !entry->stopped) {
            entry->stopped = true;
            std::erase(m_Entries, entry);
            return true;
        }
    }
    return false;
}

void UIRoutineRunner::StopAll()
{
    for (const auto& entry : m_Entries) entry->stopped = true;
    m_Entries.clear();
}

bool UIRoutineRunner::IsRunning(RoutineId id) const
{
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [id](const auto& entry) { return entry->id == id && !entry->stopped; });
}

int UIRoutineRunner::RunningCount() const { return static_cast<int>(m_Entries.size()); }

void UIRoutineRunner::OnUpdate(float dt, float unscaledDt)
{
    (void)dt;
    (void)unscaledDt;
    // A step may change m_Entries, so the loop walks a copy, whose shared pointers also keep a
    // stopped routine alive until its step returns.
    const auto snapshot = m_Entries;
    for (const auto& entry : snapshot) {
        // The copy still holds entries stopped earlier in this pass. A routine started in frame 10
        // has had that frame's step and goes on in frame 11.
        if (entry->stopped || StartedThisFrame(entry->startFrame)) continue;
        if (!entry->routine->Step() && !entry->stopped) {
            entry->stopped = true;
            std::erase(m_Entries, entry);
        }
    }
}

void UIRoutineRunner::OnDisable() { StopAll(); }

}  // namespace game
