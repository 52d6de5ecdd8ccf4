/*
 * Makes levels playable with known hit boxes and a player who needs no walk. FixtureAssets copies
 * the assets and rewrites the player and target prefabs, RegisterFixtureTypes makes the component
 * names in those prefabs known to the scene, and FixtureTarget and FixturePlayer then run in the
 * level. Both speak to the level through events: a target that dies asks to be hidden, and the
 * player reports his arrival after an area starts. The view helpers put a finger on the HUD, as
 * the shots of a level need.
 */
#include "longshot/SourceTree.h"
#include "tests/support/LevelFixture.h"

#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/core/GameManager.h"
#include "game/events/AreaStartEventArgs.h"
#include "game/events/PlayerMoveToNewAreaFinishEventArgs.h"
#include "game/models/LevelSession.h"
#include "game/events/HideEntityInLevelEventArgs.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "platform/engine/ComponentFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/framework/base/FrameworkHost.h"
#include "platform/framework/scene/SceneComponent.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"

namespace test {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Drums, bombs and the cargo go at any hit.
bool ClearsAtAnyHit(const std::string& name)
{
    return name == "TargetDrum" || name == "TargetDrum2Kill" || name == "TargetC4" || name == "TargetCargo";
}

Json Box(const std::string& name, const eng::Vec3& centre, const eng::Vec3& size, bool head)
{
    Json box{{"name", name},
             {"layer", "TargetBody"},
             {"components", Json::array({Json{{"type", "BoxCollider"},
                                              {"center", {centre.x, centre.y, centre.z}},
                                              {"size", {size.x, size.y, size.z}}}})}};
    // The part names the body it belongs to: the root of the file.
    box["components"].push_back(Json{{"type", "BodyColliderScript"}, {"bodyPart", head ? "Head" : "Spine"}});
    return box;
}

Json TargetPrefab(const std::string& name)
{
    // The two boxes do not overlap: the body reaches from 0.8 - 0.75 = 0.05 up to 1.55, the head
    // from 1.6 to 1.9. A level shot therefore meets one part or the other.
    Json root{{"name", name},
              {"components", Json::array({Json{{"type", FixtureTarget::TypeName}, {"clears", ClearsAtAnyHit(name)}}})},
              {"children", Json::array({Box("Body", {0.0f, 0.8f, 0.0f}, {0.6f, 1.5f, 0.4f}, false),
                                        Box("Head", {0.0f, 1.75f, 0.0f}, {0.3f, 0.3f, 0.3f}, true)})}};
    return Json{{"format", 1}, {"objects", Json::array({root})}};
}

}  // namespace

FixtureTarget::FixtureTarget(eng::GameObject& owner) : TargetableEntity(owner) {}

FixtureTarget::FixtureTarget(eng::GameObject& owner, const nlohmann::json& fields, const eng::SceneBuildContext&)
    : TargetableEntity(owner)
{
    const eng::ComponentFields read(fields, {"clears"});
    m_Clears = read.Bool("clears", false);
}

std::vector<int>& FixtureTarget::BulletLog()
{
    // One log for the whole process, shared by the targets of successive levels. Showing a target
    // does not empty it, so a caller who counts hits clears it first or remembers its size.
    static std::vector<int> log;
    return log;
}

void FixtureTarget::OnShow(const std::any& userData)
{
    TargetableEntity::OnShow(userData);
    // Without target info the health stays as the base class left it. The fall flag and the hit
    // count start afresh, so a target shown again can fall again.
    if (const game::TargetInfo* info = GetTargetInfo()) m_Health = info->Health();
    m_Fell = false;
    m_BulletHits = 0;
}

bool FixtureTarget::RegisterHitPart(game::TargetHitPart*) { return m_Clears; }

void FixtureTarget::TakeBulletDamage(float damage, const eng::RaycastHit& hit)
{
    ++m_BulletHits;
    BulletLog().push_back(EntityId());
    // A target that clears is dealt its whole remaining health: with 300 left, a bullet of 50
    // counts as 300. The base class gets the hit either way.
    TargetableEntity::TakeBulletDamage(m_Clears ? Health() : damage, hit);
    // The hide event goes out once per show. Later bullets into a fallen target are still counted
    // and logged above, but end here.
    if (!IsDead() || m_Fell) return;
    m_Fell = true;
    const game::TargetInfo* info = GetTargetInfo();
    const bool lies = info != nullptr && info->IsHumanTarget();
    if (fw::EventComponent* events = game::GameManager::Event())
        events->Fire(this, game::HideEntityInLevelEventArgs::Create(EntityId(), lies));
}

FixturePlayer::FixturePlayer(eng::GameObject& owner) : ExtendedEntityLogic(owner) {}

