/*
 * Keeps weak lists of markers, and each add first drops the gone ones from the list it adds to.
 */
#include "game/level/RenderVisRegistry.h"

#include <algorithm>

#include "game/level/RenderVis.h"

namespace game {

void RenderVisRegistry::Add(std::vector<eng::WeakRef<RenderVis>>& list, RenderVis& vis)
{
    std::erase_if(list, [](const eng::WeakRef<RenderVis>& r) { return r.Expired(); });
    // Compared by address, so RenderVis::Start may add one marker to the auto list twice.
    if (std::none_of(list.begin(), list.end(), [&vis](const eng::WeakRef<RenderVis>& r) { return r.Get() == &vis; }))
        list.emplace_back(&vis);
}

void RenderVisRegistry::AddAuto(RenderVis& vis) { Add(m_Auto, vis); }
void RenderVisRegistry::AddPlayer(RenderVis& vis) { Add(m_Player, vis); }

void RenderVisRegistry::Clear()
{
    m_Auto.clear();
    m_Player.clear();
    m_Other.clear();
}

}  // namespace game
