#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween.
#include <vector>

#include "platform/tween/TweenNode.h"

namespace tween::detail {

class SequenceNode final : public TweenNode {
public:
    SequenceNode();

    // Entries may only be added before the sequence's first frame.
    bool CanAdd() const { return !TimingLocked(); }
    void Append(TweenNode& child);
    void Join(TweenNode& child);
    void Insert(double at, TweenNode& child);
    void AppendInterval(double seconds);
    void AppendCallback(Callback cb);

    bool UsesTarget(const void* target) const override;
    void CollectAll(std::vector<TweenNode*>& out) override;
    void CollectUnfinished(std::vector<TweenNode*>& out) override;
    SequenceNode* AsSequence() override { return this; }
    void Rewind() override;

private:
    struct Entry {
        double at = 0.0;
        TweenNode* node = nullptr;  // null for a callback
        Callback callback;
        bool done = false;  // reached its end (or ran) in the current pass
    };

    void Place(double at, Entry entry);
    void Render(const Position& to, bool forward) override;
    // Walks the timeline from `from` to `to` seconds; false when the sequence died on the way.
    bool Walk(double from, double to, bool forward);
    void RewindChildren();
    void ResetPass();
    double TimelineTime(const Position& at) const;

    std::vector<Entry> m_Entries;  // by start time, then by order of adding
    double m_LastAt = 0.0;
    std::int64_t m_LastLoop = 0;
    double m_LastTime = 0.0;
};

}  // namespace tween::detail
