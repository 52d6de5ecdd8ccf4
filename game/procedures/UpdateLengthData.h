#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace game {

// One resource that has started downloading, and the bytes of it counted towards the progress.
struct UpdateLengthData {
    explicit UpdateLengthData(std::string name) : Name(std::move(name)) {}

    std::string Name;  // set when made, never changed
    std::int32_t Length = 0;
};

}  // namespace game
