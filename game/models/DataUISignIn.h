#pragma once
#include "game/core/GameDataBase.h"

namespace game {

// The seven-day sign-in. So far the question whether today's sign-in is done, with its reset of
// a finished cycle; the claim comes with the sign-in form.
class DataUISignIn : public GameDataBase {
public:
    // Claim moments are seconds since 1970-01-01 00:00 on the local wall clock.
    static double NowLocalSeconds();

    // True when the player has signed in today, or when the last claim lies in the future (the
    // clock was set back). On another day after a finished cycle of seven, the cycle restarts.
    bool IsSignIn();
    // The same against a given local wall-clock moment.
    bool IsSignIn(double nowLocalSeconds);
    int GetSignInDays() const { return m_SignInDaysCount; }

protected:
    void OnLoad() override;

private:
    int m_SignInDaysCount = 0;
    double m_SignInTime = 0.0;
};

}  // namespace game
