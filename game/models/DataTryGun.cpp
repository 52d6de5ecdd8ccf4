/*
 * Turns the try-gun rows into shared builds, decides when an offer is due and draws the next one
 * by weight. OnLoad restores the taken gun and the counters; InitConfig then fills the next-offer
 * slot and needs the catalogue and unlock data in place. The pacing check and the draw share one
 * random stream, so a check can shift later draws. A handed-out offer becomes the current and last
 * gun only through SetBattleTryGunId. The per-cycle count lives in memory and is not saved.
 */
#include "game/models/DataTryGun.h"

#include <charconv>

#include "game/data/progress/DataUnlock.h"
#include "game/data/progress/PlayerDataCenter.h"
#include "game/data/tables/DRTryGun.h"
#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/models/DataLevel.h"
#include "game/data/progress/DataManagers.h"
#include "game/models/GunData.h"
#include "game/models/RefitGunInfo.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/RemoteSwitches.h"
#include "platform/framework/data/ConfigComponent.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

namespace {

int ConfigInt(const char* key, int defaultValue) { return GameManager::Config()->GetInt(key, defaultValue); }

// Only spaces are trimmed, and the whole rest must be one number: " 12 " gives 12, while "12a", an
// empty piece or a value too big for int gives none.
std::optional<int> ParseId(std::string_view text)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// Without a progress store the saved counters are not read, and SaveBattleTryGun writes nothing
// either.
void DataTryGun::OnLoad()
{
    GameDataBase::OnLoad();
    m_PlayerData = GetPlayerData();
    m_CurBattleTryGunInfo.reset();
    m_LastBattleTryGunInfo.reset();
    m_NextLevelBattleTryGunInfo.reset();
    m_RoundShowBattleTryGunTimes = 0;
    if (m_PlayerData == nullptr) {
        GameLog::LogError("DataTryGun: no progress store to read the try gun from");
        return;
    }
    const std::string text = m_PlayerData->GetBattleTryGun();
    if (text.find_first_not_of(" \t\r\n") != std::string::npos) {
        if (auto build = GunBuildInfo::FromJson(text)) {
            m_CurBattleTryGunInfo = std::make_shared<const GunBuildInfo>(std::move(*build));
            // Both point to one record, which belongs to no table row, so IsLegal matches no offer
            // against it.
            m_LastBattleTryGunInfo = m_CurBattleTryGunInfo;
        } else {
            GameLog::LogError("DataTryGun: the stored try gun '{}' is not a build of the catalogue; none is taken",
                              text.substr(0, 200));
        }
    }
    m_ShowMainBattleTryGunTimes = m_PlayerData->GetShowMainBattleTryGunTimes();
    m_ShowBattleBattleTryGunTimes = m_PlayerData->GetShowBattleBattleTryGunTimes();
    m_TotalMainBattleTryGunTimes = m_PlayerData->GetTotalMainBattleTryGunTimes();
    m_TotalBattleBattleTryGunTimes = m_PlayerData->GetTotalBattleBattleTryGunTimes();
}

void DataTryGun::InitConfig()
{
    m_TryGunGroupDic.clear();
    m_GunComDataDic.clear();
    fw::DataTableComponent* tables = GameManager::DataTable();
    const auto* rows = tables->GetDataTable<DRTryGun>();
    if (rows == nullptr) {
        GameLog::LogError("DataTryGun: the try-gun table is not loaded");
    } else {
        for (const DRTryGun* row : rows->GetAllDataRows()) {
            m_TryGunGroupDic.insert_or_assign(row->Id(), row);
            if (Build build = BuildOfRow(*row)) {
                m_GunComDataDic.insert_or_assign(row->Id(), std::move(build));
            } else {
                // When an id comes twice and the later row has no build, the earlier row's build
                // must go too, or it would be drawn with the later row's rank.
                m_GunComDataDic.erase(row->Id());
            }
        }
    }
    // A next offer that is already waiting survives a rebuild; its shared pointer keeps it alive
    // after the maps are cleared.
    if (!m_NextLevelBattleTryGunInfo) m_NextLevelBattleTryGunInfo = GetBattleTryGunInfo();
}

DataTryGun::Build DataTryGun::BuildOfRow(const DRTryGun& row) const
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    const GunData* gun = catalogue != nullptr ? catalogue->GetGunData(row.GunId()) : nullptr;
    if (gun == nullptr) {
        GameLog::LogError("try gun {}: gun {} is not in the catalogue; the offer is dropped", row.Id(), row.GunId());
        return nullptr;
    }
    // The i-th part kind goes with the i-th id; a later pair of one kind replaces an earlier one.
    std::vector<std::pair<int, int>> pairs;  // (part kind, id)
    const std::string& text = row.ComponentId();
    std::size_t index = 0;
    std::size_t start = 0;
    // "<=" lets the piece after the last bar through, even an empty one. For "11|12" the pieces
    // end at 2 and 5, then start is 6 and the loop stops. An empty piece that has a part kind
    // drops the offer.
    while (start <= text.size()) {
        const std::size_t bar = std::min(text.find('|', start), text.size());
        const std::string_view piece(text.data() + start, bar - start);
        start = bar + 1;
        if (index >= row.GunPart().size()) {
            GameLog::LogWarning("try gun {}: component '{}' has no part kind; ignored", row.Id(), piece);
            ++index;
            continue;
        }
        const int kind = row.GunPart()[index++];
        const std::optional<int> id = ParseId(piece);
        if (!id) {
            GameLog::LogError("try gun {}: part {} names component '{}', which is no id; the offer is dropped",
                              row.Id(), kind, piece);
            return nullptr;
        }
        // A repeated kind keeps its first position: kinds 1, 2, 1 with ids 10, 20, 30 give the ids
        // 30, 20.
        auto same = std::find_if(pairs.begin(), pairs.end(), [kind](const auto& p) { return p.first == kind; });
        if (same != pairs.end()) {
            same->second = *id;
        } else {
            pairs.emplace_back(kind, *id);
        }
    }
    std::vector<int> ids;
    for (const auto& [kind, id] : pairs) {
        // The catalogue cannot be null here, since the gun was found through it.
        const ComponentInfo* component = catalogue->FindComponentInfo(id);
        if (component == nullptr) {
            GameLog::LogError(
                "try gun {}: part {} names component {}, which is not in the catalogue; the offer is dropped", row.Id(),
                kind, id);
            return nullptr;
        }
        const auto partKind = static_cast<GunPartKind>(kind);
        const std::vector<int>* candidates = gun->GetRefitGunInfo().GetPartComponentIds(partKind);
        // A misfit is only logged and the id stays in the build; just an unknown id drops the
        // offer.
        if (static_cast<int>(component->PartKind()) != kind) {
            GameLog::LogError("try gun {}: component {} fits part {}, not part {}", row.Id(), id,
                              static_cast<int>(component->PartKind()), kind);
        } else if (candidates == nullptr) {
            GameLog::LogError("try gun {}: gun {} has no part {}", row.Id(), row.GunId(), kind);
        } else if (std::find(candidates->begin(), candidates->end(), id) == candidates->end()) {
            GameLog::LogError("try gun {}: component {} is not a part {} of gun {}", row.Id(), id, kind, row.GunId());
        }
        ids.push_back(id);
    }
    // No id is left only when the row lists no part kinds, as its first piece would otherwise have
    // been kept or ended the method.
    if (ids.empty()) return nullptr;
    return std::make_shared<const GunBuildInfo>(row.GunId(), std::move(ids));
}

