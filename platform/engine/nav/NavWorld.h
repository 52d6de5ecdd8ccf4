#pragma once
#include <functional>
#include <string_view>
#include <vector>

namespace eng {

class NavAgent;
class NavSurface;

// The engine's navigation: every surface and agent, made on first use. The engine steps the agents
// once a frame after the timers, on game time.
class NavWorld {
public:
    using WarningSink = std::function<void(std::string_view)>;

    NavWorld();
    NavWorld(const NavWorld&) = delete;
    NavWorld& operator=(const NavWorld&) = delete;

    void Step(float dt);

    const std::vector<NavSurface*>& Surfaces() const { return m_Surfaces; }
    // Where refusals go (a destination off the mesh); stderr by default.
    void SetWarningSink(WarningSink sink);
    void Warn(std::string_view message) const;

private:
    friend class NavAgent;
    friend class NavSurface;
    std::vector<NavSurface*> m_Surfaces;
    std::vector<NavAgent*> m_Agents;
    WarningSink m_Warn;
};

}  // namespace eng
