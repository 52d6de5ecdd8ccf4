// A pause in a shipped level holds everything that moves: the man walking his path and the drone
// or the car on its way stand where they stood for the 3 s the pause lasts, a man running for cover
// after a shot for 2 s; resumed, each goes on along its way.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/models/LevelSession.h"
#include "game/targets/DroneTarget.h"
#include "game/targets/MovingCarTarget.h"
#include "game/targets/TerroristTarget.h"
#include "platform/engine/nav/NavAgent.h"
#include "tests/game/e2e/MachinesInPlaySupport.h"

namespace {

using game::LevelState;

struct PauseCase {
    int level;
    int area;  // the area with the machine and a walker
    const char* machine;
};

bool IsMachine(const game::TargetableEntity& t, const std::string& kind)
{
    if (kind == "drone") return dynamic_cast<const game::DroneTarget*>(&t) != nullptr;
    return dynamic_cast<const game::MovingCarTarget*>(&t) != nullptr;
}

// Where every live target stands now, by entity id.
std::map<int, eng::Vec3> Positions()
{
    std::map<int, eng::Vec3> at;
    for (game::TargetableEntity* t : test::LiveTargets()) at[t->EntityId()] = t->transform().Position();
    return at;
}

// The live targets that moved over the next few frames.
std::vector<game::TargetableEntity*> Moving(test::MachinePlay& play)
{
    const std::map<int, eng::Vec3> before = Positions();
    play.Game().Step(6);
    std::vector<game::TargetableEntity*> moving;
    for (game::TargetableEntity* t : test::LiveTargets())
        if (before.contains(t->EntityId()) && glm::length(t->transform().Position() - before.at(t->EntityId())) > 0.02f)
            moving.push_back(t);
    return moving;
}

game::TerroristTarget* AsMan(game::TargetableEntity* t) { return dynamic_cast<game::TerroristTarget*>(t); }

// Paused for `frames` of play, each of the moving stands where he stood; resumed, each goes on.
void HoldsAndGoesOn(test::MachinePlay& play, const std::vector<game::TargetableEntity*>& moving, int frames)
{
    SCOPED_TRACE("a pause of " + std::to_string(frames) + " frames");
    test::ChangeLevelState(play.Game(), LevelState::Pause);
    std::map<game::TargetableEntity*, eng::Vec3> held;
    for (game::TargetableEntity* t : moving) held[t] = t->transform().Position();
    play.Game().Step(frames);
    for (game::TargetableEntity* t : moving)
        EXPECT_LT(glm::length(t->transform().Position() - held[t]), 0.01f)
            << typeid(*t).name() << " " << t->EntityId() << " moved while paused";
    test::ChangeLevelState(play.Game(), LevelState::Normal);
    play.Game().Step(20);
    for (game::TargetableEntity* t : moving)
        EXPECT_GT(glm::length(t->transform().Position() - held[t]), 0.05f)
            << typeid(*t).name() << " " << t->EntityId() << " did not go on after the pause";
}

class LevelPauseInPlay : public ::testing::TestWithParam<PauseCase> {};

TEST_P(LevelPauseInPlay, EveryMovingThingHoldsAndGoesOnWhenResumed)
{
    const PauseCase c = GetParam();
    test::MachinePlay play;
    game::DataLevel& level = test::Level();
    const auto inArea = [&] {
        const game::LevelSession* s = level.CurrentLevel();
        return s != nullptr && s->AreaIndex() == c.area;
    };
    // The counted men of the areas before go down as they show; the machine's area is played.
    ASSERT_TRUE(play.PlayUntil(c.level, inArea, [&](game::TargetableEntity&) { return inArea(); }))
        << "area " << c.area << " of level " << c.level << " never came";
    play.Game().Step(30);

    // A man walking his path and the machine on its way: 3 s of pause.
    std::vector<game::TargetableEntity*> moving = Moving(play);
    const auto has = [&](auto&& pred) { return std::any_of(moving.begin(), moving.end(), pred); };
    ASSERT_TRUE(has([&](game::TargetableEntity* t) { return IsMachine(*t, c.machine); }))
        << "the " << c.machine << " is not on its way";
    ASSERT_TRUE(has([](game::TargetableEntity* t) { return AsMan(t) != nullptr; })) << "no man walks";
    game::TargetableEntity* walker =
        *std::find_if(moving.begin(), moving.end(), [](game::TargetableEntity* t) { return AsMan(t) != nullptr; });
    HoldsAndGoesOn(play, moving, 180);

    // Further on his walk, a shot at another man: the walker runs back for cover; 2 s of pause as
    // he runs.
    play.Game().Step(240);
    game::TargetableEntity* other = nullptr;
    for (game::TargetableEntity* t : test::LiveTargets())
        if (AsMan(t) != nullptr && t != walker) other = t;
    ASSERT_NE(other, nullptr) << "no second man in the area";
    eng::Collider* at = test::ShootableCollider(*other);
    ASSERT_NE(at, nullptr);
    play.Shoot(*at);
    std::vector<game::TargetableEntity*> running;
    for (int i = 0; i < 60 && running.empty(); ++i) {
        for (game::TargetableEntity* t : Moving(play)) {
            const game::TerroristTarget* man = AsMan(t);
            // Not the men already standing where they take cover.
            if (man != nullptr && man->CurrentAction() == game::HumanAction::Run &&
                man->NavAgent()->RemainingDistance() > 1.0f)
                running.push_back(t);
        }
    }
    ASSERT_FALSE(running.empty()) << "nobody runs after the shot";

    HoldsAndGoesOn(play, running, 120);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelPauseInPlay,
                         ::testing::Values(PauseCase{54, 2, "drone"}, PauseCase{24, 2, "car"}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                             return "Level" + std::to_string(info.param.level) + "_" + info.param.machine;
                         });

}  // namespace
