// A level drawn for real through the scope, as a player first looks through it: the player walks
// to his hide point, the scope is opened with the mouse, and the view is the field the men stand in;
// at night the scope shows it through night vision.
#include <memory>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "app/DesktopSession.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/level/CameraRig.h"
#include "game/level/DeferredNightVisionEffect.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "platform/engine/Camera.h"
#include "platform/engine/WeakRef.h"
#include "tests/desktop/GameWindowFixture.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"

namespace {

using game::LevelState;

class LevelScopeShot : public test::GameWindowTest {
protected:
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
