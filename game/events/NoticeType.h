#pragma once
#include <cstdint>

namespace game {

// The red-dot notices of the main menu. The "none" member is Null: NULL is taken by the language.
enum class NoticeType : std::uint8_t {
    Null = 0,
    ActorShopEnum = 1,
    DailyMissionEnum = 2,
    SignInEnum = 3,
    GunShopEnum = 4,
};

}  // namespace game
