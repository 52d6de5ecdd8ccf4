// Machines of the shipped levels drawn in a window through the scope, once each has come on its
// path: the machine itself on screen, ringed in the machines' outline colour.
// LONGSHOT_MACHINES_SHOT=PREFIX keeps each picture as PREFIX<machine>.png.
#include "longshot/SourceTree.h"
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/DesktopSession.h"
#include "game/level/CameraRig.h"
#include "game/targets/TargetType.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "tests/desktop/DesktopFixture.h"
#include "tests/game/e2e/MachinesInPlaySupport.h"

namespace {

using game::TargetType;

// The machines' outline colour as the machine prefabs write it.
constexpr glm::ivec3 kRing{255, 158, 26};

struct Sight {
    int level;
    TargetType kind;
    const char* what;
    float distance;  // from the scope to the machine
    float lift;      // the middle of the machine above its root
    bool night;      // ringed in the night colours
};

class MachinesInPlayDraw : public test::DesktopTest, public ::testing::WithParamInterface<Sight> {
protected:
    void SetUp() override {}
    void TearDown() override
    {
        session.reset();
        play.reset();
        m_Platform.reset();
    }
    void OpenWindow()
    {
        ASSERT_NO_FATAL_FAILURE(OpenHiddenWindow({540, 960}, LONGSHOT_SOURCE_ASSETS));
        session = std::make_unique<DesktopSession>(play->Game().App(), *m_Platform);
    }
    static glm::ivec4 Middle(const test::Frame& f)
    {
        return {f.size.x / 2 - 200, f.size.y / 2 - 200, f.size.x / 2 + 200, f.size.y / 2 + 200};
    }
    static int Ring(const test::Frame& f)
    {
        const glm::ivec4 m = Middle(f);
        return (m.z - m.x) * (m.w - m.y) - f.CountOther(m, kRing, 40);
    }
    // Pixels of the middle unlike the sky or ground at the picture's top left corner.
    static int Drawn(const test::Frame& f)
    {
        const glm::ivec4 corner = f.At(4, f.size.y - 200);
        return f.CountOther(Middle(f), {corner.r, corner.g, corner.b}, 30);
    }

    std::unique_ptr<test::MachinePlay> play;
    std::unique_ptr<DesktopSession> session;
};

game::TargetableEntity* LiveOfKind(TargetType kind)
{
    for (game::TargetableEntity* target : test::LiveTargets())
        if (target->GetTargetInfo()->GetTargetType() == kind) return target;
    return nullptr;
}

TEST_P(MachinesInPlayDraw, TheMachineOnItsPathIsDrawnRingedThroughTheScope)
{
    const Sight s = GetParam();
    play = std::make_unique<test::MachinePlay>();
    // Headless up to the machine's area: the walks are long and their frames need no picture.
    ASSERT_TRUE(play->PlayUntil(
        s.level, [&] { return LiveOfKind(s.kind) != nullptr; },
        [&](game::TargetableEntity& t) { return t.GetTargetInfo()->GetTargetType() == s.kind; }));
    game::TargetableEntity* machine = LiveOfKind(s.kind);
    play->Game().Step(60);
    ASSERT_NO_FATAL_FAILURE(OpenWindow());

    game::CameraRig* rig = test::LevelProcedure(play->Game()).LevelCameraControl();
    ASSERT_NE(rig, nullptr);
    rig->SetEnabled(false);
    eng::Camera* scope = rig->ShootCamera();
    ASSERT_NE(scope, nullptr);
    // From the side and a little above, where it is heading.
    const eng::Vec3 lift{0.0f, s.lift, 0.0f};
    const eng::Vec3 at = machine->transform().Position() + lift;
    const eng::Vec3 from = at + machine->transform().Right() * s.distance + eng::Vec3{0.0f, s.distance * 0.15f, 0.0f};
    for (int i = 0; i < 3; ++i) {
        const eng::Vec3 now = machine->transform().Position() + lift;
        scope->transform().SetPosition(now + (from - at));
        scope->transform().SetRotation(glm::quatLookAtLH(glm::normalize(at - from), eng::Vec3{0.0f, 1.0f, 0.0f}));
        session->Frame(1.0f / 60.0f);
    }
    const test::Frame frame = Read();
    if (const char* keep = std::getenv("LONGSHOT_MACHINES_SHOT")) frame.Save(std::string(keep) + s.what + ".png");
    EXPECT_GT(Drawn(frame), 20000) << "the " << s.what << " fills the scope's middle";
    if (!s.night) {
        EXPECT_GT(Ring(frame), 200) << "the " << s.what << " is ringed";
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, MachinesInPlayDraw,
                         ::testing::Values(Sight{23, TargetType::TargetMoveCar, "car", 30.0f, 0.8f, true},
                                           Sight{33, TargetType::TargetHelicopter, "helicopter", 55.0f, 1.5f, false},
                                           Sight{52, TargetType::TargetUAV, "drone", 12.0f, 0.0f, false},
                                           Sight{12, TargetType::TargetBoat2, "boat", 60.0f, 1.0f, false}),
                         [](const ::testing::TestParamInfo<Sight>& info) { return std::string(info.param.what); });

}  // namespace
