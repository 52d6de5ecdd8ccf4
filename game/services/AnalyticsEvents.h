#pragma once
// The analytics facade: one operation per game event. Each builds the event's fields, the ten
// common player fields first unless its row says otherwise, and sends the event to the analytics
// channel (or to the sender a test put in its place). A few send follow-ups after their own; the
// rewarded-video and interstitial operations keep the ad counters of the session record and send
// their milestones, day and day-bucket events.
//
// Every name, key, separator and format of the events is in the table below.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameSingleton.h"
#include "game/data/progress/AnalyticsSessionData.h"
#include "game/services/AnalyticsEventMap.h"
#include "game/services/AnalyticsSources.h"
#include "game/targets/KillKind.h"
#include "game/targets/TargetType.h"

namespace game {

class AnalyticsEvents : public GameSingleton<AnalyticsEvents> {
public:
    // Event name, then the keys and the values as two parallel lists in the event's order.
    using EventSender = std::function<void(const std::string& eventName, const std::vector<std::string>& keys,
                                           const std::vector<std::string>& values)>;

    // ---- The table ----
    static constexpr const char* TRUE_TEXT = "1";
    static constexpr const char* FALSE_TEXT = "0";
    static constexpr std::string_view ID_SEPARATOR = ";";    // after every id, the last one too
    static constexpr std::string_view LIST_SEPARATOR = "|";  // between list entries
    static constexpr std::string_view NAME_SEPARATOR = "_";  // inside a bucket event's name
    static constexpr std::string_view FORM_TIME_UNIT = "s";
    static constexpr std::string_view NO_TRY_GUN = "none";
    // Common fields, in order.
    struct Common {
        static constexpr const char* InstallDate = "install_date";
        static constexpr const char* Today = "today";
        static constexpr const char* Coins = "coins";
        static constexpr const char* Level = "level";
        static constexpr const char* TotalLosses = "total_losses";
        static constexpr const char* TotalRewardedVideos = "total_rv";
        static constexpr const char* TotalInterstitials = "total_int";
        static constexpr const char* AppVersion = "app_version";
        static constexpr const char* EquippedGun = "equipped_gun";
        static constexpr const char* EquippedParts = "equipped_parts";
    };
    // Keys of the events' own fields; a role shared by several events has one key.
    struct Key {
        static constexpr const char* Place = "place";
        static constexpr const char* AdFlag = "ad";
        static constexpr const char* Count = "count";
        static constexpr const char* AdScene = "ad_scene";
        static constexpr const char* Shown = "shown";
        static constexpr const char* Gun = "gun";
        static constexpr const char* Hero = "hero";
        static constexpr const char* Part = "part";
        static constexpr const char* TryGun = "try_gun";
        static constexpr const char* BattleWins = "wins";
        static constexpr const char* BattleLosses = "losses";
        static constexpr const char* GunInfo = "gun_info";
        static constexpr const char* AimTimes = "aim_times";
        static constexpr const char* KilledTypes = "killed_types";
        static constexpr const char* Box = "box";
        static constexpr const char* Reward = "reward";
        static constexpr const char* FormTime = "form_time";
        static constexpr const char* Bullets = "bullets";
        static constexpr const char* FireMode = "fire_mode";
        static constexpr const char* UnlockedGuns = "unlocked_guns";
        static constexpr const char* UnlockedParts = "unlocked_parts";
        static constexpr const char* Area = "area";
        static constexpr const char* AreaTime = "area_time";
        static constexpr const char* Wave = "wave";
        static constexpr const char* WaveTime = "wave_time";
        static constexpr const char* LaterTargets = "later_targets";
        static constexpr const char* Target = "target";
        static constexpr const char* Time = "time";
        static constexpr const char* Kinds = "kinds";
        static constexpr const char* Duration = "duration";
        static constexpr const char* Win = "win";
        static constexpr const char* Revived = "revived";
        static constexpr const char* LevelAndTime = "level_time";
        static constexpr const char* DayWins = "day_wins";
        static constexpr const char* DayLosses = "day_losses";
        static constexpr const char* Progress = "progress";
        static constexpr const char* Success = "success";
        static constexpr const char* Form = "form";
        static constexpr const char* Open = "open";
        static constexpr const char* Clicks = "clicks";
        static constexpr const char* Owned = "owned";
        static constexpr const char* UnlockLevel = "unlock_level";
        static constexpr const char* UnlockWay = "unlock_way";
        static constexpr const char* UnlockCost = "unlock_cost";
        static constexpr const char* PartKind = "part_kind";
        static constexpr const char* RewardType = "reward_type";
        static constexpr const char* RewardId = "reward_id";
        static constexpr const char* Taken = "taken";
        static constexpr const char* AdType = "ad_type";
        static constexpr const char* Used = "used";
        static constexpr const char* Screen = "screen";
        static constexpr const char* TryAd = "try_ad";
        static constexpr const char* TryType = "try_type";
        static constexpr const char* GameCoins = "coins_won";
        static constexpr const char* Day = "day";
        static constexpr const char* Task = "task";
        static constexpr const char* TaskDone = "task_done";
        static constexpr const char* Multiple = "multiple";
        static constexpr const char* Touch = "touch";
        static constexpr const char* Auto = "auto";
        static constexpr const char* TouchMagazine = "touch_magazine";
        static constexpr const char* Reloads = "reloads";
        static constexpr const char* BoltPulls = "bolt_pulls";
        static constexpr const char* Shots = "shots";
        static constexpr const char* GuidedBoltPulls = "guided_bolt_pulls";
        static constexpr const char* Turns = "turns";
        static constexpr const char* Shutdown = "shutdown";
        static constexpr const char* TodayRewardedVideos = "today_rv";
        static constexpr const char* TodayInterstitials = "today_int";
    };
    struct Name {
        static constexpr const char* EnterBattle = "battle_enter";
        static constexpr const char* StartRunArea = "run_area_start";
        static constexpr const char* EndRunArea = "run_area_end";
        static constexpr const char* EndBattleWave = "battle_wave";
        static constexpr const char* ClearTarget = "clear_target";
        static constexpr const char* StartKillTime = "kill_time_start";
        static constexpr const char* EndKillTime = "kill_time_end";
        static constexpr const char* EndBattle = "battle_end";
        static constexpr const char* BattleFail = "battle_fail";
        static constexpr const char* Resurgence = "resurgence";
        static constexpr const char* DisplayBanner = "banner_display";
        static constexpr const char* VedioClick = "rv_click";
        static constexpr const char* DisplayRV = "rewarded_video";
        static constexpr const char* DisplayRVFinish = "rv_finish";
        static constexpr const char* ShowVedioOkTooOften = "rv_too_often";
        static constexpr const char* DisplayINT = "int_display";
        static constexpr const char* DisplayINTMax = "int_max";
        static constexpr const char* InterstitialShown = "int_shown";
        static constexpr const char* BuyNoadsStart = "noads_start";
        static constexpr const char* BuyNoadsResult = "noads_result";
        static constexpr const char* OpenForm = "ui_form";
        static constexpr const char* OpenMainForm = "main_open";
        static constexpr const char* OpenRefitForm = "refit_open";
        static constexpr const char* CloseRefitForm = "refit_close";
        static constexpr const char* ClickBattle = "battle_click";
        static constexpr const char* OpenGetCoinForm = "get_coin_open";
        static constexpr const char* CutGun = "gun_cut";
        static constexpr const char* CutComponent = "component_cut";
        static constexpr const char* SeletGunPart = "gun_part_select";
        static constexpr const char* ComponentUnlock = "component_unlock";
        static constexpr const char* ComponentEquip = "component_equip";
        static constexpr const char* GunUnlock = "gun_unlock";
        static constexpr const char* HeroUnlock = "hero_unlock";
        static constexpr const char* HeroEquip = "hero_equip";
        static constexpr const char* CurHero = "hero_current";
        static constexpr const char* OpenBox = "box_open";
        static constexpr const char* TryGunShowView = "try_gun_view";
        static constexpr const char* TryGun = "try_gun";
        static constexpr const char* GameResultCoin = "result_coin";
        static constexpr const char* CheckIn = "check_in";
        static constexpr const char* TaskGet = "task_get";
        static constexpr const char* TasksSucceed = "task_succeed";
        static constexpr const char* BoxPop = "box_pop";
        static constexpr const char* BoxPopTime = "box_open_time";
        static constexpr const char* BoxPopAds = "box_open_ads";
        static constexpr const char* GetCoinByAds = "coin_by_ad";
        static constexpr const char* AirPlaneDisplay = "airdrop_display";
        static constexpr const char* AirPlaneClick = "airdrop_click";
        static constexpr const char* AirPlaneGet = "airdrop_get";
        static constexpr const char* FireFormPullBolt = "fire_bolt";
        static constexpr const char* FireFormFire = "fire_shot";
        static constexpr const char* FireFormReload = "fire_reload";
        static constexpr const char* CloseFireForm = "fire_close";
        // Followed by the count, the day index, or the index, the name separator and the bucket.
        static constexpr const char* RewardedVideoTotal = "rv_total_";
        static constexpr const char* RewardedVideoToday = "rv_today_";
        static constexpr const char* RewardedVideoDay = "rv_day_";
        static constexpr const char* RewardedVideoBucket = "rv_bucket_";
        static constexpr const char* InterstitialTotal = "int_total_";
        static constexpr const char* InterstitialToday = "int_today_";
        static constexpr const char* InterstitialDay = "int_day_";
        static constexpr const char* InterstitialBucket = "int_bucket_";
    };

