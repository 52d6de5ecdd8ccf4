#pragma once
// Base of every data-table row. A row is filled once, from one line of a text table or one record
// of a binary table, and never changes afterwards.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace fw {

class TableRow {
public:
    virtual ~TableRow() = default;

    // One line of the text form, without its line end. False when a column is missing or a cell
    // does not parse; the row is then discarded.
    virtual bool ParseDataRow(std::string_view dataRowString, void* userData) = 0;
    // The bytes of one record of the binary form. False when the record ends early or holds a
    // malformed field.
    virtual bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, void* userData) = 0;

    virtual int Id() const = 0;

    // After a failed parse: why, in the designer's terms ("\"fifty\" is not a float"), and the
    // 0-based text column that failed (-1 for a binary record or when unknown).
    virtual std::string ParseError() const { return {}; }
    virtual int FailedColumn() const { return -1; }
};

}  // namespace fw
