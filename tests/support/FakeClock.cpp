/*
 * Installs a clock function and a time zone in GameUtility, and undoes both at the end. Local
 * times are turned into instants by GameUtility, so they follow the zone set there at the time of
 * the call.
 */
#include "tests/support/FakeClock.h"

#include "game/core/GameUtility.h"

namespace test {

FakeClock::FakeClock(const std::string& posixZone) : m_Now(std::make_shared<Instant>())
{
    game::GameUtility::SetTimeZone(posixZone);
    // The installed function holds the instant weakly: if it outlives this object, it falls back
    // to the system clock instead of reading freed memory.
    std::weak_ptr<Instant> now = m_Now;
    game::GameUtility::SetClock([now] {
        const auto held = now.lock();
        return held ? *held : std::chrono::system_clock::now();
    });
}

FakeClock::~FakeClock()
{
    game::GameUtility::SetClock(nullptr);
    game::GameUtility::SetTimeZone("");
}

FakeClock::Instant FakeClock::Local(int year, int month, int day, int hour, int minute, int second) const
{
    using namespace std::chrono;
    const local_days date{std::chrono::year{year} / month / day};
    const game::GameUtility::DateTime local{date + hours{hour} + minutes{minute} + seconds{second}};
    return Instant{milliseconds{game::GameUtility::LocalToUtcMilliseconds(local)}};
}

void FakeClock::Set(Instant now) { *m_Now = now; }

void FakeClock::SetLocal(int year, int month, int day, int hour, int minute, int second)
{
    Set(Local(year, month, day, hour, minute, second));
}

void FakeClock::Advance(std::chrono::system_clock::duration by) { *m_Now += by; }

}  // namespace test
