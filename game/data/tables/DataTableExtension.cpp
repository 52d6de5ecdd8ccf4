/*
 * Turns a table name into a registered row class, has the data-table component create the table
 * and start reading it, and converts text cells into typed values. The composite parsers rest on
 * the scalar ones: the text is cut at commas, each piece goes through the integer or float parser,
 * and the first bad piece ends the walk without a result. No state is kept between calls, and a
 * cell that does not parse is reported only by an empty optional, so the caller decides how to
 * report it.
 */
#include "game/data/tables/DataTableExtension.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cmath>

#include "game/data/tables/DataRowRegistry.h"
#include "game/core/GameLog.h"
#include "platform/framework/data/DataTableComponent.h"

namespace game {

namespace {

// A fixed ASCII set, so the result does not depend on the locale and a negative char needs no
// cast, as it would for std::isspace.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view TrimSpace(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits at every comma, keeping empty pieces.
template <class Fn>
void ForEachPiece(std::string_view text, Fn&& fn)
{
    // Empty text still yields one empty piece, and "1,,2" yields "1", "" and "2"; this is what
    // makes the number lists fail on such texts. The callback returns false to stop the walk
    // early.
    while (true) {
        const auto comma = text.find(',');
        if (!fn(text.substr(0, comma))) {
            return;
        }
        if (comma == std::string_view::npos) {
            return;
        }
        text.remove_prefix(comma + 1);
    }
}

template <std::size_t N>
std::optional<std::array<float, N>> ParseFloats(std::string_view text)
{
    std::array<float, N> values{};
    std::size_t count = 0;
    bool ok = true;
    ForEachPiece(text, [&](std::string_view piece) {
        // Tested before parsing, so with N = 2 the text "1,2,x" still succeeds: the third piece is
        // never looked at.
        if (count == N) {
            return false;  // further pieces are ignored
        }
        const auto value = DataTableExtension::ParseSingle(piece);
        if (!value) {
            ok = false;
            return false;
        }
        values[count++] = *value;
        return true;
    });
    // Too few pieces must fail here, or "1,2" read for N = 3 would come back with a zero that the
    // cell never held.
    if (!ok || count < N) {
        return std::nullopt;
    }
    return values;
}

// Every piece parsed by `parse`; none when any piece is not a value.
template <class T, class Parse>
std::optional<std::vector<T>> ParseArray(std::string_view text, Parse parse)
{
    std::vector<T> values;
    bool ok = true;
    ForEachPiece(text, [&](std::string_view piece) {
        const std::optional<T> value = parse(piece);
        // Tests whether the optional holds a value, not the value itself, so a parsed 0 is kept.
        if (!value) {
            ok = false;
            return false;
        }
        values.push_back(*value);
        return true;
    });
    if (!ok) {
        return std::nullopt;
    }
    return values;
}

}  // namespace

void DataTableExtension::LoadDataTable(fw::DataTableComponent& dataTableComponent, std::string_view dataTableName,
                                       const std::string& dataTableAssetName, void* userData)
{
    const auto parts = SplitTableName(dataTableName);
    if (!parts) {
        GameLog::LogWarning("Data table name '{}' is invalid (asset '{}')", dataTableName, dataTableAssetName);
        return;
    }
    const DataRowClass* rowClass = DataRowRegistry::Find(parts->RowClassName);
    if (rowClass == nullptr) {
        GameLog::LogError("Can not find data row type '{}' for data table '{}'", parts->RowClassName, dataTableName);
        return;
    }
    // The table has to exist before ReadData, which fills it. An empty TableName is passed on as
    // it is for a name without a second part.
    fw::DataTableBase* table = dataTableComponent.CreateDataTable(rowClass->CreateTable(parts->TableName));
    if (table == nullptr) {
        return;  // the component has logged why
    }
    dataTableComponent.ReadData(*table, dataTableAssetName, LoadPriority, userData);
}

std::optional<DataTableExtension::TableNameParts> DataTableExtension::SplitTableName(std::string_view dataTableName)
{
    if (dataTableName.empty()) {
        return std::nullopt;
    }
    // "Gun" gives "game.DRGun" and no table name; "Gun_Extra" gives "game.DRGun" and "Extra";
    // "Gun_Extra_2" is refused because the rest, "Extra_2", holds another underscore. "Gun_" gives
    // the same parts as "Gun".
    const auto first = dataTableName.find('_');
    TableNameParts parts;
    if (first == std::string_view::npos) {
        parts.RowClassName = std::string(RowClassPrefix) + std::string(dataTableName);
        return parts;
    }
    const std::string_view rest = dataTableName.substr(first + 1);
    if (rest.find('_') != std::string_view::npos) {
        return std::nullopt;
    }
    parts.RowClassName = std::string(RowClassPrefix) + std::string(dataTableName.substr(0, first));
    parts.TableName = std::string(rest);
    return parts;
}

std::string_view DataTableExtension::TrimCell(std::string_view cell)
{
    // Loops rather than removing one pair, so doubled quotes go too, and a cell of nothing but
    // quotes becomes empty. Quotes inside the text stay. The result is a view into the caller's
    // characters.
    while (!cell.empty() && cell.front() == TrimCharacters) {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && cell.back() == TrimCharacters) {
        cell.remove_suffix(1);
    }
    return cell;
}

std::optional<int> DataTableExtension::ParseInt32(std::string_view text)
{
    text = TrimSpace(text);
    bool negative = false;
    // The sign is taken off by hand because std::from_chars does not accept a leading '+'.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Requires a digit right after the sign. Without this test from_chars would take a second
    // minus itself, and "--5" would read as 5.
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return std::nullopt;
    }
    // Parsed as a wider magnitude so that -2147483648 reads and 2147483648 does not.
    long long magnitude = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Both tests are needed: ec catches a number too long even for long long, and the end pointer
    // catches trailing text, as in "12abc", where from_chars succeeds after "12".
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    const long long value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<float> DataTableExtension::ParseSingle(std::string_view text)
{
    text = TrimSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Decimal notation only: digits, a point and an exponent; no words such as inf or nan.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return std::nullopt;
    }
    float value = 0.0f;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // The whole text must be consumed, so "1.5f" fails. A lone "." passes the test above but is
    // refused by from_chars, and "1e50" is out of range for a float.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<bool> DataTableExtension::ParseBoolean(std::string_view text)
{
    text = TrimSpace(text);
    // Only the first argument is folded to lower case, so the second must already be lower case.
    const auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != b[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoreCase(text, "true")) {
        return true;
    }
    if (equalsIgnoreCase(text, "false")) {
        return false;
    }
    return std::nullopt;
}

std::optional<std::vector<int>> DataTableExtension::ParseInt32Array(std::string_view text)
{
    return ParseArray<int>(text, ParseInt32);
}

std::optional<std::vector<float>> DataTableExtension::ParseFloatArray(std::string_view text)
{
    return ParseArray<float>(text, ParseSingle);
}

std::vector<std::string> DataTableExtension::ParseStringArray(std::string_view text)
{
    std::vector<std::string> values;
    // Pieces are kept untrimmed: "a, b" gives "a" and " b", and empty text gives one empty string
    // rather than an empty list.
    ForEachPiece(text, [&](std::string_view piece) {
        values.emplace_back(piece);
        return true;
    });
    return values;
}

std::optional<eng::Vec2> DataTableExtension::ParseVector2(std::string_view text)
{
    const auto v = ParseFloats<2>(text);
    if (!v) {
        return std::nullopt;
    }
    return eng::Vec2((*v)[0], (*v)[1]);
}

std::optional<eng::Vec3> DataTableExtension::ParseVector3(std::string_view text)
{
    const auto v = ParseFloats<3>(text);
    if (!v) {
        return std::nullopt;
    }
    return eng::Vec3((*v)[0], (*v)[1], (*v)[2]);
}

std::optional<eng::Vec4> DataTableExtension::ParseVector4(std::string_view text)
{
    const auto v = ParseFloats<4>(text);
    if (!v) {
        return std::nullopt;
    }
    return eng::Vec4((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<eng::Quat> DataTableExtension::ParseQuaternion(std::string_view text)
{
    const auto v = ParseFloats<4>(text);
    if (!v) {
        return std::nullopt;
    }
    eng::Quat q;  // components set one by one: glm's constructor takes w first
    q.x = (*v)[0];
    q.y = (*v)[1];
    q.z = (*v)[2];
    q.w = (*v)[3];
    return q;
}

std::optional<TableRect> DataTableExtension::ParseRect(std::string_view text)
{
    const auto v = ParseFloats<4>(text);
    if (!v) {
        return std::nullopt;
    }
    return TableRect{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

// Four plain floats with no range check, unlike ParseColor32, which takes integers and limits
// them.
std::optional<eng::Vec4> DataTableExtension::ParseColor(std::string_view text) { return ParseVector4(text); }

std::optional<TableColor32> DataTableExtension::ParseColor32(std::string_view text)
{
    std::array<std::uint8_t, 4> values{};
    std::size_t count = 0;
    bool ok = true;
    ForEachPiece(text, [&](std::string_view piece) {
        if (count == values.size()) {
            return false;
        }
        const auto value = ParseInt32(piece);
        // The range is checked before the cast to a byte, which would otherwise wrap 256 to 0. One
        // component out of range fails the whole color, while pieces after the fourth are not
        // examined.
        if (!value || *value < 0 || *value > 255) {
            ok = false;
            return false;
        }
        values[count++] = static_cast<std::uint8_t>(*value);
        return true;
    });
    if (!ok || count < values.size()) {
        return std::nullopt;
    }
    return TableColor32{values[0], values[1], values[2], values[3]};
}

}  // namespace game
