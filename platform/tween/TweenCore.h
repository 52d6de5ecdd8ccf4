#pragma once
// Inside of the tweening layer: the slots that hold every tween, the frame step and the kill and
// complete rules. `TweenManager` owns one; handles hold it weakly, so a handle that outlives its
// manager does nothing.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace tween::detail {

class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    ~TweenCore();

    TweenId Add(std::unique_ptr<TweenNode> node);
    // The live tween of a handle, nested or not; nullptr for a stale handle.
    TweenNode* Find(TweenId id) const;
    // The live tween of a handle when it runs on its own (not inside a sequence).
    TweenNode* FindRoot(TweenId id) const;
    TweenNode* RootOf(TweenNode& node) const;

    void Update(float scaledDt, float unscaledDt);
    void Kill(TweenId id, bool complete);
    void Complete(TweenId id);

    enum class Placement { Append, Join, Insert };
    void Nest(TweenId sequence, TweenId child, Placement placement, float at);
    void AppendInterval(TweenId sequence, float seconds);
    void AppendCallback(TweenId sequence, Callback cb);

    int KillTarget(const void* target, bool complete);
    void KillAll(bool complete);
    int PauseTarget(const void* target, bool pause);
    bool IsTweening(const void* target) const;
    std::size_t ActiveCount() const;

    static void SetPaused(TweenNode& node, bool paused) { node.m_Paused = paused; }
    static bool Paused(const TweenNode& node) { return node.m_Paused; }
    static bool Nested(const TweenNode& node) { return node.m_Parent != nullptr; }

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::unique_ptr<TweenNode> node;
    };
    // Callbacks run inside one of these; retired tweens are freed only when the outermost ends,
    // so a tween killed from its own callback stays in memory until that callback has returned.
    class Busy {
    public:
        explicit Busy(TweenCore& core) : m_Core(core) { ++m_Core.m_Busy; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;
        ~Busy();

    private:
        TweenCore& m_Core;
    };

    SequenceNode* BuildableSequence(TweenId id) const;
    std::vector<TweenId> MatchingRoots(const void* target) const;
    void Retire(TweenNode& root);
    void Flush();

    std::vector<Slot> m_Slots;
    std::vector<std::uint32_t> m_Free;
    std::vector<TweenId> m_Roots;  // tweens that run on their own, in order of starting
    std::vector<std::unique_ptr<TweenNode>> m_Retired;
    int m_Busy = 0;
    bool m_Updating = false;
};

}  // namespace tween::detail
