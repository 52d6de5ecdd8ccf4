// Fuzzes the text form: the first byte picks a row class, the rest is a table asset that is framed
// into lines and parsed by that class. Whatever parses must survive the trip through the binary
// form unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "game/data/tables/DataRowRegistry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto rowClasses = game::DataRowRegistry::All();
    const game::DataRowClass& rowClass = rowClasses[data[0] % rowClasses.size()];
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    auto table = rowClass.CreateTable("");
    std::string error;
    if (!table->ParseText(text, nullptr, error)) {
        if (error.empty()) {
            std::abort();  // a failure must say why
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
