#pragma once
// A copy of the game's assets with the gun table cut down to the given guns: every other asset is
// the real one, so the shop rows, the models and the pictures are those a player gets.
#include <filesystem>
#include <set>

#include "tests/support/TestGame.h"

namespace test {

class GunCatalogueAssets {
public:
    explicit GunCatalogueAssets(std::set<int> gunIds);
    const std::filesystem::path& Root() const { return m_Dir.Path(); }

private:
    TempDir m_Dir;
};

}  // namespace test
