/*
 * Looks a key up in a JSON object and copies its value out only after the type, and for integers
 * the range, has been checked, so a refused field keeps its old value just as a missing one does.
 */
#include "game/procedures/JsonFields.h"

#include <limits>

namespace game {

bool JsonFields::ReadInt32(const nlohmann::json& object, const char* key, std::int32_t& out)
{
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_number_integer()) return false;
    // Unsigned numbers are tested as such: read as signed 64-bit, 18446744073709551615 would turn
    // into -1 and pass the range test below.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<std::int32_t>::max())) return false;
        out = std::int32_t(value);
        return true;
    }
    const auto value = it->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    out = std::int32_t(value);
    return true;
}

bool JsonFields::ReadString(const nlohmann::json& object, const char* key, std::string& out)
{
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

bool JsonFields::ReadBool(const nlohmann::json& object, const char* key, bool& out)
{
    const auto it = object.find(key);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

}  // namespace game
