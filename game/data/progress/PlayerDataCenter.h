#pragma once
// The one door to the player's saved progress. It keeps no values: each one is a text in its own
// node under the progress root of the data-node tree, read with a default when blank and written
// back as text. What reaches storage, and when, is DataGamePrefs' business.
//
// Layout below the root (names are ours; the saved form keeps two levels only):
//   <Key>                    a plain value, e.g. "Coin", "CurLevel"
//   GunUnlock.<gun id>       unlocked flags, one family per kind of item
//   HeroUnlock.<hero id>
//   ComponentUnlock.<component id>
//   GunPart.<gun id>_<part kind>   the component fitted in one part of one gun
#include <cstdint>
#include <string>
#include <string_view>

#include "game/models/GunPartKind.h"

namespace fw {
class DataNode;
class DataNodeComponent;
class EventComponent;
}  // namespace fw

namespace game {

class PlayerDataCenter {
public:
    // `rootName` is the progress key text: the root's path in the tree.
    PlayerDataCenter(fw::DataNodeComponent& nodes, fw::EventComponent& events, std::string rootName);
    PlayerDataCenter(const PlayerDataCenter&) = delete;
    PlayerDataCenter& operator=(const PlayerDataCenter&) = delete;

    const std::string& RootName() const { return m_RootName; }

    // Generic values directly under the root. These getters never write back; a key that cannot
    // name a saved node (empty, or holding '.', '|' or '*') reads as the default and is not stored.
    int GetInt(std::string_view key, int defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    void SetInt(std::string_view key, int value);
    void SetBool(std::string_view key, bool value);
    void SetString(std::string_view key, std::string value);

    // Coins. SetCoin fires CoinAmountChangeEventArgs (the balance read back), then
    // CoinChangedEventArgs (true); AddCoin fires nothing and may go below 0; SpendCoin refuses a
    // cost above the balance and otherwise goes through SetCoin.
    float GetCoin();
    void SetCoin(float balance);
    void AddCoin(float amount);
    bool SpendCoin(float cost);

    bool GetIsNoAds();
    void SetIsNoAds(bool value);
    int GetEquippedGun();
    void SetEquippedGun(int gunId);
    int GetEquippedHero();
    void SetEquippedHero(int heroId);

    bool GetGunUnlockFlag(int gunId);
    void SetGunUnlockFlag(int gunId, bool unlocked);
    bool GetHeroUnlockFlag(int heroId);
    void SetHeroUnlockFlag(int heroId, bool unlocked);
    bool GetComponentUnlockFlag(int componentId);
    void SetComponentUnlockFlag(int componentId, bool unlocked);
    // -1: nothing fitted.
    int GetGunPartComponent(int gunId, GunPartKind part) const;
    void SetGunPartComponent(int gunId, GunPartKind part, int componentId);

    float GetSniperSensitivity();
    void SetSniperSensitivity(float value);
    int GetCurLevel();
    void SetCurLevel(int levelId);
    int GetReviveChance();
    void SetReviveChance(int chances);
    void ResetReviveChance();

    int GetBattleWinTimes() const;
    void SetBattleWinTimes(int value);
    int GetBattleFailTimes() const;
    void SetBattleFailTimes(int value);
    int GetCurDayWinCount() const;
    void SetCurDayWinCount(int value);
    int GetCurDayFailCount() const;
    void SetCurDayFailCount(int value);

    double GetSignInTime();
    void SetSignInTime(double time);
    int GetSignInDaysCount();
    void SetSignInDaysCount(int days);
    bool GetIsGetGun() const;
    bool GetIsDiaType() const;

    std::string GetAssignment() const;
    void SetAssignment(std::string tasks);
    std::string GetOnlineBox() const;
    void SetOnlineBox(std::string boxes);
    int GetCurUAVAdsId() const;
    void SetCurUAVAdsId(int step);
    int GetAddCoinShowAdsCount() const;
    void SetAddCoinShowAdsCount(int count);
    // A 64-bit integer as decimal text; "0" when blank.
    std::string GetUpdateTime() const;
    void SetUpdateTime(std::string time);
    double GetZeroUpdate();
    void SetZeroUpdate(double time);
    int GetRemarked() const;
    void SetRemarked(int state);
    int GetLeadStage() const;
    void SetLeadStage(int stage);
    bool GetIsFinishLeadStage() const;
    void SetIsFinishLeadStage(bool finished);

    std::string GetBattleTryGun() const;
    void SetBattleTryGun(std::string offer);
    int GetShowMainBattleTryGunTimes() const;
    void SetShowMainBattleTryGunTimes(int value);
    int GetTotalMainBattleTryGunTimes() const;
    void SetTotalMainBattleTryGunTimes(int value);
    int GetShowBattleBattleTryGunTimes() const;
    void SetShowBattleBattleTryGunTimes(int value);
    int GetTotalBattleBattleTryGunTimes() const;
    void SetTotalBattleBattleTryGunTimes(int value);

    std::string GetGMLevelInfo() const;
    void SetGMLevelInfo(std::string info);

    std::string GetInstallDate() const;
    void SetInstallDate(std::string date);
    int GetAnalyticsCounter() const;
    void SetAnalyticsCounter(int value);
    int GetTotalRewardedVideoCount() const;
    void SetTotalRewardedVideoCount(int value);
    int GetTotalInterstitialCount() const;
    void SetTotalInterstitialCount(int value);
    int GetTodayRewardedVideoCount() const;
    void SetTodayRewardedVideoCount(int value);
    int GetTodayInterstitialCount() const;
    void SetTodayInterstitialCount(int value);
    // The text of a double; "0" when blank (not started).
    std::string GetRewardedVideoStartTime() const;
    void SetRewardedVideoStartTime(std::string time);
    // Seven integers joined by commas; seven zeros when blank.
    std::string GetRewardedVideoDayCounts() const;
    void SetRewardedVideoDayCounts(std::string counts);
    std::string GetInterstitialStartTime() const;
    void SetInterstitialStartTime(std::string time);
    std::string GetInterstitialDayCounts() const;
    void SetInterstitialDayCounts(std::string counts);

private:
    // The node of a plain value or of one item of a family, created empty when missing; nullptr
    // only for a name no node can have.
    fw::DataNode* Value(std::string_view key) const;
    fw::DataNode* Item(std::string_view family, std::string_view item) const;

    // Blank or unparsable: the default, and nothing is written.
    template <class T>
    static T Read(const fw::DataNode* node, T defaultValue, bool* parsed = nullptr);
    static void Write(fw::DataNode* node, std::string text);

    bool GetFlag(std::string_view family, int id);
    void SetFlag(std::string_view family, int id, bool value);

    fw::DataNodeComponent& m_Nodes;
    fw::EventComponent& m_Events;
    std::string m_RootName;
};

}  // namespace game
