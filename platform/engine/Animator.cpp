/*
 * Plays an AnimatorController's states on the object tree below its owner. AnimationWorld calls
 * Step, and Update then advances the playing states, checks transitions, writes the blended pose,
 * runs the IK pass and fires the collected events, in that order. m_Current is the state being
 * played and m_Next the one being faded to; a negative state index means none. Parameters of all
 * types live as floats in m_Values, in the controller's parameter order. Bind resolves node paths
 * to bone indices once, and sampling relies on those tables.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Warnings.h"

namespace eng {

namespace {

// The shortest rotation that turns one direction onto the other; both must be non-zero. The
// quaternion (1 + dot, cross) points at half the angle once normalised: for X to Y it is (1, 0, 0,
// 1), a quarter turn about Z.
Quat FromTo(const Vec3& from, const Vec3& to)
{
    const Vec3 a = glm::normalize(from), b = glm::normalize(to);
    const float d = glm::dot(a, b);
    if (d > 0.999999f) return Quat(1, 0, 0, 0);
    // Opposite directions have a cross product near zero, so the half turn takes a perpendicular
    // axis from X, or from Y when the direction itself runs along X.
    if (d < -0.999999f) {
        Vec3 axis = glm::cross(Vec3(1, 0, 0), a);
        if (glm::length(axis) < 1e-4f) axis = glm::cross(Vec3(0, 1, 0), a);
        return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
    }
    const Vec3 c = glm::cross(a, b);
    return glm::normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

Quat ToQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }

// Seconds into one pass of a clip for a state time.
double ClipTime(double stateTime, float length, bool loop)
{
    if (length <= 0.0f) return 0.0;
    if (!loop) return std::clamp(stateTime, 0.0, double(length));
    // fmod keeps the sign of the time, so backward play needs the correction: for a length of 1,
    // 2.5 gives 0.5 and -0.25 gives 0.75.
    double t = std::fmod(stateTime, double(length));
    if (t < 0) t += length;
    return t;
}

}  // namespace

Animator::Animator(GameObject& owner, std::shared_ptr<const AnimatorController> controller) : Behaviour(owner)
{
    // Registration holds a plain pointer, which the destructor takes out again.
    owner.engine().Animation().Add(*this);
    SetController(std::move(controller));
}

Animator::~Animator() { gameObject().engine().Animation().Remove(*this); }

// Starts over: parameters return to their defaults and a running fade is dropped. Bind reads the
// transforms as they stand at this moment as the rest pose, so a controller set in the middle of
// an animation takes the animated pose as its rest.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller)
{
    m_Controller = std::move(controller);
    m_Values.clear();
    m_Current = {};
    m_Next = {};
    m_FadeFromPose = false;
    if (!m_Controller) return;
    for (const AnimatorParameter& p : m_Controller->Parameters) m_Values.push_back(p.Default);
    Bind();
    m_Current.state = m_Controller->DefaultState;
}

void Animator::Bind()
{
    m_Bones.clear();
    m_ClipBones.clear();
    m_Arm.clear();
    // Lives for one Bind, so that channels naming the same path share one bone. A path that isn't
    // found is remembered as -1 and not searched again; its channels are skipped when sampling.
    std::map<std::string, int, std::less<>> byPath;
    const auto bind = [&](const std::string& path) -> int {
        if (auto it = byPath.find(path); it != byPath.end()) return it->second;
        Transform* t = transform().Find(path);
        int index = -1;
        if (t) {
            index = int(m_Bones.size());
            m_Bones.push_back({&t->gameObject(), t->LocalPosition(), t->LocalRotation(), t->LocalScale()});
        }
        byPath.emplace(path, index);
        return index;
    };
    for (const AnimatorState& s : m_Controller->States) {
        std::vector<const AnimationClip*> clips;
        if (s.Clip) clips.push_back(s.Clip.get());
        for (const BlendClip& b : s.Blend) clips.push_back(b.Clip.get());
        for (const AnimationClip* c : clips) {
            if (m_ClipBones.contains(c)) continue;
            // Parallel to the clip's Channels: entry k is the bone that channel k drives. A clip
            // used by several states is bound once.
            std::vector<int>& out = m_ClipBones[c];
            for (const ClipChannel& ch : c->Channels) out.push_back(bind(ch.NodePath));
        }
    }
    // Goes through the same path map as the channels, so a channel that moves the root node
    // carries the same index, which RootOffset and Sample compare against.
    m_RootBone = m_Controller->RootMotionNode.empty() ? -1 : bind(m_Controller->RootMotionNode);
    for (const std::string& path : m_Controller->LeftArm) {
        Transform* t = transform().Find(path);
        // A missing node still takes its place, since SolveIK reads the entries by position: upper
        // arm, forearm, hand.
        m_Arm.emplace_back(t ? &t->gameObject() : nullptr);
    }
}

// Gives -1 when there is no controller, no such name or another type; setters then do nothing and
// getters return zero or false. The warning comes once per name, so a call repeated every frame
// doesn't flood the log.
int Animator::Param(std::string_view name, ParameterType type) const
{
    const int i = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (i >= 0 && m_Controller->Parameters[std::size_t(i)].Type == type) return i;
    if (!m_Warned.contains(name)) {
        m_Warned.emplace(name);
        Warn("animator on " + gameObject().Name() + ": no parameter \"" + std::string(name) + "\" of that type");
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int i = Param(name, ParameterType::Float); i >= 0) m_Values[std::size_t(i)] = value;
}
void Animator::SetInteger(std::string_view name, int value)
{
    if (const int i = Param(name, ParameterType::Int); i >= 0) m_Values[std::size_t(i)] = float(value);
}
void Animator::SetBool(std::string_view name, bool value)
{
    if (const int i = Param(name, ParameterType::Bool); i >= 0) m_Values[std::size_t(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name)
{
    if (const int i = Param(name, ParameterType::Trigger); i >= 0) m_Values[std::size_t(i)] = 1.0f;
}
void Animator::ClearTrigger(std::string_view name)
{
    if (const int i = Param(name, ParameterType::Trigger); i >= 0) m_Values[std::size_t(i)] = 0.0f;
}
float Animator::GetFloat(std::string_view name) const
{
    const int i = Param(name, ParameterType::Float);
    return i >= 0 ? m_Values[std::size_t(i)] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const
{
    const int i = Param(name, ParameterType::Int);
    return i >= 0 ? int(m_Values[std::size_t(i)]) : 0;
}
bool Animator::GetBool(std::string_view name) const
{
    const int i = Param(name, ParameterType::Bool);
    return i >= 0 && m_Values[std::size_t(i)] != 0.0f;
}

// A blend's length is the weighted mean of its clips, so it moves with the parameters: 1 s at
// weight 0.25 and 2 s at 0.75 give 1.75 s.
float Animator::StateLength(int state) const
{
    if (!m_Controller || state < 0) return 0.0f;
    const AnimatorState& s = m_Controller->States[std::size_t(state)];
    if (s.Clip) return s.Clip->Length;
    std::vector<Weighted> w;
    StateClips(state, w);
    float length = 0.0f;
    for (const Weighted& e : w) length += e.weight * e.clip->Length;
    return length;
}

float Animator::StateSpeed(int state) const
{
    const AnimatorState& s = m_Controller->States[std::size_t(state)];
    const float p = s.SpeedParameter >= 0 ? m_Values[std::size_t(s.SpeedParameter)] : 1.0f;
    return s.Speed * p;
}

// Fills out with the clips that make up the state now and their weights, which add up to 1. The
// result depends on the current parameter values, so it is worked out anew for each use.
void Animator::StateClips(int state, std::vector<Weighted>& out) const
{
    out.clear();
    const AnimatorState& s = m_Controller->States[std::size_t(state)];
    if (s.Clip) {
        out.push_back({s.Clip.get(), 1.0f});
        return;
    }
    const std::size_t n = s.Blend.size();
    if (n == 1) {
        out.push_back({s.Blend[0].Clip.get(), 1.0f});
        return;
    }
    const float x = m_Values[std::size_t(s.BlendX)];
    if (s.BlendY < 0) {
        // Between the two neighbouring thresholds; clamped at the ends.
        std::vector<std::size_t> order(n);
        // Sorted through indices because the controller is shared and const, and its blend clips
        // may be listed in any order.
        for (std::size_t i = 0; i < n; ++i) order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](std::size_t a, std::size_t b) { return s.Blend[a].At.x < s.Blend[b].At.x; });
        if (x <= s.Blend[order.front()].At.x) {
            out.push_back({s.Blend[order.front()].Clip.get(), 1.0f});
            return;
        }
        for (std::size_t k = 0; k + 1 < n; ++k) {
            const BlendClip &lo = s.Blend[order[k]], &hi = s.Blend[order[k + 1]];
            if (x <= hi.At.x) {
                const float span = hi.At.x - lo.At.x;
                // With thresholds 0, 2 and 6 and a value of 3, the pair is 2 and 6 and t is 0.25,
                // so the weights are 0.75 and 0.25. A clip of zero weight is left out.
                const float t = span > 0.0f ? (x - lo.At.x) / span : 1.0f;
                if (1.0f - t > 0.0f) out.push_back({lo.Clip.get(), 1.0f - t});
                if (t > 0.0f) out.push_back({hi.Clip.get(), t});
                return;
            }
        }
        out.push_back({s.Blend[order.back()].Clip.get(), 1.0f});
        return;
    }
    // Over two floats: by inverse square distance, a clip at the point itself taking all.
    const Vec2 p(x, m_Values[std::size_t(s.BlendY)]);
    float total = 0.0f;
    for (const BlendClip& b : s.Blend) {
        const Vec2 d = b.At - p;
        const float dist2 = glm::dot(d, d);
        // Also keeps the division below away from zero. The assign drops the clips already
        // gathered.
        if (dist2 < 1e-10f) {
            out.assign(1, {b.Clip.get(), 1.0f});
            return;
        }
        out.push_back({b.Clip.get(), 1.0f / dist2});
        total += 1.0f / dist2;
    }
    // Squared distances of 1 and 4 give 1 and 0.25, and after division by 1.25 the weights 0.8 and
    // 0.2.
    for (Weighted& w : out) w.weight /= total;
}

// The ground-plane travel from the state's start to a time, with all finished passes counted.
// Being cumulative, the difference of two calls has no jump where a loop wraps.
Vec3 Animator::RootOffset(int state, double time) const
{
    if (m_RootBone < 0 || state < 0) return Vec3(0.0f);
    const AnimatorState& s = m_Controller->States[std::size_t(state)];
    std::vector<Weighted> w;
    StateClips(state, w);
    const float length = StateLength(state);
    const double normalised = length > 0.0f ? time / length : 0.0;
    Vec3 offset(0.0f);
    for (const Weighted& e : w) {
        const auto& bones = m_ClipBones.at(e.clip);
        for (std::size_t c = 0; c < e.clip->Channels.size(); ++c) {
            const ClipChannel& ch = e.clip->Channels[c];
            if (bones[c] != m_RootBone || ch.Target != ChannelTarget::Translation || ch.Times.empty()) continue;
            // The clips of a blend run at the same fraction of their own lengths, as they do in
            // Sample.
            const double t = normalised * e.clip->Length;
            const Vec3 start(ch.Sample(0.0f));
            Vec3 at(ch.Sample(float(ClipTime(t, e.clip->Length, s.Loop))));
            if (s.Loop && e.clip->Length > 0.0f) {
                const double passes = std::floor(t / e.clip->Length);
                // For a 1 s clip that walks evenly from z 0 to 2, time 2.5 gives two whole passes,
                // 4, plus 1 within the third, so 5. Going backward, floor makes the pass count
                // negative and the sum still holds.
                at += float(passes) * (Vec3(ch.Sample(e.clip->Length)) - start);
            }
            offset += e.weight * (at - start);
        }
    }
    return Vec3(offset.x, 0.0f, offset.z);
}

// Moves one playing state by dt, which already includes the animator's speed, and leaves its root
// travel in rootDelta and the events it crossed in m_PendingEvents. The time isn't wrapped or
// clamped here; ClipTime does that when sampling.
void Animator::Advance(Playing& p, float dt)
{
    if (p.state < 0) return;
    const AnimatorState& s = m_Controller->States[std::size_t(p.state)];
    p.previous = p.time;
    // Both offsets use the same parameter values, so a changed blend weight by itself adds no
    // travel.
    const Vec3 before = RootOffset(p.state, p.time);
    p.time += double(dt) * StateSpeed(p.state);
    p.rootDelta = RootOffset(p.state, p.time) - before;
    // Events: every crossing of an event's time in the passes this advance spans.
    const float first = s.Clip ? s.Clip->Length : (s.Blend.empty() ? 0.0f : s.Blend[0].Clip->Length);
    const float length = StateLength(p.state);
    // Sorting starts at this mark, so events of the current state stay ahead of those of the next
    // one, which is advanced after it.
    const std::size_t mark = m_PendingEvents.size();
    if (!s.Events.empty() && length > 0.0f && first > 0.0f) {
        const double lo = std::min(p.previous, p.time) / length, hi = std::max(p.previous, p.time) / length;
        for (const AnimatorEvent& e : s.Events) {
            const double at = double(e.Time) / first;  // normalised
            if (s.Loop) {
                // Counts the whole numbers k above from and up to to, one per pass. With an event
                // at 0.25 and progress from 0.9 to 2.3, from is 0.65 and to is 2.05, so k is 1 and
                // 2 and the event fires at 1.25 and 2.25. Leaving out the lower end keeps an event
                // on a frame boundary from firing twice in forward play.
                const double from = lo - at, to = hi - at;
                double k = std::floor(from) + 1.0;
                // A state that has just been entered includes its starting point too, or an event
                // at time 0 would be missed.
                if (p.fresh && from == std::floor(from)) k = from;
                for (; k <= std::floor(to); k += 1.0)
                    if (k >= 0.0) m_PendingEvents.emplace_back((k + at) * length, e.Name);
            } else if (at <= 1.0 && ((lo < at && at <= hi) || (p.fresh && lo == at))) {
                m_PendingEvents.emplace_back(at * length, e.Name);
            }
        }
    }
    // In the order the clip meets them.
    std::stable_sort(m_PendingEvents.begin() + std::ptrdiff_t(mark), m_PendingEvents.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    p.fresh = false;
}

// True when the exit time, if there is one, is reached and every condition holds; with neither, it
// is true at once. Triggers are only read here and are reset by CheckTransitions when the
// transition is taken.
bool Animator::Conditions(const AnimatorTransition& t, const Playing& from) const
{
    if (t.ExitTime) {
        const float length = StateLength(from.state);
        // A state without length counts as having gone from 0 to 1, so exit times up to 1 are
        // reached at once.
        const double prev = length > 0 ? from.previous / length : 0.0, now = length > 0 ? from.time / length : 1.0;
        const AnimatorState& s = m_Controller->States[std::size_t(from.state)];
        const double e = *t.ExitTime;
        const bool reached =
            s.Loop && e < 1.0 ? std::floor(prev - e) < std::floor(now - e) || (from.fresh && now >= e) : now >= e;
        if (!reached) return false;
    }
    for (const AnimatorCondition& c : t.Conditions) {
        const float v = m_Values[std::size_t(c.Parameter)];
        bool ok = false;
        switch (c.Mode) {
        case ConditionMode::Greater: ok = v > c.Value; break;
        case ConditionMode::Less: ok = v < c.Value; break;
        case ConditionMode::Equals: ok = v == c.Value; break;
        case ConditionMode::NotEqual: ok = v != c.Value; break;
        case ConditionMode::True:
        case ConditionMode::Trigger: ok = v != 0.0f; break;
        case ConditionMode::False: ok = v == 0.0f; break;
        }
        if (!ok) return false;
    }
    return true;
}

// The offset is a fraction of the target's length: 0.5 into a 2 s state starts at 1 s. Without a
// duration the switch is immediate and ends any fade; otherwise m_Current goes on playing beneath
// m_Next until Update finds the time elapsed.
void Animator::StartTransition(int to, float duration, float offset)
{
    Playing next;
    next.state = to;
    next.time = double(offset) * StateLength(to);
    next.previous = next.time;
    if (duration <= 0.0f) {
        m_Current = next;
        m_Next = {};
        m_FadeFromPose = false;
        return;
    }
    m_Next = next;
    m_TransitionDuration = duration;
    m_TransitionElapsed = 0.0f;
}

void Animator::CheckTransitions()
{
    // A running transition has to finish before another is considered; only Play, CrossFade and
    // SetController cut in.
    if (m_Next.state >= 0 || m_Current.state < 0) return;
    const auto& list = m_Controller->Transitions;
    // Transitions from any state come first, then those of the current state, each in list order.
    // The first that matches wins, and at most one starts per call.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : list) {
            if ((pass == 0) != (t.From < 0)) continue;
            if (pass == 1 && t.From != m_Current.state) continue;
            if (t.From < 0 && t.To == m_Current.state)
                continue;  // an any-state transition never restarts its own target
            if (!Conditions(t, m_Current)) continue;
            // Only the triggers of the transition taken are used up; others stay set until a
            // transition takes them or ClearTrigger is called.
            for (const AnimatorCondition& c : t.Conditions)
                if (c.Mode == ConditionMode::Trigger) m_Values[std::size_t(c.Parameter)] = 0.0f;
            StartTransition(t.To, t.Duration, t.Offset);
            return;
        }
}

void Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    const int s = m_Controller && layer == 0 ? m_Controller->FindState(state) : -1;
    if (s < 0) {
        Warn("animator on " + gameObject().Name() + ": no state \"" + std::string(state) + "\" to play");
        return;
    }
    StartTransition(s, 0.0f, normalizedTime);
    // Makes the next Update show exactly the requested time instead of moving past it first.
    m_SkipAdvance = true;
}

void Animator::CrossFade(std::string_view state, float seconds, int layer, float offset)
{
    const int s = m_Controller && layer == 0 ? m_Controller->FindState(state) : -1;
    if (s < 0) {
        Warn("animator on " + gameObject().Name() + ": no state \"" + std::string(state) + "\" to cross-fade to");
        return;
    }
    if (seconds <= 0.0f) {
        StartTransition(s, 0.0f, offset);
        m_SkipAdvance = true;
        return;
    }
    // m_FadeFrom must stay parallel to m_Bones, so a node that is gone adds its rest pose instead
    // of being left out; ApplyPose uses the snapshot only when the sizes agree.
    if (m_Next.state >= 0) {
        // Interrupting a transition: fade from the pose as it stands.
        m_FadeFrom.clear();
        for (const Bound& b : m_Bones)
            if (GameObject* go = b.node.Get())
                m_FadeFrom.push_back(
                    {go->transform().LocalPosition(), go->transform().LocalRotation(), go->transform().LocalScale()});
            else
                m_FadeFrom.push_back({b.restPosition, b.restRotation, b.restScale});
        m_FadeFromPose = true;
    }
    StartTransition(s, seconds, offset);
}

bool Animator::InTransition(int layer) const { return layer == 0 && m_Next.state >= 0; }

// The time is reported in passes and not wrapped: 2.5 is halfway through the third pass of a loop.
// Without a controller or state, or on a layer other than 0, the result is empty.
AnimatorStateInfo Animator::CurrentState(int layer) const
{
    if (!m_Controller || layer != 0 || m_Current.state < 0) return {};
    const float length = StateLength(m_Current.state);
    return {m_Controller->States[std::size_t(m_Current.state)].Name, length > 0 ? float(m_Current.time / length) : 0.0f,
            length};
}

AnimatorStateInfo Animator::NextState(int layer) const
{
    if (!m_Controller || layer != 0 || m_Next.state < 0) return {};
    const float length = StateLength(m_Next.state);
    return {m_Controller->States[std::size_t(m_Next.state)].Name, length > 0 ? float(m_Next.time / length) : 0.0f,
            length};
}

std::optional<float> Animator::ClipLength(std::string_view clip) const
{
    const auto c = m_Controller ? m_Controller->FindClip(clip) : nullptr;
    if (!c) return std::nullopt;
    return c->Length;
}

// The goal argument isn't read: all four setters write to the left hand, in world space. SolveIK
// clears the weights, so they have to be set again for each update.
void Animator::SetIKPosition(IKGoal, const Vec3& world) { m_LeftHand.position = world; }
void Animator::SetIKRotation(IKGoal, const Quat& world) { m_LeftHand.rotation = world; }
void Animator::SetIKPositionWeight(IKGoal, float weight) { m_LeftHand.positionWeight = std::clamp(weight, 0.0f, 1.0f); }
void Animator::SetIKRotationWeight(IKGoal, float weight) { m_LeftHand.rotationWeight = std::clamp(weight, 0.0f, 1.0f); }

// Works out a state's local pose for every bone, with no effect on the scene. Each clip is laid
// over the rest pose in m_Scratch and added to out by weight, so bones a clip doesn't drive
// contribute their rest pose.
void Animator::Sample(const Playing& p, std::vector<Pose>& out)
{
    out.resize(m_Bones.size());
    for (std::size_t i = 0; i < m_Bones.size(); ++i) out[i] = {Vec3(0.0f), Quat(0, 0, 0, 0), Vec3(0.0f)};
    StateClips(p.state, m_Weights);
    const AnimatorState& s = m_Controller->States[std::size_t(p.state)];
    const float length = StateLength(p.state);
    // Progress is shared as a fraction, which keeps blended clips in step: at 0.5 a 1 s clip is
    // read at 0.5 s and a 2 s clip at 1 s.
    const double normalised = length > 0.0f ? p.time / length : 0.0;
    for (const Weighted& w : m_Weights) {
        m_Scratch.resize(m_Bones.size());
        for (std::size_t i = 0; i < m_Bones.size(); ++i)
            m_Scratch[i] = {m_Bones[i].restPosition, m_Bones[i].restRotation, m_Bones[i].restScale};
        const auto& bones = m_ClipBones.at(w.clip);
        const float t = float(ClipTime(normalised * w.clip->Length, w.clip->Length, s.Loop));
        for (std::size_t c = 0; c < w.clip->Channels.size(); ++c) {
            const int b = bones[c];
            if (b < 0) continue;
            const ClipChannel& ch = w.clip->Channels[c];
            const Vec4 v = ch.Sample(t);
            Pose& pose = m_Scratch[std::size_t(b)];
            switch (ch.Target) {
            case ChannelTarget::Translation:
                pose.position = Vec3(v);
                // Root motion takes the ground-plane travel out of the pose.
                if (b == m_RootBone && m_RootMotion) {
                    const Vec4 start = ch.Sample(0.0f);
                    // Held at the clip's start instead of zero, and height stays in the pose;
                    // RootOffset leaves height out to match.
                    pose.position.x = start.x;
                    pose.position.z = start.z;
                }
                break;
            case ChannelTarget::Rotation: pose.rotation = ToQuat(v); break;
            case ChannelTarget::Scale: pose.scale = Vec3(v); break;
            }
        }
        for (std::size_t i = 0; i < m_Bones.size(); ++i) {
            out[i].position += w.weight * m_Scratch[i].position;
            out[i].scale += w.weight * m_Scratch[i].scale;
            Quat q = m_Scratch[i].rotation;
            // Opposite signs of the same rotation would cancel out in the sum, so each quaternion
            // is first turned to the side of what is already there.
            if (glm::dot(out[i].rotation, q) < 0.0f) q = -q;
            out[i].rotation = out[i].rotation + q * w.weight;
        }
    }
    for (Pose& pose : out) {
        const float len = glm::length(pose.rotation);
        pose.rotation = len > 0.0f ? pose.rotation / len : Quat(1, 0, 0, 0);
    }
}

// Writes the blended pose to the nodes and then passes on the root travel. The dt is the frame's
// own, without the animator's speed, so the velocity handed out is travel per second of the chosen
// clock.
void Animator::ApplyPose(float dt)
{
    if (m_Current.state < 0 || m_Bones.empty()) return;
    Sample(m_Current, m_PoseA);
    // An interrupted transition fades from the frozen snapshot, which also stands still: its root
    // travel is taken as zero below.
    if (m_FadeFromPose && m_FadeFrom.size() == m_PoseA.size()) m_PoseA = m_FadeFrom;
    float w = 0.0f;
    if (m_Next.state >= 0) {
        Sample(m_Next, m_PoseB);
        w = m_TransitionDuration > 0.0f ? std::clamp(m_TransitionElapsed / m_TransitionDuration, 0.0f, 1.0f) : 1.0f;
    }
    for (std::size_t i = 0; i < m_Bones.size(); ++i) {
        GameObject* go = m_Bones[i].node.Get();
        if (!go) continue;
        Pose p = m_PoseA[i];
        if (w > 0.0f) {
            p.position = glm::mix(p.position, m_PoseB[i].position, w);
            p.scale = glm::mix(p.scale, m_PoseB[i].scale, w);
            p.rotation = glm::normalize(glm::slerp(p.rotation, m_PoseB[i].rotation, w));
        }
        go->transform().SetLocalPosition(p.position);
        go->transform().SetLocalRotation(p.rotation);
        go->transform().SetLocalScale(p.scale);
    }
    if (!m_RootMotion || m_RootBone < 0) return;
    GameObject* root = m_Bones[std::size_t(m_RootBone)].node.Get();
    if (!root) return;
    Vec3 local = m_FadeFromPose ? Vec3(0.0f) : m_Current.rootDelta;
    if (m_Next.state >= 0) local = glm::mix(local, m_Next.rootDelta, w);
    const Transform* parent = root->transform().Parent();
    // A w of 0 turns and scales the travel by the parent without adding the parent's position.
    const Vec3 world = parent ? Vec3(parent->LocalToWorld() * Vec4(local, 0.0f)) : local;
    RootMotion motion{world, Quat(1, 0, 0, 0), dt > 0.0f ? world / dt : Vec3(0.0f)};
    const auto& components = gameObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        auto* h = dynamic_cast<RootMotionHandler*>(components[i].get());
        if (h && b && b->IsActiveAndEnabled()) {
            // The first active handler takes over the motion and the animator doesn't move its
            // object; with no handler, the line at the end moves it.
            h->OnRootMotion(*this, motion);
            return;
        }
    }
    transform().SetPosition(transform().Position() + world);
}

// Bends the upper arm and forearm so that the hand reaches its goal, then turns the hand. Must run
// after ApplyPose, since it starts from the posed positions and would otherwise be overwritten.
void Animator::SolveIK()
{
    Goal& g = m_LeftHand;
    if (m_Arm.size() == 3 && (g.positionWeight > 0.0f || g.rotationWeight > 0.0f)) {
        GameObject *upper = m_Arm[0].Get(), *fore = m_Arm[1].Get(), *hand = m_Arm[2].Get();
        if (upper && fore && hand) {
            Transform &u = upper->transform(), &f = fore->transform(), &h = hand->transform();
            if (g.positionWeight > 0.0f) {
                const Vec3 a = u.Position(), b = f.Position(), c = h.Position();
                const Vec3 target = glm::mix(c, g.position, g.positionWeight);
                const float l1 = glm::length(b - a), l2 = glm::length(c - b);
                Vec3 toTarget = target - a;
                const float reach = glm::length(toTarget);
                if (l1 > 1e-6f && l2 > 1e-6f && reach > 1e-6f) {
                    // Keeps the three lengths a real triangle: with two bones of length 1 and a
                    // target 3 away, d becomes just under 2 and the arm points at the target
                    // almost straight.
                    const float d = std::clamp(reach, std::abs(l1 - l2) + 1e-5f, l1 + l2 - 1e-5f);
                    const Vec3 dir = toTarget / reach;
                    // The elbow stays on the side it bends to now.
                    Vec3 side = (b - a) - glm::dot(b - a, dir) * dir;
                    // A straight arm has no bend side, so one is made up, with X stepping in when
                    // the arm points along Y.
                    if (glm::length(side) < 1e-6f) side = glm::cross(dir, Vec3(0, 1, 0));
                    if (glm::length(side) < 1e-6f) side = glm::cross(dir, Vec3(1, 0, 0));
                    side = glm::normalize(side);
                    // Law of cosines for the angle at the shoulder: two bones of length 1 and a
                    // distance of 1 give 0.5, which is 60 degrees. The clamp keeps rounding from
                    // making the square root's argument negative.
                    const float cosA = std::clamp((l1 * l1 + d * d - l2 * l2) / (2 * l1 * d), -1.0f, 1.0f);
                    const Vec3 elbow = a + l1 * (cosA * dir + std::sqrt(1 - cosA * cosA) * side);
                    u.SetRotation(glm::normalize(FromTo(b - a, elbow - a) * u.Rotation()));
                    // Read again because turning the upper arm has moved the joints below it.
                    const Vec3 e = f.Position(), c2 = h.Position();
                    f.SetRotation(glm::normalize(FromTo(c2 - e, target - e) * f.Rotation()));
                }
            }
            // Done last, as turning the arm bones would carry the hand's rotation along.
            if (g.rotationWeight > 0.0f)
                h.SetRotation(glm::normalize(glm::slerp(h.Rotation(), g.rotation, g.rotationWeight)));
        }
    }
    g.positionWeight = g.rotationWeight = 0.0f;
}

void Animator::Fire(const std::string& name)
{
    const auto& components = gameObject().Components();
    // By index, because a handler may add components and so invalidate an iterator.
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        auto* h = dynamic_cast<AnimationEventHandler*>(components[i].get());
        if (h && b && b->IsActiveAndEnabled()) h->OnAnimationEvent(name);
    }
}

void Animator::Step(const Time& time)
{
    Update(m_UpdateMode == AnimatorUpdateMode::UnscaledTime ? time.UnscaledDeltaTime : time.DeltaTime);
}

// Does nothing while disabled or without a state, so time stands still for the animator until it
// is active again.
void Animator::Update(float dt)
{
    if (!m_Controller || m_Current.state < 0 || !IsActiveAndEnabled()) return;
    const float step = dt * m_Speed;
    m_PendingEvents.clear();
    // The frame after a cut shows the new state's start: no time passes, no root travel is left
    // over and no transition is checked.
    if (m_SkipAdvance) {
        m_SkipAdvance = false;
        m_Current.rootDelta = Vec3(0.0f);
        m_Next.rootDelta = Vec3(0.0f);
    } else {
        Advance(m_Current, step);
        if (m_Next.state >= 0) {
            Advance(m_Next, step);
            // Uses the scaled step, so a speed of 0 freezes the fade along with the states.
            m_TransitionElapsed += step;
            if (m_TransitionElapsed >= m_TransitionDuration) {
                // The next state has already been advanced this frame, so it takes over with its
                // time and root travel intact.
                m_Current = m_Next;
                m_Next = {};
                m_FadeFromPose = false;
            }
        }
        CheckTransitions();
    }
    ApplyPose(dt);
    const auto& components = gameObject().Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        auto* h = dynamic_cast<IKPassHandler*>(components[i].get());
        // Handlers set their goals here, after the pose is written and just before SolveIK uses
        // them up.
        if (h && b && b->IsActiveAndEnabled()) h->OnIKPass(*this, 0);
    }
    SolveIK();
    // Events fire last, once the pose is final. The list is moved to a local first, so a handler
    // that calls back into this animator can't change it during the loop.
    auto events = std::move(m_PendingEvents);
    m_PendingEvents.clear();
    for (const auto& [at, name] : events) Fire(name);
}

}  // namespace eng
