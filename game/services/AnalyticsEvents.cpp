/*
 * Turns moments of play into named analytics events. A method usually starts from the common
 * fields of CreateEventMap, adds its own, hands the map to Send and then writes a debug line. Live
 * values are read from m_Sources at that moment, while kills and ad counts come from the shared
 * AnalyticsSessionData. A shown ad sets off a chain of further events whose names contain those
 * counts, so the order of counting and sending matters there. Events go to the installed sender,
 * or to the Android channel when there is none.
 */
#include "game/services/AnalyticsEvents.h"

#include <charconv>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/core/GameLog.h"
#include "game/core/GameUtility.h"
#include "game/data/progress/CostType.h"
#include "game/data/progress/DataManagers.h"
#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/progress/UnlockInfo.h"
#include "game/services/AdManager.h"
#include "game/services/AndroidAnalyticsChannel.h"

namespace game {

namespace {

// A source that was never bound reads as T's empty value, such as 0, an empty text or an empty
// list, so an event can still go out with that field filled.
template <class T>
T Read(const std::function<T()>& source)
{
    return source ? source() : T{};
}

std::string Int(long long value) { return std::to_string(value); }

// These texts are what the event carries, so changing one changes the reported data. The last
// return covers a value outside the enum.
const char* KillKindName(KillKind kind)
{
    switch (kind) {
    case KillKind::None: return "None";
    case KillKind::Normal: return "Normal";
    case KillKind::DoubleKill: return "DoubleKill";
    case KillKind::Bomb: return "Bomb";
    case KillKind::HeadKill: return "HeadKill";
    case KillKind::InterActiveKill: return "InterActiveKill";
    }
    return "None";
}

const char* CostTypeName(CostType type)
{
    switch (type) {
    case CostType::None: return "None";
    case CostType::ShowAds: return "ShowAds";
    case CostType::CostCoin: return "CostCoin";
    }
    return "None";
}

std::string TodayKey() { return GameUtility::GetDateKey(GameUtility::FromUnixSeconds(GameUtility::GetNowSeconds())); }

}  // namespace

std::string AnalyticsEvents::Number(double value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// A separate overload keeps floats short. Widened to double first, 0.1f would come out as
// "0.10000000149011612" instead of "0.1".
std::string AnalyticsEvents::Number(float value)
{
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// Groups a day's ad count for use in an event name: up to 5 it stays as it is, 6 to 9 become 5,
// and 10 or more become 10. So 7 gives 5 and 23 gives 10.
int AnalyticsEvents::CountBucket(int count)
{
    if (count < 6) return count;
    return count < 10 ? 5 : 10;
}

std::string AnalyticsEvents::JoinIds(const std::vector<int>& ids)
{
    std::string text;
    // The separator follows every id, the last one included, unlike in the lists built with
    // LIST_SEPARATOR. An empty list gives an empty text.
    for (const int id : ids) (text += Int(id)) += ID_SEPARATOR;
    return text;
}

// Sends the enum's numeric values, so renumbering TargetType would change the meaning of reported
// data. The separator stands only between entries.
std::string AnalyticsEvents::JoinTargetTypes(const std::vector<TargetType>& types)
{
    std::string text;
    for (const TargetType type : types) {
        if (!text.empty()) text += LIST_SEPARATOR;
        text += Int(static_cast<int>(type));
    }
    return text;
}

AnalyticsEventMap AnalyticsEvents::CreateEventMap(bool common) const
{
    AnalyticsEventMap map;
    // Returns before the session, the player data or a source is touched, which is what lets the
    // events sent at shutdown pass false.
    if (!common) return map;
    const AnalyticsSessionData& session = AnalyticsSessionData::Instance();
    PlayerDataCenter* store = GetPlayerData();
    map.Set(Common::InstallDate, session.InstallDate());
    map.Set(Common::Today, TodayKey());
    // Without player data the coins are reported as 0 rather than left out, so the set of common
    // keys stays the same.
    map.Set(Common::Coins, Number(store != nullptr ? store->GetCoin() : 0.0f));
    // Read would turn an unbound source into level 0; here the stored level stands in instead.
    map.Set(Common::Level, Int(m_Sources.CurLevelId ? m_Sources.CurLevelId() : GetStoredCurLevel()));
    map.Set(Common::TotalLosses, Int(Read(m_Sources.TotalLosses)));
    map.Set(Common::TotalRewardedVideos, Int(session.TotalRewardedVideoCount()));
    map.Set(Common::TotalInterstitials, Int(session.TotalInterstitialCount()));
    map.Set(Common::AppVersion, LONGSHOT_VERSION);
    map.Set(Common::EquippedGun, Int(Read(m_Sources.EquippedGun)));
    map.Set(Common::EquippedParts, JoinIds(Read(m_Sources.EquippedParts)));
    return map;
}

// Hands back the sender that was in place, so a caller can restore it later. Setting an empty one
// sends events to the Android channel again.
AnalyticsEvents::EventSender AnalyticsEvents::SetEventSender(EventSender sender)
{
    return std::exchange(m_Sender, std::move(sender));
}

void AnalyticsEvents::Send(const AnalyticsEventMap& map, std::string_view name)
{
    // A sender takes the event instead of the channel, not in addition to it. Keys and values
    // travel as two lists matched by index.
    if (m_Sender) {
        m_Sender(std::string(name), map.Keys(), map.Values());
        return;
    }
    AndroidAnalyticsChannel::Instance().SendEvent(name, map);
}

void AnalyticsEvents::DebugLog(std::string_view name, const AnalyticsEventMap& map) const
{
    // The switch affects the log line only; the event is sent either way. Leaving here also saves
    // formatting every field.
    if (!DebugSwitch) return;
    std::string line = fmt::format("analytics event {}:", name);
    for (const auto& [key, value] : map.Pairs()) line += fmt::format(" {}={}", key, value);
    GameLog::LogDebug(std::string_view(line));
}

void AnalyticsEvents::Send(std::string_view name,
                           std::initializer_list<std::pair<std::string_view, std::string>> fields, bool common)
{
    AnalyticsEventMap map = CreateEventMap(common);
    // The event's own fields are set after the common ones, so a field that shares a common key
    // replaces that value and keeps its position.
    for (const auto& [key, value] : fields) map.Set(key, value);
    Send(map, name);
    DebugLog(name, map);
}

std::string AnalyticsEvents::TryGunText() const
{
    const std::string key = Read(m_Sources.TryGunKey);
    // No gun on trial is reported as the NO_TRY_GUN text, so the field is not blank.
    return key.empty() ? std::string(NO_TRY_GUN) : key;
}

std::string AnalyticsEvents::AimTimesText() const
{
    std::string text;
    for (const double seconds : Read(m_Sources.AimTimes)) {
        if (!text.empty()) text += LIST_SEPARATOR;
        text += Number(seconds);
    }
    return text;
}

// Guns arrive as ids and are joined here, while the parts source already delivers finished text.
// Both read live sources, so this must not run during shutdown.
void AnalyticsEvents::AddUnlockLists(AnalyticsEventMap& map) const
{
    map.Set(Key::UnlockedGuns, JoinIds(Read(m_Sources.UnlockedGuns)));
    map.Set(Key::UnlockedParts, Read(m_Sources.UnlockedParts));
}

// ---- Battle ----

void AnalyticsEvents::EnterBattle()
{
    Send(Name::EnterBattle, {{Key::TryGun, TryGunText()},
                             {Key::BattleWins, Int(Read(m_Sources.TotalWins))},
                             {Key::BattleLosses, Int(Read(m_Sources.TotalLosses))}});
    AnalyticsSessionData::Instance().AddBattleCount();
}

void AnalyticsEvents::StartRunArea() { Send(Name::StartRunArea, {{Key::Area, Int(Read(m_Sources.AreaIndex))}}); }

// The time is taken from its source as the event is sent, so call this before the area's clock is
// reset.
void AnalyticsEvents::EndRunArea() { Send(Name::EndRunArea, {{Key::AreaTime, Number(Read(m_Sources.AreaTime))}}); }

void AnalyticsEvents::EndBattleWave(const BattleWave& wave)
{
    // The wave number is sent one lower than given, so 3 goes out as 2. The killed types come from
    // the session rather than the argument, so its wave list must still hold this wave's kills.
    Send(Name::EndBattleWave, {{Key::Wave, Int(wave.Wave - 1)},
                               {Key::WaveTime, Number(wave.Seconds)},
                               {Key::Bullets, Int(wave.Bullets)},
                               {Key::KilledTypes, JoinTargetTypes(AnalyticsSessionData::Instance().WaveKills())},
                               {Key::LaterTargets, JoinTargetTypes(wave.LaterTargets)}});
}

void AnalyticsEvents::ClearTarget(std::string_view targetType, double aimSeconds,
                                  const std::vector<KillKind>& killKinds)
{
    std::string kinds;
    // An empty list counts as a single Normal kill, so the kinds field has at least one name. Both
    // branches yield a vector by value, which the loop keeps alive until it ends.
    for (const KillKind kind : killKinds.empty() ? std::vector<KillKind>{KillKind::Normal} : killKinds) {
        if (!kinds.empty()) kinds += LIST_SEPARATOR;
        kinds += KillKindName(kind);
    }
    Send(Name::ClearTarget,
         {{Key::Target, std::string(targetType)}, {Key::Time, Number(aimSeconds)}, {Key::Kinds, kinds}});
}

void AnalyticsEvents::StartKillTime() { Send(Name::StartKillTime, {}); }

void AnalyticsEvents::EndKillTime(double seconds)
{
    // The cast drops the fraction, so 12.9 seconds are sent as 12; the other durations here keep
    // theirs.
    Send(Name::EndKillTime, {{Key::Duration, Int(static_cast<long long>(seconds))}});
}

void AnalyticsEvents::EndBattle(bool isWin, const BattleEnd& battle)
{
    // Level and time share one field: level 12 finished in 34.567 seconds gives "12_34.57".
    Send(Name::EndBattle, {{Key::Win, Flag(isWin)},
                           {Key::Revived, Flag(battle.Revived)},
                           {Key::TryGun, TryGunText()},
                           {Key::BattleWins, Int(Read(m_Sources.TotalWins))},
                           {Key::BattleLosses, Int(Read(m_Sources.TotalLosses))},
                           {Key::LevelAndTime, fmt::format("{}_{:.2f}", battle.LevelId, battle.Seconds)},
                           {Key::DayWins, Int(battle.DayWins)},
                           {Key::DayLosses, Int(battle.DayLosses)}});
    if (!isWin) BattleFail();
    // Independent of the result: a battle lost after a revive sends EndBattle, BattleFail and
    // Resurgence, in that order.
    if (battle.Revived) Resurgence(isWin);
}

void AnalyticsEvents::BattleFail()
{
    // Uses the kills of the whole level, where EndBattleWave uses those of one wave.
    Send(Name::BattleFail, {{Key::AimTimes, AimTimesText()},
                            {Key::KilledTypes, JoinTargetTypes(AnalyticsSessionData::Instance().LevelKills())}});
}

void AnalyticsEvents::Resurgence(bool isWin)
{
    // A win is reported as full progress, "1", without asking the source; a loss sends the kill
    // ratio reached.
    Send(Name::Resurgence, {{Key::TryGun, TryGunText()},
                            {Key::AimTimes, AimTimesText()},
                            {Key::Progress, isWin ? std::string("1") : Number(Read(m_Sources.KillRatio))}});
}

// ---- Ads and purchases ----

void AnalyticsEvents::DisplayBanner() { Send(Name::DisplayBanner, {}); }

void AnalyticsEvents::VedioClick(std::string_view path) { Send(Name::VedioClick, {{Key::Place, std::string(path)}}); }

void AnalyticsEvents::DisplayRV(std::string_view scene, bool isDisPlay)
{
    AnalyticsEventMap map = CreateEventMap(true);
    map.Set(Key::AdScene, std::string(scene));
    map.Set(Key::Shown, Flag(isDisPlay));
    Send(map, Name::DisplayRV);
    // The follow-up events go out after this one but log before it, since this event's debug line
    // is written last. Read the log with that in mind when checking the order.
    if (isDisPlay) DisplayRVFinish(scene);
    DebugLog(Name::DisplayRV, map);
}

void AnalyticsEvents::DisplayRVFinish(std::string_view path)
{
    // Built before the counters move, so the common totals in this event do not include the
    // current video. The event names further down read the counters afterwards.
    AnalyticsEventMap map = CreateEventMap(true);
    map.Set(Key::Place, std::string(path));
    Send(map, Name::DisplayRVFinish);
    AnalyticsSessionData& session = AnalyticsSessionData::Instance();
    session.AddRewardedVideoCounts();
    DebugLog(Name::DisplayRVFinish, map);
    // Asked before this video's own time is marked, so the check cannot be influenced by the video
    // being reported.
    if (AdManager::Instance().IsRewardVideoTooOften()) ShowVedioOkTooOften(path);
    session.MarkRewardedVideoTime();
    AnalyticsEventMap total;
    total.Set(Common::TotalInterstitials, Int(session.TotalInterstitialCount()));
    // The session's rewarded total goes into the event name and the interstitial total into the
    // only field: with a rewarded total of 7 the name ends in 7. The map starts empty, without the
    // common fields.
    Send(total, Name::RewardedVideoTotal + Int(session.TotalRewardedVideoCount()));
    AnalyticsEventMap today;
    today.Set(Key::TodayInterstitials, Int(session.TodayInterstitialCount()));
    Send(today, Name::RewardedVideoToday + Int(session.TodayRewardedVideoCount()));
    DayEvents(path, true);
}

void AnalyticsEvents::ShowVedioOkTooOften(std::string_view path)
{
    Send(Name::ShowVedioOkTooOften, {{Key::Place, std::string(path)}});
}

// Sends two events for one ad, one named after the day index and one named after the day and its
// count bucket. Counting and looking up the day are a single call, so run this once per shown ad.
void AnalyticsEvents::DayEvents(std::string_view path, bool rewarded)
{
    AnalyticsSessionData& session = AnalyticsSessionData::Instance();
    const int index = rewarded ? session.CountRewardedVideoDay() : session.CountInterstitialDay();
    // Only indexes 0 to DAY_COUNT - 1 are reported. On later days the method stops here, after the
    // counting call has already run.
    if (index > AnalyticsSessionData::DAY_COUNT - 1) return;
    const int n = rewarded ? session.GetRewardedVideoDayCount(index) : session.GetInterstitialDayCount(index);
    AnalyticsEventMap day = CreateEventMap(true);
    day.Set(Key::Place, std::string(path));
    day.Set(Key::Count, Int(n));
    const std::string dayName = (rewarded ? Name::RewardedVideoDay : Name::InterstitialDay) + Int(index);
    Send(day, dayName);
    if (!rewarded) DebugLog(dayName, day);
    AnalyticsEventMap bucket = CreateEventMap(true);
    bucket.Set(Key::Place, std::string(path));
    bucket.Set(Key::Count, Int(n));
    // On day index 2 with a count of 7 the name ends in 2, the separator and 5, while the Count
    // field still carries the exact 7.
    Send(bucket, (rewarded ? Name::RewardedVideoBucket : Name::InterstitialBucket) + Int(index) +
                     std::string(NAME_SEPARATOR) + Int(CountBucket(n)));
    // Rewarded videos log their day event after the bucket event has gone, interstitials before.
    // The bucket event has no debug line of its own.
    if (rewarded) DebugLog(dayName, day);
}

void AnalyticsEvents::DisplayINT(std::string_view scene, bool isDisPlay, int times)
{
    AnalyticsEventMap map = CreateEventMap(true);
    map.Set(Key::AdScene, std::string(scene));
    map.Set(Key::Shown, Flag(isDisPlay));
    map.Set(Key::Count, Int(times));
    Send(map, Name::DisplayINT);
    // An ad that was not shown ends with this one event; the totals and day events follow only a
    // real display.
    if (isDisPlay) InterstitialShown(times, scene);
    DebugLog(Name::DisplayINT, map);
}

void AnalyticsEvents::DisplayINTMax() { Send(Name::DisplayINTMax, {}); }

// Unlike DisplayRVFinish, this does not advance the total and today counts. The names carry
// whatever the session holds at the call, so those counts have to be up to date by then.
void AnalyticsEvents::InterstitialShown(int times, std::string_view place)
{
    Send(Name::InterstitialShown, {{Key::Count, Int(times)}, {Key::Place, std::string(place)}});
    const AnalyticsSessionData& session = AnalyticsSessionData::Instance();
    AnalyticsEventMap total;
    total.Set(Common::TotalRewardedVideos, Int(session.TotalRewardedVideoCount()));
    Send(total, Name::InterstitialTotal + Int(session.TotalInterstitialCount()));
    AnalyticsEventMap today;
    today.Set(Key::TodayRewardedVideos, Int(session.TodayRewardedVideoCount()));
    Send(today, Name::InterstitialToday + Int(session.TodayInterstitialCount()));
    DayEvents(place, false);
}

void AnalyticsEvents::BuyNoadsStart() { Send(Name::BuyNoadsStart, {}); }

void AnalyticsEvents::BuyNoadsResult(bool success) { Send(Name::BuyNoadsResult, {{Key::Success, Flag(success)}}); }

// ---- Menus, shops and refit ----

void AnalyticsEvents::OpenForm(std::string_view formName, bool isOpen)
{
    Send(Name::OpenForm, {{Key::Form, std::string(formName)}, {Key::Open, Flag(isOpen)}});
}

void AnalyticsEvents::OpenMainForm()
{
    AnalyticsEventMap map = CreateEventMap(true);
    AddUnlockLists(map);
    Send(map, Name::OpenMainForm);
    DebugLog(Name::OpenMainForm, map);
}

void AnalyticsEvents::OpenRefitForm()
{
    AnalyticsEventMap map = CreateEventMap(true);
    AddUnlockLists(map);
    Send(map, Name::OpenRefitForm);
    DebugLog(Name::OpenRefitForm, map);
}

void AnalyticsEvents::CloseRefitForm(std::string_view path, int gunId, std::string_view clickCounts, double formTime,
                                     bool isShutdown)
{
    // At shutdown the models may be gone: only the event's own fields.
    AnalyticsEventMap map = CreateEventMap(!isShutdown);
    map.Set(Key::Place, std::string(path));
    map.Set(Key::Gun, Int(gunId));
    map.Set(Key::Clicks, std::string(clickCounts));
    // The unit is appended to the number, so this field is text such as 12.5 followed by
    // FORM_TIME_UNIT, not a bare number.
    map.Set(Key::FormTime, Number(formTime) + std::string(FORM_TIME_UNIT));
    // The lists come from the same live sources as the common fields, so they are left out under
    // the same condition.
    if (!isShutdown) AddUnlockLists(map);
    Send(map, Name::CloseRefitForm);
    DebugLog(Name::CloseRefitForm, map);
}

void AnalyticsEvents::ClickBattle(std::string_view path) { Send(Name::ClickBattle, {{Key::Place, std::string(path)}}); }

void AnalyticsEvents::OpenGetCoinForm(std::string_view path)
{
    Send(Name::OpenGetCoinForm, {{Key::Place, std::string(path)}});
}

void AnalyticsEvents::CutGun(std::string_view path, int gunId)
{
    AnalyticsEventMap map = CreateEventMap(true);
    map.Set(Key::Place, std::string(path));
    map.Set(Key::Gun, Int(gunId));
    // Without an ownership source the gun counts as not owned, and the unlock fields are then sent
    // too.
    const bool owned = m_Sources.IsGunOwned && m_Sources.IsGunOwned(gunId);
    map.Set(Key::Owned, Flag(owned));
    if (!owned) {
        const DataUnlock* unlock = GetDataManager<DataUnlock>();
        const UnlockInfo* rule = unlock != nullptr ? unlock->GetGunUnlockInfo(gunId) : nullptr;
        // A gun without an unlock rule, or missing unlock data, is sent as level -1, way "None"
        // and cost 0. An owned gun has none of these three keys.
        map.Set(Key::UnlockLevel, Int(rule != nullptr ? rule->LevelId() : -1));
        map.Set(Key::UnlockWay, CostTypeName(rule != nullptr ? rule->GetCostType() : CostType::None));
        map.Set(Key::UnlockCost, Int(rule != nullptr ? rule->Cost() : 0));
    }
    Send(map, Name::CutGun);
    DebugLog(Name::CutGun, map);
}

void AnalyticsEvents::CutComponent(int comId) { Send(Name::CutComponent, {{Key::Part, Int(comId)}}); }

void AnalyticsEvents::SeletGunPart(std::string_view path, std::string_view gunPartName)
{
    Send(Name::SeletGunPart, {{Key::Place, std::string(path)}, {Key::PartKind, std::string(gunPartName)}});
}

void AnalyticsEvents::ComponentUnlock(int comId, std::string_view path)
{
    Send(Name::ComponentUnlock, {{Key::Place, std::string(path)}, {Key::Part, Int(comId)}});
}

void AnalyticsEvents::ComponentEquip(int comId) { Send(Name::ComponentEquip, {{Key::Part, Int(comId)}}); }

void AnalyticsEvents::GunUnlock(int gunId, std::string_view path)
{
    Send(Name::GunUnlock, {{Key::Place, std::string(path)}, {Key::Gun, Int(gunId)}});
}

void AnalyticsEvents::HeroUnlock(int heroId, std::string_view path)
{
    Send(Name::HeroUnlock, {{Key::Place, std::string(path)}, {Key::Hero, Int(heroId)}});
}

void AnalyticsEvents::HeroEquip(int heroId) { Send(Name::HeroEquip, {{Key::Hero, Int(heroId)}}); }

void AnalyticsEvents::CurHero(int heroId) { Send(Name::CurHero, {{Key::Hero, Int(heroId)}}); }

void AnalyticsEvents::OpenBox(int rewardType, int rewardId, bool isHasAds, bool get)
{
    Send(Name::OpenBox, {{Key::RewardType, Int(rewardType)},
                         {Key::RewardId, Int(rewardId)},
                         {Key::AdFlag, Flag(isHasAds)},
                         {Key::Taken, Flag(get)}});
}

void AnalyticsEvents::TryGunShowView(bool isUseGun, bool isTypeAds, std::string_view gunInfo, int scene)
{
    AnalyticsEventMap map = CreateEventMap(true);
    map.Set(Key::AdType, Flag(isTypeAds));
    map.Set(Key::Used, Flag(isUseGun));
    map.Set(Key::GunInfo, std::string(gunInfo));
    map.Set(Key::Screen, Int(scene));
    Send(map, Name::TryGunShowView);
    // Accepting a trial through an ad also sends a TryGun event, with the ad flag set and type 1.
    // A trial accepted without an ad sends nothing more from here.
    if (isUseGun && isTypeAds) TryGun(gunInfo, scene, true, 1);
    DebugLog(Name::TryGunShowView, map);
}

// Place holds a number here, the screen passed on by TryGunShowView, whereas many other events put
// a text under that key.
void AnalyticsEvents::TryGun(std::string_view gunInfo, int path, bool isADS, int tryType)
{
    Send(Name::TryGun, {{Key::GunInfo, std::string(gunInfo)},
                        {Key::TryAd, Flag(isADS)},
                        {Key::TryType, Int(tryType)},
                        {Key::Place, Int(path)}});
}

void AnalyticsEvents::GameResultCoin(double count, bool isAds)
{
    // A result that paid no coins sends no event at all, rather than one with 0.
    if (count <= 0.0) return;
    Send(Name::GameResultCoin, {{Key::AdFlag, Flag(isAds)}, {Key::GameCoins, Number(count)}});
}

// ---- Daily features ----

void AnalyticsEvents::CheckIn(int time, bool isHasAds)
{
    Send(Name::CheckIn, {{Key::Day, Int(time)}, {Key::AdFlag, Flag(isHasAds)}});
}

void AnalyticsEvents::TaskGet(int taskId, bool isHasAds)
{
    Send(Name::TaskGet, {{Key::Task, Int(taskId)}, {Key::AdFlag, Flag(isHasAds)}});
}

void AnalyticsEvents::TasksSucceed(int tasksSucId) { Send(Name::TasksSucceed, {{Key::TaskDone, Int(tasksSucId)}}); }

void AnalyticsEvents::BoxPop() { Send(Name::BoxPop, {}); }

void AnalyticsEvents::BoxPopTime(int popId, int rvId, bool isHasAds)
{
    Send(Name::BoxPopTime, {{Key::Box, Int(popId)}, {Key::Reward, Int(rvId)}, {Key::AdFlag, Flag(isHasAds)}});
}

void AnalyticsEvents::BoxPopAds(int popId, int rvId)
{
    Send(Name::BoxPopAds, {{Key::Box, Int(popId)}, {Key::Reward, Int(rvId)}});
}

void AnalyticsEvents::GetCoinByAds(int claimsBefore)
{
    // The caller passes the claims made before this one, so the first claim, with 0 before it, is
    // sent as 1.
    Send(Name::GetCoinByAds, {{Key::Count, Int(claimsBefore + 1)}});
}

void AnalyticsEvents::AirPlaneDisplay() { Send(Name::AirPlaneDisplay, {}); }

void AnalyticsEvents::AirPlaneClick() { Send(Name::AirPlaneClick, {}); }

void AnalyticsEvents::AirPlaneGet(bool isHasAds, int mul)
{
    Send(Name::AirPlaneGet, {{Key::AdFlag, Flag(isHasAds)}, {Key::Multiple, Int(mul)}});
}

// ---- Test fire ----

namespace {
// The gun's semi-auto-bolt setting, written as the fire form shows it.
std::string FireMode(bool semiAutoBolt) { return semiAutoBolt ? "True" : "False"; }
}  // namespace

void AnalyticsEvents::FireFormPullBolt(int bullets, bool semiAutoBolt)
{
    // The bolt setting goes out as the word "True" or "False" from FireMode, not through Flag like
    // the other yes or no fields.
    Send(Name::FireFormPullBolt, {{Key::Bullets, Int(bullets)}, {Key::FireMode, FireMode(semiAutoBolt)}});
}

void AnalyticsEvents::FireFormFire(int bullets, bool semiAutoBolt)
{
    Send(Name::FireFormFire, {{Key::Bullets, Int(bullets)}, {Key::FireMode, FireMode(semiAutoBolt)}});
}

void AnalyticsEvents::FireFormReload(int kind, int bullets, bool touch)
{
    // The reload kind is sent as a number under the Place key.
    Send(Name::FireFormReload, {{Key::Place, Int(kind)}, {Key::Bullets, Int(bullets)}, {Key::Touch, Flag(touch)}});
}

void AnalyticsEvents::CloseFireForm(bool isAutoGun, bool isTouchMagazine, int bulletCount, std::string_view reloadCount,
                                    int pullboltCount, int fireCount, int guidePullBoltCount, int turnCount,
                                    double formTime, bool isShutdown)
{
    // Everything in the list comes from the arguments, so the event can be sent at shutdown
    // without reading a source. The last argument then drops the common fields, and the Shutdown
    // field tells such events apart.
    Send(Name::CloseFireForm,
         {{Key::Auto, Flag(isAutoGun)},
          {Key::TouchMagazine, Flag(isTouchMagazine)},
          {Key::Bullets, Int(bulletCount)},
          {Key::Reloads, std::string(reloadCount)},
          {Key::BoltPulls, Int(pullboltCount)},
          {Key::Shots, Int(fireCount)},
          {Key::GuidedBoltPulls, Int(guidePullBoltCount)},
          {Key::Turns, Int(turnCount)},
          {Key::FormTime, Number(formTime) + std::string(FORM_TIME_UNIT)},
          {Key::Shutdown, Flag(isShutdown)}},
         !isShutdown);
}

}  // namespace game
