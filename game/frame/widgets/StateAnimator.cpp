/*
 * Plays named key sequences on a node: Play selects a state and a time, Update moves the time on,
 * and Apply blends the keys around it and writes the result to the node. m_Current points into
 * m_States, so the states must keep their addresses for as long as they are played.
 */
#include "game/frame/widgets/StateAnimator.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameLog.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Node.h"

namespace game {

void StateAnimator::AddState(State state)
{
    // Apply searches the keys by time and relies on this order. Keys with equal times stay in the
    // order given, which makes a jump: the pose runs up to the first and goes on from the last.
    std::stable_sort(state.keys.begin(), state.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    // Apply writes alpha only through a canvas group, so a state that drives alpha makes sure
    // there is one.
    if ((state.channels & Alpha) != 0 && GetNode().GetComponent<ui::CanvasGroup>() == nullptr)
        GetNode().AddComponent<ui::CanvasGroup>().SetBlocksRaycasts(true);
    // A state of the same name is overwritten in place, so pointers to it stay valid; if it is
    // playing, it goes on from the same m_Time with the new keys.
    for (auto& existing : m_States) {
        if (existing->name == state.name) {
            const bool current = m_Current == existing.get();
            *existing = std::move(state);
            if (current) m_Current = existing.get();
            return;
        }
    }
    // Each state has its own allocation, so growing the vector does not move the one m_Current
    // points to.
    m_States.push_back(std::make_unique<State>(std::move(state)));
}

const StateAnimator::State* StateAnimator::FindState(std::string_view name) const
{
    for (const auto& state : m_States) {
        if (state->name == name) return state.get();
    }
    return nullptr;
}

float StateAnimator::NormalizedTime() const
{
    // A state without length counts as finished (1); no state at all counts as not begun (0).
    if (m_Current == nullptr || m_Current->length <= 0.0f) return m_Current != nullptr ? 1.0f : 0.0f;
    return m_Time / m_Current->length;
}

std::vector<std::string> StateAnimator::ClipNames() const
{
    std::vector<std::string> names;
    for (const auto& state : m_States) names.push_back(state->name);
    return names;
}

void StateAnimator::Play(std::string_view state, int /*layer*/, float normalizedTime)
{
    const State* found = FindState(state);
    if (found == nullptr) {
        GameLog::LogError("animator on '{}' has no state '{}'", GetNode().Name(), state);
        return;
    }
    m_Current = found;
    // Only the time is set here: 0.5 in a state of 2 seconds starts at 1 second.
    m_Time = std::clamp(normalizedTime, 0.0f, 1.0f) * found->length;
}

void StateAnimator::Update(float seconds)
{
    if (m_Current == nullptr) return;
    m_Time += seconds * m_Speed;
    const float length = m_Current->length;
    if (length <= 0.0f) {
        m_Time = 0.0f;
    } else if (m_Current->loop) {
        // fmod keeps the sign, so a negative speed needs the extra length: in a loop of 2 seconds,
        // -0.2 becomes 1.8.
        m_Time = std::fmod(m_Time, length);
        if (m_Time < 0.0f) m_Time += length;
    } else {
        m_Time = std::clamp(m_Time, 0.0f, length);
    }
    Apply();
}

void StateAnimator::OnUpdate(float /*dt*/, float unscaledDt) { Update(unscaledDt); }

void StateAnimator::Apply() const
{
    const State& state = *m_Current;
    if (state.keys.empty()) return;
    // The key pair around the time; before the first key or after the last, that key alone.
    const auto next =
        std::find_if(state.keys.begin(), state.keys.end(), [this](const Key& k) { return k.time > m_Time; });
    Key pose;
    if (next == state.keys.begin()) {
        pose = state.keys.front();
    } else if (next == state.keys.end()) {
        pose = state.keys.back();
    } else {
        const Key& a = *(next - 1);
        const Key& b = *next;
        const float span = b.time - a.time;
        // The curve belongs to the later key. Between keys at 0 and 0.4 seconds, a time of 0.1
        // gives 0.25 before easing.
        const float t = tween::Evaluate(b.ease, span > 0.0f ? (m_Time - a.time) / span : 1.0f);
        pose.scale = glm::mix(a.scale, b.scale, t);
        pose.alpha = a.alpha + (b.alpha - a.alpha) * t;
        pose.position = glm::mix(a.position, b.position, t);
    }
    ui::Node& node = GetNode();
    // Channels the state does not drive are left untouched, so other code can own them.
    if ((state.channels & Scale) != 0) node.Transform().SetLocalScale(pose.scale);
    if ((state.channels & Position) != 0) node.Transform().SetAnchoredPosition(pose.position);
    if ((state.channels & Alpha) != 0) {
        if (auto* group = node.GetComponent<ui::CanvasGroup>()) group->SetAlpha(pose.alpha);
    }
}

}  // namespace game
