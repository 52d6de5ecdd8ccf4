#pragma once
// The game's clock for a test: a fixed instant that moves only when told, in a chosen time zone.
// Made before a TestGame, it is what that game starts with; it stays across the game's Restart;
// the system clock and the process's zone come back when it goes.
#include <chrono>
#include <memory>
#include <string>

namespace test {

class FakeClock {
public:
    using Instant = std::chrono::system_clock::time_point;

    // POSIX zone rules; they need no zone files.
    static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
    static constexpr const char* kUsEastern = "EST5EDT,M3.2.0,M11.1.0";
    static constexpr const char* kIndia = "IST-5:30";
    static constexpr const char* kUtc = "UTC0";

    explicit FakeClock(const std::string& posixZone = kUtc);
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;
    ~FakeClock();

    // The instant of a local wall-clock time in the clock's zone.
    Instant Local(int year, int month, int day, int hour, int minute = 0, int second = 0) const;
    void Set(Instant now);
    void SetLocal(int year, int month, int day, int hour, int minute = 0, int second = 0);
    void Advance(std::chrono::system_clock::duration by);
    Instant Now() const { return *m_Now; }

private:
    std::shared_ptr<Instant> m_Now;
};

}  // namespace test
