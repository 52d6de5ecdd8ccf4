// The revive form over a lost untimed level: its countdown on game time, the give-up button, and
// every road of the revive video, each ending the opening exactly once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/BulletCountChangeEventArgs.h"
#include "game/events/GameResultEventArgs.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/models/LevelSession.h"
#include "game/models/DataLevel.h"
#include "game/models/DataUIGuidance.h"
#include "game/data/progress/DataManagers.h"
#include "game/services/AdManager.h"
#include "game/services/AdSceneNames.h"
#include "game/ui/battle/UIContinueForm.h"
#include "platform/framework/base/BaseComponent.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/ui/Text.h"
#include "platform/android/AdType.h"
#include "tests/game/ui/battle/BattleHudFixture.h"
#include "tests/game/ui/battle/InLevelFormSupport.h"

namespace {

using battle_test::BattleHud;
using game::LevelState;
using game::UIContinueForm;
using game::UIFormId;

// Paths are looked up inside the open form's node tree. The give-up button sits beside the panel,
// not under it.
constexpr const char* kCountdown = "Panel/CountdownRing/CountdownText";
constexpr const char* kRevive = "Panel/ReviveButton";
constexpr const char* kGiveUp = "GiveUp/GiveUpButton";

// An untimed level 1 with 12 bullets for a revive.
battle_test::LevelSetup Untimed() { return {.bullets = 7, .reliveBullets = 12, .levelTime = -1.0f}; }

// A level lost with the revive on offer, and what the revive's outcomes said.
class LostLevel {
public:
    // Members are built before this body runs, so the battle in hud is up by the time the event
    // component is asked for. The setup is taken by value and moved on into it.
    explicit LostLevel(battle_test::LevelSetup setup = Untimed()) : hud(std::move(setup))
    {
        fw::EventComponent* events = game::GameManager::Event();
        // The handlers hold this object's address, which is why the destructor takes them off
        // again and the class cannot be copied.
        m_Subscriptions.push_back(
            events->Subscribe<game::GameResultEventArgs>([this](const void*, const game::GameResultEventArgs& e) {
                // any_cast on a pointer gives null when the payload is not an int, so a wrong
                // payload is recorded as false instead of throwing inside the handler.
                const int* boxed = std::any_cast<int>(&e.UserData());
                // A result of another kind is recorded too, with failWithZero false, so the size
                // of the list counts outcomes and not just failures. Form() is read here, during
                // delivery, because later the form would be closed in either case.
                failures.push_back(
                    {e.Result() == game::LevelResult::Fail && boxed != nullptr && *boxed == 0, Form() != nullptr});
            }));
        m_Subscriptions.push_back(events->Subscribe<game::ShowTipEventArgs>(
            [this](const void*, const game::ShowTipEventArgs& e) { tips.push_back(e); }));
        // Bullet changes that are not refills, such as a shot, add nothing.
        m_Subscriptions.push_back(events->Subscribe<game::BulletCountChangeEventArgs>(
            [this](const void*, const game::BulletCountChangeEventArgs& e) { refills += e.Refilled() ? 1 : 0; }));
    }
    ~LostLevel()
    {
        // The ad manager is a single instance that outlives this object, so a flag left changed
        // would leak into the next test.
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
        for (auto id : m_Subscriptions) game::GameManager::Event()->Unsubscribe(id);
    }
    LostLevel(const LostLevel&) = delete;
    LostLevel& operator=(const LostLevel&) = delete;

    static UIContinueForm* Form() { return battle_test::OpenForm<UIContinueForm>(UIFormId::UIContinueForm); }
    // Gives an empty string when the form is closed. The countdown test relies on that to see the
    // closing as one last change of text.
    static std::string Countdown()
    {
        const ui::Node* node = battle_test::FormWidget(UIFormId::UIContinueForm, kCountdown);
        return node != nullptr ? node->GetComponent<ui::Text>()->GetText() : std::string();
    }
    // False when the form is closed, and also when the button or a parent of it is inactive.
    static bool GiveUpShown()
    {
        const ui::Node* node = battle_test::FormWidget(UIFormId::UIContinueForm, kGiveUp);
        return node != nullptr && node->ActiveInHierarchy();
    }

