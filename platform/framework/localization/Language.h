#pragma once
#include <cstdint>

namespace fw {

// Languages the framework can report or be set to. Unspecified means the system did not say.
enum class Language : std::uint8_t {
    Unspecified = 0,
    English,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    PortugueseBrazil,
    PortuguesePortugal,
    Russian,
    Spanish,
    Thai,
    Vietnamese,
};

}  // namespace fw
