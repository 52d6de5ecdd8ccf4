#pragma once
// The generator's whole output, held in memory by asset name before anything is written, so a
// run either writes every file or none, and files come out in name order.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace contentgen {

using Bytes = std::vector<std::uint8_t>;

class FileSet {
public:
    // A second file of the same name is a fault of the generator: it throws.
    void Add(const std::string& assetName, Bytes bytes);
    void AddText(const std::string& assetName, std::string_view text);
    // JSON as two-space indented text with a final line break.
    void AddJson(const std::string& assetName, const nlohmann::ordered_json& value);

    bool Has(std::string_view assetName) const { return m_Files.find(assetName) != m_Files.end(); }
    const Bytes* Find(std::string_view assetName) const;
    const std::map<std::string, Bytes, std::less<>>& Files() const { return m_Files; }

    // Writes every file under `root`, making folders as needed. False and a message on a fault.
    bool WriteTo(const std::filesystem::path& root, std::string& error) const;

private:
    std::map<std::string, Bytes, std::less<>> m_Files;
};

// A value rounded to `digits` decimals, as it is stored; -0 becomes 0 so signs never differ.
double Round(double value, int digits = 4);

}  // namespace contentgen