    // Playing, six of every ten counted targets down, then out of bullets: the level is lost.
    void Lose()
    {
        // The loss has to come out of normal play with enough kills, since the offer depends on
        // both the state and the share of targets down. The loop ends when the ratio reaches 0.6,
        // so the level needs counted targets.
        test::ChangeLevelState(hud.Game(), LevelState::Normal);
        game::LevelSession& session = *test::Level().CurrentLevel();
        while (session.GetKillRatio() < 0.6f) session.CountKill();
        test::Level().GameFail();
        // The offer is on screen after this one step; callers look for the form right after
        // Lose().
        hud.Step();
    }
    bool Tap(const char* path) { return battle_test::TapWidget(hud.Game(), UIFormId::UIContinueForm, path); }

    // One level result as the handler saw it.
    struct Failure {
        // True for a Fail result whose user data is the int 0.
        bool failWithZero;
        // Must be false in a good run: the form closes first and the failure goes out afterwards.
        bool formOpenAtDelivery;
    };

    // Declared first, so it is built before the logs and the saved ad flag are, and destroyed
    // after them.
    BattleHud hud;
    battle_test::AnalyticsLog analytics;
    std::vector<Failure> failures;
    std::vector<game::ShowTipEventArgs> tips;
    // Bullet refills the level announced: one per revive.
    int refills = 0;

private:
    // Read while the object is being built, before a test body can change the flag.
    bool m_AdsOff = game::AdManager::Instance().IsAdsOff();
    std::vector<fw::SubscriptionId> m_Subscriptions;
};

// Each test gets a new LostLevel on the default untimed setup. The table test further down builds
// its own instead, one per case.
class ReviveForm : public ::testing::Test, protected LostLevel {};

TEST_F(ReviveForm, LeftAloneCountsEightSecondsOfGameTimeAndFailsOnce)
{
    Lose();
    ASSERT_NE(Form(), nullptr) << "a lost untimed level with most targets down offers the revive";
    EXPECT_EQ(test::Level().GetLevelState(), LevelState::Gameover);
    EXPECT_EQ(Countdown(), "8");
    EXPECT_FALSE(GiveUpShown());

    // At half game speed a second of game time is 120 frames: the steps follow game time.
    hud.Game().App().Framework().Get<fw::BaseComponent>()->SetGameSpeed(0.5f);
    std::vector<std::string> shown;
    std::vector<int> tickFrames;
    std::vector<bool> giveUp;
    std::string last = Countdown();
    // Eight seconds at 120 frames each are 960 frames, so 1100 leaves room to spare while still
    // ending the loop if the form never closes.
    for (int frame = 1; frame <= 1100 && Form() != nullptr; ++frame) {
        hud.Step();
        // Just the frames where the text changes are recorded. When the form closes the text turns
        // empty, which adds the eighth entry, and the loop then stops on the missing form.
        if (Countdown() == last) continue;
        last = Countdown();
        shown.push_back(last);
        tickFrames.push_back(frame);
        giveUp.push_back(GiveUpShown());
    }
    // The form is already gone when the failure is delivered, so one more frame passes before the
    // failures are counted.
    hud.Step();
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", ""}));
    EXPECT_EQ(giveUp, (std::vector<bool>{false, false, false, true, true, true, true, false}))
        << "the give-up button shows at the fourth step";
    ASSERT_EQ(tickFrames.size(), 8u);
    // The first change is measured from the start of the loop rather than from another change,
    // hence the wider tolerance than for the gaps that follow.
    EXPECT_NEAR(tickFrames[0], 120, 2);
    for (std::size_t i = 1; i < tickFrames.size(); ++i) EXPECT_NEAR(tickFrames[i] - tickFrames[i - 1], 120, 1);
    EXPECT_EQ(Form(), nullptr);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].failWithZero);
    EXPECT_FALSE(failures[0].formOpenAtDelivery);
    // At half speed these 600 frames are 5 s of game time, enough for a countdown step to fire
    // again if the closed form were still counting.
    hud.Step(600);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(ReviveForm, GiveUpClosesBeforeTheOneFailure)
{
    Lose();
    hud.StepSeconds(2.0f);
    EXPECT_FALSE(GiveUpShown()) << "the button only shows after three seconds";
    // This makes 4.1 s in all, just past the fourth step, where the button appears.
    hud.StepSeconds(2.1f);
    ASSERT_TRUE(GiveUpShown());
    ASSERT_TRUE(Tap(kGiveUp));
    // Checked before the test steps again: the tap itself closes the form, and the failure arrives
    // with the next frame.
    EXPECT_EQ(Form(), nullptr) << "closed at once, before the failure goes out";
    hud.Step();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(failures[0].formOpenAtDelivery);
    // Longer than the whole 8 s countdown, so a count still running behind the closed form would
    // show up as a second failure.
    hud.StepSeconds(9.0f);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(ReviveForm, RewardedVideoRevivesOnceAndRefillsTheHud)
{
    // Set after the fixture has saved the old flag. With ads off the reward comes within the tap,
    // so the checks below need no step in between.
    game::AdManager::Instance().SetAdsOff(true);  // every video pays at once
    Lose();
    hud.StepSeconds(3.0f);
    ASSERT_TRUE(Tap(kRevive));
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(test::Level().GetLevelState(), LevelState::ReLive);
    // The 12 comes from reliveBullets in the setup, not from the 7 bullets the level started with.
    EXPECT_EQ(test::Level().CurLevelBulletCount(), 12);
    const auto reports = analytics.Named("rewarded_video");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], (std::vector<std::string>{"revive", "1"}));
    hud.StepSeconds(3.0f);
    EXPECT_EQ(hud.Widget("Hud/Bullets/Container/CountLabel/MainCount")->GetComponent<ui::Text>()->GetText(), "12")
        << "the HUD counts the refill up";
    // By now 13 s have passed since the loss, well past the 8 s at which an opening left alone
    // would have failed.
    hud.StepSeconds(7.0f);
    EXPECT_TRUE(failures.empty());
}

