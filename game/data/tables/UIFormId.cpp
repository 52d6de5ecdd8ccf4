/*
 * Connects UIFormId values with their names in both directions, using one constant table that can
 * also be walked as a span.
 */
#include "game/data/tables/UIFormId.h"

#include <array>

namespace game {

namespace {

// Names match letter for letter, so a cell has to use the spelling given here, "UICommentFrom"
// included. The names are string literals, so the returned views never dangle.
constexpr std::array<EnumName<UIFormId>, 33> kMembers{{
    {UIFormId::None, "None"},
    {UIFormId::UIMainNewForm, "UIMainNewForm"},
    {UIFormId::UISettingForm, "UISettingForm"},
    {UIFormId::UIBattleForm, "UIBattleForm"},
    {UIFormId::UIResultForm, "UIResultForm"},
    {UIFormId::UIGMForm, "UIGMForm"},
    {UIFormId::UIPauseForm, "UIPauseForm"},
    {UIFormId::UIContinueForm, "UIContinueForm"},
    {UIFormId::UITryUseForm, "UITryUseForm"},
    {UIFormId::UITopCoinForm, "UITopCoinForm"},
    {UIFormId::UIGunShopForm, "UIGunShopForm"},
    {UIFormId::UISignInForm, "UISignInForm"},
    {UIFormId::UITaskForm, "UITaskForm"},
    {UIFormId::UIOnlineBoxForm, "UIOnlineBoxForm"},
    {UIFormId::UIGetBoxRewardForm, "UIGetBoxRewardForm"},
    {UIFormId::UIGetCoinForm, "UIGetCoinForm"},
    {UIFormId::UICommentFrom, "UICommentFrom"},
    {UIFormId::UITipForm, "UITipForm"},
    {UIFormId::UIAirDropForm, "UIAirDropForm"},
    {UIFormId::UIGunBoxForm, "UIGunBoxForm"},
    {UIFormId::UIHeroBoxForm, "UIHeroBoxForm"},
    {UIFormId::UIUnlockGunForm, "UIUnlockGunForm"},
    {UIFormId::BannerBgForm, "BannerBgForm"},
    {UIFormId::UIGuidanceForm, "UIGuidanceForm"},
    {UIFormId::UIRefitGunForm, "UIRefitGunForm"},
    {UIFormId::UIGunComBoxForm, "UIGunComBoxForm"},
    {UIFormId::UIFireForm, "UIFireForm"},
    {UIFormId::UINewBuyGunForm, "UINewBuyGunForm"},
    {UIFormId::UIShopForm, "UIShopForm"},
    {UIFormId::UIUnlockActorForm, "UIUnlockActorForm"},
    {UIFormId::UIUnlockComForm, "UIUnlockComForm"},
    {UIFormId::UIPassLevelTipForm, "UIPassLevelTipForm"},
    {UIFormId::UIBuyComForm, "UIBuyComForm"},
}};

}  // namespace

std::span<const EnumName<UIFormId>> UIFormIdMembers() { return kMembers; }

// The values have a gap, so the table is searched rather than indexed: 1001 gives "UIMainNewForm",
// and 1003 matches no entry and gives an empty name.
std::string_view ToString(UIFormId value) { return NameOfMember<UIFormId>(kMembers, value); }

// An unknown name gives an empty optional, which callers can tell apart from the name "None",
// since that gives UIFormId::None.
std::optional<UIFormId> UIFormIdFromName(std::string_view name) { return MemberOfName<UIFormId>(kMembers, name); }

}  // namespace game
