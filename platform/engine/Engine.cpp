/*
 * Runs the frame and manages the lifetime of objects and behaviours. Tick advances the clock,
 * spends game time in fixed steps, then calls hooks and behaviour callbacks in a set order and
 * frees marked objects last. m_Objects owns the objects, while m_Behaviours holds bare pointers to
 * their components in creation order, so entries must leave it before their objects are freed. The
 * m_Awake, m_EnableSent, m_Started and m_Destroyed flags record how far each behaviour has come
 * through its callbacks.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/nav/NavWorld.h"
#include "platform/engine/physics/PhysicsWorld.h"

namespace eng {

namespace {
Engine* g_Current = nullptr;
const Time g_NoTime{};
constexpr float kSmoothing = 0.2f;
}  // namespace

Engine::Engine() : m_Render(std::make_unique<RenderWorld>()), m_Animation(std::make_unique<AnimationWorld>())
{
    g_Current = this;
}

Engine::~Engine()
{
    // Marked first, so that Find and ObjectsInScene skip these objects when an OnDisable or
    // OnDestroy handler below calls them.
    for (auto& go : m_Objects) go->m_Destroyed = true;
    ForEachBehaviour([](Behaviour& b) {
        if (b.m_EnableSent) {
            b.m_EnableSent = false;
            b.OnDisable();
        }
        b.OnDestroy();
    });
    m_Behaviours.clear();
    m_Objects.clear();
    if (g_Current == this) g_Current = nullptr;
}

Engine* Engine::Current() { return g_Current; }

const Time& GetTime() { return g_Current ? g_Current->GetTime() : g_NoTime; }

void Engine::SetTimeScale(float scale) { m_Time.TimeScale = std::max(0.0f, scale); }

void Engine::SetFixedDeltaTime(float step)
{
    // A step of 0 would never drain m_FixedAccumulator in Tick, so such values are ignored.
    if (step > 0.0f) m_Time.FixedDeltaTime = step;
}

template <class F>
void Engine::ForEachBehaviour(F&& f)
{
    // Behaviours added while iterating join from the next pass.
    const size_t n = m_Behaviours.size();
    for (size_t i = 0; i < n && i < m_Behaviours.size(); ++i) {
        Behaviour* b = m_Behaviours[i];
        if (b->m_Destroyed) continue;
        f(*b);
    }
}

void Engine::Tick(float realDt)
{
    realDt = std::max(0.0f, realDt);
    Time& t = m_Time;
    ++t.FrameCount;
    t.UnscaledDeltaTime = realDt;
    t.DeltaTime = realDt * t.TimeScale;
    // Moves a fifth of the way to the new delta each frame: from 0.010, a delta of 0.020 gives
    // 0.012. The first frame has no earlier reading and takes its delta unsmoothed.
    t.SmoothDeltaTime =
        t.FrameCount == 1 ? t.DeltaTime : t.SmoothDeltaTime + (t.DeltaTime - t.SmoothDeltaTime) * kSmoothing;
    t.UnscaledTime += realDt;
    t.RealtimeSinceStartup += realDt;
    t.GameTime += t.DeltaTime;

    // Fixed steps run on game time, so at game speed 0 none runs.
    m_FixedAccumulator += t.DeltaTime;
    int steps = 0;
    const float frameDelta = t.DeltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. The 1e-9 lets a
    // sum that rounding left just short of a step still count.
    while (m_FixedAccumulator + 1e-9 >= t.FixedDeltaTime && steps < m_MaxFixedSteps) {
        m_FixedAccumulator -= t.FixedDeltaTime;
        ++steps;
        t.InFixedStep = true;
        // Hooks and FixedUpdate read the fixed step as DeltaTime; the frame's own value is put
        // back after physics.
        t.DeltaTime = t.FixedDeltaTime;
        RunHooks(FrameStage::FixedStep);
        ForEachBehaviour([](Behaviour& b) {
            if (b.m_Started && b.IsActiveAndEnabled()) b.FixedUpdate();
        });
        if (m_Physics) m_Physics->Step(t.FixedDeltaTime);
        t.DeltaTime = frameDelta;
        t.InFixedStep = false;
    }
    // At the cap the backlog is cut to one step at most, so a long frame does not burden those
    // after it. With 8 steps of 0.02, a frame of 1 second uses 0.16 and keeps 0.02 of the
    // remaining 0.84.
    if (steps == m_MaxFixedSteps) m_FixedAccumulator = std::min(m_FixedAccumulator, double(t.FixedDeltaTime));

    m_Input.BeginFrame();
    RunHooks(FrameStage::Input);
    RunHooks(FrameStage::FrameworkUpdate);
    ForEachBehaviour([](Behaviour& b) {
        if (!b.IsActiveAndEnabled()) return;
        if (!b.m_Started) {
            // Set before the call, so Start runs once. Start may disable or destroy the behaviour,
            // hence the second test before Update.
            b.m_Started = true;
            b.Start();
            if (b.m_Destroyed || !b.IsActiveAndEnabled()) return;
        }
        b.Update();
    });
    RunHooks(FrameStage::Timers);
    if (m_Nav) m_Nav->Step(t.DeltaTime);
    m_Animation->Step(m_Time);
    RunHooks(FrameStage::Animation);
    ForEachBehaviour([](Behaviour& b) {
        if (b.m_Started && b.IsActiveAndEnabled()) b.LateUpdate();
    });
    RunHooks(FrameStage::Tweens);
    m_Render->StepParticles(m_Time);
    m_Render->RenderCameras(m_RenderSettings);
    RunHooks(FrameStage::Render);
    m_Render->EndFrame();
    RunHooks(FrameStage::EndOfFrame);
    DestroyPending();
}

NavWorld& Engine::Navigation()
{
    if (!m_Nav) m_Nav = std::make_unique<NavWorld>();
    return *m_Nav;
}

PhysicsWorld& Engine::Physics()
{
    if (!m_Physics) m_Physics = std::make_unique<PhysicsWorld>();
    return *m_Physics;
}

GameObject& Engine::CreateGameObject(std::string name, std::string scene)
{
    m_Objects.push_back(std::make_unique<GameObject>(*this, std::move(name), std::move(scene)));
    return *m_Objects.back();
}

void Engine::Destroy(GameObject& go)
{
    if (go.m_Destroyed) return;
    // Only a mark: the object's behaviours keep getting callbacks until Tick reaches
    // DestroyPending.
    go.m_Destroyed = true;
    m_PendingDestroy = true;
    Transform::NoteChange();
    for (Transform* child : go.transform().Children()) Destroy(child->gameObject());
}

void Engine::DestroyPending()
{
    while (m_PendingDestroy) {
        // Cleared before the handlers run, so a Destroy call made by one of them sets it again and
        // brings another pass.
        m_PendingDestroy = false;
        // By index: an OnDestroy may make objects and behaviours, which join the list.
        for (size_t i = 0; i < m_Behaviours.size(); ++i) {
            Behaviour* b = m_Behaviours[i];
            if (!b->m_Destroyed && (b->gameObject().m_Destroyed || b->m_DestroyPending)) {
                if (b->m_EnableSent) {
                    b->m_EnableSent = false;
                    b->OnDisable();
                }
                b->m_Destroyed = true;
                b->OnDestroy();
            }
        }
        std::erase_if(m_Behaviours, [](Behaviour* b) { return b->m_Destroyed; });
        if (m_PendingComponentDestroy) {
            m_PendingComponentDestroy = false;
            for (size_t i = 0; i < m_Objects.size(); ++i)
                if (!m_Objects[i]->m_Destroyed) m_Objects[i]->RemovePendingComponents();
        }
        // Children first, so a parent never outlives the pointer its child keeps.
        std::vector<std::unique_ptr<GameObject>> doomed;
        for (auto& go : m_Objects)
            if (go->m_Destroyed) doomed.push_back(std::move(go));
        std::erase(m_Objects, nullptr);
        // All are detached while all still exist, so unlinking a child cannot reach a parent
        // already freed.
        for (auto& go : doomed) go->transform().SetParent(nullptr);
        doomed.clear();
    }
}

GameObject* Engine::Find(std::string_view name) const
{
    for (const auto& go : m_Objects)
        if (!go->m_Destroyed && go->Name() == name) return go.get();
    return nullptr;
}

std::vector<GameObject*> Engine::ObjectsInScene(std::string_view scene) const
{
    std::vector<GameObject*> out;
    for (const auto& go : m_Objects)
        if (!go->m_Destroyed && go->SceneName() == scene) out.push_back(go.get());
    return out;
}

void Engine::DontDestroyOnLoad(GameObject& go)
{
    go.m_Scene = kDontDestroyOnLoad;
    for (Transform* child : go.transform().Children()) DontDestroyOnLoad(child->gameObject());
}

HookId Engine::AddHook(FrameStage stage, std::function<void(const Time&)> fn, int order)
{
    const HookId id = m_NextHook++;
    Hook h{id, stage, order, std::move(fn)};
    // upper_bound puts a new hook behind those of equal stage and order, so equals run in the
    // order they were added.
    auto pos = std::upper_bound(m_Hooks.begin(), m_Hooks.end(), h, [](const Hook& a, const Hook& b) {
        return a.stage != b.stage ? a.stage < b.stage : a.order < b.order;
    });
    m_Hooks.insert(pos, std::move(h));
    return id;
}

void Engine::RemoveHook(HookId id)
{
    for (auto& h : m_Hooks)
        if (h.id == id) h.fn = nullptr;  // erased after the running stage, not under it
}

void Engine::RunHooks(FrameStage stage)
{
    // The stage's hooks as it begins. A hook may add or remove hooks: one added now waits for the
    // stage's next run, one removed now is not called again, and an insertion ahead of the running
    // hook cannot make it run twice.
    std::vector<HookId> due;
    for (const Hook& h : m_Hooks)
        if (h.stage == stage && h.fn) due.push_back(h.id);
    for (const HookId id : due) {
        const auto it = std::find_if(m_Hooks.begin(), m_Hooks.end(), [id](const Hook& h) { return h.id == id; });
        if (it == m_Hooks.end() || !it->fn) continue;
        auto fn = it->fn;  // kept alive while it runs, whatever happens to the list
        fn(m_Time);
    }
    std::erase_if(m_Hooks, [](const Hook& h) { return !h.fn; });
}

void Engine::NotifyApplicationPause(bool paused)
{
    ForEachBehaviour([paused](Behaviour& b) {
        if (b.IsActiveAndEnabled()) b.OnApplicationPause(paused);
    });
}

void Engine::NotifyApplicationQuit()
{
    // Unlike the pause notice, this also reaches inactive and disabled behaviours.
    ForEachBehaviour([](Behaviour& b) { b.OnApplicationQuit(); });
}

Random& Engine::GetRandom(std::string_view stream)
{
    auto it = m_Random.find(stream);
    if (it == m_Random.end()) {
        // The seed comes from the name alone, so the order in which streams are first used does
        // not affect it. Later calls continue the stored stream.
        const std::uint64_t seed = std::hash<std::string_view>{}(stream) ^ 0x5EEDu;
        it = m_Random.emplace(std::string(stream), Random(seed)).first;
    }
    return it->second;
}

void Engine::RegisterBehaviour(Behaviour& b)
{
    m_Behaviours.push_back(&b);
    // m_Awake is set only after Awake returns, so a SetEnabled call inside Awake sends no notice.
    // RefreshEnabled then sends OnEnable if the behaviour ended up active and enabled.
    b.Awake();
    b.m_Awake = true;
    RefreshEnabled(b);
}

void Engine::RefreshEnabled(Behaviour& b)
{
    if (!b.m_Awake || b.m_Destroyed) return;
    const bool on = b.IsActiveAndEnabled();
    if (on == b.m_EnableSent) return;
    // Recorded before the handler runs, so an OnEnable that disables its own behaviour finds true
    // here and gets its OnDisable.
    b.m_EnableSent = on;
    if (on)
        b.OnEnable();
    else
        b.OnDisable();
}

void Engine::RefreshEnabled(GameObject& go)
{
    // By index: a handler may add components or children.
    for (std::size_t i = 0; i < go.m_Components.size(); ++i)
        if (auto* b = dynamic_cast<Behaviour*>(go.m_Components[i].get())) RefreshEnabled(*b);
    const auto& children = go.transform().Children();
    for (std::size_t i = 0; i < children.size(); ++i) RefreshEnabled(children[i]->gameObject());
}

}  // namespace eng
