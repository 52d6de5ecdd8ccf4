#include "game/data/tables/TextRowReader.h"

#include "game/data/tables/DataTableExtension.h"

namespace game {

TextRowReader::TextRowReader(std::string_view line, int firstPropertyColumn)
    : m_Rest(line), m_FirstProperty(firstPropertyColumn) {}

bool TextRowReader::Next(std::string_view& cell) {
    if (!m_Ok) {
        return false;
    }
    // Walk the separators up to the wanted column; the line is never copied or split whole.
    while (m_Column < m_Wanted) {
        const auto tab = m_Rest.find(DataTableExtension::ColumnSeparators);
        if (tab == std::string_view::npos) {
            Fail(m_Wanted);  // the line has too few columns
            return false;
        }
        m_Rest.remove_prefix(tab + 1);
        ++m_Column;
    }
    const auto tab = m_Rest.find(DataTableExtension::ColumnSeparators);
    cell = DataTableExtension::TrimCell(m_Rest.substr(0, tab));
    m_Wanted = m_Wanted == 1 ? m_FirstProperty : m_Wanted + 1;
    return true;
}

void TextRowReader::Fail(int column) {
    if (m_Ok) {
        m_Ok = false;
        m_FailedColumn = column;
    }
}

void TextRowReader::Id(int& id) { (*this)(id); }

void TextRowReader::operator()(int& value) {
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    const auto parsed = DataTableExtension::ParseInt32(cell);
    if (!parsed) {
        Fail(m_Column);
        return;
    }
    value = *parsed;
}

void TextRowReader::operator()(float& value) {
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    const auto parsed = DataTableExtension::ParseSingle(cell);
    if (!parsed) {
        Fail(m_Column);
        return;
    }
    value = *parsed;
}

void TextRowReader::operator()(bool& value) {
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    const auto parsed = DataTableExtension::ParseBoolean(cell);
    if (!parsed) {
        Fail(m_Column);
        return;
    }
    value = *parsed;
}

void TextRowReader::operator()(std::string& value) {
    std::string_view cell;
    if (Next(cell)) {
        value.assign(cell);
    }
}

void TextRowReader::operator()(std::vector<int>& value) {
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    auto parsed = DataTableExtension::ParseInt32Array(cell);
    if (!parsed) {
        Fail(m_Column);
        return;
    }
    value = std::move(*parsed);
}

void TextRowReader::operator()(std::vector<float>& value) {
    std::string_view cell;
    if (!Next(cell)) {
        return;
    }
    auto parsed = DataTableExtension::ParseFloatArray(cell);
    if (!parsed) {
        Fail(m_Column);
        return;
    }
    value = std::move(*parsed);
}

}  // namespace game
