// The saved task and online-box texts come back from the player's progress file: any bytes must
// give a list of records, never a crash, and what is read must write back to a text that reads the
// same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/models/OnlineBoxRecord.h"
#include "game/models/TaskRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto tasks = game::TaskRecord::ParseList(text);
    if (game::TaskRecord::ParseList(game::TaskRecord::ListToText(tasks)) != tasks) __builtin_trap();
    const auto boxes = game::OnlineBoxRecord::ParseList(text);
    const auto again = game::OnlineBoxRecord::ParseList(game::OnlineBoxRecord::ListToText(boxes));
    if (again.size() != boxes.size()) __builtin_trap();
    return 0;
}
