#pragma once
// Reads the cells of one text line for a row class: the id from column 1, then one property per
// column from the layout's first property column on. The first cell that is missing or does not
// parse fails the reader; later reads do nothing.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TextRowReader {
public:
    TextRowReader(std::string_view line, int firstPropertyColumn);

    void Id(int& id);
    void operator()(int& value);
    void operator()(float& value);
    void operator()(bool& value);
    void operator()(std::string& value);
    void operator()(std::vector<int>& value);
    void operator()(std::vector<float>& value);

    // After the last read: a filled cell past the row's columns fails the reader (it would be
    // read silently otherwise, most often a column shifted by a stray tab).
    void End();

    bool Ok() const { return m_Ok; }
    // 0-based column of the first cell that failed, or -1.
    int FailedColumn() const { return m_FailedColumn; }
    // Why it failed: "\"fifty\" is not a float", "the line ends before it".
    const std::string& Error() const { return m_Error; }

private:
    // The trimmed cell of the next column to read, or false when the line has no such column.
    bool Next(std::string_view& cell);
    void Fail(int column, std::string reason);
    void Fail(int column, std::string_view cell, std::string_view what);

    std::string_view m_Rest;  // the line from the start of column m_Column
    int m_Column = 0;
    int m_Wanted = 1;  // column of the next read
    int m_FirstProperty;
    bool m_Ok = true;
    int m_FailedColumn = -1;
    std::string m_Error;
};

}  // namespace game
