#pragma once

namespace game {

// The pop-ups the menu may show after a level; only Login_CheckIn_Type, Battle_BoxBonus_Type and
// Battle_Comment_Type are queued. The "none" member is Null: NULL is taken by the language.
enum class PopType : int {
    Null = 0,
    Login_CheckIn_Type = 101,
    Battle_BoxBonus_Type = 201,
    Battle_StorageDiamond_Type = 202,
    Battle_Comment_Type = 203,
    Battle_NoAds_Type = 204,
    Battle_VipBuy_Type = 205,
    Battle_OnlineBonus_Type = 206,
    Battle_CrossBonusH5 = 207,
    Battle_CrossBonusAPP = 208,
};

}  // namespace game
