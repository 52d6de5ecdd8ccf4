/*
 * Keeps a list of started resources with the bytes counted for each, and turns it into a fraction
 * and a line of text. The On... functions change the list as events arrive and answer whether a
 * redraw is worthwhile; Sum, Progress and Text then compute what is drawn. The list belongs to the
 * caller and entries are matched by name, so the class holds no state of its own. Subscribe and
 * Unsubscribe share an id list that the caller keeps between them.
 */
#include "game/procedures/UpdateProgress.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "game/core/GameLog.h"
#include "game/core/GameManager.h"
#include "platform/framework/resource/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/resource/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/resource/ResourceUpdateStartEventArgs.h"
#include "platform/framework/resource/ResourceUpdateSuccessEventArgs.h"

namespace game {

namespace {

// Two decimals at most, without trailing zeros: 1.5, 1, 1.25.
std::string Number(float value)
{
    std::string text = fmt::format("{:.2f}", value);
    // The point stops the trimming: "1.50" becomes "1.5" and "2.00" becomes "2", while text
    // without a point, such as "inf", is left whole.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

UpdateLengthData* UpdateProgress::Find(std::vector<UpdateLengthData>& entries, std::string_view name)
{
    const auto it =
        std::find_if(entries.begin(), entries.end(), [name](const UpdateLengthData& e) { return e.Name == name; });
    // Points into the vector, so it is valid only until an entry is added or removed.
    return it != entries.end() ? &*it : nullptr;
}

bool UpdateProgress::Remove(std::vector<UpdateLengthData>& entries, std::string_view name)
{
    const auto it =
        std::find_if(entries.begin(), entries.end(), [name](const UpdateLengthData& e) { return e.Name == name; });
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

std::int64_t UpdateProgress::Sum(const std::vector<UpdateLengthData>& entries)
{
    // Summed in 64 bits, since many 32-bit lengths together can exceed one.
    std::int64_t sum = 0;
    for (const UpdateLengthData& entry : entries) sum += entry.Length;
    return sum;
}

float UpdateProgress::Progress(std::int64_t sum, std::int64_t total)
{
    if (total == 0) return 0.0f;
    // Not clamped: 1536 of 3072 gives 0.5, and a sum above the total gives more than 1.
    return static_cast<float>(sum) / static_cast<float>(total);
}

std::string UpdateProgress::Text(std::int32_t successCount, std::int32_t updateCount, std::int64_t sum,
                                 std::int64_t total, float progress, float bytesPerSecond)
{
    // A fraction of 0.5 prints as 50%; infinity or NaN prints as 0%. The speed is guarded likewise
    // before its cast, as converting a float outside the 64-bit range is undefined; the 9.0e18
    // limit lies just under 2^63.
    const float percent = std::isfinite(progress) ? progress * 100.0f : 0.0f;
    // Truncated to whole bytes; a speed no transfer reaches is shown as none.
    const auto speed = std::isfinite(bytesPerSecond) && bytesPerSecond > 0.0f && bytesPerSecond < 9.0e18f
                           ? static_cast<std::int64_t>(bytesPerSecond)
                           : std::int64_t{0};
    return fmt::format("Downloading {}/{}: {} of {} ({:.0f}%), {}/s", successCount, updateCount,
                       GetByteLengthString(sum), GetByteLengthString(total), percent, GetByteLengthString(speed));
}

std::string UpdateProgress::GetByteLengthString(std::int64_t byteLength)
{
    static constexpr std::array<const char*, 6> kUnits{"KB", "MB", "GB", "TB", "PB", "EB"};
    // Negative values also end here and print as plain bytes.
    if (byteLength < 1024) return fmt::format("{} B", byteLength);
    // Climbs while the value reaches the next unit's size. For 1572864, 2^20 is reached but 2^30
    // is not, so unit is 1 and the result is "1.5 MB". The table's end stops the climb at EB, so
    // the largest shift is 60 and fits in 64 bits.
    int unit = 0;
    while (unit + 1 < static_cast<int>(kUnits.size()) && byteLength >= (std::int64_t{1} << (10 * (unit + 2)))) ++unit;
    const float scaled = static_cast<float>(byteLength) * std::ldexp(1.0f, -10 * (unit + 1));
    return Number(scaled) + " " + kUnits[unit];
}

bool UpdateProgress::OnStart(std::vector<UpdateLengthData>& entries, std::string_view what,
                             const fw::ResourceUpdateStartEventArgs& e)
{
    if (UpdateLengthData* entry = Find(entries, e.Name())) {
        GameLog::LogWarning("Update {} '{}' is invalid.", what, e.Name());
        entry->Length = 0;
        return true;
    }
    // A new entry counts 0 bytes, so the sum is unchanged and false spares a redraw.
    entries.emplace_back(e.Name());
    return false;
}

bool UpdateProgress::OnChanged(std::vector<UpdateLengthData>& entries, std::string_view what,
                               const fw::ResourceUpdateChangedEventArgs& e)
{
    UpdateLengthData* entry = Find(entries, e.Name());
    if (entry == nullptr) {
        GameLog::LogWarning("Update {} '{}' is invalid.", what, e.Name());
        return false;
    }
    // Replaced, not added: reports of 100 and then 250 leave 250.
    entry->Length = e.CurrentLength();
    return true;
}

bool UpdateProgress::OnSuccess(std::vector<UpdateLengthData>& entries, std::string_view what,
                               const fw::ResourceUpdateSuccessEventArgs& e)
{
    GameLog::LogInfo("Update {} '{}' success.", what, e.Name());
    UpdateLengthData* entry = Find(entries, e.Name());
    if (entry == nullptr) {
        GameLog::LogWarning("Update {} '{}' is invalid.", what, e.Name());
        return false;
    }
    // Ends on the compressed length, the same measure as the total that callers divide by.
    entry->Length = e.CompressedLength();
    return true;
}

bool UpdateProgress::OnFailure(std::vector<UpdateLengthData>& entries, std::string_view what,
                               const fw::ResourceUpdateFailureEventArgs& e)
{
    // With a total of 3, retry count 3 is final: the entry stays and nothing is redrawn. Count 1
    // goes on to remove the entry, so the next attempt's start adds a fresh one without the
    // duplicate warning.
    if (e.RetryCount() >= e.TotalRetryCount()) {
        GameLog::LogError("Update {} '{}' failure from '{}' with error message '{}', retry count '{}'.", what, e.Name(),
                          e.DownloadUri(), e.ErrorMessage(), e.RetryCount());
        return false;
    }
    GameLog::LogInfo("Update {} '{}' failure from '{}' with error message '{}', retry count '{}'.", what, e.Name(),
                     e.DownloadUri(), e.ErrorMessage(), e.RetryCount());
    if (!Remove(entries, e.Name())) {
        GameLog::LogWarning("Update {} '{}' is invalid.", what, e.Name());
        return false;
    }
    return true;
}

void UpdateProgress::Subscribe(std::vector<fw::SubscriptionId>& ids, Handlers handlers)
{
    fw::EventComponent* events = GameManager::Event();
    // Leaves ids empty, so the matching Unsubscribe has nothing to withdraw.
    if (events == nullptr) return;
    ids.push_back(events->Subscribe<fw::ResourceUpdateStartEventArgs>(std::move(handlers.start)));
    ids.push_back(events->Subscribe<fw::ResourceUpdateChangedEventArgs>(std::move(handlers.changed)));
    ids.push_back(events->Subscribe<fw::ResourceUpdateSuccessEventArgs>(std::move(handlers.success)));
    ids.push_back(events->Subscribe<fw::ResourceUpdateFailureEventArgs>(std::move(handlers.failure)));
}

void UpdateProgress::Unsubscribe(std::vector<fw::SubscriptionId>& ids)
{
    // Needs the event component to exist for as long as ids holds anything; with an empty list it
    // is not touched.
    for (const fw::SubscriptionId id : ids) GameManager::Event()->Unsubscribe(id);
    // Emptied so that a second call withdraws nothing twice and the list can be used for a new
    // subscription.
    ids.clear();
}

}  // namespace game
