/*
 * Runs the banner through a whole simulated game and checks two outcomes: how often the Android
 * side was asked to show it, and how many backing forms are open behind it. BannerGame supplies
 * the level the game compares with the player's, and Menu brings the game to its menu with the ad
 * SDK ready. Where both are used, BannerGame is built first, because the banner's first load
 * already happens inside Menu's constructor. Menu is then destroyed first, while the lookup is
 * still in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/core/GameManager.h"
#include "game/data/tables/UIFormId.h"
#include "game/frame/ui/UIExtension.h"
#include "game/procedures/ProcedureMenu.h"
#include "game/services/AdManager.h"
#include "game/services/NativeAdSdk.h"
#include "game/services/RemoteSwitches.h"
#include "platform/android/AdType.h"
#include "platform/framework/ui/UIComponent.h"
#include "tests/game/frame/ProcedureTestSupport.h"

namespace {

using android::AdType;
using game::AdManager;
using game::UIFormId;

// A game in its menu whose remote banner level is scripted (the player is at level 1).
struct BannerGame {
    // Read afresh at every lookup, so assigning it in mid-test changes the level the game sees
    // without installing a new lookup.
    std::string bannerLevel;

    explicit BannerGame(std::string level) : bannerLevel(std::move(level))
    {
        // The lookup holds this object's address, so the object must stay where it was built until
        // the destructor replaces the lookup. Other keys get their own fallback.
        game::RemoteSwitches::Instance().SetConfigLookup([this](std::string_view key, std::string_view fallback) {
            return key == game::RemoteSwitches::BANNER_CONFIG_KEY ? bannerLevel : std::string(fallback);
        });
    }
    ~BannerGame() { game::RemoteSwitches::Instance().SetConfigLookup({}); }
};

struct Menu {
    test::TestGame game;
    Menu()
    {
        // EXPECT rather than ASSERT: a fatal assertion returns from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(test::StepUntilProcedure<game::ProcedureMenu>(game));
        EXPECT_TRUE(game.StepUntil([] { return AdManager::IsSdkReady(); }));
        Settle();
    }
    // One step can make the game ask something new of the Android side, so waiting and stepping
    // alternate instead of waiting once.
    void Settle(int frames = 10)
    {
        for (int i = 0; i < frames; ++i) {
            game.Android().WaitIdle();
            game.Step();
        }
    }
    std::size_t BannerShows()
    {
        std::size_t shows = 0;
        for (const auto& call : game.Android().Log().Calls("showAd")) shows += call.Args.at(0) == AdType::Banner;
        return shows;
    }
    // The Android side reports a banner loaded.
    void BannerLoads()
    {
        game.Android().SendToGame("OnLoad_Finish", {std::string(AdType::Banner), AdManager::BannerPlacementId()});
        Settle();
    }
    // Counts the forms instead of asking whether one exists, so a second backing opened by mistake
    // would be seen.
    std::size_t Backings()
    {
        return game::GameManager::UI()->GetUIForms(game::UIExtension::UIFormAsset("BannerBgForm")).size();
    }
    const game::NativeAdSdk& Sdk() { return dynamic_cast<const game::NativeAdSdk&>(*AdManager::Instance().Sdk()); }
};

TEST(AdBanner, ShownOnlyByALoadWhileTheLevelAllowsItAndItsBackingOpensOnceAtTheFirstDisplay)
{
    BannerGame switches("3");
    Menu menu;
    EXPECT_EQ(menu.BannerShows(), 0u) << "loaded at start below its level: not shown";
    EXPECT_EQ(menu.Backings(), 0u);

    switches.bannerLevel = "1";
    // Thirty frames pass at the allowed level without a load report, which shows that lowering the
    // level does not itself trigger a show.
    menu.Settle(30);
    EXPECT_EQ(menu.BannerShows(), 0u) << "the loaded banner waits for the next load";

    menu.BannerLoads();
    EXPECT_EQ(menu.BannerShows(), 1u);
    EXPECT_TRUE(menu.Sdk().BannerIsShowSuccess());
    // Fatal, because the next line dereferences the id.
    ASSERT_TRUE(menu.Sdk().BannerBackgroundSerialId());
    const int backing = *menu.Sdk().BannerBackgroundSerialId();
    EXPECT_EQ(menu.Backings(), 1u);

    // Every later load shows it again; the one backing stays, by the id kept from its opening.
    menu.game.Android().SendToGame("OnLoad_Finish", {std::string(AdType::Banner), AdManager::BannerPlacementId()});
    menu.BannerLoads();
    // One show from before plus two load reports, the one sent directly and the one from
    // BannerLoads, makes three.
    EXPECT_EQ(menu.BannerShows(), 3u);
    EXPECT_EQ(menu.Backings(), 1u);
    EXPECT_EQ(menu.Sdk().BannerBackgroundSerialId(), backing);

    // The banner goes: so does its backing; the next display opens it again.
    menu.game.Android().SendToGame("OnVedio_Close",
                                   {std::string(AdType::Banner), AdManager::BannerPlacementId(), "false"});
    menu.Settle();
    EXPECT_EQ(menu.Backings(), 0u);
    EXPECT_FALSE(menu.Sdk().BannerBackgroundSerialId());
    menu.BannerLoads();
    EXPECT_EQ(menu.Backings(), 1u);
}

TEST(AdBanner, AtItsLevelTheBannerLoadedAtStartShowsWithItsBacking)
{
    // No level is scripted here, so the game's own fallback applies and the load during start-up
    // is enough for a show.
    Menu menu;
    EXPECT_EQ(menu.BannerShows(), 1u);
    EXPECT_EQ(menu.Backings(), 1u);
    EXPECT_TRUE(game::UIExtension::HasUIForm(game::GameManager::UI(), UIFormId::BannerBgForm));
}

}  // namespace