bool DataTryGun::IsLegal(const Build& build) const
{
    // Compares record addresses, so an equal build in another record still counts as a different
    // offer.
    if (!build || build == m_LastBattleTryGunInfo) return false;
    DataUnlock* unlock = GetDataManager<DataUnlock>();
    if (unlock == nullptr) return false;
    // A locked gun is enough to offer the build; with the gun unlocked, at least one of its parts
    // must still be locked.
    if (!unlock->IsGunUnlocked(build->GunId())) return true;
    return std::any_of(build->ComponentIds().begin(), build->ComponentIds().end(),
                       [unlock](int id) { return !unlock->IsComponentUnlocked(id); });
}

// Walks the legal offers, subtracting ranks from a number between 1 and their sum. With ranks 2, 3
// and 5 and the number 4, the first leaves 2 and the second leaves -1, so the second is drawn: 3
// chances in 10. The stored pointers hold because the map does not change during the draw.
DataTryGun::Build DataTryGun::GetBattleTryGunInfo(const GunBuildInfo* excluded)
{
    std::vector<std::pair<int, const Build*>> legal;  // (rank, build)
    m_TotalRank = 0;
    for (const auto& [id, build] : m_GunComDataDic) {
        const auto row = m_TryGunGroupDic.find(id);
        const int rank = row != m_TryGunGroupDic.end() ? row->second->Rank() : 0;
        // An offer without a positive weight can never be drawn.
        if (rank <= 0 || build.get() == excluded || !IsLegal(build)) continue;
        legal.emplace_back(rank, &build);
        m_TotalRank += rank;
    }
    if (m_TotalRank <= 0) {
        GameLog::LogDebug("DataTryGun: no offer can be drawn");
        return nullptr;
    }
    int number = m_Random.Range(1, m_TotalRank + 1);
    for (const auto& [rank, build] : legal) {
        number -= rank;
        if (number <= 0) return *build;
    }
    return *legal.back().second;
}

