#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// Optional typed fields of a flat JSON record: a missing key leaves the value as it was (true);
// a value of the wrong type or out of range is refused (false).
class JsonFields {
public:
    static bool ReadInt32(const nlohmann::json& object, const char* key, std::int32_t& out);
    static bool ReadString(const nlohmann::json& object, const char* key, std::string& out);
    static bool ReadBool(const nlohmann::json& object, const char* key, bool& out);
};

}  // namespace game
