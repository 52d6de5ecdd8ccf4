#pragma once
// The markers that joined by themselves: the auto-added ones, the player's, and a third list that
// stays empty. Markers that go read as gone.
#include <vector>

#include "game/core/GameSingleton.h"
#include "platform/engine/WeakRef.h"

namespace game {

class RenderVis;

class RenderVisRegistry : public GameSingleton<RenderVisRegistry> {
public:
    // Append when not yet listed.
    void AddAuto(RenderVis& vis);
    void AddPlayer(RenderVis& vis);
    const std::vector<eng::WeakRef<RenderVis>>& AutoList() const { return m_Auto; }
    const std::vector<eng::WeakRef<RenderVis>>& PlayerList() const { return m_Player; }
    const std::vector<eng::WeakRef<RenderVis>>& OtherList() const { return m_Other; }
    void Clear();

private:
    friend class GameSingleton<RenderVisRegistry>;
    RenderVisRegistry() = default;
    static void Add(std::vector<eng::WeakRef<RenderVis>>& list, RenderVis& vis);

    std::vector<eng::WeakRef<RenderVis>> m_Auto;
    std::vector<eng::WeakRef<RenderVis>> m_Player;
    std::vector<eng::WeakRef<RenderVis>> m_Other;
};

}  // namespace game
