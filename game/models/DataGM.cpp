/*
 * Keeps the level timing records in memory and converts them to and from the single text held in
 * the progress store. OnLoad parses that text into the dictionary; SaveLevelInfo updates the
 * dictionary and writes the whole of it back. GetLevelInfo and GetLevelInfoStr are the two
 * directions of the format and must change together, along with the field checks in ReadRecord.
 */
#include "game/models/DataGM.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/data/progress/PlayerDataCenter.h"
#include "game/core/GameLog.h"
#include "game/data/progress/DataManagers.h"

namespace game {

namespace {

constexpr std::string_view kBlank = " \t\n\r\f\v";

// An empty view has no non-blank character either, so it counts as blank.
bool IsBlank(std::string_view text) { return text.find_first_not_of(kBlank) == std::string_view::npos; }

// One stored piece as a record, or why it is not one.
std::optional<LevelInfoRecord> ReadRecord(std::string_view piece, std::string& reason)
{
    // With exceptions off, malformed text yields a discarded value, which the next check turns
    // into a reason instead of a throw.
    const nlohmann::json json = nlohmann::json::parse(piece, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        reason = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        reason = "not an object";
        return std::nullopt;
    }
    const auto id = json.find("LevelId");
    const auto aim = json.find("AimTime");
    const auto time = json.find("LevelTime");
    // A LevelId written as 3.0 is stored as a floating-point number and is refused here.
    if (id == json.end() || !id->is_number_integer()) {
        reason = "LevelId is missing or not an integer";
        return std::nullopt;
    }
    // The sign decides which type to compare in: a value above the signed 64-bit range would wrap
    // if read as int64. Thus 2147483648 is refused as one above the int maximum, and the later
    // conversion to int cannot overflow.
    if (id->is_number_unsigned()
            ? id->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
            : (id->get<std::int64_t>() < std::numeric_limits<int>::min() ||
               id->get<std::int64_t>() > std::numeric_limits<int>::max())) {
        reason = "LevelId is out of range";
        return std::nullopt;
    }
    if (aim == json.end() || !aim->is_array()) {
        reason = "AimTime is missing or not an array";
        return std::nullopt;
    }
    if (time == json.end() || !time->is_number() || !std::isfinite(time->get<double>())) {
        reason = "LevelTime is missing or not a finite number";
        return std::nullopt;
    }
    LevelInfoRecord record;
    record.LevelId = id->get<int>();
    record.AimTime.reserve(aim->size());
    // One bad entry rejects the whole record rather than being dropped, so a returned record has
    // every aim time that was stored.
    for (const nlohmann::json& value : *aim) {
        // A number too large for a double reads as infinite, which no record can be written with.
        if (!value.is_number() || !std::isfinite(value.get<double>())) {
            reason = "AimTime holds something other than finite numbers";
            return std::nullopt;
        }
        record.AimTime.push_back(value.get<double>());
    }
    record.LevelTime = time->get<double>();
    return record;
}

}  // namespace

void DataGM::OnLoad()
{
    m_GunSensitivity = -1.0f;
    const PlayerDataCenter* store = GetPlayerData();
    // Without a progress store the dictionary starts out empty.
    mLevelInfoDic = GetLevelInfo(store != nullptr ? store->GetGMLevelInfo() : std::string());
}

void DataGM::SaveLevelInfo(int levelId, std::vector<double> aimTime, double levelTime)
{
    // The dictionary is updated before the store is looked up, so without a store the record is
    // still available in memory until the next load or clear.
    mLevelInfoDic.Put(LevelInfoRecord{levelId, std::move(aimTime), levelTime});
    PlayerDataCenter* store = GetPlayerData();
    if (store == nullptr) {
        GameLog::LogError("DataGM: no progress store to keep the record of level {}", levelId);
        return;
    }
    store->SetGMLevelInfo(GetLevelInfoStr(mLevelInfoDic));
}

LevelInfoDic DataGM::GetLevelInfo(std::string_view text)
{
    LevelInfoDic dic;
    std::size_t index = 0;
    std::size_t start = 0;
    // The bound includes text.size() because a text ending in the mark leaves one last empty
    // piece, for which substr at the end is still valid. For two records written by
    // GetLevelInfoStr the pieces are the first record, the second record and a lone line break,
    // which is blank and skipped.
    while (start <= text.size()) {
        const std::size_t mark = text.find(PIECE_MARK, start);
        const std::size_t end = mark == std::string_view::npos ? text.size() : mark;
        const std::string_view piece = text.substr(start, end - start);
        if (!IsBlank(piece)) {
            std::string reason;
            if (std::optional<LevelInfoRecord> record = ReadRecord(piece, reason)) {
                dic.Put(std::move(*record));
            } else {
                GameLog::LogWarning("DataGM: stored level record {} skipped: {}", index, reason);
            }
            // Counts the non-blank pieces from 0, including refused ones, so the warning gives the
            // position among the stored records.
            ++index;
        }
        if (mark == std::string_view::npos) break;
        start = mark + 1;
    }
    return dic;
}

std::string DataGM::GetLevelInfoStr(const LevelInfoDic& dic)
{
    std::string text;
    for (const LevelInfoRecord& record : dic.Records()) {
        // Members in the record's order, hence the ordered form.
        nlohmann::ordered_json json;
        json["LevelId"] = record.LevelId;
        json["AimTime"] = record.AimTime;
        json["LevelTime"] = record.LevelTime;
        // The text holds only fixed keys, numbers and JSON punctuation, so no '*' inside a record
        // can split it on reading.
        text += json.dump(JSON_INDENT);
        text += RECORD_SEPARATOR;
    }
    return text;
}

}  // namespace game
