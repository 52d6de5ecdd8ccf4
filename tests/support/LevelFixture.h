#pragma once
// Level play on fixtures: a copy of the shipped assets whose target prefabs are plain targets (the
// row's health, a body box on the target-body layer and a head box marked Head, drums and bombs
// destroyed by any hit), and the player's finger on the battle HUD, which makes of it the level's
// aim, scope and fire.
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

#include "game/targets/ExtendedEntityLogic.h"
#include "game/targets/IPausable.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Math.h"
#include "tests/support/TestGame.h"

namespace eng {
class ComponentFields;
class SceneBuildContext;
}  // namespace eng

namespace test {

// A target of the fixtures: full health from its row at every show; a bullet that kills it
// makes it fall (a person stays lying as a corpse, anything else is hidden); a hit on a target
// marked "clears" destroys it alone.
class FixtureTarget final : public game::TargetableEntity {
public:
    static constexpr const char* TypeName = "FixtureTarget";

    explicit FixtureTarget(eng::GameObject& owner);
    FixtureTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext& context);

    bool RegisterHitPart(game::TargetHitPart* part) override;
    bool Clears() const { return m_Clears; }
    // The number of bullets that reached it this show.
    int BulletHits() const { return m_BulletHits; }
    void TakeBulletDamage(float damage, const eng::RaycastHit& hit) override;
    // Every bullet hit of every fixture target, in order, by entity id.
    static std::vector<int>& BulletLog();

protected:
    void OnShow(const std::any& userData) override;

private:
    bool m_Clears = false;
    bool m_Fell = false;
    int m_BulletHits = 0;
};

// The player of the fixtures: on each area start he stands at once at the next hide point and
// reports his arrival.
class FixturePlayer final : public game::ExtendedEntityLogic, public game::IPausable {
public:
    static constexpr const char* TypeName = "FixturePlayer";

    explicit FixturePlayer(eng::GameObject& owner);
    FixturePlayer(eng::GameObject& owner, const nlohmann::json& fields);

    void Pause() override { m_IsPaused = true; }
    void Resume() override { m_IsPaused = false; }
    bool IsPaused() const { return m_IsPaused; }
    int Arrivals() const { return m_Arrivals; }

protected:
    void OnShow(const std::any& userData) override;

private:
    void OnAreaStart();

    bool m_IsPaused = false;
    int m_Arrivals = 0;
};

// The shipped assets with the fixture targets and player, in a temporary folder.
class FixtureAssets {
public:
    FixtureAssets();
    const std::filesystem::path& Root() const { return m_Root; }
    game::LaunchOptions Options() const;

private:
    TempDir m_Dir;
    std::filesystem::path m_Root;
};

// Registers the fixture components with a running game; call before the level shows targets.
void RegisterFixtureTypes(TestGame& game);

// A point of the battle HUD's view on the game's screen, clear of every button: a finger there aims,
// lifting it fires.
glm::vec2 ViewPoint(TestGame& game);
// A tap there, its frame run: the aim press and the fire of one shot.
void TapView(TestGame& game);
// The scope opened as the player opens it, by a tap on the view while the level waits for it; false,
// and no tap, while the level waits for something else. A screen over the view is waited out first.
bool OpenScopeByTap(TestGame& game);

}  // namespace test
