#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// Ad-coin claims: how many times coins for a rewarded video were claimed today. The offer itself
// comes with the get-coin form.
// The progress saver calls the save hook before the progress is stored.
class DataUIAddCoin : public GameDataBase {
public:
    int CurShowAdsCount() const { return m_CurShowAdsCount; }
    void SetCurShowAdsCount() { ++m_CurShowAdsCount; }
    // A new day: no claim made yet.
    void ResetGetCoinAtNextDay();

    virtual void SaveGetCoin();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::AddCoin; }
    void OnSave() override { SaveGetCoin(); }

protected:
    void OnLoad() override;

private:
    int m_CurShowAdsCount = 0;
};

}  // namespace game
