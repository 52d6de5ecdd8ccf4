/*
 * Stores tweens in reusable slots, steps the root tweens and carries out kill, complete and
 * nesting. A tween that ends is first retired, which makes its handles stale and moves it to a
 * holding list, and only then are its closing callbacks fired. Busy guards count how deep such
 * work is nested, and the holding list is freed when the outermost guard ends. Callbacks may
 * therefore add or kill tweens at many points, so the loops go by id and look each tween up again.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/SequenceNode.h"

namespace tween::detail {
namespace {

// A negative, infinite or NaN delta counts as 0, so a bad frame time cannot spoil a tween's clock.
double SaneDelta(float dt) { return std::isfinite(dt) && dt > 0.0f ? static_cast<double>(dt) : 0.0; }

}  // namespace

TweenCore::Busy::~Busy()
{
    if (--m_Core.m_Busy == 0) m_Core.Flush();
}

TweenCore::~TweenCore()
{
    // Going down with the manager: tweens end silently, no callback reaches a torn-down game.
    ++m_Busy;
    // The raised count stops any Busy guard that ends during these clears from calling Flush on
    // lists being torn down.
    m_Roots.clear();
    m_Retired.clear();
    m_Slots.clear();
}

void TweenCore::Flush()
{
    // Keeps a Busy guard opened and closed by one of the destructors from entering Flush again;
    // what it retires is picked up by the next pass of the loop.
    ++m_Busy;
    while (!m_Retired.empty()) {
        // Freed outside the list: a destructor of something a callback captured may retire more.
        std::vector<std::unique_ptr<TweenNode>> done;
        done.swap(m_Retired);
        done.clear();
    }
    --m_Busy;
}

TweenId TweenCore::Add(std::unique_ptr<TweenNode> node)
{
    std::uint32_t index;
    if (!m_Free.empty()) {
        index = m_Free.back();
        m_Free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(m_Slots.size());
        m_Slots.emplace_back();
    }
    // Taken only after the slot exists, because growing the vector moves the slots. The nodes
    // themselves stay put on the heap.
    Slot& slot = m_Slots[index];
    const TweenId id{index, slot.generation};
    node->m_Id = id;
    slot.node = std::move(node);
    m_Roots.push_back(id);
    return id;
}

TweenNode* TweenCore::Find(TweenId id) const
{
    if (id.Generation == 0 || id.Index >= m_Slots.size()) return nullptr;
    // If slot 3 was used by generation 1 and then retired, a new tween there gets {3, 2} and the
    // old handle {3, 1} fails the check below.
    const Slot& slot = m_Slots[id.Index];
    if (slot.generation != id.Generation || !slot.node || slot.node->m_Dead) return nullptr;
    return slot.node.get();
}

TweenNode* TweenCore::FindRoot(TweenId id) const
{
    TweenNode* node = Find(id);
    return node && node->m_Parent == nullptr ? node : nullptr;
}

TweenNode* TweenCore::RootOf(TweenNode& node) const
{
    TweenNode* root = &node;
    while (root->m_Parent) root = root->m_Parent;
    return root;
}

// Call this only under a Busy guard: the nodes must outlive the callbacks fired after it. The raw
// pointers stay valid because only ownership moves, from the slot to the holding list.
void TweenCore::Retire(TweenNode& root)
{
    std::vector<TweenNode*> nodes;
    root.CollectAll(nodes);
    for (TweenNode* node : nodes) {
        node->m_Dead = true;
        Slot& slot = m_Slots[node->m_Id.Index];
        // Generation 0 is the mark of an invalid id, so a counter that wraps goes on at 1.
        if (++slot.generation == 0) slot.generation = 1;
        m_Retired.push_back(std::move(slot.node));
        m_Free.push_back(node->m_Id.Index);
    }
}

void TweenCore::Update(float scaledDt, float unscaledDt)
{
    if (m_Updating) return;  // a callback stepping the tweens again would run them twice a frame
    Busy busy(*this);
    m_Updating = true;
    const double scaled = SaneDelta(scaledDt);
    const double unscaled = SaneDelta(unscaledDt);

    // Tweens started by callbacks during this step begin with the next one.
    const size_t count = m_Roots.size();
    // Goes by index because a callback may add a root and reallocate the list. Entries are not
    // removed until the loop is over, so the indices hold.
    for (size_t i = 0; i < count; ++i) {
        TweenNode* node = FindRoot(m_Roots[i]);
        if (!node || node->m_Paused) continue;
        // A frame of 0.02 s at time scale 0.5 advances the tween by 0.01 s.
        const double dt = (node->m_Unscaled ? unscaled : scaled) * static_cast<double>(node->m_TimeScale);
        const bool ended = node->Goto(node->m_Time + dt, true);
        // A callback inside Goto may have killed or completed this tween; firing OnComplete as
        // well would end it twice.
        if (node->m_Dead || !ended) continue;
        // Retired first, so that OnComplete finds the handle inactive and the slot free for a new
        // tween.
        Retire(*node);
        node->FireComplete();
    }

    std::erase_if(m_Roots, [this](const TweenId& id) { return FindRoot(id) == nullptr; });
    m_Updating = false;
}

void TweenCore::Complete(TweenId id)
{
    TweenNode* node = FindRoot(id);
    if (!node || node->m_Completing) return;
    Busy busy(*this);
    // Stops a callback fired by the Goto below from starting the same completion again.
    node->m_Completing = true;
    node->MakeFinite();
    node->Goto(node->EndTime(), true);
    if (node->m_Dead) return;  // a callback on the way killed or completed it
    Retire(*node);
    node->FireComplete();
}

void TweenCore::Kill(TweenId id, bool complete)
{
    if (complete) {
        Complete(id);
        return;
    }
    TweenNode* node = FindRoot(id);
    if (!node) return;
    Busy busy(*this);
    std::vector<TweenNode*> unfinished;
    // Must be gathered before Retire, while the tree is still intact; OnKill then fires with the
    // handles already stale.
    node->CollectUnfinished(unfinished);
    Retire(*node);
    for (TweenNode* n : unfinished) n->FireKill();
}

SequenceNode* TweenCore::BuildableSequence(TweenId id) const
{
    TweenNode* node = Find(id);
    SequenceNode* seq = node ? node->AsSequence() : nullptr;
    return seq && seq->CanAdd() ? seq : nullptr;
}

void TweenCore::Nest(TweenId sequence, TweenId child, Placement placement, float at)
{
    SequenceNode* seq = BuildableSequence(sequence);
    TweenNode* node = FindRoot(child);
    // Since the child must be a root, a tween cannot be placed in two sequences.
    if (!seq || !node || node->TimingLocked()) return;
    // A sequence cannot hold itself, directly or through one of its parents.
    for (TweenNode* up = seq; up; up = up->m_Parent) {
        if (up == node) return;
    }
    // From here on FindRoot no longer answers for the child, so Update leaves its stepping to the
    // sequence.
    node->m_Parent = seq;
    switch (placement) {
    case Placement::Append: seq->Append(*node); break;
    case Placement::Join: seq->Join(*node); break;
    case Placement::Insert: seq->Insert(std::isfinite(at) ? static_cast<double>(at) : 0.0, *node); break;
    }
    // Its id leaves the list of roots with the next step's tidy-up; the step skips nested tweens.
}

void TweenCore::AppendInterval(TweenId sequence, float seconds)
{
    if (SequenceNode* seq = BuildableSequence(sequence)) {
        seq->AppendInterval(std::isfinite(seconds) ? static_cast<double>(seconds) : 0.0);
    }
}

void TweenCore::AppendCallback(TweenId sequence, Callback cb)
{
    if (SequenceNode* seq = BuildableSequence(sequence)) seq->AppendCallback(std::move(cb));
}

// Returns a copy of the ids, so callers can run callbacks that change the root list while they
// walk it.
std::vector<TweenId> TweenCore::MatchingRoots(const void* target) const
{
    std::vector<TweenId> ids;
    if (!target) return ids;
    for (const TweenId& id : m_Roots) {
        const TweenNode* node = FindRoot(id);
        if (node && node->UsesTarget(target)) ids.push_back(id);
    }
    return ids;
}

int TweenCore::KillTarget(const void* target, bool complete)
{
    Busy busy(*this);
    int killed = 0;
    for (const TweenId& id : MatchingRoots(target)) {
        if (!FindRoot(id)) continue;  // gone with an earlier one's callback
        Kill(id, complete);
        ++killed;
    }
    return killed;
}

void TweenCore::KillAll(bool complete)
{
    Busy busy(*this);
    // Tweens started by callbacks during this loop are not in the copy and survive it.
    const std::vector<TweenId> ids = m_Roots;
    for (const TweenId& id : ids) Kill(id, complete);
}

int TweenCore::PauseTarget(const void* target, bool pause)
{
    const std::vector<TweenId> ids = MatchingRoots(target);
    // No callback runs here, so each id just matched is still a live root and needs no check. The
    // count includes tweens already in the requested state.
    for (const TweenId& id : ids) FindRoot(id)->m_Paused = pause;
    return static_cast<int>(ids.size());
}

bool TweenCore::IsTweening(const void* target) const { return !MatchingRoots(target).empty(); }

std::size_t TweenCore::ActiveCount() const
{
    // The list may still hold ended or nested tweens until the next step tidies it, so its size
    // would count too many.
    return static_cast<std::size_t>(
        std::count_if(m_Roots.begin(), m_Roots.end(), [this](const TweenId& id) { return FindRoot(id) != nullptr; }));
}

}  // namespace tween::detail
