// The simulated ads as a person sees them in the window: the banner strip at the bottom over its
// backing, the rewarded video's full-screen placeholder over the menu, closed by a click on its
// button, and the interstitial's, which ends by itself.
// LONGSHOT_AD_SHOTS=DIR keeps the pictures there.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/services/AdManager.h"
#include "game/services/AdPlaceholderView.h"
#include "game/services/AdSceneNames.h"
#include "platform/ui/Node.h"
#include "platform/ui/UIRoot.h"
#include "tests/desktop/GameWindowFixture.h"

namespace {

using game::AdManager;
using game::AdPlaceholderView;

class AdPlaceholderShot : public test::GameWindowTest {
protected:
    void SetUp() override
    {
        GameWindowTest::SetUp();
        if (HasFatalFailure()) return;
        AdPlaceholderView::Install(game->Android());
        Frames(40);  // the loading cover and the splash fade out
    }
    void TearDown() override
    {
        if (game) AdPlaceholderView::Uninstall(game->Android());
        GameWindowTest::TearDown();
    }
    void Settle(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            game->Android().WaitIdle();
            Frames(1);
        }
    }
    void Keep(const std::string& name) const
    {
        if (const char* dir = std::getenv("LONGSHOT_AD_SHOTS")) Read().Save(std::filesystem::path(dir) / name);
    }
};

TEST_F(AdPlaceholderShot, TheBannerStripAndTheFullScreenCardDrawOverTheMenu)
{
    AdManager& ads = AdManager::Instance();
    ads.LoadBanner(AdManager::BannerPlacementId());
    ASSERT_TRUE(FramesUntil([this] {
        game->Android().WaitIdle();
        return game->App().UIRoot().Find(AdPlaceholderView::BANNER_NODE) != nullptr;
    }));
    Frames(2);
    Keep("ad-banner.png");
    const test::Frame banner = Read();
    // The strip's light face along its top edge (75 px of the 960), the dark backing just above.
    EXPECT_TRUE(banner.Near(270, 70, {217, 222, 230}, 8)) << "the strip";
    EXPECT_TRUE(banner.Near(270, 80, {0x10, 0x14, 0x1C}, 8)) << "its backing";

    std::vector<bool> heard;
    ASSERT_TRUE(FramesUntil([&] {
        game->Android().WaitIdle();
        return ads.IsAdReady(AdManager::RewardVideoPlacementId(), game::AdSceneNames::CoinScene);
    }));
    ads.ShowRewardVideo(AdManager::RewardVideoPlacementId(), game::AdSceneNames::CoinScene,
                        [&heard](bool rewarded) { heard.push_back(rewarded); });
    ASSERT_TRUE(FramesUntil([this] {
        game->Android().WaitIdle();
        return AdPlaceholderView::Current() != nullptr;
    }));
    Frames(30);
    Keep("ad-rewarded.png");
    const test::Frame card = Read();
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 20}, {20, 300}, {520, 900}, {270, 70}})
        EXPECT_TRUE(card.Near(x, y, {15, 18, 23}, 6)) << "the opaque card at " << x << "," << y;

    Click(455, 67);  // its close button, top right
    Settle(5);
    EXPECT_EQ(AdPlaceholderView::Current(), nullptr);
    EXPECT_EQ(heard, std::vector<bool>{false}) << "closed early: no reward";

    // The interstitial's card ends by itself after its 3 s.
    ASSERT_TRUE(FramesUntil([&] {
        game->Android().WaitIdle();
        return ads.IsAdReady(AdManager::InterstitialPlacementId(), game::AdSceneNames::InterstitialScene);
    }));
    ads.ShowInterstitial(AdManager::InterstitialPlacementId(), game::AdSceneNames::InterstitialScene,
                         [&heard](bool closed) { heard.push_back(closed); });
    ASSERT_TRUE(FramesUntil([this] {
        game->Android().WaitIdle();
        return AdPlaceholderView::Current() != nullptr;
    }));
    Frames(70);
    Keep("ad-interstitial.png");
    EXPECT_TRUE(Read().Near(20, 300, {15, 18, 23}, 6));
    Settle(3 * 60);
    EXPECT_EQ(AdPlaceholderView::Current(), nullptr);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
