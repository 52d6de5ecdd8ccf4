/*
 * Collects named byte blobs in a sorted map and writes them to disk in one pass. Text and JSON are
 * turned into bytes and handed to Add, so its check for duplicate names covers them too. Round
 * stands apart and tidies single numbers.
 */
#include "tools/contentgen/FileSet.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace contentgen {

void FileSet::Add(const std::string& assetName, Bytes bytes)
{
    // On a taken name emplace changes nothing, so the first file is still intact when the throw
    // happens.
    if (!m_Files.emplace(assetName, std::move(bytes)).second) {
        throw std::logic_error("two files named " + assetName);
    }
}

void FileSet::AddText(const std::string& assetName, std::string_view text)
{
    Add(assetName, Bytes(text.begin(), text.end()));
}

void FileSet::AddJson(const std::string& assetName, const nlohmann::ordered_json& value)
{
    AddText(assetName, value.dump(2) + "\n");
}

const Bytes* FileSet::Find(std::string_view assetName) const
{
    const auto it = m_Files.find(assetName);
    return it == m_Files.end() ? nullptr : &it->second;
}

bool FileSet::WriteTo(const std::filesystem::path& root, std::string& error) const
{
    for (const auto& [name, bytes] : m_Files) {
        const std::filesystem::path path = root / name;
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            error = "cannot make " + path.parent_path().string() + ": " + ec.message();
            return false;
        }
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

double Round(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    const double rounded = std::round(value * scale) / scale;
    // With 4 digits, -0.00001 scales to -0.1, rounds to -0, compares equal to 0.0 and leaves as
    // plain 0.
    return rounded == 0.0 ? 0.0 : rounded;
}

}  // namespace contentgen