    // What the events read of the layers above; the start-up fills it.
    void SetSources(AnalyticsSources sources) { m_Sources = std::move(sources); }
    // The run's session record, which the progress loads and saves.
    AnalyticsSessionData& GetSessionData() { return AnalyticsSessionData::Instance(); }

    // ---- Battle ----
    void EnterBattle();
    void StartRunArea();
    void EndRunArea();
    // What the level model knows of a wave that ended.
    struct BattleWave {
        int Wave = 0;  // the area index
        double Seconds = 0.0;
        int Bullets = 0;
        std::vector<TargetType> LaterTargets;
        // Kept for the level model's own use.
        int ChapterLevel = 0;
        std::vector<TargetType> WaveTypes;
        int WaveCount = 0;
    };
    void EndBattleWave(const BattleWave& wave);
    void ClearTarget(std::string_view targetType, double aimSeconds, const std::vector<KillKind>& killKinds);
    void StartKillTime();
    void EndKillTime(double seconds);
    // What the level model knows of a battle that ended.
    struct BattleEnd {
        bool Revived = false;
        int TryGunId = 0;
        int LevelId = 0;
        double Seconds = 0.0;
        int DayWins = 0;
        int DayLosses = 0;
    };
    // Followed by BattleFail when lost, then Resurgence when revived.
    void EndBattle(bool isWin, const BattleEnd& battle);
    void BattleFail();
    void Resurgence(bool isWin);

