// An armed man of a real level drawn in a window: no ring while the scope is closed, ringed in the
// men's outline colour once it opens, and tinted by his highlight where the aim rests on him.
#include "longshot/SourceTree.h"
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/DesktopSession.h"
#include "game/level/CameraRig.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataTarget.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

// The men's outline colour as the figure prefabs write it.
constexpr glm::ivec3 kRing{255, 51, 31};

class TargetsInPlayDraw : public test::DesktopTest {
protected:
    // The window opens once the player stands at his hide point.
    void SetUp() override {}
    void TearDown() override
    {
        session.reset();
        game.reset();
        m_Platform.reset();
    }
    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) session->Frame(1.0f / 60.0f);
    }
    void OpenWindow()
    {
        ASSERT_NO_FATAL_FAILURE(OpenHiddenWindow({540, 960}, LONGSHOT_SOURCE_ASSETS));
        session = std::make_unique<DesktopSession>(game->App(), *m_Platform);
    }
    // The man's part of the frame: its middle.
    static glm::ivec4 Middle(const test::Frame& f)
    {
        return {f.size.x / 2 - 160, f.size.y / 2 - 300, f.size.x / 2 + 160, f.size.y / 2 + 300};
    }
    // Pixels of the middle in the ring's colour.
    static int Ring(const test::Frame& f)
    {
        const glm::ivec4 m = Middle(f);
        return (m.z - m.x) * (m.w - m.y) - f.CountOther(m, kRing, 40);
    }
    // Pixels of the middle clearly redder than they are green: the day highlight's tint.
    static int Reddish(const test::Frame& f)
    {
        int n = 0;
        const glm::ivec4 m = Middle(f);
        for (int y = m.y; y < m.w; ++y)
            for (int x = m.x; x < m.z; ++x) {
                const glm::ivec4 c = f.At(x, y);
                if (c.r > c.g + 50 && !f.Near(x, y, kRing, 40)) ++n;
            }
        return n;
    }

    std::unique_ptr<test::TestGame> game;
    std::unique_ptr<DesktopSession> session;
};

TEST_F(TargetsInPlayDraw, AManIsRingedOnceTheScopeOpensAndTintedWhereTheAimRests)
{
    game = std::make_unique<test::TestGame>();
    ASSERT_TRUE(test::BootToMenu(*game));
    ASSERT_TRUE(test::EnterLevel(*game, 1));
    // Headless up to the hide point: the walk is long and its frames need no picture.
    ASSERT_TRUE(
        game->StepUntil([] { return test::Level().GetLevelState() == game::LevelState::WaitingOpenScope; }, 20000));
    game::TerroristTarget* man = nullptr;
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget())
        if (man == nullptr) man = dynamic_cast<game::TerroristTarget*>(target);
    ASSERT_NE(man, nullptr) << "level 1 shows armed men";
    ASSERT_NO_FATAL_FAILURE(OpenWindow());
    ASSERT_TRUE(test::OpenScopeByTap(*game));
    Frames(60);
    ASSERT_EQ(test::Level().GetLevelState(), game::LevelState::Normal);

    // The scope looks at him from 10 m, level with his chest; the rig is held still meanwhile.
    game::CameraRig* rig = test::LevelProcedure(*game).LevelCameraControl();
    ASSERT_NE(rig, nullptr);
    rig->SetEnabled(false);
    eng::Camera* scope = rig->ShootCamera();
    ASSERT_NE(scope, nullptr);
    const eng::Vec3 chest = man->transform().Position() + eng::Vec3{0.0f, 1.0f, 0.0f};
    const eng::Vec3 from = chest - man->transform().Forward() * 10.0f;
    scope->transform().SetPosition(from);
    scope->transform().SetRotation(glm::quatLookAtLH(glm::normalize(chest - from), eng::Vec3{0.0f, 1.0f, 0.0f}));

    man->SetScopeOpen(false);
    Frames(3);
    const test::Frame closed = Read();
    man->SetScopeOpen(true);
    Frames(3);
    const test::Frame open = Read();
    man->SetAimHighlight(true);
    Frames(40);  // the level rises to 1 in 0.5 s
    const test::Frame aimed = Read();
    if (const char* keep = std::getenv("LONGSHOT_TARGETS_SHOT")) {
        aimed.Save(keep);
        open.Save(std::string(keep) + ".open.png");
    }

    EXPECT_LT(Ring(closed), 20) << "no ring with the scope closed";
    EXPECT_GT(Ring(open), 200) << "ringed with the scope open";
    EXPECT_GT(Ring(aimed), 200) << "still ringed while aimed";
    EXPECT_GT(Reddish(aimed), Reddish(open) + 2000) << "the aimed man is tinted";
}

}  // namespace
