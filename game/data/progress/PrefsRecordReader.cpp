#include "game/data/progress/PrefsRecordReader.h"

#include <fmt/format.h>

#include <string_view>

#include "game/data/progress/PrefsCipher.h"

namespace game {

namespace {

constexpr char FAMILY_MARK = '|';
constexpr char ITEM_MARK = '*';

std::vector<std::string_view> Split(std::string_view text, char mark)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(mark, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

PrefsRecordReader::Result PrefsRecordReader::Read(const PrefsDataPoint& record)
{
    Result result;
    if (!record.NodeNames) return result;
    const std::vector<std::string>& names = *record.NodeNames;
    static const std::vector<std::string> NO_VALUES;
    const std::vector<std::string>& values = record.NodeValues ? *record.NodeValues : NO_VALUES;
    // Names and values pair by position only: lists of different lengths cannot say which value
    // belongs to which name, so none is read.
    if (names.size() != values.size()) {
        result.Problems.push_back(fmt::format("the record holds {} names but {} values", names.size(), values.size()));
        result.Misaligned = true;
        return result;
    }

    const std::size_t count = names.size();
    result.Entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = names[i];
        std::string reason;
        const auto plain = PrefsCipher::TryDecrypt(values[i], &reason);
        if (!plain) {
            result.Problems.push_back(fmt::format("entry {} '{}': {}", i, name, reason));
            continue;
        }
        const auto nameParts = Split(name, FAMILY_MARK);
        const auto valueParts = Split(*plain, FAMILY_MARK);

        // A plain child; its value may itself hold the marks (task and box states do).
        if (nameParts.size() < 2) {
            if (name.empty()) {
                result.Problems.push_back(fmt::format("entry {}: no name", i));
                continue;
            }
            result.Entries.push_back(Entry{name, *plain, false, {}});
            continue;
        }

        // A family child: "name|item*item" and "value|value*value". Its values never hold the
        // marks, so any other shape is damage.
        if (nameParts.size() != 2 || valueParts.size() != 2 || nameParts[0].empty()) {
            result.Problems.push_back(fmt::format("entry {} '{}': name and value do not fold alike", i, name));
            continue;
        }
        Entry entry{std::string(nameParts[0]), std::string(valueParts[0]), true, {}};
        const auto itemNames = Split(nameParts[1], ITEM_MARK);
        const auto itemValues = Split(valueParts[1], ITEM_MARK);
        if (itemNames.size() != itemValues.size()) {
            // The same for the items of one family: the family is not read.
            result.Problems.push_back(fmt::format("entry {} '{}': {} item names but {} item values", i, entry.Name,
                                                  itemNames.size(), itemValues.size()));
            continue;
        }
        const std::size_t items = itemNames.size();
        entry.Items.reserve(items);
        for (std::size_t k = 0; k < items; ++k) {
            if (itemNames[k].empty()) {
                result.Problems.push_back(fmt::format("entry {} '{}': item {} has no name", i, entry.Name, k));
                continue;
            }
            entry.Items.push_back(Item{std::string(itemNames[k]), std::string(itemValues[k])});
        }
        result.Entries.push_back(std::move(entry));
    }
    return result;
}

}  // namespace game
