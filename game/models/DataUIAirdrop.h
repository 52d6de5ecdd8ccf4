#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// Airdrops. So far whether one is shown, which the level's entry clears; the drop itself and its
// save hook's step come with the airdrop feature.
// The progress saver calls the save hook before the progress is stored.
class DataUIAirdrop : public GameDataBase {
public:
    // No airdrop shown, its flight stopped.
    void ClearAirDrop();
    // The airdrop timer ran out (or is made to): the drop is shown again from the start and the
    // airdrop event fires. The coins it carries and its flight come with the airdrop feature.
    void TimerOutUAV();
    bool IsShowAirDrop() const { return m_IsShowAirDrop; }
    float AirAnimTime() const { return m_AirAnimTime; }

    virtual void SaveUAV();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Airdrop; }
    void OnSave() override { SaveUAV(); }

private:
    bool m_IsShowAirDrop = false;
    float m_AirAnimTime = 0.0f;
};

}  // namespace game
