/*
 * Tests PlayerDataCenter by itself, on a node tree and an event component in memory, with no
 * settings file involved. Values go in through setters and are checked as node texts, or are
 * planted as raw texts and read through getters, which shows parsing, defaults and write-back
 * separately. Events wait in the event component until its Update(), so tests call Delivered() to
 * collect what was fired since the last call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/events/CoinAmountChangeEventArgs.h"
#include "game/events/CoinChangedEventArgs.h"
#include "platform/framework/data/DataNode.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {
namespace {

// Holds one store under the root node "Progress" and turns each coin event into a short text, so
// that order and content can be compared as one list.
class PlayerDataCenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // std::to_string prints a float with six decimals, so a balance of 9 is recorded as
        // "amount 9.000000".
        m_Events.Subscribe<CoinAmountChangeEventArgs>([this](const void* sender, const CoinAmountChangeEventArgs& e) {
            EXPECT_EQ(sender, &m_Store);
            m_Fired.push_back("amount " + std::to_string(e.Balance()));
        });
        m_Events.Subscribe<CoinChangedEventArgs>([this](const void* sender, const CoinChangedEventArgs& e) {
            EXPECT_EQ(sender, &m_Store);
            m_Fired.push_back(e.Settled() ? "changed true" : "changed false");
        });
    }

    // What the store fired, as delivered at the next frame.
    std::vector<std::string> Delivered()
    {
        // Emptied first, so the result holds only the events delivered by this Update().
        m_Fired.clear();
        m_Events.Update(0.0f, 0.0f);
        return m_Fired;
    }

    // Looks up without adding, so a null result tells that no node exists at that path.
    fw::DataNode* Node(std::string_view path) { return m_Nodes.GetNode(std::string("Progress.").append(path)); }
    // Plants a text past the setters, as a save from elsewhere might hold it, in a spelling the
    // store would not write itself.
    void Store(std::string_view path, std::string text)
    {
        m_Nodes.GetOrAddNode(std::string("Progress.").append(path))->SetString(std::move(text));
    }

    fw::DataNodeComponent m_Nodes;
    fw::EventComponent m_Events;
    // Declared after the nodes and events it is built on: members are constructed in this order
    // and destroyed in reverse, so the store does not outlive them.
    PlayerDataCenter m_Store{m_Nodes, m_Events, "Progress"};
    std::vector<std::string> m_Fired;
};

// Pins the value each getter gives on an empty tree. These defaults are what a new player starts
// with, and also what an unreadable text falls back to.
TEST_F(PlayerDataCenterTest, AFreshInstallReadsEveryDefault)
{
    PlayerDataCenter& s = m_Store;
    EXPECT_EQ(s.GetCoin(), 0.0f);
    EXPECT_FALSE(s.GetIsNoAds());
    EXPECT_EQ(s.GetEquippedGun(), 1);
    EXPECT_EQ(s.GetEquippedHero(), 1);
    EXPECT_FALSE(s.GetGunUnlockFlag(3));
    EXPECT_FALSE(s.GetHeroUnlockFlag(3));
    EXPECT_FALSE(s.GetComponentUnlockFlag(3));
    // An empty slot reads as -1, for each part number from 0 to 8.
    for (int part = 0; part <= 8; ++part) EXPECT_EQ(s.GetGunPartComponent(1, static_cast<GunPartKind>(part)), -1);
    EXPECT_EQ(s.GetSniperSensitivity(), 0.5f);
    EXPECT_EQ(s.GetCurLevel(), 1);
    EXPECT_EQ(s.GetReviveChance(), 1);
    EXPECT_EQ(s.GetBattleWinTimes(), 0);
    EXPECT_EQ(s.GetBattleFailTimes(), 0);
    EXPECT_EQ(s.GetCurDayWinCount(), 0);
    EXPECT_EQ(s.GetCurDayFailCount(), 0);
    EXPECT_EQ(s.GetSignInTime(), 1.0);
    EXPECT_EQ(s.GetSignInDaysCount(), 0);
    EXPECT_FALSE(s.GetIsGetGun());
    EXPECT_FALSE(s.GetIsDiaType());
    EXPECT_EQ(s.GetAssignment(), "");
    EXPECT_EQ(s.GetOnlineBox(), "");
    EXPECT_EQ(s.GetCurUAVAdsId(), 0);
    EXPECT_EQ(s.GetAddCoinShowAdsCount(), 0);
    // This time is kept as text, so its default is the text "0" and not an empty string.
    EXPECT_EQ(s.GetUpdateTime(), "0");
    EXPECT_EQ(s.GetZeroUpdate(), 0.0);
    EXPECT_EQ(s.GetRemarked(), 0);
    EXPECT_EQ(s.GetLeadStage(), 1);
    EXPECT_FALSE(s.GetIsFinishLeadStage());
    EXPECT_EQ(s.GetBattleTryGun(), "");
    EXPECT_EQ(s.GetShowMainBattleTryGunTimes(), 0);
    EXPECT_EQ(s.GetTotalMainBattleTryGunTimes(), 0);
    EXPECT_EQ(s.GetShowBattleBattleTryGunTimes(), 0);
    EXPECT_EQ(s.GetTotalBattleBattleTryGunTimes(), 0);
    EXPECT_EQ(s.GetGMLevelInfo(), "");
    EXPECT_EQ(s.GetInstallDate(), "");
    EXPECT_EQ(s.GetAnalyticsCounter(), 0);
    EXPECT_EQ(s.GetTotalRewardedVideoCount(), 0);
    EXPECT_EQ(s.GetTotalInterstitialCount(), 0);
    EXPECT_EQ(s.GetTodayRewardedVideoCount(), 0);
    EXPECT_EQ(s.GetTodayInterstitialCount(), 0);
    EXPECT_EQ(s.GetRewardedVideoStartTime(), "0");
    // Seven counts separated by commas, present even before the first video.
    EXPECT_EQ(s.GetRewardedVideoDayCounts(), "0,0,0,0,0,0,0");
    EXPECT_EQ(s.GetInterstitialStartTime(), "0");
    EXPECT_EQ(s.GetInterstitialDayCounts(), "0,0,0,0,0,0,0");

    // Reading never-written values added empty nodes, at most two levels below the root.
    ASSERT_NE(Node("CurLevel"), nullptr);
    // The read leaves a node but does not write the default into it, so "never set" can still be
    // told from a stored 1.
    EXPECT_FALSE(Node("CurLevel")->HasValue());
    ASSERT_NE(Node("GunUnlock.3"), nullptr);
    EXPECT_FALSE(Node("GunUnlock.3")->HasValue());
    EXPECT_TRUE(Delivered().empty());
}

// Checks both sides of each value: the exact text in the node, which is what gets saved, and the
// value read back from it.
TEST_F(PlayerDataCenterTest, ValuesRoundTripAsTexts)
{
    m_Store.SetCurLevel(12);
    m_Store.SetIsNoAds(true);
    // Too many digits for a float; the fraction survives only if the time stays a double all the
    // way through the text.
    m_Store.SetSignInTime(1712345678.25);
    m_Store.SetGunPartComponent(3, GunPartKind::GunSight, 307);
    m_Store.SetUpdateTime("1712400000");
    m_Store.SetAssignment("1|2*3");
    EXPECT_EQ(Node("CurLevel")->GetString(), "12");
    EXPECT_EQ(Node("IsNoAds")->GetString(), "True");
    EXPECT_EQ(Node("SignInTime")->GetString(), "1712345678.25");
    // Gun 3 and part number 5 are joined into one node name, which keeps the value two levels
    // below the root.
    EXPECT_EQ(Node("GunPart.3_5")->GetString(), "307");
    EXPECT_EQ(m_Store.GetCurLevel(), 12);
    EXPECT_TRUE(m_Store.GetIsNoAds());
    EXPECT_EQ(m_Store.GetSignInTime(), 1712345678.25);
    EXPECT_EQ(m_Store.GetGunPartComponent(3, GunPartKind::GunSight), 307);
    // Setting the sight of gun 3 leaves its other slots empty.
    EXPECT_EQ(m_Store.GetGunPartComponent(3, GunPartKind::Laser), -1);
    EXPECT_EQ(m_Store.GetUpdateTime(), "1712400000");
    EXPECT_EQ(m_Store.GetAssignment(), "1|2*3");

    // Seven significant digits: 12345678 is stored as 1.234568e+07 and reads back as 12345680.
    m_Store.SetCoin(12345678.0f);
    // A float holds 12345678 exactly, since it is below 2^24, so the rounding comes from the text
    // form alone.
    EXPECT_EQ(m_Store.GetCoin(), 12345680.0f);
}

// Some getters replace a readable but untidy text with the store's own spelling, and others leave
// it alone; both kinds are pinned here.
TEST_F(PlayerDataCenterTest, GettersWriteBackOnlyWhereTheyShould)
{
    Store("CurLevel", " 7 ");
    Store("BattleWinTimes", " 7 ");
    // Flags are read without regard to case and written back as "True".
    Store("IsNoAds", "TRUE");
    EXPECT_EQ(m_Store.GetCurLevel(), 7);
    EXPECT_EQ(m_Store.GetBattleWinTimes(), 7);
    EXPECT_TRUE(m_Store.GetIsNoAds());
    EXPECT_EQ(Node("CurLevel")->GetString(), "7");          // written back
    EXPECT_EQ(Node("BattleWinTimes")->GetString(), " 7 ");  // left alone
    EXPECT_EQ(Node("IsNoAds")->GetString(), "True");

    // A text this store did not write reads as the default and stays for whoever wrote it.
    Store("CurLevel", "seven");
    // A decimal comma is not a number here: the balance must read as 0, not as 1 from the part
    // before the comma.
    Store("Coin", "1,5");
    EXPECT_EQ(m_Store.GetCurLevel(), 1);
    EXPECT_EQ(m_Store.GetCoin(), 0.0f);
    EXPECT_EQ(Node("CurLevel")->GetString(), "seven");
    EXPECT_EQ(Node("Coin")->GetString(), "1,5");
    EXPECT_TRUE(Delivered().empty());  // the balance's write-back fires nothing
}

// Three families use the same item number, so a write-back under the wrong parent would unlock
// something in another family.
TEST_F(PlayerDataCenterTest, EachFamilyWritesBackIntoItselfOnly)
{
    Store("HeroUnlock.3", "true");
    EXPECT_TRUE(m_Store.GetHeroUnlockFlag(3));
    EXPECT_FALSE(m_Store.GetGunUnlockFlag(3));
    EXPECT_FALSE(m_Store.GetComponentUnlockFlag(3));
    EXPECT_EQ(Node("HeroUnlock.3")->GetString(), "True");
    // The getter above added this node, so it exists but must have no value.
    EXPECT_FALSE(Node("GunUnlock.3")->HasValue());
    EXPECT_FALSE(Node("ComponentUnlock.3")->HasValue());
}

TEST_F(PlayerDataCenterTest, CoinChangesFireTheirEvents)
{
    // AddCoin() changes the balance silently; SetCoin() and a successful SpendCoin() are the calls
    // that fire.
    m_Store.AddCoin(5.0f);
    EXPECT_EQ(m_Store.GetCoin(), 5.0f);
    EXPECT_TRUE(Delivered().empty());

    m_Store.SetCoin(9.0f);
    // Both events come from one call, the amount first.
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"amount 9.000000", "changed true"}));

    // Spending 10 out of 9 is refused as a whole: false is returned, the balance stays and nothing
    // is fired.
    EXPECT_FALSE(m_Store.SpendCoin(10.0f));
    EXPECT_EQ(m_Store.GetCoin(), 9.0f);
    EXPECT_TRUE(Delivered().empty());

    m_Store.AddCoin(1.0f);
    // The balance is now 9 + 1 = 10, and spending exactly all of it is allowed.
    EXPECT_TRUE(m_Store.SpendCoin(10.0f));
    EXPECT_EQ(m_Store.GetCoin(), 0.0f);
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"amount 0.000000", "changed true"}));

    m_Store.AddCoin(-3.0f);  // taking away may go below zero
    EXPECT_EQ(m_Store.GetCoin(), -3.0f);
}

TEST_F(PlayerDataCenterTest, GenericKeysStayDirectlyUnderTheRoot)
{
    m_Store.SetInt("Custom", 4);
    m_Store.SetBool("Flag", true);
    m_Store.SetString("Text", "a|b");
    EXPECT_EQ(m_Store.GetInt("Custom", 0), 4);
    EXPECT_TRUE(m_Store.GetBool("Flag", false));
    EXPECT_EQ(m_Store.GetString("Text", ""), "a|b");
    // The fallback is returned but not stored; the read still adds an empty node, which counts in
    // the total at the end.
    EXPECT_EQ(m_Store.GetString("Missing", "fallback"), "fallback");

    // A key that would reach deeper than the root's children is refused, not stored.
    // So is one holding the marks the saved form folds families with.
    for (const char* key : {"Deep.Er", "Fold|ed", "Fold*ed", ""}) {
        m_Store.SetInt(key, 4);
        // Getting -1 back instead of 4 shows that the setter stored nothing under this key.
        EXPECT_EQ(m_Store.GetInt(key, -1), -1) << key;
    }
    // The refusal comes before any node is made, so not even the first part of the dotted key
    // appears.
    EXPECT_EQ(m_Nodes.GetNode("Progress.Deep"), nullptr);
    EXPECT_EQ(m_Nodes.GetNode("Progress")->ChildCount(), 4u);  // Custom, Flag, Text, Missing
}

}  // namespace
}  // namespace game
