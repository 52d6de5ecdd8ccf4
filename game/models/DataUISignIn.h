#pragma once
#include <map>

#include "game/core/GameDataBase.h"
#include "platform/engine/Math.h"

namespace game {

class DRSignIn;

// The seven-day sign-in: once per local calendar date the player claims the next day's coins,
// plainly or multiplied after a rewarded video. After the seventh day the cycle starts again at
// day 1 on a later date; missed days do not reset it. Claim moments are local wall-clock seconds
// since 1970 (`GameUtility::GetNowTotalSeconds`); day count and moment are stored when they change.
class DataUISignIn : public GameDataBase {
public:
    static constexpr int CYCLE_DAYS = 7;

    // True when the player has signed in today, or when the last claim lies in the future (the
    // clock was set back). On another date after a finished cycle of seven, the cycle restarts.
    bool IsSignIn();
    // Claims today's reward: fires the coins (doubleTimes x the day's reward) to fly from the
    // given screen point and answers the day claimed; -1, with nothing changed, when today's
    // sign-in is done.
    int SigninSignIn(int doubleTimes, const eng::Vec3& screenPosition);
    // The day's row reward times the current level's total reward, truncated; 0 without a row.
    int GetRewardCountByDaySignIn(int day) const;
    // Whole seconds from now to the next local midnight.
    int GetSignInRefeshTime() const;
    // The form always offers the video-multiplied claim.
    bool IsDiamondTypeSignIn() const { return true; }
    int GetSignInDays() const { return m_SignInDaysCount; }
    // The day's row; none when the table has none.
    const DRSignIn* GetConfigStructSignIn(int day) const;

    // The fly-coin batch key of sign-in rewards.
    static constexpr const char* FLY_COIN_KEY = "sign_in";

protected:
    void OnLoad() override;

private:
    std::map<int, const DRSignIn*> m_DRSignInDic;
    int m_SignInDaysCount = 0;
    double m_SignInTime = 0.0;
};

}  // namespace game
