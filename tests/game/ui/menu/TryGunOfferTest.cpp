// The try-gun offer between the battle button and the level: declined, taken by a video, with no
// video ready or with ads off, the answers that come twice or late, and the sounds of its buttons.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameManager.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/ShowTipEventArgs.h"
#include "game/level/GunModelComponent.h"
#include "game/level/ShopCameraEntity.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataPlayer.h"
#include "game/models/DataTryGun.h"
#include "game/models/GunBuildInfo.h"
#include "game/models/GunData.h"
#include "game/data/progress/GunInfo.h"
#include "game/procedures/ProcedureLevel.h"
#include "game/services/AdManager.h"
#include "game/ui/menu/MainUIController.h"
#include "game/ui/menu/UIGunInfoShow.h"
#include "game/ui/menu/UIMainNewForm.h"
#include "game/ui/menu/UITryUseForm.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/events/EventComponent.h"
#include "platform/framework/ui/UIComponent.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/menu/MenuFixture.h"
#include "tests/support/AnalyticsLog.h"
#include "tests/support/HeldVideos.h"

namespace {

using game::UIFormId;
using game::UITryUseForm;

constexpr const char* kClose = "btn_Close";
constexpr const char* kTry = "btn_TryGun";
constexpr const char* kAdTry = "obj_AdTry/btn_AdTry";

// Each test begins in the menu that `menu` sets up. PressBattleWithAnOfferDue() leaves the drawn
// build in `offer`, and the tests compare the form, the reports and the lent gun with it, so it
// has to run before Key() or any check on `offer`. `menu` is declared first, so it outlives the
// other members.
class TryGunOffer : public ::testing::Test {
protected:
    TryGunOffer()
    {
        // The flag belongs to a singleton that outlives the fixture, so the value found here is
        // written back in the destructor; otherwise a test that switches ads would change the next
        // one.
        m_AdsOff = game::AdManager::Instance().IsAdsOff();
        m_Tips = game::GameManager::Event()->Subscribe<game::ShowTipEventArgs>(
            [this](const void*, const game::ShowTipEventArgs& e) {
                tips.push_back({e.Text(), e.Duration(), e.PositionY()});
            });
    }
    ~TryGunOffer() override
    {
        // Resetting here, and not with the other members, ends the held videos before the ads-off
        // flag is put back and while the game still runs.
        m_Videos.reset();
        game::AdManager::Instance().SetAdsOff(m_AdsOff);
        // The handler captures `this` and appends to `tips`, so it must be gone before the members
        // are. The event component is checked because it may no longer exist by now.
        if (fw::EventComponent* events = game::GameManager::Event()) events->Unsubscribe(m_Tips);
    }

    game::DataTryGun& TryGun() { return *game::GetDataManager<game::DataTryGun>(); }
    static UITryUseForm* Form()
    {
        // Looked up again on every call, so a null result is how the tests tell that the offer has
        // closed. A pointer kept from an earlier call would not show that.
        return dynamic_cast<UITryUseForm*>(
            game::UIExtension::GetUGuiForm(game::GameManager::UI(), UIFormId::UITryUseForm));
    }

    // The player has reached the offers' level and this battle is one that offers: the battle
    // button opens the offer.
    UITryUseForm* PressBattleWithAnOfferDue()
    {
        game::GetPlayerData()->SetCurLevel(3);
        // Scripted zeros fix the draws for the choice of the offer and for the tap on the battle
        // button. The script is cleared right after the tap, so draws made later in a test are not
        // bound by it.
        TryGun().Random().Script({0.0f, 0.0f, 0.0f, 0.0f});
        offer = TryGun().GetNextBattleTryGunInfo();
        EXPECT_NE(offer, nullptr);
        auto* main = menu.Form<game::UIMainNewForm>(UIFormId::UIMainNewForm);
        EXPECT_NE(main, nullptr);
        if (main == nullptr) return nullptr;
        // Taken just before the tap, so PlayedSince(voices) lists what the tap itself played and
        // nothing from the way into the menu.
        voices = menu.VoiceCount();
        EXPECT_TRUE(menu.Tap(*main, "obj_StartGame/m_BtnStartGame"));
        TryGun().Random().ClearScript();
        // The result of the wait is not checked here: if the offer does not open within 120 steps,
        // Form() returns null and the caller's own assertion stops the test.
        menu.Game().StepUntil([] { return Form() != nullptr; }, 120);
        menu.Game().Step(30);
        return Form();
    }

