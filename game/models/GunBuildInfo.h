#pragma once
// A gun with one component per slot: what an assembly shows and what a try-gun offer lends. Its
// JSON text is how a taken try gun is stored with the progress.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/models/GunPartKind.h"

namespace game {

class GunBuildInfo {
public:
    // The slot a component fits; none for an id that names no component.
    using PartKindOf = std::function<std::optional<GunPartKind>(int componentId)>;
    using HasGun = std::function<bool(int gunId)>;

    // Texts longer than this are not read.
    static constexpr std::size_t MAX_TEXT_LENGTH = 64 * 1024;

    // Ids naming no component (-1 for a slot without one, or an id gone from the catalogue) are
    // left out of the build, with one warning naming them.
    GunBuildInfo(int gunId, std::vector<int> componentIds, const PartKindOf& kindOf);
    // The same, the slots taken from the catalogue.
    GunBuildInfo(int gunId, std::vector<int> componentIds);

    int GunId() const { return m_GunId; }
    // Ascending.
    const std::vector<int>& ComponentIds() const { return m_ComponentIds; }
    // Slot -> component; of two components of one slot the larger id stays.
    const std::map<GunPartKind, int>& PartMap() const { return m_PartMap; }
    // Equal for two builds exactly when their guns and sorted component lists are.
    const std::string& BuildKey() const { return m_BuildKey; }

    // {"GunId":101,"ComponentIds":[3,7]}
    std::string ToJson() const;
    // None for a text that is not such a record (blank, not JSON, too deep or long, a field
    // missing or of the wrong type), for a gun `hasGun` denies, or a component `kindOf` does not know.
    static std::optional<GunBuildInfo> FromJson(std::string_view text, const PartKindOf& kindOf, const HasGun& hasGun);
    // The same against the catalogue.
    static std::optional<GunBuildInfo> FromJson(std::string_view text);

    // The catalogue's slot of a component; none without a catalogue.
    static PartKindOf CatalogueKinds();

    bool operator==(const GunBuildInfo& other) const
    {
        return m_GunId == other.m_GunId && m_ComponentIds == other.m_ComponentIds;
    }

private:
    int m_GunId;
    std::vector<int> m_ComponentIds;
    std::map<GunPartKind, int> m_PartMap;
    std::string m_BuildKey;
};

}  // namespace game
