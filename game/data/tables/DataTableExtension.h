#pragma once
// The game's side of data-table loading: the naming rule that turns a table name into a row class,
// and the parsers of the text cells.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/tables/CellTypes.h"
#include "platform/engine/Math.h"

namespace fw {
class DataTableComponent;
}

namespace game {

class DataTableExtension {
public:
    DataTableExtension() = delete;

    // Prefix + the first part of a table name = the registered name of the row class.
    static constexpr std::string_view RowClassPrefix = "game.DR";
    static constexpr char ColumnSeparators = '\t';
    static constexpr char TrimCharacters = '"';

    // The load priority of every table.
    static constexpr int LoadPriority = 100;

    // Creates the table that the name asks for ("Gun", or "Gun_Extra" for a table named Extra of
    // DRGun rows) and starts reading its asset. The outcome arrives as the data-table component's
    // load events with this asset name and user data. A bad name is logged as a warning and a name
    // whose row class does not exist as an error; then nothing is created and no event follows.
    static void LoadDataTable(fw::DataTableComponent& dataTableComponent, std::string_view dataTableName,
                              const std::string& dataTableAssetName, void* userData);

    // What a table name asks for: the composed row class name and the optional table name.
    struct TableNameParts {
        std::string RowClassName;
        std::string TableName;  // empty when the name has no second part
    };
    // Splits at every underscore. Empty names and names of three or more parts give nothing.
    static std::optional<TableNameParts> SplitTableName(std::string_view dataTableName);

    // Every leading and trailing double quote goes; nothing else is stripped.
    static std::string_view TrimCell(std::string_view cell);

    // Scalar cells; white space around the value is allowed.
    static std::optional<int> ParseInt32(std::string_view text);
    static std::optional<float> ParseSingle(std::string_view text);
    static std::optional<bool> ParseBoolean(std::string_view text);  // "True"/"False", any case

    // Comma-separated cells. Every piece must parse, so an empty text or two adjacent commas fail.
    static std::optional<std::vector<int>> ParseInt32Array(std::string_view text);
    static std::optional<std::vector<float>> ParseFloatArray(std::string_view text);
    static std::vector<std::string> ParseStringArray(std::string_view text);  // never fails
    // Fewer pieces than the type needs fail; further pieces are ignored.
    static std::optional<eng::Vec2> ParseVector2(std::string_view text);
    static std::optional<eng::Vec3> ParseVector3(std::string_view text);
    static std::optional<eng::Vec4> ParseVector4(std::string_view text);
    static std::optional<eng::Quat> ParseQuaternion(std::string_view text);  // x,y,z,w; not normalised
    static std::optional<TableRect> ParseRect(std::string_view text);
    static std::optional<eng::Vec4> ParseColor(std::string_view text);
    static std::optional<TableColor32> ParseColor32(std::string_view text);  // 0 to 255 each
};

}  // namespace game