    // ---- Ads and purchases ----
    void DisplayBanner();
    void VedioClick(std::string_view path);
    // A rewarded video's result as the form that asked for it heard it (scene: one of
    // AdSceneNames); a watched one goes on to DisplayRVFinish.
    void DisplayRV(std::string_view scene, bool isDisPlay);
    void DisplayRVFinish(std::string_view path);
    void ShowVedioOkTooOften(std::string_view path);
    // An interstitial was asked for; a shown one goes on to InterstitialShown.
    void DisplayINT(std::string_view scene, bool isDisPlay, int times);
    void DisplayINTMax();
    void InterstitialShown(int times, std::string_view place);
    void BuyNoadsStart();
    void BuyNoadsResult(bool success);

    // ---- Menus, shops and refit ----
    void OpenForm(std::string_view formName, bool isOpen);
    void OpenMainForm();
    void OpenRefitForm();
    // The taps per component come as one text.
    void CloseRefitForm(std::string_view path, int gunId, std::string_view clickCounts, double formTime,
                        bool isShutdown);
    void ClickBattle(std::string_view path);
    void OpenGetCoinForm(std::string_view path);
    void CutGun(std::string_view path, int gunId);
    void CutComponent(int comId);
    // The part kind as its member name.
    void SeletGunPart(std::string_view path, std::string_view gunPartName);
    void ComponentUnlock(int comId, std::string_view path);
    void ComponentEquip(int comId);
    void GunUnlock(int gunId, std::string_view path);
    void HeroUnlock(int heroId, std::string_view path);
    void HeroEquip(int heroId);
    void CurHero(int heroId);
    void OpenBox(int rewardType, int rewardId, bool isHasAds, bool get);
    // Followed by TryGun when both flags are true.
    void TryGunShowView(bool isUseGun, bool isTypeAds, std::string_view gunInfo, int scene);
    void TryGun(std::string_view gunInfo, int path, bool isADS, int tryType);
    // Nothing is sent for a count of 0 or less.
    void GameResultCoin(double count, bool isAds);

