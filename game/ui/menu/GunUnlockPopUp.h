#pragma once

#include <string_view>

namespace game {

// A gun paid for is unlocked by its pop-up as the pop-up opens. When the pop-up cannot open the
// payment must not be lost: the gun is unlocked here and the unlock announced as the pop-up would.
class GunUnlockPopUp {
public:
    // Opens the unlock pop-up for the gun (or unlocks it at once, logged for `who`), then reports the
    // unlock from `source`.
    static void OpenOrUnlock(const void* sender, int gunId, std::string_view who, std::string_view source);
};

}  // namespace game
