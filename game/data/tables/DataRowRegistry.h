#pragma once
// The row classes by name: "game.DRGun" and so on (DataTableExtension::RowClassPrefix followed by
// the first part of a table name). Everything that must handle a table of any row class goes
// through an entry: the loader creates tables with it, the converter writes binary records with it.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/data/DataTableBase.h"

namespace game {

struct DataRowClass {
    std::string_view Name;  // "game.DRGun"
    // An empty table of this row class under an optional table name.
    std::unique_ptr<fw::DataTableBase> (*CreateTable)(std::string tableName);
    // Appends every row of `table` (which must be of this row class) in the binary form: each
    // record's byte count, 7-bit encoded, then the record.
    void (*WriteBinary)(const fw::DataTableBase& table, std::vector<std::uint8_t>& out);
    // One line per row, in file order, with every field.
    std::vector<std::string> (*DescribeRows)(const fw::DataTableBase& table);
};

class DataRowRegistry {
public:
    DataRowRegistry() = delete;

    // nullptr when no row class has that name.
    static const DataRowClass* Find(std::string_view rowClassName);
    static std::span<const DataRowClass> All();
};

}  // namespace game
