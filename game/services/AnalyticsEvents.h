#pragma once
// The analytics facade: its session record, which the progress loads and saves, and the reports
// of the game. Events leave through the event sender, which writes each to the debug log when no
// analytics channel takes them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameSingleton.h"
#include "game/data/progress/AnalyticsSessionData.h"
#include "game/targets/KillKind.h"
#include "game/targets/TargetType.h"

namespace game {

class AnalyticsEvents : public GameSingleton<AnalyticsEvents> {
public:
    // Event name, then the keys and the values as two parallel lists in the event's order.
    using EventSender = std::function<void(const std::string& eventName, const std::vector<std::string>& keys,
                                           const std::vector<std::string>& values)>;

    static constexpr const char* OPEN_FORM_EVENT = "ui_form";
    static constexpr const char* FORM_KEY = "form";
    static constexpr const char* OPEN_KEY = "open";
    static constexpr const char* TRUE_TEXT = "1";
    static constexpr const char* FALSE_TEXT = "0";

    // The run's session record, which the progress loads and saves.
    AnalyticsSessionData& GetSessionData() { return AnalyticsSessionData::Instance(); }

    // A form opened (true) or closed (false), by the name of its root object.
    void OpenForm(std::string_view formName, bool opened);

    static constexpr const char* ENTER_BATTLE_EVENT = "battle_enter";
    static constexpr const char* BATTLE_COUNT_KEY = "battles";
    // A battle starts: counted in the session data, then reported.
    void EnterBattle();

    // The no-ads purchase started, and how it ended.
    void BuyNoadsStart();
    void BuyNoadsResult(bool success);
    // Daily features: a sign-in claim (the day, and whether a video multiplied it), a finished task,
    // an online box opened for its time reward or claimed by video, an airdrop shown.
    void CheckIn(int day, bool withVideo);
    void TasksSucceed(int taskId);
    // A gun part unlocked, and where (the form or offer that unlocked it).
    void ComponentUnlock(int componentId, std::string_view source);
    void BoxPopTime(int boxId, int amount, int extra);
    void BoxPopAds(int rowId, int amount);
    void AirPlaneDisplay();

    // What the level model knows of a battle that ended.
    struct BattleEnd {
        bool Revived = false;
        int TryGunId = 0;
        int LevelId = 0;
        double Seconds = 0.0;
        int DayWins = 0;
        int DayLosses = 0;
    };
    // A battle ended: revived or not, the try gun, the level, its length and the day's results.
    void EndBattle(bool isWin, const BattleEnd& battle);
    // What the level model knows of a wave that ended; the scene's wave count is 0 and its target
    // kinds none without the scene model.
    struct BattleWave {
        int Wave = 0;
        double Seconds = 0.0;
        int ChapterLevel = 0;
        std::vector<TargetType> WaveTypes;
        int WaveCount = 0;
    };
    // A wave ended: its index, length, the chapter level and the wave's target kinds.
    void EndBattleWave(const BattleWave& wave);
    // The move between two areas began, and ended after this many seconds.
    void StartRunArea(int areaIndex);
    void EndRunArea(double seconds);
    // The kill-cam began, and ended after this many seconds.
    void StartKillTime();
    void EndKillTime(double seconds);
    // A target was killed: its kind's name, the last aim's length and how it died.
    void ClearTarget(std::string_view targetType, double aimSeconds, const std::vector<KillKind>& killKinds);

    // The gun menus: the refit form opened and closed (the gun, the taps per component as one
    // text, the seconds on the form), a gun switched, a component or a part tab chosen, a part
    // fitted, a gun or hero unlocked, a hero equipped or shown, the coin offer opened for want of
    // coins, and a rewarded video's result for an ad scene.
    void OpenRefitForm();
    void CloseRefitForm(std::string_view place, int gunId, std::string_view clickCounts, double formSeconds,
                        bool isShutdown);
    void CutGun(std::string_view place, int gunId);
    void CutComponent(int componentId);
    void SeletGunPart(std::string_view place, std::string_view partKind);
    void ComponentEquip(int componentId);
    void GunUnlock(int gunId, std::string_view place);
    void HeroUnlock(int heroId, std::string_view place);
    void HeroEquip(int heroId);
    void CurHero(int heroId);
    void OpenGetCoinForm(std::string_view place);

    // A banner was asked to show; a rewarded video was asked for (scene: one of AdSceneNames).
    void DisplayBanner();
    void VedioClick(std::string_view scene);
    // A rewarded video's result as the form that asked for it heard it (scene: one of AdSceneNames).
    void DisplayRV(std::string_view scene, bool isDisplay);
    // The test-fire range: a shot and a bolt pull (the rounds loaded, semi-automatic or not), a
    // reload (its way), and the visit when the range closes.
    void FireFormFire(int bullets, bool semiAuto);
    void FireFormPullBolt(int bullets, bool semiAuto);
    void FireFormReload(int way, int bullets, bool touchMagazine);
    void CloseFireForm(bool semiAuto, bool touchMagazine, int bullets, std::string_view reloads, int pulls, int shots,
                       int guides, int turns, double formSeconds, bool isShutdown);

    // Replaces the sender (an empty one goes back to the debug log) and answers the previous one.
    EventSender SetEventSender(EventSender sender);

private:
    friend class GameSingleton<AnalyticsEvents>;
    AnalyticsEvents() = default;

    void Send(const std::string& eventName, const std::vector<std::string>& keys,
              const std::vector<std::string>& values) const;

    EventSender m_Sender;
};

}  // namespace game
