// Fuzzes the stored try-gun text: any bytes either give no build or a build whose own text reads
// back as the same build, with its ids sorted and a slot for each.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "game/models/GunBuildInfo.h"

namespace {

std::optional<game::GunPartKind> KindOf(int id)
{
    if (id < 0 || id > 999) return std::nullopt;
    return static_cast<game::GunPartKind>(id % 9);
}

bool HasGun(int gun) { return gun > 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto build = game::GunBuildInfo::FromJson(text, KindOf, HasGun);
    if (!build) return 0;
    if (size > game::GunBuildInfo::MAX_TEXT_LENGTH || !HasGun(build->GunId())) std::abort();
    const auto& ids = build->ComponentIds();
    for (std::size_t i = 1; i < ids.size(); ++i) {
        if (ids[i - 1] > ids[i]) std::abort();
    }
    for (const int id : ids) {
        if (!KindOf(id) || build->PartMap().at(*KindOf(id)) < id) std::abort();
    }
    const auto again = game::GunBuildInfo::FromJson(build->ToJson(), KindOf, HasGun);
    if (!again || !(*again == *build) || again->BuildKey() != build->BuildKey()) std::abort();
    return 0;
}
