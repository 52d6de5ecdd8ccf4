#pragma once
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "game/core/GameDataBase.h"
#include "game/models/GunBuildInfo.h"
#include "platform/engine/Random.h"

namespace game {

class DRTryGun;
class PlayerDataCenter;

// Try-gun offers: before a battle the player may be lent a gun they do not fully own, fitted with
// parts, for one level. This keeps the offers of the try-gun table with their gun builds, decides
// whether an offer is due, draws the next one by weight, and remembers the try gun taken and the
// show and take counters the progress keeps.
//
// Builds are shared records: the one taken last is never drawn again as the next offer, which is
// a matter of the record, not of its value, so a try gun read back from the progress excludes no
// offer.
class DataTryGun : public GameDataBase {
public:
    using Build = std::shared_ptr<const GunBuildInfo>;

    // Pacing, from the configuration: battles per cycle (-1: every battle starts a cycle; 0: one
    // cycle for the whole run) and offers per cycle.
    static constexpr const char* CYCLE_LENGTH_KEY = "TryGun.CycleLength";
    static constexpr int CYCLE_LENGTH_DEFAULT = 5;
    static constexpr const char* OFFERS_PER_CYCLE_KEY = "TryGun.OffersPerCycle";
    static constexpr int OFFERS_PER_CYCLE_DEFAULT = 1;
    // The paths an offer is shown and taken on.
    static constexpr int MAIN_PATH = 1;
    static constexpr int RESULT_PATH = 2;

    // Rebuilds the offers from the try-gun table and draws the next offer when there is none.
    // The preload runs it once every manager has loaded.
    void InitConfig();

    // A draw weighted by rank among the offers the player can be offered: those with a build and a
    // rank above 0 that are not the try gun taken last and that the player does not fully own.
    // None, logged at debug level, when there is no such offer.
    Build GetBattleTryGunInfo() { return GetBattleTryGunInfo(nullptr); }
    // The next offer when one is due now; never draws.
    Build GetNextBattleTryGunIdNotReset();
    // The player's level has reached the try-gun level and the pacing says an offer is due.
    bool IsCanBattleTryGun();
    bool CheckShowBattleTryGunInterval();
    void AddRoundShowBattleTryGunTimes() { ++m_RoundShowBattleTryGunTimes; }
    void AddShowBattleTryGunTimes(int path);
    // The player took the offer for the coming level.
    void SetBattleTryGunId(const Build& build, int path);
    // No try gun is current.
    void ResetBattleTryGunIdId() { m_CurBattleTryGunInfo.reset(); }
    // Hands out the next offer and draws a new one in its place; none when there was none.
    Build ResetNextBattleTryGunnId();
    // Asks the gun models to load the next offer ahead.
    void CheckLoadTempBattleTryGun();
    // How a build is loaded ahead; the gun models fill it at start-up. Empty: nothing loads ahead.
    using BuildPreloader = std::function<void(const GunBuildInfo* build)>;
    void SetBuildPreloader(BuildPreloader preloader) { m_BuildPreloader = std::move(preloader); }
    // Previews the build's parts on its gun.
    void SetTryGunSelectCom(const GunBuildInfo& build);
    // The try gun of the battle being played; none when none was taken.
    const Build& GetCurBattleTryGunId() const { return m_CurBattleTryGunInfo; }
    const Build& GetLastBattleTryGunInfo() const { return m_LastBattleTryGunInfo; }
    const Build& GetNextBattleTryGunInfo() const { return m_NextLevelBattleTryGunInfo; }

    // Stores the current try gun's text (empty when none) and the four counters.
    virtual void SaveBattleTryGun();
    // Runs in its slot of every progress save.
    SaveSlot SaveOrder() const override { return SaveSlot::TryGun; }
    void OnSave() override { SaveBattleTryGun(); }

    // The offers, by row id, and the builds of those that offer one.
    const std::map<int, const DRTryGun*>& TryGunRows() const { return m_TryGunGroupDic; }
    const std::map<int, Build>& TryGunBuilds() const { return m_GunComDataDic; }

    int ShowMainBattleTryGunTimes() const { return m_ShowMainBattleTryGunTimes; }
    int ShowBattleBattleTryGunTimes() const { return m_ShowBattleBattleTryGunTimes; }
    int TotalMainBattleTryGunTimes() const { return m_TotalMainBattleTryGunTimes; }
    int TotalBattleBattleTryGunTimes() const { return m_TotalBattleBattleTryGunTimes; }
    int RoundShowBattleTryGunTimes() const { return m_RoundShowBattleTryGunTimes; }
    // Sum of the ranks of the offers that could be drawn at the last draw.
    int TotalRank() const { return m_TotalRank; }

    // Where the draws and the pacing take their numbers from; tests script it.
    eng::Random& Random() { return m_Random; }

protected:
    void OnLoad() override;

private:
    // The row's builds, checked against the catalogue; none when an id names no component.
    Build BuildOfRow(const DRTryGun& row) const;
    bool IsLegal(const Build& build) const;
    // The same draw leaving out `excluded` too.
    Build GetBattleTryGunInfo(const GunBuildInfo* excluded);
    bool CalRemainLv(int left, int remaining);

    std::map<int, const DRTryGun*> m_TryGunGroupDic;
    std::map<int, Build> m_GunComDataDic;
    Build m_NextLevelBattleTryGunInfo;
    BuildPreloader m_BuildPreloader;
    Build m_CurBattleTryGunInfo;
    Build m_LastBattleTryGunInfo;
    int m_ShowMainBattleTryGunTimes = 0;
    int m_ShowBattleBattleTryGunTimes = 0;
    int m_TotalMainBattleTryGunTimes = 0;
    int m_TotalBattleBattleTryGunTimes = 0;
    int m_RoundShowBattleTryGunTimes = 0;
    int m_TotalRank = 0;
    PlayerDataCenter* m_PlayerData = nullptr;
    eng::Random m_Random;
};

}  // namespace game
