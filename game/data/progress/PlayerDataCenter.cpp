/*
 * Turns each progress value into text in a data-node tree and back, keeping only references to the
 * tree and the event component plus the root's name. Each accessor asks Value or Item for a node,
 * then goes through Read, Write or the node's own text. Some getters write the parsed value back
 * in the store's own text form, while others leave the node's text alone and are const. Blank or
 * unparsable typed values read as the default and are never overwritten by a getter. Events are
 * fired by SetCoin alone, after the new balance is in its node.
 */
#include "game/data/progress/PlayerDataCenter.h"

#include <fmt/format.h>

#include <optional>
#include <type_traits>

#include "game/data/progress/ProgressValueText.h"
#include "game/core/GameLog.h"
#include "game/events/CoinAmountChangeEventArgs.h"
#include "game/events/CoinChangedEventArgs.h"
#include "platform/framework/data/DataNode.h"
#include "platform/framework/data/DataNodeComponent.h"
#include "platform/framework/events/EventComponent.h"

namespace game {

namespace {

// Node names of the values; the generic accessors take the same texts as keys.
namespace key {
// These texts are part of the saved data: after a change of one, a value saved under the old text
// is no longer found and the getter gives its default. Because the generic accessors reach the
// same nodes, SetInt("Coin", 5) would replace the balance without firing the coin events.
constexpr std::string_view Coin = "Coin";
constexpr std::string_view IsNoAds = "IsNoAds";
constexpr std::string_view EquippedGun = "EquippedGun";
constexpr std::string_view EquippedHero = "EquippedHero";
constexpr std::string_view SniperSensitivity = "SniperSensitivity";
constexpr std::string_view CurLevel = "CurLevel";
constexpr std::string_view ReviveChance = "ReviveChance";
constexpr std::string_view BattleWinTimes = "BattleWinTimes";
constexpr std::string_view BattleFailTimes = "BattleFailTimes";
constexpr std::string_view CurDayWinCount = "CurDayWinCount";
constexpr std::string_view CurDayFailCount = "CurDayFailCount";
constexpr std::string_view SignInTime = "SignInTime";
constexpr std::string_view SignInDaysCount = "SignInDaysCount";
constexpr std::string_view IsGetGun = "IsGetGun";
constexpr std::string_view IsDiaType = "IsDiaType";
constexpr std::string_view Assignment = "Assignment";
constexpr std::string_view OnlineBox = "OnlineBox";
constexpr std::string_view CurUAVAdsId = "CurUAVAdsId";
constexpr std::string_view AddCoinShowAdsCount = "AddCoinShowAdsCount";
constexpr std::string_view UpdateTime = "UpdateTime";
constexpr std::string_view ZeroUpdate = "ZeroUpdate";
constexpr std::string_view Remarked = "Remarked";
constexpr std::string_view LeadStage = "LeadStage";
constexpr std::string_view IsFinishLeadStage = "IsFinishLeadStage";
constexpr std::string_view BattleTryGun = "BattleTryGun";
constexpr std::string_view ShowMainBattleTryGunTimes = "ShowMainBattleTryGunTimes";
constexpr std::string_view TotalMainBattleTryGunTimes = "TotalMainBattleTryGunTimes";
constexpr std::string_view ShowBattleBattleTryGunTimes = "ShowBattleBattleTryGunTimes";
constexpr std::string_view TotalBattleBattleTryGunTimes = "TotalBattleBattleTryGunTimes";
constexpr std::string_view GMLevelInfo = "GMLevelInfo";
constexpr std::string_view InstallDate = "InstallDate";
constexpr std::string_view AnalyticsCounter = "AnalyticsCounter";
constexpr std::string_view TotalRewardedVideoCount = "TotalRewardedVideoCount";
constexpr std::string_view TotalInterstitialCount = "TotalInterstitialCount";
constexpr std::string_view TodayRewardedVideoCount = "TodayRewardedVideoCount";
constexpr std::string_view TodayInterstitialCount = "TodayInterstitialCount";
constexpr std::string_view RewardedVideoStartTime = "RewardedVideoStartTime";
constexpr std::string_view RewardedVideoDayCounts = "RewardedVideoDayCounts";
constexpr std::string_view InterstitialStartTime = "InterstitialStartTime";
constexpr std::string_view InterstitialDayCounts = "InterstitialDayCounts";

// Family names become group nodes directly under the root, through the same Value call as the
// plain keys, so a family and a plain value must not share a name.
constexpr std::string_view GunUnlock = "GunUnlock";
constexpr std::string_view HeroUnlock = "HeroUnlock";
constexpr std::string_view ComponentUnlock = "ComponentUnlock";
constexpr std::string_view GunPart = "GunPart";
}  // namespace key

// Default for texts that hold a number, so a caller that parses the result gets 0 rather than an
// empty text.
constexpr std::string_view ZERO_TEXT = "0";
// Gives callers that split the day counts seven fields even before anything is stored. A stored
// text is handed out as it is, without a check that it has seven.
constexpr std::string_view SEVEN_ZEROS = "0,0,0,0,0,0,0";

// Picks the parser from T at compile time, which lets Read be one template for all value types.
template <class T>
std::optional<T> Parse(std::string_view text)
{
    // The last branch takes every type not named before it, so a further T used with Read needs
    // its own branch or its text goes through ParseDouble.
    if constexpr (std::is_same_v<T, int>)
        return ProgressValueText::ParseInt(text);
    else if constexpr (std::is_same_v<T, bool>)
        return ProgressValueText::ParseBool(text);
    else if constexpr (std::is_same_v<T, float>)
        return ProgressValueText::ParseFloat(text);
    else
        return ProgressValueText::ParseDouble(text);
}

}  // namespace

// Both components are held by reference and must outlive this object. No node is looked up or
// created here; that happens at the first access.
PlayerDataCenter::PlayerDataCenter(fw::DataNodeComponent& nodes, fw::EventComponent& events, std::string rootName)
    : m_Nodes(nodes), m_Events(events), m_RootName(std::move(rootName))
{}

// Although const, this can add the root and an empty child to the tree, so even a plain read of an
// unset key leaves a blank node behind. Read treats that blank node as unset.
fw::DataNode* PlayerDataCenter::Value(std::string_view name) const
{
    // The saved form folds families with these marks, so a name holding one would not come back.
    if (name.find_first_of("|*") != std::string_view::npos) {
        GameLog::LogError("progress key '{}' holds '|' or '*'; not stored", name);
        // Null is enough to refuse the key in both directions: Read then gives the default and
        // Write does nothing.
        return nullptr;
    }
    // The root is looked up on each call and not kept, so this object holds no node pointer
    // between calls.
    fw::DataNode* root = m_Nodes.GetOrAddNode(m_RootName);
    return root != nullptr ? root->GetOrAddChild(name) : nullptr;
}

// Only the family name passes the check for marks in Value; the item name does not. The callers
// here build item names from integers, such as "3_2", which cannot contain a mark. A caller with
// free text would have to check it first.
fw::DataNode* PlayerDataCenter::Item(std::string_view family, std::string_view item) const
{
    fw::DataNode* group = Value(family);
    return group != nullptr ? group->GetOrAddChild(item) : nullptr;
}

// Reports through `parsed` whether the result came from the node's text or is the default, which
// the returned value cannot show: a stored 0 and a missing value both read as 0 when the default
// is 0. Getters that write back depend on this to leave blank and unreadable texts alone.
template <class T>
T PlayerDataCenter::Read(const fw::DataNode* node, T defaultValue, bool* parsed)
{
    // Cleared first so that each early return below reports false.
    if (parsed != nullptr) *parsed = false;
    if (node == nullptr || ProgressValueText::IsBlank(node->GetString())) return defaultValue;
    // A text this store did not write is kept as it is and reads as the default.
    const std::optional<T> value = Parse<T>(node->GetString());
    if (!value) return defaultValue;
    if (parsed != nullptr) *parsed = true;
    return *value;
}

// A null node, which is what a refused key gives, makes the setter a no-op; the caller gets no
// sign of it.
void PlayerDataCenter::Write(fw::DataNode* node, std::string text)
{
    if (node != nullptr) node->SetString(std::move(text));
}

// Generic values.

int PlayerDataCenter::GetInt(std::string_view key, int defaultValue) const { return Read(Value(key), defaultValue); }
// T is deduced from the default, so the bool default is what selects ParseBool here. No `parsed`
// is passed because nothing is written back, and that lets the getter be const.
bool PlayerDataCenter::GetBool(std::string_view key, bool defaultValue) const { return Read(Value(key), defaultValue); }
std::string PlayerDataCenter::GetString(std::string_view key, std::string_view defaultValue) const
{
    const fw::DataNode* node = Value(key);
    // A stored blank text cannot be told from an unset one: after SetString(key, ""),
    // GetString(key, "0") gives "0".
    if (node == nullptr || ProgressValueText::IsBlank(node->GetString())) return std::string(defaultValue);
    return node->GetString();
}
void PlayerDataCenter::SetInt(std::string_view key, int value)
{
    Write(Value(key), ProgressValueText::FormatInt(value));
}
void PlayerDataCenter::SetBool(std::string_view key, bool value)
{
    Write(Value(key), ProgressValueText::FormatBool(value));
}
// Stored as given, with no check of its form; a text that a typed getter cannot parse will read
// there as that getter's default.
void PlayerDataCenter::SetString(std::string_view key, std::string value) { Write(Value(key), std::move(value)); }

// Coins.

float PlayerDataCenter::GetCoin()
{
    // The node is fetched once and used for both the read and the write-back.
    fw::DataNode* node = Value(key::Coin);
    bool parsed = false;
    const float balance = Read(node, 0.0f, &parsed);
    // Written back straight to the node: reading the balance is no change worth an event.
    if (parsed) Write(node, ProgressValueText::FormatFloat(balance));
    return balance;
}

// The balance is stored before either event goes out. The first event carries GetCoin(), the value
// parsed back from the stored text, so listeners get the same number that a later read returns.
void PlayerDataCenter::SetCoin(float balance)
{
    Write(Value(key::Coin), ProgressValueText::FormatFloat(balance));
    m_Events.Fire(this, CoinAmountChangeEventArgs::Create(GetCoin()));
    m_Events.Fire(this, CoinChangedEventArgs::Create(true));
}

// Starts from what GetCoin reads, so a blank or unreadable balance counts as 0 and AddCoin(50)
// then stores 50. Writing the node directly is what keeps the events out; code whose listeners
// must hear of the change has to use SetCoin.
void PlayerDataCenter::AddCoin(float amount)
{
    Write(Value(key::Coin), ProgressValueText::FormatFloat(GetCoin() + amount));
}

bool PlayerDataCenter::SpendCoin(float cost)
{
    const float balance = GetCoin();
    // A cost equal to the balance is accepted: with 100 coins, a cost of 100 leaves 0, while 101
    // is refused and no event is fired.
    if (balance < cost) return false;
    SetCoin(balance - cost);
    return true;
}

// Values whose getter writes the parsed value back.

#define LONGSHOT_WRITE_BACK(Type, Name, Key, Default, SetExpr)       \
    Type PlayerDataCenter::Get##Name()                               \
    {                                                                \
        bool parsed = false;                                         \
        const Type value = Read<Type>(Value(Key), Default, &parsed); \
        if (parsed) Set##Name(value);                                \
        return value;                                                \
    }                                                                \
    void PlayerDataCenter::Set##Name(Type value) { Write(Value(Key), SetExpr(value)); }

// Each line defines a getter and its setter. The getter calls the setter only after a successful
// parse, so a default is returned but never stored: with a blank CurLevel node, GetCurLevel gives
// 1 and the node stays blank. Changing a default here therefore also changes what players without
// a stored value get.
LONGSHOT_WRITE_BACK(bool, IsNoAds, key::IsNoAds, false, ProgressValueText::FormatBool)
LONGSHOT_WRITE_BACK(int, EquippedGun, key::EquippedGun, 1, ProgressValueText::FormatInt)
LONGSHOT_WRITE_BACK(int, EquippedHero, key::EquippedHero, 1, ProgressValueText::FormatInt)
LONGSHOT_WRITE_BACK(float, SniperSensitivity, key::SniperSensitivity, 0.5f, ProgressValueText::FormatFloat)
LONGSHOT_WRITE_BACK(int, CurLevel, key::CurLevel, 1, ProgressValueText::FormatInt)
LONGSHOT_WRITE_BACK(int, ReviveChance, key::ReviveChance, 1, ProgressValueText::FormatInt)
LONGSHOT_WRITE_BACK(double, SignInTime, key::SignInTime, 1.0, ProgressValueText::FormatDouble)
LONGSHOT_WRITE_BACK(int, SignInDaysCount, key::SignInDaysCount, 0, ProgressValueText::FormatInt)
LONGSHOT_WRITE_BACK(double, ZeroUpdate, key::ZeroUpdate, 0.0, ProgressValueText::FormatDouble)
#undef LONGSHOT_WRITE_BACK

void PlayerDataCenter::ResetReviveChance() { SetReviveChance(1); }

// Per-item families: each getter writes back into its own family only.

bool PlayerDataCenter::GetFlag(std::string_view family, int id)
{
    // The id becomes the item name in decimal form, and the same node serves the read and the
    // write-back.
    fw::DataNode* node = Item(family, ProgressValueText::FormatInt(id));
    bool parsed = false;
    const bool value = Read(node, false, &parsed);
    // Skipped for a blank or unreadable flag, which reads as false while its text stays untouched.
    if (parsed) Write(node, ProgressValueText::FormatBool(value));
    return value;
}

void PlayerDataCenter::SetFlag(std::string_view family, int id, bool value)
{
    Write(Item(family, ProgressValueText::FormatInt(id)), ProgressValueText::FormatBool(value));
}

// The family key keeps equal ids apart: gun 3 and hero 3 are separate nodes, so unlocking one
// leaves the other as it was.
bool PlayerDataCenter::GetGunUnlockFlag(int gunId) { return GetFlag(key::GunUnlock, gunId); }
void PlayerDataCenter::SetGunUnlockFlag(int gunId, bool unlocked) { SetFlag(key::GunUnlock, gunId, unlocked); }
bool PlayerDataCenter::GetHeroUnlockFlag(int heroId) { return GetFlag(key::HeroUnlock, heroId); }
void PlayerDataCenter::SetHeroUnlockFlag(int heroId, bool unlocked) { SetFlag(key::HeroUnlock, heroId, unlocked); }
bool PlayerDataCenter::GetComponentUnlockFlag(int componentId) { return GetFlag(key::ComponentUnlock, componentId); }
void PlayerDataCenter::SetComponentUnlockFlag(int componentId, bool unlocked)
{
    SetFlag(key::ComponentUnlock, componentId, unlocked);
}

int PlayerDataCenter::GetGunPartComponent(int gunId, GunPartKind part) const
{
    // The number of the part kind is built into the saved item name: gun 7 with part kind 2 is
    // "7_2". Renumbering GunPartKind would make saved fittings show up under other parts. An
    // unreadable text gives -1 as well.
    return Read(Item(key::GunPart, fmt::format("{}_{}", gunId, static_cast<int>(part))), -1);
}
void PlayerDataCenter::SetGunPartComponent(int gunId, GunPartKind part, int componentId)
{
    // Must build the name exactly as GetGunPartComponent does, or the fitted component is not
    // found again. Passing -1 stores the nothing-fitted value.
    Write(Item(key::GunPart, fmt::format("{}_{}", gunId, static_cast<int>(part))),
          ProgressValueText::FormatInt(componentId));
}

// Plain values read through the generic accessors, without write-back.

#define LONGSHOT_INT(Name, Key, Default)                                     \
    int PlayerDataCenter::Get##Name() const { return GetInt(Key, Default); } \
    void PlayerDataCenter::Set##Name(int value) { SetInt(Key, value); }
// The text form hands out a copy of the stored text without parsing it, so its inner format is a
// matter for the callers.
#define LONGSHOT_TEXT(Name, Key, Default)                                               \
    std::string PlayerDataCenter::Get##Name() const { return GetString(Key, Default); } \
    void PlayerDataCenter::Set##Name(std::string value) { SetString(Key, std::move(value)); }

// The default of each value stands only in this list. Most counters start at 0, but LeadStage
// reads as 1 until it is set.
LONGSHOT_INT(BattleWinTimes, key::BattleWinTimes, 0)
LONGSHOT_INT(BattleFailTimes, key::BattleFailTimes, 0)
LONGSHOT_INT(CurDayWinCount, key::CurDayWinCount, 0)
LONGSHOT_INT(CurDayFailCount, key::CurDayFailCount, 0)
LONGSHOT_INT(CurUAVAdsId, key::CurUAVAdsId, 0)
LONGSHOT_INT(AddCoinShowAdsCount, key::AddCoinShowAdsCount, 0)
LONGSHOT_INT(Remarked, key::Remarked, 0)
LONGSHOT_INT(LeadStage, key::LeadStage, 1)
LONGSHOT_INT(ShowMainBattleTryGunTimes, key::ShowMainBattleTryGunTimes, 0)
LONGSHOT_INT(TotalMainBattleTryGunTimes, key::TotalMainBattleTryGunTimes, 0)
LONGSHOT_INT(ShowBattleBattleTryGunTimes, key::ShowBattleBattleTryGunTimes, 0)
LONGSHOT_INT(TotalBattleBattleTryGunTimes, key::TotalBattleBattleTryGunTimes, 0)
LONGSHOT_INT(AnalyticsCounter, key::AnalyticsCounter, 0)
LONGSHOT_INT(TotalRewardedVideoCount, key::TotalRewardedVideoCount, 0)
LONGSHOT_INT(TotalInterstitialCount, key::TotalInterstitialCount, 0)
LONGSHOT_INT(TodayRewardedVideoCount, key::TodayRewardedVideoCount, 0)
LONGSHOT_INT(TodayInterstitialCount, key::TodayInterstitialCount, 0)

LONGSHOT_TEXT(Assignment, key::Assignment, "")
LONGSHOT_TEXT(OnlineBox, key::OnlineBox, "")
LONGSHOT_TEXT(UpdateTime, key::UpdateTime, ZERO_TEXT)
LONGSHOT_TEXT(BattleTryGun, key::BattleTryGun, "")
LONGSHOT_TEXT(GMLevelInfo, key::GMLevelInfo, "")
LONGSHOT_TEXT(InstallDate, key::InstallDate, "")
LONGSHOT_TEXT(RewardedVideoStartTime, key::RewardedVideoStartTime, ZERO_TEXT)
LONGSHOT_TEXT(RewardedVideoDayCounts, key::RewardedVideoDayCounts, SEVEN_ZEROS)
LONGSHOT_TEXT(InterstitialStartTime, key::InterstitialStartTime, ZERO_TEXT)
LONGSHOT_TEXT(InterstitialDayCounts, key::InterstitialDayCounts, SEVEN_ZEROS)
#undef LONGSHOT_INT
#undef LONGSHOT_TEXT

bool PlayerDataCenter::GetIsGetGun() const { return GetBool(key::IsGetGun, false); }
// Has no setter of its own in this class; SetBool with the same key text reaches the node.
bool PlayerDataCenter::GetIsDiaType() const { return GetBool(key::IsDiaType, false); }
bool PlayerDataCenter::GetIsFinishLeadStage() const { return GetBool(key::IsFinishLeadStage, false); }
void PlayerDataCenter::SetIsFinishLeadStage(bool finished) { SetBool(key::IsFinishLeadStage, finished); }

}  // namespace game
