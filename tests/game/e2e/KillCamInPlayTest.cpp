// The kill-cam in a real level: the shot that finishes the last area is shown from the bullet, the
// game slows near the target, the win is told as the bullet arrives and the kill-cam ends at speed 1.
// A kill-cam shot that leaves the level unwon hands the view back for the next one.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/GameManager.h"
#include "game/events/GameResultEventArgs.h"
#include "game/events/KillCamEventArgs.h"
#include "game/frame/ui/UIExtension.h"
#include "game/level/BattleGunEntity.h"
#include "game/level/CameraRig.h"
#include "game/models/LevelSession.h"
#include "game/level/PlayerEntity.h"
#include "game/level/SniperKill.h"
#include "game/frame/ui/UGuiForm.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTarget.h"
#include "game/targets/BodyColliderScript.h"
#include "game/targets/TargetableEntity.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/physics/Collider.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/rig/VirtualCamera.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Node.h"
#include "tests/game/frame/ProcedureLevelTestSupport.h"
#include "tests/support/LevelFixture.h"

namespace {

using game::LevelState;

// Gives the first target, in the order of the target map, that counts towards passing the area and
// is still alive. Null when there is none at the moment, for example once the counted ones are
// dead. The tests ask again for each shot, because the last answer may have been killed.
game::TargetableEntity* LiveCountedTarget()
{
    for (const auto& [id, target] : game::GetDataManager<game::DataTarget>()->DicEntityTarget()) {
        // An entry of the map may be null and a target may have no info; both are passed over.
        const game::TargetInfo* info = target != nullptr ? target->GetTargetInfo() : nullptr;
        if (info != nullptr && info->IsPassTarget() && !target->IsDead()) return target;
    }
    return nullptr;
}

// Makes the hit a ray through the target's body would give, so the tests need not turn the view.
// It takes the first collider whose own object carries a `BodyColliderScript`; head or limb
// colliders without that script are passed over.
eng::RaycastHit BodyHit(game::TargetableEntity& target)
{
    eng::RaycastHit hit;
    for (eng::Collider* collider : target.gameObject().GetComponentsInChildren<eng::Collider>()) {
        if (collider->gameObject().GetComponent<game::BodyColliderScript>() == nullptr) continue;
        hit.ColliderRef = collider;
        hit.Point = collider->gameObject().transform().Position();
        return hit;
    }
    // With no body collider the hit still gets a point, one unit above the target's origin, but
    // `ColliderRef` keeps its initial value.
    hit.Point = target.transform().Position() + eng::Vec3{0.0f, 1.0f, 0.0f};
    return hit;
}

TEST(KillCamInPlay, TheFinishingShotOfTheLastAreaIsShownAndEndsAtSpeedOne)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    std::optional<game::LevelResult> result;
    std::vector<bool> killCamEvents;
    // The value -1 can match no shot count, so the comparison at the end fails if the kill-cam did
    // not start.
    int shotsWhenKillCamStarted = -1;
    int shots = 0;
    auto* events = game::GameManager::Event();
    events->Subscribe<game::GameResultEventArgs>(
        [&](const void*, const game::GameResultEventArgs& e) { result = e.Result(); });
    events->Subscribe<game::KillCamEventArgs>([&](const void*, const game::KillCamEventArgs& e) {
        killCamEvents.push_back(e.Active());
        if (e.Active()) shotsWhenKillCamStarted = shots;
    });
    // Both subscriptions stand before the level is entered, so nothing it sends from its first
    // frame on is missed.
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::DataLevel& level = test::Level();
    float lowestSpeed = 1.0f;
    // `frame` counts passes, not game steps: a shooting pass runs 1 + 29 steps, the plain one a
    // single step. The limit keeps a level that cannot be finished from hanging the test.
    for (int frame = 0; frame < 20000 && !result; ++frame) {
        if (level.GetLevelState() == LevelState::WaitingOpenScope) {
            test::OpenScopeByTap(game);
        } else if (level.GetLevelState() == LevelState::Normal && LiveCountedTarget() != nullptr &&
                   killCamEvents.empty()) {
            game.Step(1, 0.2f);
            // The hit is set right before the tap, after the step above, so that the shot finds
            // this target and not what the view happens to face.
            game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {BodyHit(*LiveCountedTarget())});
            test::TapView(game);
            // Counted after the tap and before the 29 steps in which the bullet flies. Since no
            // shot follows once a kill-cam event has come, the number noted by the handler must
            // equal the final one.
            ++shots;
            game.Step(29);
        } else {
            game.Step();
        }
        // After the kill-cam has started the shooting branch is closed, so the passes that follow
        // it are single steps and a short slow-down is not jumped over.
        lowestSpeed = std::min(lowestSpeed, game::GameManager::Base()->GameSpeed());
    }
    ASSERT_TRUE(result.has_value()) << "the level did not end; shots " << shots;
    EXPECT_EQ(*result, game::LevelResult::Success);
    // The closing view goes on after the win.
    game.StepUntil([&] { return killCamEvents.size() >= 2; }, 600);
    ASSERT_EQ(killCamEvents, (std::vector<bool>{true, false})) << "one kill-cam, started and ended";
    EXPECT_EQ(shotsWhenKillCamStarted, shots) << "the last shot is the one shown";
    EXPECT_NEAR(lowestSpeed, 0.3f, 0.01f) << "the slow-down near the target";
    EXPECT_EQ(game::GameManager::Base()->GameSpeed(), 1.0f);
}

