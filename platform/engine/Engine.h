#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationWorld.h"
#include "platform/engine/AssetCache.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/RenderSettings.h"
#include "platform/engine/RenderWorld.h"
#include "platform/engine/Time.h"

namespace eng {

// Where other layers plug into a frame. A frame runs, in order:
//   time; FixedStep (each fixed step: hooks, behaviours' FixedUpdate, physics); Input;
//   FrameworkUpdate; behaviours' Update in creation order; Timers; navigation agents; animators and clip players, then
//   the Animation hooks;
//   behaviours' LateUpdate; Tweens; particle effects; Render (the cameras by depth, then the Render hooks, then the
//   back end's EndFrame); EndOfFrame; then deferred destroys (objects and single components).
enum class FrameStage { FixedStep, Input, FrameworkUpdate, Timers, Animation, Tweens, Render, EndOfFrame };

using HookId = std::uint64_t;

// The engine: owns the objects, runs the frame, keeps the time readings. One is current at a time.
class NavWorld;
class PhysicsWorld;

class Engine {
public:
    static constexpr const char* kDontDestroyOnLoad = "DontDestroyOnLoad";

    Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // The engine alive now, or nullptr.
    static Engine* Current();

    void Tick(float realDt);

    const Time& GetTime() const { return m_Time; }
    float TimeScale() const { return m_Time.TimeScale; }
    void SetTimeScale(float scale);      // clamped at 0
    void SetFixedDeltaTime(float step);  // > 0
    void SetMaximumFixedSteps(int steps) { m_MaxFixedSteps = steps; }
    int TargetFrameRate() const { return m_TargetFrameRate; }
    void SetTargetFrameRate(int fps) { m_TargetFrameRate = fps; }
    Input& GetInput() { return m_Input; }
    RenderSettings& GetRenderSettings() { return m_RenderSettings; }
    // The one physics world, made on first use; it steps after each fixed step's FixedUpdate.
    PhysicsWorld& Physics();
    // The one navigation world, made on first use; its agents step after the timers.
    NavWorld& Navigation();
    const RenderSettings& GetRenderSettings() const { return m_RenderSettings; }
    RenderWorld& Render() { return *m_Render; }
    const RenderWorld& Render() const { return *m_Render; }
    AssetCache& Assets() { return m_Assets; }
    AnimationWorld& Animation() { return *m_Animation; }

    GameObject& CreateGameObject(std::string name, std::string scene = "");
    // Marks the object and its children; they leave the engine at the end of the frame.
    void Destroy(GameObject& go);
    GameObject* Find(std::string_view name) const;  // active or not; first created wins
    std::vector<GameObject*> ObjectsInScene(std::string_view scene) const;
    void DontDestroyOnLoad(GameObject& go);
    size_t ObjectCount() const { return m_Objects.size(); }

    HookId AddHook(FrameStage stage, std::function<void(const Time&)> fn, int order = 0);
    void RemoveHook(HookId id);

    // Application notices from the platform; behaviours hear them on the main thread.
    void NotifyApplicationPause(bool paused);
    void NotifyApplicationQuit();
    // The run ends after this frame with the exit status; a failure's status outlives a later
    // plain quit.
    void RequestQuit(int exitCode = 0)
    {
        m_QuitRequested = true;
        if (m_ExitCode == 0) m_ExitCode = exitCode;
    }
    bool QuitRequested() const { return m_QuitRequested; }
    int ExitCode() const { return m_ExitCode; }

    // Named, seeded random streams; tests script them.
    Random& GetRandom(std::string_view stream = "default");

    // Sends OnEnable or OnDisable to the behaviours of the object and its children whose state
    // changed; the engine calls it when activity, enabling or a parent changes.
    void RefreshEnabled(GameObject& go);
    void RefreshEnabled(Behaviour& b);

private:
    friend class GameObject;
    struct Hook {
        HookId id;
        FrameStage stage;
        int order;
        std::function<void(const Time&)> fn;
    };
    void RegisterBehaviour(Behaviour& b);
    void MarkComponentDestroyed() { m_PendingDestroy = m_PendingComponentDestroy = true; }
    void RunHooks(FrameStage stage);
    template <class F>
    void ForEachBehaviour(F&& f);
    void DestroyPending();

    Time m_Time;
    int m_TargetFrameRate = -1;
    int m_MaxFixedSteps = 8;
    double m_FixedAccumulator = 0.0;
    std::unique_ptr<PhysicsWorld> m_Physics;
    std::unique_ptr<NavWorld> m_Nav;
    Input m_Input;
    RenderSettings m_RenderSettings;
    // Before the objects, so that renderers and cameras going down can still leave it.
    std::unique_ptr<RenderWorld> m_Render;
    std::unique_ptr<AnimationWorld> m_Animation;
    AssetCache m_Assets;
    std::vector<std::unique_ptr<GameObject>> m_Objects;
    std::vector<Behaviour*> m_Behaviours;  // creation order
    std::vector<Hook> m_Hooks;
    HookId m_NextHook = 1;
    bool m_PendingDestroy = false;
    bool m_PendingComponentDestroy = false;
    bool m_QuitRequested = false;
    int m_ExitCode = 0;
    std::map<std::string, Random, std::less<>> m_Random;
};

// Time readings of the current engine (zeros when none is alive).
const Time& GetTime();

}  // namespace eng
