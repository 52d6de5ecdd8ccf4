#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <ratio>
#include <string>
#include <utility>

#include "platform/engine/Math.h"

namespace game {

// Small helpers the whole game shares: null-safe callbacks, timer cancelling, clock readings
// counted from 1970, day keys, countdown texts and the short number texts of coin amounts.
// Every text is written in one fixed notation, whatever the device's locale. Stateless apart from
// the clock seam tests use.
class GameUtility {
public:
    // One tick is 100 ns.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A plain calendar date-time: no time zone is attached to it or applied to it.
    using DateTime = std::chrono::local_time<Ticks>;
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // Fixed texts of the number and countdown formats.
    static constexpr const char* kThousandsSeparator = ",";
    static constexpr const char* kDecimalPoint = ".";
    static constexpr const char* kDatePadding = "0";

    GameUtility() = delete;

    // --- callbacks and timers
    // Calls the action with the arguments when it is set; false when it is not.
    template <class F, class... Args>
    static bool InvokeSafe(const F& action, Args&&... args)
    {
        if (!action) return false;
        action(std::forward<Args>(args)...);
        return true;
    }
    // Timers are the timer component's tasks; any type with Cancel and WasCancelled fits.
    static void CancelTimer(std::nullptr_t) {}
    template <class Timer>
    static void CancelTimer(const std::shared_ptr<Timer>& timer)
    {
        if (timer) timer->Cancel();
    }
    // Cancels the timer and then runs the action, unless the timer is null or was cancelled
    // already. A timer that ran out on its own still gets its action run.
    static void CancelTimerThen(std::nullptr_t, const std::function<void()>&) {}
    template <class Timer>
    static void CancelTimerThen(const std::shared_ptr<Timer>& timer, const std::function<void()>& action)
    {
        if (!timer || timer->WasCancelled()) return;
        timer->Cancel();
        InvokeSafe(action);
    }

    // --- clock readings
    // Local wall-clock now minus 1970-01-01 00:00 read as a local date-time, in seconds.
    static double GetNowTotalSeconds();
    // Ticks of local now minus the ticks of 1970-01-01 00:00 UTC shown in local time, divided by
    // 10^7 with truncation. Differs from GetNowTotalSeconds by the zone's offset in 1970 (and the
    // fraction).
    static double GetNowSeconds();
    // The same as GetNowSeconds.
    static double GetTimeStamp() { return GetNowSeconds(); }
    // The same tick difference divided by 10^4, truncated.
    static double GetNowMilliseconds();
    // 1970-01-01 00:00 plus the seconds, with no zone conversion.
    static DateTime FromUnixSeconds(double seconds);
    // The instant "now" (the clock seam's, else the system clock's).
    static std::chrono::system_clock::time_point Now();
    // Whole UTC seconds and milliseconds since 1970. They do not jump when summer time starts or
    // ends, so elapsed times that are not stored are measured on them.
    static std::int64_t GetUtcSeconds();
    static std::int64_t GetUtcMilliseconds();
    // The local wall-clock date-time of now.
    static DateTime GetLocalNow();
    // UTC milliseconds since 1970 of a local wall-clock date-time, by the zone's rules on that
    // date (a time inside a spring-forward gap is read as the moment after the gap).
    static std::int64_t LocalToUtcMilliseconds(DateTime local);
    // The latest local moment hour:00 not after now, and the first one after now, as UTC
    // milliseconds since 1970.
    static std::int64_t LatestLocalHourUtcMilliseconds(int hour);
    static std::int64_t NextLocalHourUtcMilliseconds(int hour);
    // Same year, month and day; time of day does not matter.
    static bool IsSameDay(DateTime a, DateTime b);
    // Year, then month and day each padded to two places: 2024-03-07 gives "20240307".
    static std::string GetDateKey(DateTime date);

    // --- texts
    // "mm:ss"; minutes are not reduced to an hour; negative parts show as 00.
    static std::string FormatMinSec(int seconds);
    // "hh:mm:ss"; hours are not bounded; any negative input shows 00:00:00.
    static std::string FormatHourMinSec(int seconds);
    // The value's default text with a separator before every third digit from the right.
    static std::string FormatThousands(float value);
    // Short text of a coin amount or price: 999, 1,500, 10K, 12.4K, 12,345.7K, 100M ...
    static std::string FormatNumberWithUnit(float value);
    // A float's default text: at most 7 significant digits, exponent form ("1.234568E+07") from
    // 10^7 upward and below 10^-4.
    static std::string DefaultText(float value);

    // --- vectors
    // from + the direction from `from` to `to` times distance; `from` when the two coincide.
    static eng::Vec3 PointTowards(const eng::Vec3& from, const eng::Vec3& to, float distance);

    // Test seam: where "now" comes from; an empty clock puts the system clock back.
    static void SetClock(Clock clock);
    // Test seam: the process's time zone as a POSIX rule text ("CET-1CEST,M3.5.0,M10.5.0/3");
    // an empty text puts back the zone the process started with.
    static void SetTimeZone(const std::string& posixRule);
};

}  // namespace game