// With ads on the headless game has no rewarded video to offer: the tip, and the countdown goes on.
TEST_F(ReviveForm, NoVideoReadyShowsTheTipAndTheCountdownGoesOn)
{
    game::AdManager::Instance().SetAdsOff(false);
    // The Android side has no rewarded video to offer: its loads fail, and the one it had is used up.
    android::AdScript noVideo;
    // The failing script goes in before the ready video is spent. In the other order a replacement
    // could load in between and the tap would find a video after all.
    noVideo.FailAllLoads = true;
    hud.Game().Android().SetAdScript(android::AdType::RewardVideo, noVideo);
    hud.Game().Android().ShowAd(android::AdType::RewardVideo, "used up");
    // Waits for the Android side to finish the show, and the two steps after it give the game
    // frames to take in the result before the level is lost.
    hud.Game().Android().WaitIdle();
    hud.Step();
    hud.Step();
    Lose();
    hud.StepSeconds(1.5f);
    ASSERT_TRUE(Tap(kRevive));
    hud.Step();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_FLOAT_EQ(tips[0].Duration(), 2.0f);
    EXPECT_FLOAT_EQ(tips[0].PositionY(), 185.0f);
    EXPECT_FALSE(tips[0].Text().empty());
    ASSERT_NE(Form(), nullptr);
    // A request that found no video must not stay pending, because a pending video holds the
    // countdown.
    EXPECT_FALSE(Form()->IsVideoPending());
    const double remaining = Form()->Remaining();
    hud.StepSeconds(1.0f);
    EXPECT_LT(Form()->Remaining(), remaining) << "counting goes on";
    ASSERT_TRUE(Tap(kRevive));
    hud.Step();
    EXPECT_EQ(tips.size(), 2u) << "each tap asks again";
    // With no video shown there is no result to report, not even an unrewarded one.
    EXPECT_TRUE(analytics.Named("rewarded_video").empty());
    EXPECT_EQ(test::Level().GetLevelState(), LevelState::Gameover);
}

