/*
 * Turns waiting online boxes into one line of saved text and back. ListToText joins the ToText of
 * each record, and ParseList splits that text and hands every piece to Parse, so the writer and
 * the reader must keep the same separators and field order.
 */
#include "game/models/OnlineBoxRecord.h"

#include "game/data/progress/ProgressValueText.h"

namespace game {

namespace {
using Text = ProgressValueText;
}  // namespace

std::string OnlineBoxRecord::ToText() const
{
    return std::to_string(BoxId) + ':' + std::to_string(BoxType) + ':' + std::to_string(RemainSeconds) + ':' +
           TimeReward + ':' + AdReward;
}

std::optional<OnlineBoxRecord> OnlineBoxRecord::Parse(std::string_view text)
{
    const std::vector<std::string_view> parts = Text::Split(text, ':');
    // A ':' inside a reward text would raise this count, and the whole record would be refused.
    if (parts.size() != 5) return std::nullopt;
    const std::optional<int> id = Text::ParseInt(parts[0]);
    const std::optional<int> type = Text::ParseInt(parts[1]);
    const std::optional<int> remain = Text::ParseInt(parts[2]);
    if (!id || !type || !remain) return std::nullopt;
    // The reward texts are copied because the parts only view the caller's text; -1.0 marks the
    // countdown as not stamped.
    return OnlineBoxRecord{*id, *type, *remain, std::string(parts[3]), std::string(parts[4]), -1.0};
}

std::string OnlineBoxRecord::ListToText(const std::vector<OnlineBoxRecord>& records)
{
    std::string text;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (i > 0) text += ',';
        text += records[i].ToText();
    }
    return text;
}

std::vector<OnlineBoxRecord> OnlineBoxRecord::ParseList(std::string_view text, int* dropped)
{
    std::vector<OnlineBoxRecord> records;
    int bad = 0;
    // An empty text means no boxes, not one unreadable piece.
    if (!text.empty()) {
        for (std::string_view piece : Text::Split(text, ',')) {
            if (std::optional<OnlineBoxRecord> record = Parse(piece)) {
                records.push_back(std::move(*record));
            } else {
                ++bad;
            }
        }
    }
    if (dropped != nullptr) *dropped = bad;
    return records;
}

}  // namespace game
