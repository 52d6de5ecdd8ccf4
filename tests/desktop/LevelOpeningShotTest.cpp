// The first level of every scene kind played headless to its first hide point and drawn there in a
// 1080 x 1920 window, as the player first looks out over a new place: each kind at its own place,
// the player standing on its ground. LONGSHOT_PLAY_SHOTS=DIR keeps
// each picture and the sheet of all of them side by side (openings.png); LONGSHOT_PLAY_LEVELS="1 21"
// picks the levels drawn.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "game/models/DataLevel.h"
#include "game/models/LevelSession.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Layers.h"
#include "platform/engine/physics/PhysicsWorld.h"
#include "game/level/PlayerEntity.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/HumanTargetEntity.h"
#include "game/data/progress/DataManagers.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

constexpr glm::ivec2 kWindow{1080, 1920};

std::vector<int> LevelsToDraw(std::vector<int> levels)
{
    if (const char* list = std::getenv("LONGSHOT_PLAY_LEVELS")) {
        levels.clear();
        std::istringstream in(list);
        for (int id; in >> id;) levels.push_back(id);
    }
    return levels;
}

class LevelOpeningShot : public test::DesktopTest {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        m_Session.reset();
        m_Game.reset();
        m_Platform.reset();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) m_Session->Frame(1.0f / 60.0f);
    }

    // The level played headless to its first hide point, then the window opened on it.
    void OpenAtFirstHidePoint(int levelId)
    {
        m_Game = std::make_unique<test::TestGame>();
        ASSERT_TRUE(test::BootToMenu(*m_Game));
        ASSERT_TRUE(test::EnterLevel(*m_Game, levelId));
        ASSERT_TRUE(m_Game->StepUntil(
            [] { return test::Level().GetLevelState() == game::LevelState::WaitingOpenScope; }, 20000));
        ASSERT_NO_FATAL_FAILURE(OpenHiddenWindow(kWindow, LONGSHOT_SOURCE_ASSETS));
        m_Session = std::make_unique<DesktopSession>(m_Game->App(), *m_Platform);
        Frames(3);
    }
    void Close()
    {
        m_Session.reset();
        m_Game.reset();
        m_Platform.reset();
    }
    static void Keep(const test::Frame& f, const std::string& name)
    {
        if (const char* dir = std::getenv("LONGSHOT_PLAY_SHOTS")) {
            std::filesystem::create_directories(dir);
            f.Save(std::filesystem::path(dir) / name);
        }
    }

    std::unique_ptr<test::TestGame> m_Game;
    std::unique_ptr<DesktopSession> m_Session;
};

TEST_F(LevelOpeningShot, EachSceneKindOpensOnItsOwnPlace)
{
    std::vector<test::Frame> sheet;
    std::vector<eng::Vec3> stood;
    for (const int levelId : LevelsToDraw({1, 11, 21, 31, 41, 51, 61, 71})) {
        SCOPED_TRACE("level " + std::to_string(levelId));
        ASSERT_NO_FATAL_FAILURE(OpenAtFirstHidePoint(levelId));
        const eng::Transform* hide = test::Level().CurrentLevel()->GetPlayerHidePoint();
        ASSERT_NE(hide, nullptr);
        const eng::Vec3 here = hide->Position();
        for (const eng::Vec3& there : stood)
            EXPECT_GT(std::hypot(here.x - there.x, here.z - there.z), 30.0f) << "an earlier kind opened here";
        stood.push_back(here);
        const test::Frame view = Read();
        // He stands on what is drawn under him, so the shadow the light throws meets his boots.
        game::PlayerEntity* hero = game::GetDataManager<game::DataPlayer>()->EntityPlayer();
        ASSERT_NE(hero, nullptr);
        const eng::Vec3 feet = hero->transform().Position();
        const auto under = hero->gameObject().engine().Physics().CastRay(
            {feet + eng::Vec3(0.0f, 0.5f, 0.0f), eng::Vec3(0.0f, -1.0f, 0.0f)}, 2.0f,
            eng::Layers::MaskOf(eng::Layers::kScenery) | eng::Layers::MaskOf(eng::Layers::kNoShadow),
            eng::Triggers::Ignore);
        ASSERT_TRUE(under) << "nothing under his feet";
        EXPECT_NEAR(under->Point.y, feet.y, 0.02f) << "he floats over the ground";
        Keep(view, "level" + std::to_string(levelId) + ".opening.png");
        sheet.push_back(test::Quarter(view));
        Close();
    }
    if (const char* dir = std::getenv("LONGSHOT_PLAY_SHOTS"))
        test::Row(sheet).Save(std::filesystem::path(dir) / "openings.png");
}

// The helicopter level opens at the hover with the first area's men in the view from behind the
// player's shoulder: the hull stands beside him, not between him and them.
TEST_F(LevelOpeningShot, TheCarrierOpensWithItsMenInView)
{
    constexpr int kCarrierLevel = 60;
    ASSERT_NO_FATAL_FAILURE(OpenAtFirstHidePoint(kCarrierLevel));
    const test::Frame view = Read();
    Keep(view, "level" + std::to_string(kCarrierLevel) + ".opening.png");
    int men = 0, seen = 0;
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
        if (dynamic_cast<game::HumanTargetEntity*>(target) == nullptr) continue;
        ++men;
        target->gameObject().SetActive(false);
        Frames(1);
        const test::Frame without = Read();
        target->gameObject().SetActive(true);
        int changed = 0;
        for (std::size_t i = 0; i + 3 < view.rgba.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(view.rgba[i + c]) - int(without.rgba[i + c])) > 12) {
                    ++changed;
                    break;
                }
        seen += changed >= 20 ? 1 : 0;
    }
    ASSERT_GT(men, 0);
    EXPECT_GE(seen * 2, men) << seen << " of the area's " << men << " men show in the view";
}

}  // namespace
