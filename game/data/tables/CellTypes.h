#pragma once
// Value types of the table cells that are not plain numbers or texts.
#include <chrono>
#include <cstdint>

namespace game {

struct TableRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const TableRect&) const = default;
};

struct TableColor32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
    bool operator==(const TableColor32&) const = default;
};

// A date as a count of 100-nanosecond ticks since 0001-01-01 00:00:00, without time zone.
using TableTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
struct TableDateTime {
    TableTicks SinceEpoch{0};
    // The last tick of 9999-12-31, the latest date the binary form can hold.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
    bool operator==(const TableDateTime&) const = default;
};

}  // namespace game
