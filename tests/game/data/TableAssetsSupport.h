/*
 * Turns a table name into a path under the source assets, parses that file into a typed table and
 * reduces it to a set of ids. The same kind of set is built from an enum's member list, so a test
 * can compare a table with its enum by plain equality.
 */
#pragma once
// Reading the authored tables under assets/tables in their text form, and the id sets the table
// checks compare.
#include "longshot/SourceTree.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "game/data/tables/EnumNames.h"
#include "platform/framework/data/DataTable.h"

namespace game::table_assets {

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // EXPECT rather than ASSERT, because ASSERT returns void; an unreadable file is reported and
    // then read as an empty string.
    EXPECT_TRUE(in) << "can not open " << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::filesystem::path TextPath(std::string_view name)
{
    return std::filesystem::path(LONGSHOT_SOURCE_ASSETS) / "tables" / (std::string(name) + ".txt");
}

template <class TRow>
std::unique_ptr<fw::DataTable<TRow>> Load(std::string_view name)
{
    auto table = std::make_unique<fw::DataTable<TRow>>();
    std::string error;
    EXPECT_TRUE(table->ParseText(ReadFile(TextPath(name)), nullptr, error)) << name << ": " << error;
    return table;
}

template <class TRow>
std::set<int> Ids(const std::unique_ptr<fw::DataTable<TRow>>& table)
{
    std::set<int> ids;
    // Duplicate ids collapse in the set.
    for (const TRow* row : table->GetAllDataRows()) ids.insert(row->Id());
    return ids;
}

template <class E>
std::set<int> MemberValues(std::span<const EnumName<E>> members, bool withNone = false)
{
    std::set<int> values;
    for (const auto& m : members) {
        // The member with value 0 is left out unless withNone is set.
        if (withNone || static_cast<int>(m.Value) != 0) values.insert(static_cast<int>(m.Value));
    }
    return values;
}

}  // namespace game::table_assets