    // ---- Daily features ----
    void CheckIn(int time, bool isHasAds);
    void TaskGet(int taskId, bool isHasAds);
    void TasksSucceed(int tasksSucId);
    void BoxPop();
    void BoxPopTime(int popId, int rvId, bool isHasAds);
    void BoxPopAds(int popId, int rvId);
    void GetCoinByAds(int claimsBefore);
    void AirPlaneDisplay();
    void AirPlaneClick();
    void AirPlaneGet(bool isHasAds, int mul);

    // ---- Test fire ----
    void FireFormPullBolt(int bullets, bool semiAutoBolt);
    void FireFormFire(int bullets, bool semiAutoBolt);
    void FireFormReload(int kind, int bullets, bool touch);
    void CloseFireForm(bool isAutoGun, bool isTouchMagazine, int bulletCount, std::string_view reloadCount,
                       int pullboltCount, int fireCount, int guidePullBoltCount, int turnCount, double formTime,
                       bool isShutdown);

    // ---- The parts ----
    // The common fields (with true), or an empty map.
    AnalyticsEventMap CreateEventMap(bool common) const;
    void Send(const AnalyticsEventMap& map, std::string_view name);
    // 1 to 5 stay, 6 to 9 give 5, 10 and more give 10.
    static int CountBucket(int count);
    static std::string JoinIds(const std::vector<int>& ids);
    static std::string JoinTargetTypes(const std::vector<TargetType>& types);
    static std::string Flag(bool on) { return on ? TRUE_TEXT : FALSE_TEXT; }
    // The shortest text that reads back as the same number.
    static std::string Number(double value);
    static std::string Number(float value);

    // Replaces the sender (an empty one goes back to the channel) and answers the previous one.
    EventSender SetEventSender(EventSender sender);
    bool DebugSwitch = false;

private:
    friend class GameSingleton<AnalyticsEvents>;
    AnalyticsEvents() = default;

    void Send(std::string_view name, std::initializer_list<std::pair<std::string_view, std::string>> fields,
              bool common = true);
    void DebugLog(std::string_view name, const AnalyticsEventMap& map) const;
    void AddUnlockLists(AnalyticsEventMap& map) const;
    std::string TryGunText() const;
    std::string AimTimesText() const;
    void DayEvents(std::string_view path, bool rewarded);

    AnalyticsSources m_Sources;
    EventSender m_Sender;
};

}  // namespace game