    void VideosReady()
    {
        m_Videos.emplace(menu.Game());
        ASSERT_TRUE(m_Videos->Ready("try_gun"));
    }
    // The video shown last ends; `times` answers are delivered for it.
    void Answer(bool rewarded, int times = 1)
    {
        // The optional is tested first, so an answer without VideosReady() fails with the message
        // instead of reading an empty optional.
        ASSERT_TRUE(m_Videos && m_Videos->Answer(rewarded, times)) << "no video shown";
    }
    int Count(std::string_view pattern) const { return analytics.Count(pattern); }
    int Position(std::string_view name) const { return analytics.Position(name); }
    std::string Key() const { return "gun_info=" + offer->BuildKey(); }
    bool InLevel() { return test::StepUntilProcedure<game::ProcedureLevel>(menu.Game(), 600); }
    int PlayedGunId() const
    {
        // The gun the player holds in the battle, as opposed to EquippedGunId(), the one chosen in
        // the catalogue. With no gun the result is -1, which cannot pass for an equipped gun.
        const game::GunInfo* gun = game::GetDataManager<game::DataPlayer>()->CurUseGun();
        return gun != nullptr ? gun->GetId() : -1;
    }
    static int EquippedGunId() { return game::GetDataManager<game::DataInstrumen>()->EquippedGunId(); }

    menu_test::MenuGame menu;
    game::DataTryGun::Build offer;
    std::size_t voices = 0;
    test::AnalyticsLog analytics;
    struct Tip {
        std::string text;
        float duration;
        float y;
    };
    std::vector<Tip> tips;

private:
    bool m_AdsOff = false;
    fw::SubscriptionId m_Tips{};
    std::optional<test::HeldVideos> m_Videos;
};

TEST_F(TryGunOffer, TheBattleButtonOpensItOverTheOfferedBuild)
{
    ASSERT_TRUE(menu.InMenu());
    UITryUseForm* form = PressBattleWithAnOfferDue();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(menu.PlayedSince(voices), std::vector<std::string>{"ui_button"}) << "no start sound yet";
    EXPECT_EQ(form->Offer(), offer);
    // Opening the offer counts it in both counters before the player has answered.
    EXPECT_EQ(TryGun().RoundShowBattleTryGunTimes(), 1);
    EXPECT_EQ(TryGun().ShowMainBattleTryGunTimes(), 1);
    EXPECT_EQ(Count("battle_click"), 1);
    const game::GunData* gun = game::GetDataManager<game::DataInstrumen>()->GetGunData(offer->GunId());
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(form->GunInfo()->GunName()->GetText(), gun->GetGunName());
    const game::ShopCameraEntity* showcase = game::GameManager::GunModel()->ShopCamera();
    ASSERT_NE(showcase, nullptr);
    EXPECT_TRUE(showcase->gameObject().ActiveSelf()) << "the offer stands on the showcase";
}

TEST_F(TryGunOffer, DecliningDrawsANewOfferAndPlaysWithTheEquippedGun)
{
    ASSERT_TRUE(menu.InMenu());
    ASSERT_NE(PressBattleWithAnOfferDue(), nullptr);
    const int equipped = EquippedGunId();
    // If the offered gun were also the equipped one, the check on the played gun at the end would
    // pass whichever of the two had been used.
    ASSERT_NE(offer->GunId(), equipped);
    game::GunModelComponent* models = game::GameManager::GunModel();
    // The model has to be loaded before the decline, or its absence afterwards would only show
    // that it had never arrived.
    ASSERT_TRUE(menu.Game().StepUntil([&] { return models->GetGunModel(offer->GunId()) != nullptr; }, 300));
    menu.Sounds().clear();
    ASSERT_TRUE(menu.Tap(*Form(), kClose));
    EXPECT_EQ(models->GetGunModel(offer->GunId()), nullptr) << "the offered gun's model is let go";
    EXPECT_EQ(menu.Sounds(), std::vector<game::UISoundId>{game::UISoundId::start});
    EXPECT_EQ(Count("try_gun_view ad_type=0 used=0 screen=1 " + Key()), 1);
    // The name is expected to match whole: a try_gun_view has just been counted, yet try_gun must
    // still give 0.
    EXPECT_EQ(Count("try_gun"), 0) << "no follow-up for a decline";
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), nullptr);
    EXPECT_NE(TryGun().GetNextBattleTryGunInfo(), offer) << "another offer for a later battle";
    EXPECT_EQ(Form(), nullptr);
    EXPECT_FALSE(game::GameManager::GunModel()->ShopCamera()->gameObject().ActiveSelf());
    ASSERT_TRUE(InLevel());
    EXPECT_EQ(PlayedGunId(), equipped);
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), nullptr);
}

TEST_F(TryGunOffer, AWatchedVideoLendsTheBuildForTheBattleOnceWhateverTheBackEndRepeats)
{
    ASSERT_TRUE(menu.InMenu());
    ASSERT_NE(PressBattleWithAnOfferDue(), nullptr);
    VideosReady();
    ASSERT_TRUE(menu.Tap(*Form(), kAdTry));
    ASSERT_NE(Form(), nullptr) << "open while the video plays";
    // Two answers for one video: each count below must still be 1, so the second answer neither
    // lends nor reports again.
    Answer(true, 2);
    EXPECT_EQ(Count("rewarded_video ad_scene=try_gun shown=1"), 1);
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), offer);
    EXPECT_EQ(Count("try_gun_view ad_type=1 used=1 screen=1 " + Key()), 1);
    EXPECT_EQ(Count("try_gun " + Key()), 1) << "the follow-up of a taken offer";
    EXPECT_LT(Position("rewarded_video"), Position("try_gun_view"));
    EXPECT_EQ(Form(), nullptr);
    ASSERT_TRUE(InLevel());
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), offer) << "the level's player holds the lent build";
}