// A level that asks for kill time without a kill-cam to show it: the finishing shot flies as the
// bullet, is no kill-cam shot, and wins the level all the same.
TEST(KillCamInPlay, WithoutTheKillCamTheFinishingShotFliesAsTheBulletAndWins)
{
    // The test takes a file out of the assets, so it works on a copy in a temporary directory and
    // leaves the source tree as it is.
    test::TempDir assets;
    std::filesystem::copy(LONGSHOT_SOURCE_ASSETS, assets.Path() / "a", std::filesystem::copy_options::recursive);
    // `remove` answers false for a file that does not exist. If the prefab is moved or renamed,
    // the test stops here instead of running with the kill-cam still in place.
    ASSERT_TRUE(std::filesystem::remove(assets.Path() / "a" / "prefabs/level/KillCam.json"));
    game::LaunchOptions options;
    options.AssetRoot = assets.Path() / "a";
    test::TestGame game(options);
    ASSERT_TRUE(test::BootToMenu(game));
    std::optional<game::LevelResult> result;
    int killCamEvents = 0;
    auto* events = game::GameManager::Event();
    events->Subscribe<game::GameResultEventArgs>(
        [&](const void*, const game::GameResultEventArgs& e) { result = e.Result(); });
    events->Subscribe<game::KillCamEventArgs>([&](const void*, const game::KillCamEventArgs&) { ++killCamEvents; });
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::DataLevel& level = test::Level();
    // The precondition of the whole test: a level that asks for no kill time would have no
    // kill-cam event either, and the checks below would prove nothing.
    ASSERT_TRUE(level.GetLevelData(1)->GetDRLevel().IsNeedKillTime());
    for (int frame = 0; frame < 20000 && !result; ++frame) {
        if (level.GetLevelState() == LevelState::WaitingOpenScope) {
            test::OpenScopeByTap(game);
        } else if (level.GetLevelState() == LevelState::Normal && LiveCountedTarget() != nullptr) {
            game.Step(1, 0.2f);
            // Unlike the test before, the shooting goes on without regard to kill-cam events, as
            // none may come here.
            game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {BodyHit(*LiveCountedTarget())});
            test::TapView(game);
            game.Step(29);
        } else {
            game.Step();
        }
    }
    ASSERT_TRUE(result.has_value()) << "the level did not end";
    EXPECT_EQ(*result, game::LevelResult::Success);
    EXPECT_EQ(killCamEvents, 0);
    EXPECT_FALSE(level.CurrentLevel()->IsKillCamShot);
    // Logged exactly once: just the finishing shot asks for the kill-cam, not the ones before it.
    EXPECT_EQ(game.Log().Count(fw::LogLevel::Warning, "no kill-cam to show the finishing shot"), 1u);
}

