/*
 * Reads a tab-separated line cell by cell, moving forward only. Each typed read asks Next for the
 * cell, hands it to the matching DataTableExtension parser and stores the value, or records the
 * failure. Call Id first, then the properties in column order, then End. The first failure is kept
 * and turns all later calls into no-ops, so a row can read all its fields and check Ok once.
 */
#include "game/data/tables/TextRowReader.h"

#include "game/data/tables/DataTableExtension.h"

namespace game {

// Only a view of the line is kept, so its characters must outlive the reader.
TextRowReader::TextRowReader(std::string_view line, int firstPropertyColumn)
    : m_Rest(line), m_FirstProperty(firstPropertyColumn)
{}

bool TextRowReader::Next(std::string_view& cell)
{
    if (!m_Ok) {
        return false;
    }
    // Walk the separators up to the wanted column; the line is never copied or split whole.
    while (m_Column < m_Wanted) {
        const auto tab = m_Rest.find(DataTableExtension::ColumnSeparators);
        if (tab == std::string_view::npos) {
            Fail(m_Wanted, "the line ends before it");
            return false;
        }
        m_Rest.remove_prefix(tab + 1);
        ++m_Column;
    }
    const auto tab = m_Rest.find(DataTableExtension::ColumnSeparators);
    cell = DataTableExtension::TrimCell(m_Rest.substr(0, tab));
    // After the id in column 1 the reader jumps to the first property column. With 3 as that
    // column, the reads take columns 1, 3, 4 and so on, and column 2 is skipped unread.
    m_Wanted = m_Wanted == 1 ? m_FirstProperty : m_Wanted + 1;
    return true;
}

void TextRowReader::Fail(int column, std::string reason)
{
    // The first failure wins, so the message names the cell where the trouble began.
    if (m_Ok) {
        m_Ok = false;
        m_FailedColumn = column;
        m_Error = std::move(reason);
    }
}

void TextRowReader::Fail(int column, std::string_view cell, std::string_view what)
{
    constexpr std::size_t kShown = 40;  // one wild cell must not flood the message
    std::string shown(cell.substr(0, kShown));
    if (cell.size() > kShown) shown += "...";
    Fail(column, "\"" + shown + "\" is not " + std::string(what));
}

void TextRowReader::End()
{
    if (!m_Ok) return;
    std::string_view rest = m_Rest;
    // Starts after the last column read. Blank cells and cells holding only quotes are tolerated,
    // as is a trailing carriage return.
    for (int column = m_Column + 1;; ++column) {
        const auto tab = rest.find(DataTableExtension::ColumnSeparators);
        if (tab == std::string_view::npos) return;
        rest.remove_prefix(tab + 1);
        const std::string_view cell =
            DataTableExtension::TrimCell(rest.substr(0, rest.find(DataTableExtension::ColumnSeparators)));
        if (cell.find_first_not_of(" \t\r") != std::string_view::npos) {
            Fail(column, "a cell too many: \"" + std::string(cell.substr(0, 40)) + (cell.size() > 40 ? "...\"" : "\""));
            return;
        }
    }
}

void TextRowReader::Id(int& id) { (*this)(id); }

void TextRowReader::operator()(int& value)
{
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    const auto parsed = DataTableExtension::ParseInt32(cell);
    if (!parsed) {
        // Reports m_Column, the cell just read; m_Wanted has already moved on to the next one. The
        // caller's value is left unchanged on failure.
        Fail(m_Column, cell, "an integer");
        return;
    }
    value = *parsed;
}

void TextRowReader::operator()(float& value)
{
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    const auto parsed = DataTableExtension::ParseSingle(cell);
    if (!parsed) {
        Fail(m_Column, cell, "a float");
        return;
    }
    value = *parsed;
}

void TextRowReader::operator()(bool& value)
{
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    const auto parsed = DataTableExtension::ParseBoolean(cell);
    if (!parsed) {
        Fail(m_Column, cell, "True or False");
        return;
    }
    value = *parsed;
}

void TextRowReader::operator()(std::string& value)
{
    std::string_view cell;
    if (Next(cell)) {
        value.assign(cell);
    }
}

void TextRowReader::operator()(std::vector<int>& value)
{
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    auto parsed = DataTableExtension::ParseInt32Array(cell);
    if (!parsed) {
        Fail(m_Column, cell, "a list of integers");
        return;
    }
    value = std::move(*parsed);
}

void TextRowReader::operator()(std::vector<float>& value)
{
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    auto parsed = DataTableExtension::ParseFloatArray(cell);
    if (!parsed) {
        Fail(m_Column, cell, "a list of floats");
        return;
    }
    value = std::move(*parsed);
}

}  // namespace game