TEST_F(TryGunOffer, AVideoClosedEarlyOrNotReadyLeavesTheOfferOpen)
{
    ASSERT_TRUE(menu.InMenu());
    ASSERT_NE(PressBattleWithAnOfferDue(), nullptr);
    // No video for the placement: the tip, and the form waits.
    game::AdManager::Instance().SetAdsOff(false);
    // The placement's name lives in a data node. Swapping in a name that has no video makes the
    // tap fail as not ready, and the real name is put back before the second half needs a video.
    fw::DataNode* placement = game::GameManager::DataNode()->GetNode(game::AdManager::REWARD_VIDEO_PLACEMENT_NODE);
    ASSERT_NE(placement, nullptr);
    const std::string real = placement->GetString();
    placement->SetString("no_such_placement");
    ASSERT_TRUE(menu.Tap(*Form(), kTry));
    menu.Game().Step(2);
    placement->SetString(real);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_FALSE(tips[0].text.empty());
    EXPECT_FLOAT_EQ(tips[0].duration, 2.0f);
    EXPECT_FLOAT_EQ(tips[0].y, 185.0f);
    EXPECT_NE(Form(), nullptr);

    VideosReady();
    // The same button as before, now with a video ready: it plays one instead of raising the tip.
    ASSERT_TRUE(menu.Tap(*Form(), kTry));
    Answer(false);
    EXPECT_EQ(Count("rewarded_video ad_scene=try_gun shown=0"), 1);
    // Covers both attempts above: neither the missing video nor the one closed early counts as an
    // answer to the offer.
    EXPECT_EQ(Count("try_gun_view"), 0);
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), nullptr);
    ASSERT_NE(Form(), nullptr) << "the offer can be tried again or declined";
    EXPECT_EQ(test::CurrentProcedure(menu.Game()), &menu.Menu());
}

TEST_F(TryGunOffer, WithAdsOffTheGunIsTakenAtOnce)
{
    ASSERT_TRUE(menu.InMenu());
    ASSERT_NE(PressBattleWithAnOfferDue(), nullptr);
    game::AdManager::Instance().SetAdsOff(true);
    menu.Sounds().clear();
    // No VideosReady() and no Answer() here: with ads off the tap alone has to lend the gun, start
    // the battle's sound and close the form.
    ASSERT_TRUE(menu.Tap(*Form(), kTry));
    EXPECT_EQ(menu.Sounds(), std::vector<game::UISoundId>{game::UISoundId::start});
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), offer);
    EXPECT_EQ(Form(), nullptr);
    ASSERT_TRUE(InLevel());
}

// A late answer: the video's reward arrives after the player declined; it lends nothing.
TEST_F(TryGunOffer, AnAnswerAfterTheDeclineChangesNothing)
{
    ASSERT_TRUE(menu.InMenu());
    ASSERT_NE(PressBattleWithAnOfferDue(), nullptr);
    VideosReady();
    ASSERT_TRUE(menu.Tap(*Form(), kAdTry));
    // The held video has not ended, so the offer is still open and can be declined under it. The
    // answer that follows then finds no form.
    ASSERT_TRUE(menu.Tap(*Form(), kClose));
    Answer(true);
    EXPECT_EQ(TryGun().GetCurBattleTryGunId(), nullptr);
    EXPECT_EQ(Count("try_gun_view ad_type=1"), 0);
    // Not even the video itself is reported, since its answer came after the offer was settled.
    EXPECT_EQ(Count("rewarded_video ad_scene=try_gun"), 0);
}

// The close of a quitting game keeps the cached models (the quit frees them) but still hides the
// showcase.
TEST_F(TryGunOffer, AQuitKeepsTheModelsAndHidesTheShowcase)
{
    ASSERT_TRUE(menu.InMenu());
    ASSERT_NE(PressBattleWithAnOfferDue(), nullptr);
    game::GunModelComponent* models = game::GameManager::GunModel();
    ASSERT_TRUE(menu.Game().StepUntil([&] { return models->GetGunModel(offer->GunId()) != nullptr; }, 300));
    // Closes the forms through the UI's shutdown and not through a button. The decline test shows
    // the contrast: there the same model is released.
    game::GameManager::UI()->Shutdown();
    EXPECT_NE(models->GetGunModel(offer->GunId()), nullptr);
    EXPECT_FALSE(models->ShopCamera()->gameObject().ActiveSelf());
}

}  // namespace