// With no tween manager the kill-cam's hit and end run inside the shot: the end waits for the
// deaths the hit brings, so the win still counts and the view stays on the kill-cam.
TEST(KillCamInPlay, WithNoTweensTheKillCamsEndWaitsForTheDeathsAndTheLevelIsWon)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    std::optional<game::LevelResult> result;
    bool killCam = false;
    auto* events = game::GameManager::Event();
    events->Subscribe<game::GameResultEventArgs>(
        [&](const void*, const game::GameResultEventArgs& e) { result = e.Result(); });
    events->Subscribe<game::KillCamEventArgs>([&](const void*, const game::KillCamEventArgs& e) {
        if (e.Active()) killCam = true;
    });
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::DataLevel& level = test::Level();
    // Set in the pass that fires the finishing shot. It ends the loop after that pass, so no
    // further shot can help the win along.
    bool tweensGone = false;
    for (int frame = 0; frame < 20000 && !result && !tweensGone; ++frame) {
        const game::LevelSession* session = level.CurrentLevel();
        if (level.GetLevelState() == LevelState::WaitingOpenScope) {
            test::OpenScopeByTap(game);
        } else if (level.GetLevelState() == LevelState::Normal && LiveCountedTarget() != nullptr) {
            game.Step(1, 0.2f);
            // True when one more kill wins the level: with 3 targets to kill in the last area and
            // 2 dead, 3 - 2 is 1. The session is read anew in each pass and may be null.
            const bool finishing = session != nullptr && session->IsLastArea() &&
                                   session->AreaPassTargetCount - session->AreaPassKillCount == 1;
            if (finishing) {
                // Without this a target that needs several hits would survive, and the tweens
                // would be gone for a shot that does not finish the level.
                LiveCountedTarget()->SetHealth(1.0f);  // this shot kills him
                // The newest manager gone leaves none current: every tween asked for now runs at once.
                {
                    tween::TweenManager none;
                }
                // Confirms the effect of the block above before the shot, since the test means
                // nothing while a manager is still current.
                ASSERT_EQ(tween::TweenManager::Current(), nullptr);
                tweensGone = true;
            }
            game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {BodyHit(*LiveCountedTarget())});
            test::TapView(game);
            // The finishing shot gets no steps here. What it does at once happens inside the tap,
            // and the wait after the loop allows just 60 steps for the win.
            if (!finishing) game.Step(29);
        } else {
            game.Step();
        }
    }
    ASSERT_TRUE(tweensGone) << "the level ended before its finishing shot";

    EXPECT_TRUE(game.StepUntil([&] { return result.has_value(); }, 60)) << "the win was refused";
    // Shows that the win came by way of a kill-cam; a plain kill would have set the result as
    // well.
    EXPECT_TRUE(killCam);
    EXPECT_EQ(result, std::optional<game::LevelResult>(game::LevelResult::Success));
}

