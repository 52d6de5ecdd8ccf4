/*
 * Reads files and data tables straight from the source tree's assets for the content suites,
 * reporting a table that does not parse as a test failure.
 */
#pragma once
// Shared helpers of the content suites: the source tree's assets and its tables.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "game/core/AssetPaths.h"
#include "platform/framework/data/DataTable.h"

namespace content_test {

inline const std::filesystem::path kAssets = LONGSHOT_SOURCE_ASSETS;

inline std::string ReadFile(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class TRow>
std::unique_ptr<fw::DataTable<TRow>> LoadTable(const std::string& name)
{
    auto table = std::make_unique<fw::DataTable<TRow>>();
    std::string error;
    // A failed parse does not stop the test, and the table is returned regardless.
    EXPECT_TRUE(table->ParseText(ReadFile(kAssets / game::AssetPaths::GetDataTableAsset(name, false)), nullptr, error))
        << name << ": " << error;
    return table;
}

}  // namespace content_test
