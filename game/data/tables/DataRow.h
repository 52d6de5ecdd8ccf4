#pragma once
// The shared body of the game's row classes. A row class lists its properties once, in column
// order, in a static `Columns(row, visitor)`; that one list drives the text parse, the binary parse,
// the binary writer of the table converter and the row description used by tests and tools.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/data/tables/BinaryRowReader.h"
#include "game/data/tables/BinaryRowWriter.h"
#include "game/data/tables/RowDescriber.h"
#include "game/data/tables/TextRowReader.h"
#include "platform/framework/data/TableRow.h"

namespace game {

// Where a row's first property stands in its text line: column 0 is never read, column 1 is the
// id, and layout B leaves column 2 unread too.
enum class TextLayout : int { A = 2, B = 3 };

template <class TRow, TextLayout Layout>
class DataRow : public fw::TableRow {
public:
    static constexpr TextLayout kLayout = Layout;

    int Id() const override { return m_Id; }
    std::string ParseError() const override { return m_ParseError; }
    int FailedColumn() const override { return m_FailedColumn; }

    bool ParseDataRow(std::string_view dataRowString, void* /*userData*/) override
    {
        TextRowReader reader(dataRowString, static_cast<int>(Layout));
        reader.Id(m_Id);
        TRow::Columns(Self(), reader);
        reader.End();
        if (!reader.Ok()) {
            m_ParseError = reader.Error();
            m_FailedColumn = reader.FailedColumn();
            return false;
        }
        Finish();
        return true;
    }

    bool ParseDataRow(std::span<const std::uint8_t> dataRowBytes, void* /*userData*/) override
    {
        BinaryRowReader reader(dataRowBytes);
        reader(m_Id);
        TRow::Columns(Self(), reader);
        if (!reader.Ok()) {
            m_ParseError = reader.Error();
            return false;
        }
        Finish();
        return true;
    }

    // The binary record of a row: the id, then every property in column order.
    static void WriteRecord(const TRow& row, BinaryRowWriter& writer)
    {
        writer(row.m_Id);
        TRow::Columns(row, writer);
    }

    // "Id=1001 | Rifle | 10002 | ..." with every property, for comparing and showing rows.
    static std::string Describe(const TRow& row)
    {
        RowDescriber describer;
        describer(row.m_Id);
        TRow::Columns(row, describer);
        return describer.Take();
    }

protected:
    DataRow() = default;

private:
    TRow& Self() { return static_cast<TRow&>(*this); }

    // Rows with a numbered property group rebuild it after either parse.
    void Finish()
    {
        if constexpr (requires(TRow & row) { row.GeneratePropertyArray(); }) {
            Self().GeneratePropertyArray();
        }
    }

    int m_Id = 0;
    // Only a row that failed, and is thrown away, holds these.
    std::string m_ParseError;
    int m_FailedColumn = -1;
};

}  // namespace game
