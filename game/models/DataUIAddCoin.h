#pragma once
#include <array>

#include "game/core/GameDataBase.h"

namespace game {

// Coins for a rewarded video on the get-coin form: how many claims were made today, what the next
// one gives and whether another one is possible. Each claim pays more than the one before, and
// every claim after the fifth pays double.
// The progress saver calls the save hook before the progress is stored.
class DataUIAddCoin : public GameDataBase {
public:
    static constexpr int DEFAULT_COIN_COUNT_BY_ADS = 300;
    static constexpr int SHOW_ADS_MAX_COUNT = 5;
    static constexpr std::array<float, 6> COIN_MUL{1.0f, 1.2f, 1.6f, 1.8f, 2.0f, 3.0f};

    // Coins of the next claim: the current level's total reward times the claim's multiplier,
    // in single precision, rounded up; doubled once the five claims of a day are made.
    int GetCurClaimCoin();
    // The rule itself: claim number `claimCount` (0 for the first) of a day at that total reward.
    static int ClaimCoinsFor(int totalReward, int claimCount);
    // Coins one ad claim pays where no claim is counted (the purchase forms' coins for a video):
    // the default until a claim was priced, then the current level's total reward.
    int GetOneAddCoinCount() const { return m_DefultCoinCountByAds; }
    int CurShowAdsCount() const { return m_CurShowAdsCount; }
    // One more claim made.
    void SetCurShowAdsCount() { ++m_CurShowAdsCount; }
    // Claims made over claims allowed; above 1 after the last claim.
    float GetGetCoinProgress() const;
    // True while another claim is possible: up to and including the count of five.
    bool IsClaimMaxTimes() const { return m_CurShowAdsCount <= SHOW_ADS_MAX_COUNT; }
    // A new day: no claim made yet.
    void ResetGetCoinAtNextDay();
    virtual void SaveGetCoin();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::AddCoin; }
    void OnSave() override { SaveGetCoin(); }

protected:
    void OnLoad() override;

private:
    int m_DefultCoinCountByAds = DEFAULT_COIN_COUNT_BY_ADS;
    int m_CurShowAdsCount = 0;
};

}  // namespace game
