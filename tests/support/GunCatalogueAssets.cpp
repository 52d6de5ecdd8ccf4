#include "tests/support/GunCatalogueAssets.h"

#include <fstream>
#include <sstream>
#include <string>

#include "game/procedures/BuiltinDataComponent.h"

namespace test {

namespace fs = std::filesystem;

namespace {
// The row's id: the first field after the leading tab; -1 for a comment or an empty line.
int RowId(const std::string& line)
{
    if (line.empty() || line[0] == '#') return -1;
    std::istringstream fields(line);
    int id = -1;
    fields >> id;
    return fields ? id : -1;
}
}  // namespace

GunCatalogueAssets::GunCatalogueAssets(std::set<int> gunIds)
{
    // Copied, not linked: the asset roots refuse paths that lead outside them.
    const fs::path source = game::BuiltinDataComponent::SourceAssetRoot();
    fs::copy(source, Root(), fs::copy_options::recursive);
    const fs::path tables = Root() / "tables";
    std::ifstream in(source / "tables" / "Gun.txt");
    std::ofstream out(tables / "Gun.txt", std::ios::trunc);
    for (std::string line; std::getline(in, line);) {
        const int id = RowId(line);
        if (id < 0 || gunIds.contains(id)) out << line << '\n';
    }
}

}  // namespace test
