#include <gtest/gtest.h>

#include "game/services/AnalyticsEvents.h"
#include "game/data/progress/AnalyticsSessionData.h"
#include "tests/game/data/ProgressFixture.h"

namespace game::testing {
namespace {

using AnalyticsSessionDataTest = ProgressFixture;

TEST_F(AnalyticsSessionDataTest, CountersLoadWithTheProgressAndSaveWithIt)
{
    AnalyticsSessionData& session = AnalyticsEvents::Instance().GetSessionData();
    EXPECT_EQ(&session, &AnalyticsEvents::Instance().GetSessionData());
    // A first run: the install date becomes today's, the rest reads as zeros.
    const std::string today = session.InstallDate();
    EXPECT_EQ(today.size(), 8u);
    EXPECT_EQ(session.RewardedVideoDayCounts(), AnalyticsSessionData::DayCounts{});

    Store().SetInstallDate("20240307");
    Store().SetTotalRewardedVideoCount(12);
    Store().SetTodayInterstitialCount(2);
    Store().SetRewardedVideoStartTime("1712345678");
    Store().SetRewardedVideoDayCounts("3,0,0,0,0,0,1");
    Store().SetInterstitialStartTime("soon");  // damaged texts read as 0
    Store().SetInterstitialDayCounts("4,x,,5");
    Prefs().InitData();
    EXPECT_EQ(session.InstallDate(), "20240307");
    EXPECT_EQ(session.TotalRewardedVideoCount(), 12);
    EXPECT_EQ(session.TodayInterstitialCount(), 2);
    EXPECT_EQ(session.RewardedVideoStartTime(), 1712345678.0);
    EXPECT_EQ(session.RewardedVideoDayCounts(), (AnalyticsSessionData::DayCounts{3, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(session.InterstitialStartTime(), 0.0);
    EXPECT_EQ(session.InterstitialDayCounts(), (AnalyticsSessionData::DayCounts{4, 0, 0, 5, 0, 0, 0}));

    Prefs().SaveDB();
    Restart();
    EXPECT_EQ(Store().GetInstallDate(), "20240307");
    EXPECT_EQ(Store().GetRewardedVideoDayCounts(), "3,0,0,0,0,0,1");
    EXPECT_EQ(Store().GetRewardedVideoStartTime(), "1712345678");
    EXPECT_EQ(Store().GetInterstitialDayCounts(), "4,0,0,5,0,0,0");
    EXPECT_EQ(Store().GetInterstitialStartTime(), "0");
    EXPECT_EQ(Store().GetTotalRewardedVideoCount(), 12);
}

}  // namespace
}  // namespace game::testing
