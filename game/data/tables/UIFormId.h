#pragma once
// Every UI form of the game; each value but None is the Id of a DRUIForm row. 1003 has no member.
#include <optional>
#include <span>
#include <string_view>

#include "game/data/tables/EnumNames.h"

namespace game {

enum class UIFormId : int {
    None = 0,
    UIMainNewForm = 1001,
    UISettingForm = 1002,
    UIBattleForm = 1004,
    UIResultForm = 1005,
    UIGMForm = 1006,
    UIPauseForm = 1007,
    UIContinueForm = 1008,
    UITryUseForm = 1009,
    UITopCoinForm = 1010,
    UIGunShopForm = 1011,
    UISignInForm = 1012,
    UITaskForm = 1013,
    UIOnlineBoxForm = 1014,
    UIGetBoxRewardForm = 1015,
    UIGetCoinForm = 1016,
    UICommentFrom = 1017,
    UITipForm = 1018,
    UIAirDropForm = 1019,
    UIGunBoxForm = 1020,
    UIHeroBoxForm = 1021,
    UIUnlockGunForm = 1022,
    BannerBgForm = 1023,
    UIGuidanceForm = 1024,
    UIRefitGunForm = 1025,
    UIGunComBoxForm = 1026,
    UIFireForm = 1027,
    UINewBuyGunForm = 1028,
    UIShopForm = 1029,
    UIUnlockActorForm = 1030,
    UIUnlockComForm = 1031,
    UIPassLevelTipForm = 1032,
    UIBuyComForm = 1033
};

// Every member in declaration order, with its name.
std::span<const EnumName<UIFormId>> UIFormIdMembers();
// The member's name; "" for a value that names no member.
std::string_view ToString(UIFormId value);
// The member of this exact name, as table cells and other rows name them.
std::optional<UIFormId> UIFormIdFromName(std::string_view name);

}  // namespace game
