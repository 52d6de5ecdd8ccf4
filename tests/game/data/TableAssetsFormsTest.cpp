// Each authored table under assets/tables loads from its text and its binary form with equal rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/data/tables/DataRowRegistry.h"
#include "game/data/tables/DataTableConverter.h"
#include "game/data/tables/DataTableExtension.h"
#include "game/procedures/PreloadAssetList.h"
#include "tests/game/data/TableAssetsSupport.h"

namespace game {
namespace {

using namespace table_assets;

// Parses the text of each listed table, converts that same text to binary in memory, parses the
// result and compares the two tables through DescribeRows. ASSERT is used where the next step
// needs the result, so the first such failure ends the test for the remaining tables too.
TEST(TableAssetsTest, EveryTableLoadsInBothFormsWithEqualRows)
{
    const char* buildDir = std::getenv("LONGSHOT_BUILD_DIR");
    for (const std::string_view name : PreloadAssetList::TableNames) {
        SCOPED_TRACE(std::string(name));
        const auto parts = DataTableExtension::SplitTableName(name);
        ASSERT_TRUE(parts);
        const DataRowClass* rowClass = DataRowRegistry::Find(parts->RowClassName);
        ASSERT_NE(rowClass, nullptr) << parts->RowClassName;

        const std::string text = ReadFile(TextPath(name));
        auto fromText = rowClass->CreateTable(parts->TableName);
        std::string error;
        ASSERT_TRUE(fromText->ParseText(text, nullptr, error)) << error;
        // Two empty tables would compare equal below, so the text form must yield at least one
        // row.
        EXPECT_GT(fromText->Count(), 0);

        std::vector<std::uint8_t> binary;
        ASSERT_TRUE(DataTableConverter::TextToBinary(name, text, binary, error)) << error;
        auto fromBinary = rowClass->CreateTable(parts->TableName);
        ASSERT_TRUE(fromBinary->ParseBinary(binary, nullptr, error)) << error;
        EXPECT_EQ(rowClass->DescribeRows(*fromBinary), rowClass->DescribeRows(*fromText));

        // The build's converted table is the same bytes.
        if (buildDir != nullptr) {
            const auto built = std::filesystem::path(buildDir) / "assets" / "tables" / (std::string(name) + ".bytes");
            const std::string file = ReadFile(built);
            const std::vector<std::uint8_t> bytes(file.begin(), file.end());
            // Comparing inside EXPECT_TRUE keeps a mismatch from printing both byte vectors.
            EXPECT_TRUE(bytes == binary) << built << " differs from the text master";
        }
    }
    if (buildDir == nullptr) {
        // The skip comes after the loop so that the in-memory comparison of every table has
        // already run; only the comparison with the build's files depends on the variable.
        GTEST_SKIP() << "LONGSHOT_BUILD_DIR is not set: the build's binary tables were not compared";
    }
}

}  // namespace
}  // namespace game
