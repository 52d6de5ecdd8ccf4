// Fuzzes the binary form: the first byte picks a row class, the rest is a table asset of
// length-prefixed records read by that class. Between them the 21 row classes hold every column
// type (integers, floats, booleans, texts, integer and float arrays). Whatever parses must write
// back to bytes that parse to the same rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "game/data/tables/DataRowRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto rowClasses = game::DataRowRegistry::All();
    const game::DataRowClass& rowClass = rowClasses[data[0] % rowClasses.size()];
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);

    auto table = rowClass.CreateTable("");
    std::string error;
    if (!table->ParseBinary(bytes, nullptr, error)) {
        if (error.empty()) {
            std::abort();
        }
        return 0;
    }
    std::vector<std::uint8_t> binary;
    rowClass.WriteBinary(*table, binary);
    auto again = rowClass.CreateTable("");
    if (!again->ParseBinary(binary, nullptr, error) || rowClass.DescribeRows(*again) != rowClass.DescribeRows(*table)) {
        std::abort();
    }
    return 0;
}
