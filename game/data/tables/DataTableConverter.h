#pragma once
// Turns a table from its text form into its binary form, through the row class that the table
// name selects, so every cell is checked exactly as the game reads it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class DataTableConverter {
public:
    DataTableConverter() = delete;

    // False with a message when the name selects no row class or a row does not parse.
    static bool TextToBinary(std::string_view dataTableName, std::string_view text, std::vector<std::uint8_t>& binary,
                             std::string& error);
};

}  // namespace game
