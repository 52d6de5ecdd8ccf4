/*
 * Turns a gun id and a loose list of component ids into a normalised build, and carries that build
 * to and from JSON text. The main constructor sorts the ids, drops the unknown ones and derives
 * the slot map and the key. FromJson checks the text step by step and then ends in the same
 * constructor, so a stored build and a fresh one compare alike.
 */
#include "game/models/GunBuildInfo.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "game/core/GameLog.h"
#include "game/models/ComponentInfo.h"
#include "game/models/DataInstrumen.h"
#include "game/data/progress/DataManagers.h"
#include "platform/engine/JsonText.h"

namespace game {

namespace {

constexpr const char* GUN_ID_KEY = "GunId";
constexpr const char* COMPONENT_IDS_KEY = "ComponentIds";
// A valid record nests two deep, an object holding an array, so this leaves some room.
constexpr int MAX_NESTING = 4;

// The parser stores non-negative integers as unsigned, so both forms are range-checked before the
// cast. 4294967297 gives none instead of being cut to 1, and 3.0 gives none because it is a float.
std::optional<int> ReadInt(const nlohmann::json& value)
{
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace

GunBuildInfo::GunBuildInfo(int gunId, std::vector<int> componentIds, const PartKindOf& kindOf) : m_GunId(gunId)
{
    // Sorting first makes the input order irrelevant: {7, 3} and {3, 7} give the same list, key
    // and equality.
    std::sort(componentIds.begin(), componentIds.end());
    std::vector<int> dropped;
    for (const int id : componentIds) {
        // An empty function knows no component, so every id is then dropped.
        const std::optional<GunPartKind> kind = kindOf ? kindOf(id) : std::nullopt;
        if (!kind) {
            dropped.push_back(id);
            continue;
        }
        m_ComponentIds.push_back(id);
        m_PartMap[*kind] = id;  // ascending, so the larger id of one slot stays
    }
    if (!dropped.empty()) {
        GameLog::LogWarning("build of gun {}: components {} are not in the catalogue; left out", gunId,
                            fmt::join(dropped, ", "));
    }
    // Built from the kept ids only: gun 101 with 3 and 7 gives "101:3,7".
    m_BuildKey = fmt::format("{}:{}", m_GunId, fmt::join(m_ComponentIds, ","));
}

GunBuildInfo::GunBuildInfo(int gunId, std::vector<int> componentIds)
    : GunBuildInfo(gunId, std::move(componentIds), CatalogueKinds())
{}

GunBuildInfo::PartKindOf GunBuildInfo::CatalogueKinds()
{
    return [](int id) -> std::optional<GunPartKind> {
        // Looked up at each call, not captured, so the function may be made before the catalogue
        // exists.
        const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
        const ComponentInfo* component = catalogue != nullptr ? catalogue->FindComponentInfo(id) : nullptr;
        if (component == nullptr) return std::nullopt;
        return component->PartKind();
    };
}

std::string GunBuildInfo::ToJson() const
{
    nlohmann::json record;
    record[GUN_ID_KEY] = m_GunId;
    // The json object sorts its keys, so ComponentIds comes first in the text; FromJson finds
    // fields by name and does not depend on the order.
    record[COMPONENT_IDS_KEY] = m_ComponentIds;
    return record.dump();
}

std::optional<GunBuildInfo> GunBuildInfo::FromJson(std::string_view text, const PartKindOf& kindOf,
                                                   const HasGun& hasGun)
{
    // Length and nesting are tested on the raw text, before any parsing work is spent on it.
    if (text.size() > MAX_TEXT_LENGTH || !eng::JsonText::NestingWithin(text, MAX_NESTING)) return std::nullopt;
    // With exceptions turned off, malformed text comes back as a discarded value, tested on the
    // next line.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) return std::nullopt;
    const auto gun = record.find(GUN_ID_KEY);
    const auto ids = record.find(COMPONENT_IDS_KEY);
    if (gun == record.end() || ids == record.end() || !ids->is_array()) return std::nullopt;
    const std::optional<int> gunId = ReadInt(*gun);
    if (!gunId || !hasGun || !hasGun(*gunId)) return std::nullopt;
    std::vector<int> componentIds;
    for (const nlohmann::json& value : *ids) {
        const std::optional<int> id = ReadInt(value);
        // One unknown component refuses the whole record, whereas the constructor would only leave
        // it out.
        if (!id || !kindOf || !kindOf(*id)) return std::nullopt;
        componentIds.push_back(*id);
    }
    return GunBuildInfo(*gunId, std::move(componentIds), kindOf);
}

std::optional<GunBuildInfo> GunBuildInfo::FromJson(std::string_view text)
{
    return FromJson(text, CatalogueKinds(), [](int gunId) {
        const DataInstrumen* catalogue = GetDataManager<DataInstrumen>();
        return catalogue != nullptr && catalogue->CheckIsHasGunConfig(gunId);
    });
}

}  // namespace game