// The finishing shot's man survives it (he is made too tough while the bullet flies): the closing
// view ends without a win, the gun is back in the hand in its pose, the follow camera on and the
// kill-cam put away. The scope opens again, the next finishing shot plays a second kill-cam, and
// the win brings the result form as before.
TEST(KillCamInPlay, AKillCamShotThatDoesNotWinHandsTheViewBackAndTheNextOnePlays)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    std::optional<game::LevelResult> result;
    std::vector<bool> killCamEvents;
    // The target of the latest shot. It is set before the tap, because the event handler below
    // makes this very target too tough to die.
    game::TargetableEntity* aimed = nullptr;
    // A weak reference, so the check after the closing view can tell whether the kill-cam's object
    // still exists before it asks if it is active.
    eng::WeakRef<eng::GameObject> killCam;
    bool gunTakenAtStart = false;
    bool followOffAtStart = false;
    auto* events = game::GameManager::Event();
    events->Subscribe<game::GameResultEventArgs>(
        [&](const void*, const game::GameResultEventArgs& e) { result = e.Result(); });
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::DataLevel& level = test::Level();
    game::CameraRig* rig = test::LevelProcedure(game).LevelCameraControl();
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(rig->FollowVirtualCamera(), nullptr);
    game::PlayerEntity* player = nullptr;
    // The player and the gun are not there at once after entering, so the test waits up to 600
    // steps for them before it notes the gun's pose.
    ASSERT_TRUE(game.StepUntil(
        [&] {
            player = game::GetDataManager<game::DataPlayer>()->EntityPlayer();
            return player != nullptr && player->BattleGunObject() != nullptr;
        },
        600));
    eng::GameObject& gun = *player->BattleGunObject();
    // The pose in the hand before the first shot. It is compared exactly later on, so a gun that
    // is handed back slightly off is noticed.
    const eng::Vec3 gunPosition = gun.transform().LocalPosition();
    const eng::Quat gunRotation = gun.transform().LocalRotation();
    events->Subscribe<game::KillCamEventArgs>([&](const void*, const game::KillCamEventArgs& e) {
        killCamEvents.push_back(e.Active());
        // Goes on just for the first start: the event has already been added, so the size is 1. At
        // the second start it is 3, the target keeps its normal health, and that shot can win.
        if (!e.Active() || killCamEvents.size() != 1) return;
        gunTakenAtStart = gun.transform().Parent() != player->GunPoint();
        // While the kill-cam plays, the gun hangs under it, so the gun's parent at this moment
        // leads to the kill-cam's object.
        if (gun.transform().Parent() != nullptr) killCam = &gun.transform().Parent()->gameObject();
        followOffAtStart = !rig->FollowVirtualCamera()->gameObject().ActiveSelf();
        ASSERT_NE(aimed, nullptr);
        // Raised after the shot has been chosen as the finishing one but before the bullet
        // arrives, so a kill-cam plays for a hit that does not kill.
        aimed->SetHealth(1e6f);
    });

    bool handedBack = false;
    bool reopenedBetween = false;
    for (int frame = 0; frame < 40000 && !result; ++frame) {
        // Two events are one start and one end. `handedBack` lets this block run once, in the
        // first pass after the closing view.
        if (killCamEvents.size() == 2 && !handedBack) {
            // The closing view is over and the level goes on.
            handedBack = true;
            ASSERT_FALSE(result.has_value());
            EXPECT_NE(level.GetLevelState(), LevelState::Gameover);
            EXPECT_EQ(gun.transform().Parent(), player->GunPoint()) << "the gun is back in the hand";
            EXPECT_EQ(gun.transform().LocalPosition(), gunPosition);
            EXPECT_EQ(gun.transform().LocalRotation(), gunRotation);
            EXPECT_TRUE(rig->FollowVirtualCamera()->gameObject().ActiveSelf());
            ASSERT_TRUE(killCam);
            EXPECT_FALSE(killCam->ActiveSelf()) << "the kill-cam is put away";
            EXPECT_EQ(game::GameManager::Base()->GameSpeed(), 1.0f);
            ASSERT_NE(aimed, nullptr);
            ASSERT_FALSE(aimed->IsDead());
            const game::TargetInfo* info = aimed->GetTargetInfo();
            ASSERT_NE(info, nullptr);
            // Puts the health back to the value in the target's info. Left at a million, the
            // target would survive the next shots too and the level could not be won.
            aimed->SetHealth(info->Health());
            EXPECT_EQ(level.GetLevelState(), LevelState::WaitingOpenScope) << "the scope is to be opened again";
            EXPECT_FALSE(level.IsOpenScope());
        }
        // The size must still be 2, so the scope counts as opened again only before the second
        // kill-cam starts.
        if (handedBack && killCamEvents.size() == 2 && level.IsOpenScope()) reopenedBetween = true;
        // Starts and ends take turns, so an odd number of events (1 or 3) means that a kill-cam is
        // running. The test neither taps nor shoots during that time.
        const bool killCamPlays = killCamEvents.size() % 2 == 1;
        if (level.GetLevelState() == LevelState::WaitingOpenScope && !killCamPlays) {
            test::OpenScopeByTap(game);
        } else if (level.GetLevelState() == LevelState::Normal && LiveCountedTarget() != nullptr && !killCamPlays) {
            game.Step(1, 0.2f);
            // Taken after the step and kept for the handler, which may run during the tap or the
            // steps after it.
            aimed = LiveCountedTarget();
            game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {BodyHit(*aimed)});
            test::TapView(game);
            game.Step(29);
        } else {
            game.Step();
        }
    }
    EXPECT_TRUE(gunTakenAtStart) << "the kill-cam holds the gun while it plays";
    EXPECT_TRUE(followOffAtStart);
    EXPECT_TRUE(reopenedBetween) << "the scope opened again after the first kill-cam";
    ASSERT_TRUE(result.has_value()) << "the level did not end";
    EXPECT_EQ(*result, game::LevelResult::Success);
    // The closing view goes on after the win; the result form follows.
    game.StepUntil([&] { return killCamEvents.size() >= 4; }, 600);
    EXPECT_EQ(killCamEvents, (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(game.StepUntil([&] { return level.GameType() == game::LevelResult::Success; }, 600))
        << "no result form after the winning kill-cam";
    EXPECT_EQ(game::GameManager::Base()->GameSpeed(), 1.0f);
}

// The shown bullet leaves the rifle's muzzle where the player holds it, the crosshair, the distance
// and the pause button give the picture to the kill-cam, and the closing view ends outside the man.
TEST(KillCamInPlay, TheBulletLeavesTheMuzzleAndTheClosingViewEndsOutsideTheMan)
{
    test::TestGame game;
    ASSERT_TRUE(test::BootToMenu(game));
    std::vector<bool> killCamEvents;
    game::TargetableEntity* aimed = nullptr;
    // A negative length cannot be measured, so -1 still standing at the end means that the start
    // was not seen.
    float bulletFromMuzzle = -1.0f;
    std::vector<std::string> hudShown;
    eng::Vec3 closingAt{0.0f};
    auto* events = game::GameManager::Event();
    ASSERT_TRUE(test::EnterLevel(game, 1));
    game::DataLevel& level = test::Level();
    game::PlayerEntity* player = nullptr;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            player = game::GetDataManager<game::DataPlayer>()->EntityPlayer();
            return player != nullptr && player->BattleGun() != nullptr;
        },
        600));
    // Looked up among the player's children when an event comes, and not kept from before. Null if
    // the player has no kill-cam.
    const auto killCam = [&]() -> game::SniperKill* {
        const auto all = player->gameObject().GetComponentsInChildren<game::SniperKill>(true);
        return all.empty() ? nullptr : all.front();
    };
    events->Subscribe<game::KillCamEventArgs>([&](const void*, const game::KillCamEventArgs& e) {
        killCamEvents.push_back(e.Active());
        game::SniperKill* kill = killCam();
        ASSERT_NE(kill, nullptr);
        if (e.Active()) {
            const eng::Transform* muzzle = player->BattleGun()->TransformFireBullet();
            ASSERT_NE(muzzle, nullptr);
            // Measured inside the start event, before later frames carry the bullet away from the
            // muzzle.
            bulletFromMuzzle = glm::length(kill->BulletFlight()->transform().Position() - muzzle->Position());
            auto* form = dynamic_cast<game::UGuiForm*>(
                game::UIExtension::GetUGuiForm(game::GameManager::UI(), game::UIFormId::UIBattleForm));
            ASSERT_NE(form, nullptr);
            // Collects the paths still visible as the kill-cam starts, so that a failure can name
            // them. A path the form does not have is passed over and does not count as shown.
            for (const char* path : {"Crosshair", "ScopeView/Distance", "PauseButton", "Hud"}) {
                const ui::Node* node = form->CachedTransform().Find(path);
                if (node != nullptr && node->ActiveInHierarchy()) hudShown.push_back(path);
            }
        } else {
            // Read while the end is being told, so it is the place where the closing view stopped,
            // before later frames can move the camera.
            closingAt = kill->KillCamera()->transform().Position();
        }
    });
    // Runs until the kill-cam has ended and not until the win, which is told earlier. No shot
    // follows the first event, so `aimed` stays the man the kill-cam showed.
    for (int frame = 0; frame < 20000 && killCamEvents.size() < 2; ++frame) {
        if (level.GetLevelState() == LevelState::WaitingOpenScope && killCamEvents.empty()) {
            test::OpenScopeByTap(game);
        } else if (level.GetLevelState() == LevelState::Normal && LiveCountedTarget() != nullptr &&
                   killCamEvents.empty()) {
            game.Step(1, 0.2f);
            aimed = LiveCountedTarget();
            game::GetDataManager<game::DataPlayer>()->SetAimCast(eng::Ray{}, {BodyHit(*aimed)});
            test::TapView(game);
            game.Step(29);
        } else {
            game.Step();
        }
    }
    ASSERT_EQ(killCamEvents, (std::vector<bool>{true, false}));
    EXPECT_GE(bulletFromMuzzle, 0.0f);
    EXPECT_LT(bulletFromMuzzle, 0.05f) << "the bullet starts away from the muzzle";
    EXPECT_TRUE(hudShown.empty()) << "still over the kill-cam: " << ::testing::PrintToString(hudShown);
    ASSERT_NE(aimed, nullptr);
    for (const eng::Collider* collider : aimed->gameObject().GetComponentsInChildren<eng::Collider>()) {
        if (!collider->IsActive()) continue;
        // For a point inside a collider the closest point is that point itself, at distance 0. Any
        // distance above 0 therefore puts the camera outside this part of the man.
        EXPECT_GT(glm::length(collider->ClosestPoint(closingAt) - closingAt), 0.0f)
            << "the closing camera stands inside " << collider->gameObject().Name();
    }
}

}  // namespace