// The revive video's roads, each with a video that ends when the road says so. While it shows the
// countdown holds and a second tap asks for no other; an unrewarded end lets the count go on and
// a later tap asks again; an answer that comes after the give-up finds the form gone.
TEST(ReviveVideo, EveryRoadEndsTheOpeningOnce)
{
    enum class Road { Rewarded, NotRewarded, TwoQuickTaps, AnswerAfterGiveUp };
    struct Case {
        const char* name;
        Road road;
        // Decides the final counts: a revived row expects one refill and no failure, the give-up
        // row no refill and one failure.
        bool revived;
    };
    const Case cases[] = {
        {"rewarded after three seconds", Road::Rewarded, true},
        {"not rewarded, then asked again", Road::NotRewarded, false},
        {"two quick taps", Road::TwoQuickTaps, true},
        {"an answer after the give-up", Road::AnswerAfterGiveUp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so refills, failures and reports start from zero.
        LostLevel level;
        battle_test::HeldVideos videos(level.hud.Game());
        // Without a ready video the tap would bring the tip instead, and none of the roads could
        // start.
        ASSERT_TRUE(videos.Ready(game::AdSceneNames::ReviveScene));
        level.Lose();
        ASSERT_NE(LostLevel::Form(), nullptr);
        // The give-up button appears at 4 s and the countdown stands still during the video, so
        // that road has to wait past 4 s before tapping revive. The other roads tap early, at 1.5
        // s.
        level.hud.StepSeconds(c.road == Road::AnswerAfterGiveUp ? 4.5f : 1.5f);
        // Taken with no frame between it and the tap, which lets the later comparison be exact:
        // the hold starts with the tap itself.
        const double before = LostLevel::Form()->Remaining();
        const std::string shown = LostLevel::Countdown();

        ASSERT_TRUE(level.Tap(kRevive));
        // Same frame as the first tap, so the form has to refuse it before the video has had a
        // frame to show.
        if (c.road == Road::TwoQuickTaps) level.Tap(kRevive);
        level.hud.Step();
        EXPECT_EQ(videos.Shown(), 1u);
        ASSERT_NE(LostLevel::Form(), nullptr);
        EXPECT_TRUE(LostLevel::Form()->IsVideoPending());
        level.Tap(kRevive);
        level.hud.StepSeconds(3.0f);
        EXPECT_EQ(videos.Shown(), 1u) << "one video at a time";
        ASSERT_NE(LostLevel::Form(), nullptr) << "a showing video never ends in a failure";
        EXPECT_DOUBLE_EQ(LostLevel::Form()->Remaining(), before) << "the countdown holds while the video shows";
        EXPECT_EQ(LostLevel::Countdown(), shown);

        if (c.road == Road::AnswerAfterGiveUp) {
            ASSERT_TRUE(LostLevel::GiveUpShown());
            // Clears older lines, so the message looked for below can only have been written after
            // the give-up.
            level.hud.Game().Log().Reset();
            ASSERT_TRUE(level.Tap(kGiveUp));
            EXPECT_EQ(LostLevel::Form(), nullptr);
        }
        // On the give-up road the late answer is a rewarded one, the harder case: even a paid
        // video must not revive a level already given up.
        ASSERT_TRUE(videos.Answer(c.road != Road::NotRewarded));
        level.hud.Step();

        if (c.road == Road::NotRewarded) {
            ASSERT_NE(LostLevel::Form(), nullptr);
            EXPECT_FALSE(LostLevel::Form()->IsVideoPending());
            level.hud.StepSeconds(1.1f);
            EXPECT_LT(LostLevel::Form()->Remaining(), before) << "counting goes on";
            // An unrewarded end is still reported, with "0" where a reward gives "1".
            EXPECT_EQ(level.analytics.Named("rewarded_video"),
                      (std::vector<std::vector<std::string>>{{"revive", "0"}}));
            ASSERT_TRUE(level.Tap(kRevive));
            level.hud.Step();
            EXPECT_EQ(videos.Shown(), 2u) << "a second tap shows again";
            // This road stops with its second video still showing, so the outcome counts below
            // apply to the other three.
            continue;
        }
        if (c.road == Road::AnswerAfterGiveUp) {
            EXPECT_TRUE(level.hud.Game().Log().Contains(fw::LogLevel::Info, "closed opening is dropped"));
            EXPECT_TRUE(level.analytics.Named("rewarded_video").empty()) << "dropped";
        } else {
            EXPECT_EQ(LostLevel::Form(), nullptr);
            // A frame has run since the answer, so the check is that the level has left Gameover,
            // not which state it has reached.
            EXPECT_NE(test::Level().GetLevelState(), LevelState::Gameover) << "revived and playing on";
            EXPECT_EQ(level.analytics.Named("rewarded_video"),
                      (std::vector<std::vector<std::string>>{{"revive", "1"}}));
            level.hud.StepSeconds(3.0f);
            EXPECT_EQ(
                level.hud.Widget("Hud/Bullets/Container/CountLabel/MainCount")->GetComponent<ui::Text>()->GetText(),
                "12")
                << "the HUD counts the refill up";
        }
        EXPECT_EQ(level.refills, c.revived ? 1 : 0) << "one revive at most";
        // Outlasts a full 8 s countdown, so a late failure after a revive, or a second one after
        // the give-up, would be caught.
        level.hud.StepSeconds(9.0f);
        EXPECT_EQ(level.failures.size(), c.revived ? 0u : 1u) << "one outcome per opening";
    }
}

// Shipped untimed levels as they come: lost with most of their men down, each offers the revive in
// Gameover, and left alone it fails once, 8 s of game time later.
TEST(ReviveOnShippedLevels, AnUntimedLevelLostOffersTheReviveAndFailsOnceLeftAlone)
{
    for (int levelId : {3, 5}) {
        SCOPED_TRACE(levelId);
        test::TestGame game;
        ASSERT_TRUE(test::BootToMenu(game));
        game::GetDataManager<game::DataUIGuidance>()->SetLeadStage(game::LeadStage::Finish);
        ASSERT_TRUE(test::EnterLevel(game, levelId));
        // The targets have to be there before the loop below can bring the kill ratio up by
        // counting kills.
        ASSERT_TRUE(game.StepUntil([] { return test::Level().CurrentLevel()->AreaTargetCount > 0; }, 300));
        int failures = 0;
        // The handler writes to a local of this loop pass, so it must be taken off before the pass
        // ends. The checks in between are all EXPECTs, which never return early and so cannot skip
        // that.
        const fw::SubscriptionId id = game::GameManager::Event()->Subscribe<game::GameResultEventArgs>(
            [&failures](const void*, const game::GameResultEventArgs& e) {
                failures += e.Result() == game::LevelResult::Fail ? 1 : 0;
            });
        test::ChangeLevelState(game, LevelState::Normal);
        game::LevelSession& session = *test::Level().CurrentLevel();
        while (session.GetKillRatio() < 0.6f) session.CountKill();
        test::Level().GameFail();
        game.Step();
        EXPECT_NE(LostLevel::Form(), nullptr) << "the revive is offered";
        EXPECT_EQ(test::Level().GetLevelState(), LevelState::Gameover);
        // 7.9 s are 474 frames; with the step before it that is 475, five short of the 480 that
        // make 8 s. The 30 frames that follow carry it to 505.
        game.Step(static_cast<int>(7.9f * 60.0f));
        EXPECT_EQ(failures, 0);
        game.Step(30);
        EXPECT_EQ(LostLevel::Form(), nullptr);
        EXPECT_EQ(failures, 1);
        game::GameManager::Event()->Unsubscribe(id);
    }
}

}  // namespace
