// The first level of every scene kind played headless to its first hide point and drawn there in a
// 1080 x 1920 window, as the player first looks out over a new place. LONGSHOT_PLAY_SHOTS=DIR keeps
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
        Keep(view, "level" + std::to_string(levelId) + ".opening.png");
        sheet.push_back(test::Quarter(view));
        Close();
    }
    if (const char* dir = std::getenv("LONGSHOT_PLAY_SHOTS"))
        test::Row(sheet).Save(std::filesystem::path(dir) / "openings.png");
}

}  // namespace