// The handed-out build is passed as excluded because it does not count as the last one taken until
// SetBattleTryGunId runs.
DataTryGun::Build DataTryGun::ResetNextBattleTryGunnId()
{
    Build handed = m_NextLevelBattleTryGunInfo;
    if (!handed) return nullptr;
    m_NextLevelBattleTryGunInfo.reset();
    // One draw among the others; when there is none the handed-out offer stays next while it is
    // still one the player can be offered.
    m_NextLevelBattleTryGunInfo = GetBattleTryGunInfo(handed.get());
    if (!m_NextLevelBattleTryGunInfo) {
        if (IsLegal(handed)) {
            m_NextLevelBattleTryGunInfo = handed;
        } else {
            GameLog::LogDebug("DataTryGun: no next offer");
        }
    }
    return handed;
}

// Each call may roll the pacing again, so two calls in a row can differ; keep the result instead
// of asking twice. It can also be none when an offer is due but the slot is empty.
DataTryGun::Build DataTryGun::GetNextBattleTryGunIdNotReset()
{
    return IsCanBattleTryGun() ? m_NextLevelBattleTryGunInfo : nullptr;
}

bool DataTryGun::IsCanBattleTryGun()
{
    // The level test comes first: below that level no random number is used and the cycle count is
    // left alone.
    return RemoteSwitches::Instance().IsTryGunLevelReached() && CheckShowBattleTryGunInterval();
}

// Places the battle within its cycle and passes on the offers and battles left. With a cycle of 5,
// one offer per cycle and 12 battles, b is 2, so the chance is 1 in 3 if none was shown yet.
bool DataTryGun::CheckShowBattleTryGunInterval()
{
    const int cycle = ConfigInt(CYCLE_LENGTH_KEY, CYCLE_LENGTH_DEFAULT);
    int b = AnalyticsEvents::Instance().GetSessionData().BattleCount();
    if (cycle == -1) {
        b = 0;
    } else if (cycle != 0) {
        b %= cycle;
    }
    // The first battle of a cycle clears the count, on every check made while b is 0.
    if (b == 0) m_RoundShowBattleTryGunTimes = 0;
    const int left = ConfigInt(OFFERS_PER_CYCLE_KEY, OFFERS_PER_CYCLE_DEFAULT) - m_RoundShowBattleTryGunTimes;
    if (left <= 0) return false;
    return CalRemainLv(left, cycle - b);
}

bool DataTryGun::CalRemainLv(int left, int remaining)
{
    // Cycle lengths -1 and 0 end up here with a remaining count of 0 or less, so they say yes
    // while offers are left, and the draw below never gets an empty range.
    if (remaining < left) return true;
    // One pick among the battles left in the cycle, `left` of which say yes.
    return m_Random.Range(0, remaining) < left;
}

void DataTryGun::AddShowBattleTryGunTimes(int path)
{
    if (path == MAIN_PATH) {
        ++m_ShowMainBattleTryGunTimes;
    } else {
        ++m_ShowBattleBattleTryGunTimes;
    }
}

// Pass the shared record itself, not a copy, or the later draws will not recognise it as the last
// one taken. ResetBattleTryGunIdId clears the current gun but leaves this last one.
void DataTryGun::SetBattleTryGunId(const Build& build, int path)
{
    m_CurBattleTryGunInfo = build;
    m_LastBattleTryGunInfo = build;
    if (path == MAIN_PATH) {
        ++m_TotalMainBattleTryGunTimes;
    } else {
        ++m_TotalBattleBattleTryGunTimes;
    }
    if (DataLevel* level = GetDataManager<DataLevel>()) level->DoTryUseGun();
}

void DataTryGun::CheckLoadTempBattleTryGun()
{
    // The argument is null when there is no next offer, so the preloader must accept that. It is a
    // plain pointer that owns nothing.
    if (m_BuildPreloader) m_BuildPreloader(m_NextLevelBattleTryGunInfo.get());
}

void DataTryGun::SetTryGunSelectCom(const GunBuildInfo& build)
{
    const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
    GunData* gun = catalogue != nullptr ? catalogue->GetGunData(build.GunId()) : nullptr;
    if (gun == nullptr) return;
    for (const auto& [kind, id] : build.PartMap()) gun->GetRefitGunInfo().SetPreviewComponent(kind, id);
}

void DataTryGun::SaveBattleTryGun()
{
    if (m_PlayerData == nullptr) return;
    // Empty text overwrites an older gun, and OnLoad reads blank text as no try gun.
    m_PlayerData->SetBattleTryGun(m_CurBattleTryGunInfo ? m_CurBattleTryGunInfo->ToJson() : std::string());
    m_PlayerData->SetShowMainBattleTryGunTimes(m_ShowMainBattleTryGunTimes);
    m_PlayerData->SetTotalMainBattleTryGunTimes(m_TotalMainBattleTryGunTimes);
    m_PlayerData->SetShowBattleBattleTryGunTimes(m_ShowBattleBattleTryGunTimes);
    m_PlayerData->SetTotalBattleBattleTryGunTimes(m_TotalBattleBattleTryGunTimes);
}

}  // namespace game
