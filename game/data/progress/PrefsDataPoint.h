#pragma once
// The stored form of the progress: the root's children, one entry each, names folded and values
// folded and enciphered (see DataGamePrefs). Kept as one JSON object in the settings store.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace game {

class PrefsDataPoint {
public:
    PrefsDataPoint() = default;
    explicit PrefsDataPoint(std::string rootName) : RootName(std::move(rootName)) {}

    std::string RootName;
    // Absent in a record that was never saved.
    std::optional<std::vector<std::string>> NodeNames;
    std::optional<std::vector<std::string>> NodeValues;

    // {"RootName": text, "NodeNames": [texts], "NodeValues": [texts]}; absent lists are left out.
    nlohmann::json ToJson() const;
    // Reads what ToJson writes. A value that is not an object, or lists that are not lists, give
    // nothing; a list element that is not a text reads as an empty text and is named in `problems`.
    static std::optional<PrefsDataPoint> FromJson(const nlohmann::json& json, std::vector<std::string>& problems);
};

}  // namespace game
