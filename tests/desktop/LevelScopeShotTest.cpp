// A level drawn for real through the scope, as a player first looks through it: the player walks
// to his hide point, the scope is opened with the mouse, and the view is the field the men stand in;
// at night the scope shows it through night vision.
#include <memory>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "game/frame/procedures/ProcedureLevel.h"
#include "game/frame/procedures/ProcedureMenu.h"
#include "game/level/CameraRig.h"
#include "game/level/DeferredNightVisionEffect.h"
#include "game/models/DataLevel.h"
#include "game/models/DataManagers.h"
#include "platform/engine/Camera.h"
#include "platform/engine/WeakRef.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::LevelState;

class LevelScopeShot : public test::DesktopTest {
protected:
    void SetUp() override
    {
        desk::WindowOptions options;
        options.Size = {540, 960};
        options.Hidden = true;
        options.Vsync = false;
        options.AssetRoot = LONGSHOT_SOURCE_ASSETS;
        std::string why;
        m_Platform = desk::DesktopPlatform::Open(options, why);
        ASSERT_NE(m_Platform, nullptr) << why;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        game = std::make_unique<test::TestGame>();
        session = std::make_unique<DesktopSession>(game->App(), *m_Platform);
        test::ReadAssetsInUpdate(*game);
        ASSERT_TRUE(FramesUntil([this] { return test::InProcedure<game::ProcedureMenu>(*game); }));
    }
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
    template <class Pred>
    bool FramesUntil(Pred pred, int most = 600)
    {
        for (int i = 0; i < most && !pred(); ++i) Frames(1);
        return pred();
    }
    void Click(int x, int y)
    {
        for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = SDL_GetWindowID(m_Platform->Window());
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = x;
            e.button.y = y;
            SDL_PushEvent(&e);
            Frames(1);
        }
    }
    static LevelState State() { return test::Level().GetLevelState(); }
    game::CameraRig& Rig() { return *test::LevelProcedure(*game).LevelCameraControl(); }

    // Into the level, up to the hide point, the scope opened by a click; the frame then drawn.
    test::Frame ThroughTheScope(int levelId)
    {
        test::StartBattle(*game, levelId);
        EXPECT_TRUE(FramesUntil([this] { return test::InProcedure<game::ProcedureLevel>(*game); }));
        EXPECT_TRUE(FramesUntil([] { return State() == LevelState::WaitingOpenScope; }, 3000))
            << "the player did not reach his hide point";
        Click(270, 300);
        EXPECT_TRUE(FramesUntil([] { return State() == LevelState::Normal; }, 120));
        Frames(30);  // the zoom settles
        return Read();
    }

    std::unique_ptr<test::TestGame> game;
    std::unique_ptr<DesktopSession> session;
};

// The mean colour inside the scope's glass, a box about the centre of the window.
glm::vec3 GlassMean(const test::Frame& f)
{
    glm::vec3 sum{0.0f};
    int n = 0;
    for (int y = f.size.y / 2 - 150; y < f.size.y / 2 + 150; y += 5) {
        for (int x = f.size.x / 2 - 150; x < f.size.x / 2 + 150; x += 5) {
            sum += glm::vec3(f.At(x, y));
            ++n;
        }
    }
    return sum / static_cast<float>(n);
}

// By day the glass shows the level in its own colours (the dark surround once covered it all).
TEST_F(LevelScopeShot, ByDayTheGlassShowsTheLevel)
{
    const test::Frame f = ThroughTheScope(1);
    ASSERT_NE(Rig().NightVision(), nullptr);
    EXPECT_FALSE(Rig().NightVision()->Enabled());
    EXPECT_GT(
        f.CountOther({f.size.x / 2 - 150, f.size.y / 2 - 150, f.size.x / 2 + 150, f.size.y / 2 + 150}, {0, 0, 0}, 30),
        300 * 300 / 2)
        << "the glass is dark";
    const glm::vec3 mean = GlassMean(f);
    EXPECT_GT(mean.r, mean.g * 0.9f) << "a desert reads warm";
}

// At night the same glass shows the level through night vision, green over the dark; the effect
// goes off with the level.
TEST_F(LevelScopeShot, AtNightTheGlassShowsTheLevelThroughNightVision)
{
    const test::Frame f = ThroughTheScope(21);
    ASSERT_NE(Rig().NightVision(), nullptr);
    EXPECT_TRUE(Rig().NightVision()->Enabled());
    const glm::vec3 mean = GlassMean(f);
    EXPECT_GT(mean.g, mean.r * 1.5f);
    EXPECT_GT(mean.g, mean.b * 1.5f);
    const eng::WeakRef<game::DeferredNightVisionEffect> effect = Rig().NightVision();
    test::Level().ChangeLevelState(LevelState::Exit);
    Frames(2);
    ASSERT_TRUE(test::InProcedure<game::ProcedureMenu>(*game));
    // The level's scene stays loaded for the next visit; its rig's effect waits switched off.
    ASSERT_TRUE(effect);
    EXPECT_FALSE(effect->Enabled());
}

}  // namespace
