// The progress decoder on arbitrary bytes: the stored record as the settings store hands it over
// (JSON), Base64, DES and the unfolding into the tree. The first byte picks the road:
//   even: the rest is a stored record in JSON;
//   odd:  the rest is lines "name<TAB>plain value", enciphered here first, so the fuzzer reaches
//         the unfolding of names and values without having to forge ciphers.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/data/progress/PrefsCipher.h"
#include "game/data/progress/PrefsDataPoint.h"
#include "game/data/progress/PrefsRecordReader.h"

namespace {

game::PrefsDataPoint FromLines(std::string_view text) {
    game::PrefsDataPoint record("Progress");
    record.NodeNames.emplace();
    record.NodeValues.emplace();
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const std::size_t tab = line.find('\t');
        record.NodeNames->emplace_back(line.substr(0, tab));
        record.NodeValues->push_back(
            game::PrefsCipher::Encrypt(tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1)));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return record;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    if (!game::PrefsCipher::HasKey()) game::PrefsCipher::SetKey("12345678");
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);

    if ((data[0] & 1) == 0) {
        const auto json = nlohmann::json::parse(rest, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) return 0;
        std::vector<std::string> problems;
        const auto record = game::PrefsDataPoint::FromJson(json, problems);
        if (record) game::PrefsRecordReader::Read(*record);
    } else {
        game::PrefsRecordReader::Read(FromLines(rest));
    }
    return 0;
}
