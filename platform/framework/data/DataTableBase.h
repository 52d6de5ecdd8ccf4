#pragma once
// The part of a data table that does not depend on its row class: the asset framing of both forms,
// so the data-table component can hold and fill tables of any row class.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/framework/data/TableRow.h"

namespace fw {

class DataTableBase {
public:
    explicit DataTableBase(std::string name) : m_Name(std::move(name)) {}
    virtual ~DataTableBase() = default;
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    // The optional name that tells apart two tables of one row class ("" when none).
    const std::string& Name() const { return m_Name; }
    virtual std::type_index RowType() const = 0;
    // The row class's qualified name, e.g. "game::DRGun".
    std::string RowTypeName() const;
    // "<row type>" or "<row type>.<name>", for messages.
    std::string FullName() const;

    virtual int Count() const = 0;
    virtual bool HasDataRow(int id) const = 0;
    virtual void RemoveAllDataRows() = 0;

    // Text form: lines end at CR, LF or CR LF; empty lines and lines starting with '#' are skipped;
    // every other line is one row. Binary form: records one after another, each a 7-bit-encoded
    // byte count and then the record. Either form is all or nothing: on the first bad row the
    // table keeps the rows it had, and `error` names the line or record and the fault: for text
    // the column too, by its index and, when the first tabbed comment line names the columns, by
    // that name.
    bool ParseText(std::string_view text, void* userData, std::string& error);
    bool ParseBinary(std::span<const std::uint8_t> bytes, void* userData, std::string& error);

protected:
    virtual std::unique_ptr<TableRow> NewRow() const = 0;
    // Appends parsed rows in file order.
    virtual void AddRows(std::vector<std::unique_ptr<TableRow>> rows) = 0;

private:
    // A second row with an id is a designer's slip that lookups by id would hide: warned with the
    // table, the id and both places (line or record numbers).
    void WarnDuplicateIds(const std::vector<std::unique_ptr<TableRow>>& rows, const std::vector<int>& places,
                          std::string_view place) const;

    std::string m_Name;
};

}  // namespace fw