FixturePlayer::FixturePlayer(eng::GameObject& owner, const nlohmann::json& fields) : ExtendedEntityLogic(owner)
{
    const eng::ComponentFields read(fields, {});
}

void FixturePlayer::OnShow(const std::any& userData)
{
    ExtendedEntityLogic::OnShow(userData);
    m_IsPaused = false;
    m_Arrivals = 0;
    Subscribe(game::AreaStartEventArgs::EventId(), [this](const void*, const fw::EventArgs&) { OnAreaStart(); });
}

void FixturePlayer::OnAreaStart()
{
    game::DataLevel* level = game::GetDataManager<game::DataLevel>();
    game::LevelSession* session = level != nullptr ? level->CurrentLevel() : nullptr;
    // With no level running there is no arrival to report. With a level but no next hide point, he
    // stays where he stands and still reports his arrival below.
    if (session == nullptr) return;
    if (eng::Transform* next = session->GetNextPlayerHidePoint()) {
        transform().SetPosition(next->Position());
        transform().SetRotation(next->Rotation());
    }
    ++m_Arrivals;
    if (fw::EventComponent* events = game::GameManager::Event())
        events->Fire(this, game::PlayerMoveToNewAreaFinishEventArgs::Create());
}

FixtureAssets::FixtureAssets() : m_Root(m_Dir.Path() / "assets")
{
    // Hard links spare copying the contents, but a linked file is the shipped file itself.
    // Player.json is therefore removed before the new one is written; opening it for writing
    // directly would change the source assets. Links also need both folders on one file system.
    fs::copy(LONGSHOT_SOURCE_ASSETS, m_Root, fs::copy_options::recursive | fs::copy_options::create_hard_links);
    const fs::path player = m_Root / "prefabs/entities/Player.json";
    fs::remove(player);
    std::ofstream(player) << Json{{"format", 1},
                                  {"objects",
                                   Json::array(
                                       {Json{{"name", "Player"},
                                             {"components", Json::array({Json{{"type", FixturePlayer::TypeName}}})}}})}}
                                 .dump(2)
                          << "\n";
    for (const auto& entry : fs::directory_iterator(m_Root / "prefabs/entities/Targets")) {
        if (entry.path().extension() != ".json") continue;
        // A new file, not a write through the link into the shipped one.
        fs::remove(entry.path());
        // The file's stem becomes the target's name and decides its kind: TargetDrum.json gives a
        // target that any hit destroys.
        std::ofstream(entry.path()) << TargetPrefab(entry.path().stem().string()).dump(2) << "\n";
    }
}

game::LaunchOptions FixtureAssets::Options() const
{
    game::LaunchOptions options;
    options.AssetRoot = m_Root;
    return options;
}

void RegisterFixtureTypes(TestGame& game)
{
    auto& registry = game.App().Framework().Get<fw::SceneComponent>()->GetComponentRegistry();
    // The checks let this be called more than once for the same game without a second
    // registration.
    if (!registry.Has(FixtureTarget::TypeName)) registry.Register<FixtureTarget>(FixtureTarget::TypeName);
    if (!registry.Has(FixturePlayer::TypeName)) registry.Register<FixturePlayer>(FixturePlayer::TypeName);
}

glm::vec2 ViewPoint(TestGame& game)
{
    // Below the middle, as (540, 700) of the interface's 1080 x 1920.
    const glm::vec2 screen = game.App().UIRoot().ScreenSize();
    // Scaled from the design size, so a screen of 720 x 1280 gives (360, 466.7).
    return {screen.x * 0.5f, screen.y * (700.0f / 1920.0f)};
}

void TapView(TestGame& game) { game.Tap(ViewPoint(game)); }

bool OpenScopeByTap(TestGame& game)
{
    game::DataLevel* level = game::GetDataManager<game::DataLevel>();
    if (level == nullptr || level->GetLevelState() != game::LevelState::WaitingOpenScope) return false;
    // He taps once the loading screen has gone from over the view (it lingers 0.1 s after the start).
    for (int frame = 0; frame < 600; ++frame) {
        // The topmost node under the finger decides: as long as it is not the relay, a tap would
        // go to whatever covers the view. After 600 frames he taps regardless.
        const std::optional<ui::RaycastResult> top = game.App().UIRoot().Events().Raycast(ViewPoint(game));
        if (top && top->Node != nullptr && top->Node->Name() == "ScreenRelay") break;
        game.Step();
    }
    TapView(game);
    // Success is read from the level's state and not from the tap, so a tap that opened nothing
    // gives false.
    return level->GetLevelState() != game::LevelState::WaitingOpenScope;
}

}  // namespace test
