// tablec: converts data tables from the text form to the binary form.
//
//   tablec <out-dir> <Name>.txt...
//
// Each <Name>.txt becomes <out-dir>/<Name>.bytes; the file name selects the row class, as the
// game's table loader does. The output is written to a temporary file and renamed into place, so
// a failed conversion never leaves a half-written table behind. Exit status 1 on any failure.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/tables/DataTableConverter.h"

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    const std::filesystem::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) {
            return false;
        }
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: tablec <out-dir> <Name>.txt...\n";
        return 2;
    }
    const std::filesystem::path outDir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (ec) {
        std::cerr << "tablec: can not create " << outDir << ": " << ec.message() << "\n";
        return 1;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path input = argv[i];
        const std::string name = input.stem().string();
        std::string text;
        if (!ReadFile(input, text)) {
            std::cerr << "tablec: can not read " << input << "\n";
            ++failures;
            continue;
        }
        std::vector<std::uint8_t> binary;
        std::string error;
        if (!game::DataTableConverter::TextToBinary(name, text, binary, error)) {
            std::cerr << input.string() << ": " << error << "\n";
            ++failures;
            continue;
        }
        const std::filesystem::path output = outDir / (name + ".bytes");
        if (!WriteFile(output, binary)) {
            std::cerr << "tablec: can not write " << output << "\n";
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
