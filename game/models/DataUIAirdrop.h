#pragma once
#include <array>
#include <memory>

#include "game/core/GameDataBase.h"
#include "platform/engine/Random.h"
#include "platform/tween/Tween.h"

namespace game {

class TimerTask;

// Airdrops: now and then in the main menu a plane carrying coins flies across the screen; tapped,
// it opens the airdrop form, where the player takes the coins or, on some airdrops, watches a video
// for three to five times as much. The step (0 to 4) sets the chance of that video offer and
// survives restarts; the coins, multiplier and position do not. The gate's 90 s are UTC seconds.
// The progress saver calls the save hook before the progress is stored.
class DataUIAirdrop : public GameDataBase {
public:
    // Seconds from the start of the timer to the appearance.
    static constexpr float SHOW_UAV_TIME = 0.03f;
    static constexpr double GATE_INTERVAL_SECONDS = 90.0;
    static constexpr float FLIGHT_TIME = 44.0f;
    static constexpr std::array<float, 5> ADS_BTN_PROB{0.0f, 100.0f, 90.0f, 80.0f, 70.0f};
    static constexpr int STEP_COUNT = 5;

    // Whether an airdrop may come now: the level switch, 90 s since the last pass, and an odd win
    // streak up to 9 or an even loss streak up to 10.
    bool InspectShowUAV();
    // From the menu: when the gate lets one through, a pending timer resumes, else the airdrop is
    // reported and its short timer starts on game time.
    void StartTimerUAV();
    // The menu hides: the pending timer is dropped.
    void CancelTimerUAV();
    // The appearance: coins drawn, the plane shown and flown, the airdrop event fired.
    void TimerOutUAV();
    // Coins of this airdrop: the battle coins per second times 50 to 99.
    void SetCurCoin();
    // The flight across the screen and back, three legs on game time.
    void AirDropAnim();
    // Nothing on screen, the flight stopped without completing.
    void ClearAirDrop();
    // Whether the form offers the video claim this time, by the step's chance.
    bool IsAdsOnUAV();
    // The video claim's coins: the multiplier drawn from 3 to 5 times the coins.
    float GetAdsCoinCount();
    // Settles the claim of an airdrop that appeared and was not yet claimed: the step moves on
    // and the plane goes. False, with nothing changed, when there is no such airdrop.
    bool ClaimUAV();
    virtual void SaveUAV();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::Airdrop; }
    void OnSave() override { SaveUAV(); }

    float GetCurUAVCoin() const { return m_CurUAVCoin; }
    int GetAdsMul() const { return m_AdsMul; }
    int CurUAVAdsId() const { return m_CurUAVAdsId; }
    bool IsShowAirDrop() const { return m_IsShowAirDrop; }
    float AirAnimTime() const { return m_AirAnimTime; }
    // Horizontal position of the plane, in pixels from the screen's centre.
    float AirDropPos() const { return m_AirDropPos; }
    bool HasPendingTimer() const;
    // The draws of coins, chances and multipliers.
    eng::Random& Random() { return m_Random; }

protected:
    void OnLoad() override;

private:
    void StartLeg(float to, float duration, int loops, void (DataUIAirdrop::*next)());
    void SecondLeg();
    void ThirdLeg();
    float HalfScreenWidth() const;

    std::weak_ptr<TimerTask> m_TimerUAV;
    float m_CurUAVCoin = 0.0f;
    double m_ShowUAVTime = 0.0;
    int m_CurUAVAdsId = 0;
    int m_AdsMul = 0;
    float m_AirDropPos = 0.0f;
    tween::Tween m_AirDropTween;
    bool m_IsShowAirDrop = false;
    float m_AirAnimTime = 0.0f;
    // An airdrop appeared and has not been claimed yet.
    bool m_IsClaimable = false;
    eng::Random m_Random{0xA1Du};
};

}  // namespace game
