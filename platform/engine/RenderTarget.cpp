/*
 * Normalises the descriptions of off-screen targets and recycles temporary ones through a pool. An
 * entry is marked taken when handed out and free when returned; EndFrame ages the free entries, so
 * it has to run once a frame for the idle count to mean frames.
 */
#include "platform/engine/RenderTarget.h"

#include <algorithm>
#include <atomic>

namespace eng {

namespace {
std::atomic<std::uint64_t> g_NextTargetId{1};

// The comparison is strict, so a tie keeps the earlier entry: 3 samples lie as near to 2 as to 4
// and become 2. The list must not be empty.
int Snap(int value, std::initializer_list<int> allowed)
{
    int best = *allowed.begin();
    for (int a : allowed)
        if (std::abs(a - value) < std::abs(best - value)) best = a;
    return best;
}
}  // namespace

RenderTarget::RenderTarget(RenderTargetDesc desc) : m_Desc(std::move(desc)), m_Id(g_NextTargetId++)
{
    m_Desc.Width = std::max(1, m_Desc.Width);
    m_Desc.Height = std::max(1, m_Desc.Height);
    m_Desc.DepthBits = Snap(m_Desc.DepthBits, {0, 16, 24});
    m_Desc.Samples = Snap(m_Desc.Samples, {1, 2, 4, 8});
}

std::shared_ptr<RenderTarget> RenderTargetPool::TakeTemporary(const RenderTargetDesc& desc)
{
    const RenderTarget probe(desc);  // the description as a target would hold it
    for (Entry& e : m_Entries) {
        if (e.taken) continue;
        RenderTargetDesc have = e.target->Desc();
        // Name, filter and wrap can be changed on an existing target, so they are levelled here
        // and don't stop a match; size, format, depth and samples must agree.
        have.Name = probe.Desc().Name;
        have.Filter = probe.Desc().Filter;
        have.Wrap = probe.Desc().Wrap;
        if (have != probe.Desc()) continue;
        e.taken = true;
        e.idleFrames = 0;
        e.target->SetName(desc.Name);
        e.target->SetFilter(desc.Filter);
        e.target->SetWrap(desc.Wrap);
        return e.target;
    }
    m_Entries.push_back({std::make_shared<RenderTarget>(desc), true, 0});
    return m_Entries.back().target;
}

void RenderTargetPool::ReturnTemporary(const std::shared_ptr<RenderTarget>& target)
{
    for (Entry& e : m_Entries)
        if (e.target == target) {
            e.taken = false;
            e.idleFrames = 0;
        }
}

void RenderTargetPool::EndFrame()
{
    for (Entry& e : m_Entries)
        if (!e.taken) ++e.idleFrames;
    // With kKeepFrames at 4, a free target goes at its fifth EndFrame in a row.
    std::erase_if(m_Entries, [](const Entry& e) { return !e.taken && e.idleFrames > kKeepFrames; });
}

std::size_t RenderTargetPool::TakenCount() const
{
    return static_cast<std::size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.taken; }));
}

std::size_t RenderTargetPool::FreeCount() const { return m_Entries.size() - TakenCount(); }

}  // namespace eng
