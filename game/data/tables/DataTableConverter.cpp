/*
 * Converts by splitting the table name, looking up its row class, parsing the text into a
 * temporary table and serializing that table.
 */
#include "game/data/tables/DataTableConverter.h"

#include "game/data/tables/DataRowRegistry.h"
#include "game/data/tables/DataTableExtension.h"

namespace game {

bool DataTableConverter::TextToBinary(std::string_view dataTableName, std::string_view text,
                                      std::vector<std::uint8_t>& binary, std::string& error)
{
    const auto parts = DataTableExtension::SplitTableName(dataTableName);
    if (!parts) {
        error = "'" + std::string(dataTableName) + "' is not a valid data table name";
        return false;
    }
    const DataRowClass* rowClass = DataRowRegistry::Find(parts->RowClassName);
    if (rowClass == nullptr) {
        error = "no data row class '" + parts->RowClassName + "' for table '" + std::string(dataTableName) + "'";
        return false;
    }
    auto table = rowClass->CreateTable(parts->TableName);
    if (!table->ParseText(text, nullptr, error)) {
        return false;
    }
    // WriteBinary appends, so old contents must go first. Clearing only after a successful parse
    // leaves the caller's buffer untouched on every failure return above.
    binary.clear();
    rowClass->WriteBinary(*table, binary);
    return true;
}

}  // namespace game
