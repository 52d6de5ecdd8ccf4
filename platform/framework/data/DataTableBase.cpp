/*
 * Turns the content of a table asset into rows, from a tabbed text form or a length-prefixed
 * binary form. Both parsers gather rows in a local vector, each made by the derived class through
 * NewRow and filled by its own ParseDataRow, and pass them to AddRows only once the last one has
 * parsed. A failure returns false with a message that places the fault, and the rows gathered so
 * far are dropped. Repeated ids do not fail a parse; they are warned about just before the
 * hand-over.
 */
#include "platform/framework/data/DataTableBase.h"

#include <unordered_map>

#include "platform/framework/data/BinaryReader.h"
#include "platform/framework/base/Log.h"
#include "platform/framework/base/TypeName.h"

namespace fw {

namespace {

// A line quoted in a message is cut short so one bad row cannot flood the log.
std::string Excerpt(std::string_view line)
{
    constexpr std::size_t kMax = 120;
    if (line.size() <= kMax) {
        return std::string(line);
    }
    // The limit counts bytes, not characters: a 200-byte line yields its first 120 bytes and the
    // dots.
    return std::string(line.substr(0, kMax)) + "...";
}

}  // namespace

std::string DataTableBase::RowTypeName() const { return TypeName(RowType()); }

std::string DataTableBase::FullName() const
{
    std::string full = RowTypeName();
    if (!m_Name.empty()) {
        full += '.';
        full += m_Name;
    }
    return full;
}

namespace {

// The header comment names the columns: "#<TAB>Id<TAB>GunName...", column by column.
std::string ColumnName(std::string_view header, int column)
{
    // An empty result tells ParseText to leave the name out of its message.
    if (header.empty() || column < 0) {
        return {};
    }
    std::size_t start = 0;
    // Each pass steps over one tab, so start ends on the first character of the wanted column. For
    // "#<TAB>Id<TAB>GunName" and column 2 it goes 0, 2, 5 and the name is "GunName"; a header with
    // too few tabs gives no name.
    for (int i = 0; i < column; ++i) {
        start = header.find('\t', start);
        if (start == std::string_view::npos) {
            return {};
        }
        ++start;
    }
    const std::size_t end = header.find('\t', start);
    std::string name(header.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    while (!name.empty() && (name.back() == ' ' || name.back() == '"')) name.pop_back();
    while (!name.empty() && (name.front() == ' ' || name.front() == '"')) name.erase(0, 1);
    return name;
}

}  // namespace

void DataTableBase::WarnDuplicateIds(const std::vector<std::unique_ptr<TableRow>>& rows, const std::vector<int>& places,
                                     std::string_view place) const
{
    // Holds the place of the first row with each id. places runs parallel to rows, and only the
    // rows of this one parse are compared, not those the table already has.
    std::unordered_map<int, int> first;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // try_emplace leaves an existing entry alone, so a third row with the same id is still
        // reported against the first.
        const auto [it, added] = first.try_emplace(rows[i]->Id(), places[i]);
        if (!added) {
            Log::Warning("table {}: id {} at {} {} is already at {} {}; lookups by id find the first", FullName(),
                         rows[i]->Id(), place, places[i], place, it->second);
        }
    }
}

bool DataTableBase::ParseText(std::string_view text, void* userData, std::string& error)
{
    std::vector<std::unique_ptr<TableRow>> rows;
    std::vector<int> lines;
    std::string_view header;
    std::size_t position = 0;
    // Editors like to start UTF-8 files with a byte-order mark; it would hide a first comment line.
    if (text.starts_with("\xEF\xBB\xBF")) {
        position = 3;
    }
    int lineNumber = 0;
    while (position < text.size()) {
        std::size_t end = text.find_first_of("\r\n", position);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = text.substr(position, end - position);
        // Counted before the skip below, so blank and comment lines keep the number in step with
        // the one an editor shows.
        ++lineNumber;
        // CR LF is one line end; a lone CR or LF is one too.
        position = end;
        if (position < text.size()) {
            // For "a\r\nb" the line ends at 1 and the next starts at 3; counting the pair as two
            // ends would put every later line number off.
            const bool crlf = text[position] == '\r' && position + 1 < text.size() && text[position + 1] == '\n';
            position += crlf ? 2 : 1;
        }
        if (line.empty() || line.front() == '#') {
            // Only the first comment line with a tab is kept, so a plain title above the column
            // names is passed over. The names serve error messages alone.
            if (!line.empty() && header.empty() && line.find('\t') != std::string_view::npos) {
                header = line;
            }
            continue;
        }
        auto row = NewRow();
        if (!row->ParseDataRow(line, userData)) {
            error = "can not parse data row at line " + std::to_string(lineNumber);
            // A negative column means the row named none, and the message then goes without it.
            if (const int column = row->FailedColumn(); column >= 0) {
                error += ", column " + std::to_string(column);
                if (const std::string name = ColumnName(header, column); !name.empty()) {
                    error += " (" + name + ")";
                }
            }
            if (const std::string why = row->ParseError(); !why.empty()) {
                error += ": " + why;
            }
            error += ": '" + Excerpt(line) + "'";
            return false;
        }
        rows.push_back(std::move(row));
        lines.push_back(lineNumber);
    }
    WarnDuplicateIds(rows, lines, "line");
    // The table changes only here, after every line has parsed; an asset without rows still
    // succeeds and passes an empty vector.
    AddRows(std::move(rows));
    return true;
}

bool DataTableBase::ParseBinary(std::span<const std::uint8_t> bytes, void* userData, std::string& error)
{
    std::vector<std::unique_ptr<TableRow>> rows;
    std::vector<int> records;
    BinaryReader reader(bytes);
    int recordNumber = 0;
    while (reader.Remaining() > 0) {
        ++recordNumber;
        const std::size_t lengthAt = reader.Position();
        const std::int32_t length = reader.Read7BitEncodedInt32();
        if (!reader.Ok()) {
            error = "can not read the length of record " + std::to_string(recordNumber) + ": " + reader.Error();
            return false;
        }
        // Remaining no longer counts the length prefix: a claim of 10 bytes with 4 left is refused
        // before anything is read. A length of zero passes and reaches the row as an empty record.
        if (length < 0 || static_cast<std::size_t>(length) > reader.Remaining()) {
            error = "record " + std::to_string(recordNumber) + " at byte " + std::to_string(lengthAt) + " claims " +
                    std::to_string(length) + " bytes, " + std::to_string(reader.Remaining()) + " remain";
            return false;
        }
        // Taken after the prefix, so the message gives the record's own range with its end
        // excluded: 10 bytes from 1 read "bytes 1 to 11".
        const std::size_t start = reader.Position();
        const auto record = reader.ReadBytes(static_cast<std::size_t>(length));
        auto row = NewRow();
        if (!row->ParseDataRow(record, userData)) {
            error = "can not parse data row record " + std::to_string(recordNumber) + " (bytes " +
                    std::to_string(start) + " to " + std::to_string(start + record.size()) + ")";
            if (const std::string why = row->ParseError(); !why.empty()) {
                error += ": " + why;
            }
            return false;
        }
        rows.push_back(std::move(row));
        records.push_back(recordNumber);
    }
    WarnDuplicateIds(rows, records, "record");
    AddRows(std::move(rows));
    return true;
}

}  // namespace fw
